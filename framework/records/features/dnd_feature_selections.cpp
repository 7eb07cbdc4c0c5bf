// The choices that built-in features grant, as selection effects: what kind of item, how many,
// from which level, and whether from every item of the kind or from one built-in group.

#include "framework/data/classes/dnd_features.h"

#include "framework/effects/vlse_selection_std.h"

#include <array>
#include <cstdint>

namespace quorin {

namespace {

using F = DnDFeatures;
using Kind = DnDFeatureGroupType;
using Group = DnDSelectionGroup;

/// Level markers beside real levels.
constexpr std::int64_t kNoLevel = 0;
constexpr std::int64_t kFeatureLevel = -1;

struct SelectionRow {
  F::Case feature;
  Kind::Case kind;
  /// A level, kNoLevel or kFeatureLevel (the feature's own level at the time of the call).
  std::int64_t level;
  std::int64_t count;
  /// 0 for the first choice of a kind, then 1, 2 … for the further ones at higher levels.
  std::int64_t further;
  /// The group offered; none offers every item of the kind.
  std::optional<Group::Case> group;
};

constexpr std::optional<Group::Case> kFromAll = std::nullopt;

// A feature's records are its rows, in this order.
constexpr auto kRows = std::to_array<SelectionRow>({
    {F::fighterFightingStyle, Kind::fightingStyle, kFeatureLevel, 1, 0, Group::fighterFightingStyles},
    {F::additionalFightingStyle, Kind::fightingStyle, kFeatureLevel, 1, 0, Group::fighterFightingStyles},
    {F::paladinFightingStyle, Kind::fightingStyle, 2, 1, 0, Group::paladinFightingStyles},
    {F::rangerFightingStyle, Kind::fightingStyle, 2, 1, 0, Group::rangerFightingStyles},
    {F::huntersPrey, Kind::custom, 3, 1, 0, Group::huntersPreyAbilities},
    {F::defensiveTactics, Kind::custom, 7, 1, 0, Group::hunterDefensiveTactics},
    {F::multiattack, Kind::custom, 11, 1, 0, Group::hunterMultiattackAbilities},
    {F::superiorHuntersDefense, Kind::custom, 15, 1, 0, Group::hunterSuperiorDefenseAbilities},
    {F::newRogueExpertise, Kind::custom, 1, 1, 0, Group::rogueExpertiseAbilities},
    {F::newFavoredEnemy, Kind::custom, 1, 1, 0, Group::favoredEnemyAbilities},
    {F::newFavoredEnemy, Kind::custom, 6, 1, 1, Group::improvedFavoredEnemyAbilities},
    {F::newFavoredEnemy, Kind::custom, 14, 1, 2, Group::masterFavoredEnemyAbilities},
    {F::favoredEnemy, Kind::favoredEnemy, 1, 1, 0, Group::favoredEnemies},
    {F::favoredEnemy, Kind::language, 1, 1, 0, kFromAll},
    {F::favoredEnemy1, Kind::favoredEnemy, 1, 2, 0, Group::humanoidFavoredEnemies},
    {F::favoredEnemy1, Kind::language, 1, 1, 0, kFromAll},
    {F::improvedFavoredEnemy, Kind::favoredEnemy, 6, 1, 0, Group::favoredEnemies},
    {F::improvedFavoredEnemy, Kind::language, 6, 1, 0, kFromAll},
    {F::masterFavoredEnemy, Kind::favoredEnemy, 14, 1, 0, Group::favoredEnemies},
    {F::masterFavoredEnemy, Kind::language, 14, 1, 0, kFromAll},
    {F::improvedFavoredEnemy1, Kind::favoredEnemy, 6, 2, 0, Group::humanoidFavoredEnemies},
    {F::improvedFavoredEnemy1, Kind::language, 6, 1, 0, kFromAll},
    {F::masterFavoredEnemy1, Kind::favoredEnemy, 14, 2, 0, Group::humanoidFavoredEnemies},
    {F::masterFavoredEnemy1, Kind::language, 14, 1, 0, kFromAll},
    {F::naturalExplorer, Kind::terrain, 1, 1, 0, kFromAll},
    {F::naturalExplorer, Kind::terrain, 6, 1, 1, kFromAll},
    {F::naturalExplorer, Kind::terrain, 10, 1, 2, kFromAll},
    {F::metamagic, Kind::metamagicAugment, 3, 2, 0, kFromAll},
    {F::metamagic, Kind::metamagicAugment, 10, 1, 1, kFromAll},
    {F::metamagic, Kind::metamagicAugment, 17, 1, 2, kFromAll},
    {F::eldritchInvocations, Kind::eldritchInvocation, 2, 2, 0, kFromAll},
    {F::eldritchInvocations, Kind::eldritchInvocation, 5, 1, 1, kFromAll},
    {F::eldritchInvocations, Kind::eldritchInvocation, 7, 1, 2, kFromAll},
    {F::eldritchInvocations, Kind::eldritchInvocation, 9, 1, 3, kFromAll},
    {F::eldritchInvocations, Kind::eldritchInvocation, 12, 1, 4, kFromAll},
    {F::eldritchInvocations, Kind::eldritchInvocation, 15, 1, 5, kFromAll},
    {F::eldritchInvocations, Kind::eldritchInvocation, 18, 1, 6, kFromAll},
    {F::pactBoon, Kind::pactBoon, 3, 1, 0, kFromAll},
    {F::wildShape, Kind::monster, 2, 1, 0, Group::druidWildShapes},
    {F::tinker, Kind::toolProficiency, 1, 1, 0, Group::tinkerToolProficiencies},
    {F::bardToolProficiencies, Kind::toolProficiency, 1, 3, 0, Group::bardToolProficiencies},
    {F::monkToolProficiencies, Kind::toolProficiency, 1, 1, 0, Group::monkToolProficiencies},
    {F::dwarvenToolProficiency, Kind::toolProficiency, kNoLevel, 1, 0, Group::dwarvenToolProficiencies},
    {F::rogueExpertise1, Kind::toolProficiency, kNoLevel, 1, 0, Group::rogueThievesTools},
    {F::rogueExpertise2, Kind::toolProficiency, 6, 1, 0, Group::rogueThievesTools},
    // Plain items are always read from their group.
    {F::dragonAncestor, Kind::simple, 1, 1, 0, Group::dragonAncestryOptions},
    {F::bagOfTricksProperties, Kind::simple, kNoLevel, 1, 0, Group::bagOfTricks},
    {F::halfElfLanguages, Kind::language, kFeatureLevel, 1, 0, kFromAll},
    {F::humanLanguages, Kind::language, kFeatureLevel, 1, 0, kFromAll},
    {F::chooseOneLanguage, Kind::language, kFeatureLevel, 1, 0, kFromAll},
    {F::chooseTwoLanguages, Kind::language, kNoLevel, 2, 0, kFromAll},
    {F::chooseThreeLanguages, Kind::language, kNoLevel, 3, 0, kFromAll},
    {F::chooseOneToolProficiency, Kind::toolProficiency, kNoLevel, 1, 0, kFromAll},
    {F::chooseTwoToolProficiencies, Kind::toolProficiency, kNoLevel, 2, 0, kFromAll},
    {F::chooseThreeToolProficiencies, Kind::toolProficiency, kNoLevel, 3, 0, kFromAll},
    {F::chooseOneArtisanToolProficiency, Kind::toolProficiency, kNoLevel, 1, 0, Group::artisanTools},
    {F::chooseTwoArtisanToolProficiencies, Kind::toolProficiency, kNoLevel, 2, 0, Group::artisanTools},
    {F::chooseThreeArtisanToolProficiencies, Kind::toolProficiency, kNoLevel, 3, 0, Group::artisanTools},
    {F::chooseOneMusicalInstrumentProficiency, Kind::toolProficiency, kNoLevel, 1, 0,
     Group::musicalInstruments},
    {F::chooseTwoMusicalInstrumentProficiencies, Kind::toolProficiency, kNoLevel, 2, 0,
     Group::musicalInstruments},
    {F::chooseThreeMusicalInstrumentProficiencies, Kind::toolProficiency, kNoLevel, 3, 0,
     Group::musicalInstruments},
    {F::chooseOneFeat, Kind::feat, kNoLevel, 1, 0, kFromAll},
    {F::chooseDeity, Kind::deity, 1, 1, 0, kFromAll},
});

std::optional<std::int64_t> levelOf(const SelectionRow& row, DnDFeatures feature) {
  if (row.level == kFeatureLevel) return feature.level();
  if (row.level == kNoLevel) return std::nullopt;
  return row.level;
}

std::shared_ptr<VLSESelectionSTD> selectionFrom(const SelectionRow& row, DnDFeatures feature) {
  auto selection = std::make_shared<VLSESelectionSTD>(row.kind);
  selection->level = levelOf(row, feature);
  selection->i1 = row.count;
  selection->i2 = row.further;
  selection->b1 = !row.group || row.kind == Kind::simple;
  if (row.group) selection->selectionGroup = DnDSelectionGroup(*row.group);
  return selection;
}

} // namespace

DnDFeatures::Effects<VLSESelectionSTD> DnDFeatures::selectionOptions() const {
  std::vector<std::shared_ptr<VLSESelectionSTD>> selections;
  for (const SelectionRow& row : kRows) {
    if (row.feature == value()) selections.push_back(selectionFrom(row, *this));
  }
  if (selections.empty()) return std::nullopt;
  return selections;
}

} // namespace quorin
