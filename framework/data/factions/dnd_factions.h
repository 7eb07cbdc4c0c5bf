#pragma once

// The factions a character can belong to, and the choice of none. Stores keep a faction by its
// raw value.

#include "framework/support/case_table.h"
#include "platform/graphics/forward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDFactions : public CaseTable<DnDFactions> {
public:
  enum Case : std::uint8_t {
#define DND_FACTIONS_CASE(name, ...) name,
#include "framework/data/factions/dnd_factions.def"
  };

  constexpr DnDFactions(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDFactions, DnDFactions) = default;

  /// Display name ("The Lords' Alliance").
  std::string proper() const;
  /// The emblem from the program's images; an empty image for `noFaction` or a missing emblem.
  platform::graphics::Image icon() const;
  /// Position in `constants::all()`.
  std::int64_t index() const;

  struct actions {
    /// Display names in the order of `constants::all()`.
    std::vector<std::string> names() const;
    /// The first faction whose display name or raw value equals the text once both are
    /// lower-cased (nothing trimmed); `noFaction` for the empty text.
    std::optional<DnDFactions> factionFromString(const std::string& string) const;
  };

  struct constants {
    static const std::vector<DnDFactions>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
