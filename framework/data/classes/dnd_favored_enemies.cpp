/*
 * Keeps the favoured enemy table and splits it by one flag into creature types and humanoids. Both
 * lists are filtered from the full case list on first use and then shared, while the name lists
 * are built afresh on each call.
 */
#include "framework/data/classes/dnd_favored_enemies.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

// The flag is the sole source of the split. A row that stopped after its raw value would get false
// and so count as a creature type.
struct FavoredEnemyRow {
  std::string_view rawValue;
  bool isHumanoid;
  /// Empty when the display name is the readable raw value.
  std::string_view fixedProper;
};

// Indexed by DnDFavoredEnemies::Case.
constexpr auto kFavoredEnemyRows = std::to_array<FavoredEnemyRow>({
#include "framework/data/classes/dnd_favored_enemies_rows.inc"
});
// The check compares sizes only, so the order of the rows still has to follow the cases by hand.
static_assert(kFavoredEnemyRows.size() == static_cast<std::size_t>(DnDFavoredEnemies::troglodyte) + 1,
              "one row per case");

// Walks the cases in order, so the result keeps case order and needs no sorting.
std::vector<DnDFavoredEnemies> enemiesWhere(bool humanoid) {
  std::vector<DnDFavoredEnemies> kinds;
  for (DnDFavoredEnemies kind : DnDFavoredEnemies::allCases()) {
    if (caseRow(kFavoredEnemyRows, kind).isHumanoid == humanoid) kinds.push_back(kind);
  }
  return kinds;
}

std::vector<std::string> enemyNamesOf(const std::vector<DnDFavoredEnemies>& kinds) {
  std::vector<std::string> names;
  for (DnDFavoredEnemies kind : kinds)
    names.push_back(kind.proper());
  return names;
}

} // namespace

const DnDFavoredEnemies::Index& DnDFavoredEnemies::caseIndex() {
  static const Index index(kFavoredEnemyRows);
  return index;
}

std::string DnDFavoredEnemies::proper() const {
  return displayName();
}

std::vector<std::string> DnDFavoredEnemies::actions::stdNames() const {
  return enemyNamesOf(constants::all());
}

std::vector<std::string> DnDFavoredEnemies::actions::names() const {
  return allDisplayNames();
}

std::optional<DnDFavoredEnemies>
DnDFavoredEnemies::actions::getFavoredEnemyFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(
      allCases(), string, MatchRule::caseInsensitive, [](DnDFavoredEnemies kind) { return kind.proper(); },
      [](DnDFavoredEnemies kind) { return kind.rawValue(); });
}

const std::vector<DnDFavoredEnemies>& DnDFavoredEnemies::constants::all() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<DnDFavoredEnemies> list = enemiesWhere(false);
  return list;
}

const std::vector<DnDFavoredEnemies>& DnDFavoredEnemies::constants::humanoids() {
  static const std::vector<DnDFavoredEnemies> list = enemiesWhere(true);
  return list;
}

} // namespace quorin
