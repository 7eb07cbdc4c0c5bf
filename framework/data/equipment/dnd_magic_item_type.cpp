/*
 * Names the kinds of magic item from a table whose rows share the .def list, and so the order, of
 * the enum in the header. Display names can be listed alphabetically, and text can be matched back
 * to a kind.
 */
#include "framework/data/equipment/dnd_magic_item_type.h"

#include "framework/support/match_rule.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

namespace quorin {

namespace {

struct MagicItemTypeRow {
  std::string_view rawValue;
  std::string_view displayName;
};

constexpr auto kMagicItemTypeRows = std::to_array<MagicItemTypeRow>({
#define DND_MAGIC_ITEM_TYPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/data/equipment/dnd_magic_item_type.def"
});

} // namespace

const DnDMagicItemType::Index& DnDMagicItemType::caseIndex() {
  static const Index index(kMagicItemTypeRows);
  return index;
}

std::string DnDMagicItemType::proper() const {
  return displayName();
}

std::vector<std::string> DnDMagicItemType::actions::names() const {
  // Sorts a local copy, so the declaration order behind all() is untouched: "Ammunition" is
  // declared last but comes first here.
  std::vector<std::string> names = allDisplayNames();
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<DnDMagicItemType>
DnDMagicItemType::actions::getMagicItemTypeFrom(const std::optional<std::string>& string) const {
  // The raw value matters for short forms: "magical" differs from the display name "Magical Item"
  // and matches only by raw value.
  return firstMatch(allCases(), string, MatchRule::loose, std::mem_fn(&DnDMagicItemType::proper),
                    std::mem_fn(&DnDMagicItemType::rawValue));
}

const std::vector<DnDMagicItemType>& DnDMagicItemType::constants::all() {
  return allCases();
}

} // namespace quorin
