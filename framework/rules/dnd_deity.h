#pragma once

// The built-in deities of the Celtic, Greek, Egyptian, Norse and Forgotten Realms pantheons.

#include "framework/support/case_table.h"

#include "framework/rules/dnd_alignment.h"
#include "framework/rules/dnd_tags.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDDeity : public CaseTable<DnDDeity> {
public:
  // Grouped by pantheon; `pantheon` is decided by position, so the order must not change.
  enum Case : std::uint8_t {
#define DND_DEITY_CASE(name, ...) name,
#include "framework/rules/dnd_deity.def"
  };

  constexpr DnDDeity(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDDeity, DnDDeity) = default;

  /// "The Daghdha", "Manannan mac Lir", "Selûne".
  std::string proper() const;
  bool isGoddess() const;
  /// True for the three rulers of their pantheons.
  bool isRuler() const;
  /// One of the nine standard alignments.
  DnDAlignment alignment() const;
  /// What the deity is god of, lower-case, one to three entries.
  std::vector<std::string> godOf() const;
  /// The cleric domains the deity grants, as display texts, one to three entries.
  std::vector<std::string> domains() const;
  /// The holy symbol, one phrase with an initial capital and no full stop.
  std::string symbol() const;
  /// "Celtic", "Greek", "Egyptian", "Norse" or "Forgotten Realms".
  std::string pantheon() const;
  /// Built-in deities carry no tags.
  std::vector<DnDTags> tags() const;
  /// "god of weather and crops, ruler ofthe gods", "goddess of magic".
  std::string readableGodOf() const;
  /// `proper`, ", " and `readableGodOf`.
  std::string fullName() const;

  struct actions {
    /// The first deity whose raw value or display name equals `text`, ignoring case only.
    std::optional<DnDDeity> getDeityFrom(const std::optional<std::string>& text) const;
  };

  struct constants {
    /// All 101 deities in declaration order.
    static const std::vector<DnDDeity>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
