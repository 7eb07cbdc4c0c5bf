#pragma once

// The rarity of an item. `varies` marks a generic item whose variants differ in rarity; `unknown`
// is a rarity of its own, not the absence of one.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorin {

class DnDRarity : public CaseTable<DnDRarity> {
public:
  // Indexes are the declaration positions, commonest first: never reorder.
  enum Case : std::uint8_t {
#define DND_RARITY_CASE(name, ...) name,
#include "framework/data/equipment/dnd_rarity.def"
  };

  constexpr DnDRarity(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDRarity, DnDRarity) = default;

  /// "Common" … "Very Rare" … "Unknown".
  std::string proper() const;

  struct actions {
    /// The rarity whose raw value, then display name, equals the whole text once both are
    /// lower-cased and trimmed; none for no text or no match.
    std::optional<DnDRarity> getRarityFrom(const std::optional<std::string>& string) const;
    /// The position of the rarity in `allCases()`, 0 for common to 8 for unknown.
    std::int64_t getIndexFrom(DnDRarity rarity) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
