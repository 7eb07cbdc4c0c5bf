/*
 * Supplies the names of the rarities from a table built on the same .def list as the enum, reads a
 * rarity from text and turns one into its index.
 */
#include "framework/data/equipment/dnd_rarity.h"

#include "framework/support/match_rule.h"

#include <array>
#include <functional>
#include <string_view>

namespace quorin {

namespace {

struct RarityRow {
  std::string_view rawValue;
  std::string_view displayName;
};

constexpr auto kRarityRows = std::to_array<RarityRow>({
#define DND_RARITY_CASE(name, ...) {__VA_ARGS__},
#include "framework/data/equipment/dnd_rarity.def"
});

} // namespace

const DnDRarity::Index& DnDRarity::caseIndex() {
  static const Index index(kRarityRows);
  return index;
}

std::string DnDRarity::proper() const {
  return displayName();
}

std::optional<DnDRarity> DnDRarity::actions::getRarityFrom(const std::optional<std::string>& string) const {
  return firstMatch(allCases(), string, MatchRule::trimmed, std::mem_fn(&DnDRarity::rawValue),
                    std::mem_fn(&DnDRarity::proper));
}

std::int64_t DnDRarity::actions::getIndexFrom(DnDRarity rarity) const {
  // The enum numbers its cases from 0 in declaration order, so the value is already the position:
  // veryRare, the fourth case, gives 3.
  return static_cast<std::int64_t>(rarity.value());
}

} // namespace quorin
