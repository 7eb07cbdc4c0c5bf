/*
 * Builds the weapon range table, whose rows carry an icon case besides the two texts, and serves
 * names, icons, parsing and list filtering from it. Names go through the shared index, while the
 * icon is read straight from the row.
 */
#include "framework/rules/dnd_weapon_range.h"

#include "framework/look/zi_vu_zeri.h"
#include "framework/support/match_rule.h"

#include <array>

namespace quorin {

namespace {

struct RangeRow {
  std::string_view rawValue;
  std::string_view displayName;
  ZiVUzeri::Case icon;
};

constexpr auto kRangeRows = std::to_array<RangeRow>({
#define DND_WEAPON_RANGE_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_weapon_range.def"
});

} // namespace

const DnDWeaponRange::Index& DnDWeaponRange::caseIndex() {
  static const Index index(kRangeRows);
  return index;
}

std::string DnDWeaponRange::proper() const {
  return displayName();
}

platform::graphics::Image DnDWeaponRange::icon() const {
  // The case value is the row index, so `ranged`, being 0, reads the first row; enum and rows must
  // keep the same order.
  return ZiVUzeri(kRangeRows[static_cast<std::size_t>(value_)].icon).icon();
}

std::optional<DnDWeaponRange>
DnDWeaponRange::actions::getWeaponRangeFrom(const std::optional<std::string>& string) const {
  // Raw values are the keys, so "Melee" matches "melee" once lower-cased.
  return firstMatch(allCases(), string, MatchRule::caseInsensitive,
                    [](DnDWeaponRange item) { return item.rawValue(); });
}

std::vector<DnDWeaponRange> DnDWeaponRange::actions::remove(DnDWeaponRange range,
                                                            std::vector<DnDWeaponRange> from) const {
  std::erase(from, range);
  return from;
}

} // namespace quorin
