#pragma once

// The six creature sizes of monsters, races and the compendium filters, smallest first.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDSizes : public CaseTable<DnDSizes> {
public:
  // `index` is the declaration position and is stored elsewhere, so the order is fixed.
  enum Case : std::uint8_t {
#define DND_SIZES_CASE(name, ...) name,
#include "framework/rules/dnd_sizes.def"
  };

  constexpr DnDSizes(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDSizes, DnDSizes) = default;

  /// "Tiny" … "Gargantuan".
  std::string proper() const;
  /// 0 for tiny up to 5 for gargantuan.
  std::int64_t index() const;

  struct actions {
    /// The six display names, smallest first.
    std::vector<std::string> allNames() const;
    /// The first size whose display name matches `text` loosely (case, apostrophes and
    /// surrounding blanks ignored).
    std::optional<DnDSizes> getSizeFrom(const std::optional<std::string>& text) const;
    /// The size of that index; none outside 0 to 5.
    std::optional<DnDSizes> getSizeFromIndex(std::optional<std::int64_t> index) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
