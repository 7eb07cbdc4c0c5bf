// The choices that built-in features grant, as selection effects: what kind of item, how many,
// from which level, and whether from every item of the kind or from one built-in group.

#include "framework/data/classes/dnd_features.h"

#include "framework/effects/vlse_selection_std.h"

#include <array>
#include <cstdint>

namespace quorin {

namespace {

using F = DnDFeatures;
using GroupKind = DnDFeatureGroupType;
using Group = DnDSelectionGroup;

/// Level markers beside real levels.
constexpr std::int64_t kNoSelectionLevel = 0;
// Rows with a real level start at 1, so neither marker can be mistaken for one.
constexpr std::int64_t kFeatureLevel = -1;

// Holds bare enum cases and integers, which lets the whole table be a compile-time constant; the
// class objects are made only when a row is turned into a selection. A new grant usually needs
// just a new row, placed where it should appear among the rows of the same feature.
struct FeatureSelectionRow {
  F::Case feature;
  GroupKind::Case kind;
  /// A level, kNoSelectionLevel or kFeatureLevel (the feature's own level at the time of the call).
  std::int64_t level;
  // Applies to this row alone and adds to the earlier rows of the same kind. For metamagic, 2 at
  // level 3, 1 at level 10 and 1 at level 17 make 4 in total, with further running 0, 1, 2. The
  // numbering is separate for each kind, which is why both favoredEnemy rows have 0.
  std::int64_t count;
  /// 0 for the first choice of a kind, then 1, 2 … for the further ones at higher levels.
  std::int64_t further;
  /// The group offered; none offers every item of the kind.
  std::optional<Group::Case> group;
};

// Gives the empty group a readable name in the table; selectionFrom tests for it before reading
// the group.
constexpr std::optional<Group::Case> kFromAll = std::nullopt;

// A feature's records are its rows, in this order.
constexpr auto kFeatureSelectionRows = std::to_array<FeatureSelectionRow>({
    {F::fighterFightingStyle, GroupKind::fightingStyle, kFeatureLevel, 1, 0, Group::fighterFightingStyles},
    {F::additionalFightingStyle, GroupKind::fightingStyle, kFeatureLevel, 1, 0, Group::fighterFightingStyles},
    {F::paladinFightingStyle, GroupKind::fightingStyle, 2, 1, 0, Group::paladinFightingStyles},
    {F::rangerFightingStyle, GroupKind::fightingStyle, 2, 1, 0, Group::rangerFightingStyles},
    {F::huntersPrey, GroupKind::custom, 3, 1, 0, Group::huntersPreyAbilities},
    {F::defensiveTactics, GroupKind::custom, 7, 1, 0, Group::hunterDefensiveTactics},
    {F::multiattack, GroupKind::custom, 11, 1, 0, Group::hunterMultiattackAbilities},
    {F::superiorHuntersDefense, GroupKind::custom, 15, 1, 0, Group::hunterSuperiorDefenseAbilities},
    {F::newRogueExpertise, GroupKind::custom, 1, 1, 0, Group::rogueExpertiseAbilities},
    {F::newFavoredEnemy, GroupKind::custom, 1, 1, 0, Group::favoredEnemyAbilities},
    {F::newFavoredEnemy, GroupKind::custom, 6, 1, 1, Group::improvedFavoredEnemyAbilities},
    {F::newFavoredEnemy, GroupKind::custom, 14, 1, 2, Group::masterFavoredEnemyAbilities},
    {F::favoredEnemy, GroupKind::favoredEnemy, 1, 1, 0, Group::favoredEnemies},
    {F::favoredEnemy, GroupKind::language, 1, 1, 0, kFromAll},
    {F::favoredEnemy1, GroupKind::favoredEnemy, 1, 2, 0, Group::humanoidFavoredEnemies},
    {F::favoredEnemy1, GroupKind::language, 1, 1, 0, kFromAll},
    {F::improvedFavoredEnemy, GroupKind::favoredEnemy, 6, 1, 0, Group::favoredEnemies},
    {F::improvedFavoredEnemy, GroupKind::language, 6, 1, 0, kFromAll},
    {F::masterFavoredEnemy, GroupKind::favoredEnemy, 14, 1, 0, Group::favoredEnemies},
    {F::masterFavoredEnemy, GroupKind::language, 14, 1, 0, kFromAll},
    {F::improvedFavoredEnemy1, GroupKind::favoredEnemy, 6, 2, 0, Group::humanoidFavoredEnemies},
    {F::improvedFavoredEnemy1, GroupKind::language, 6, 1, 0, kFromAll},
    {F::masterFavoredEnemy1, GroupKind::favoredEnemy, 14, 2, 0, Group::humanoidFavoredEnemies},
    {F::masterFavoredEnemy1, GroupKind::language, 14, 1, 0, kFromAll},
    {F::naturalExplorer, GroupKind::terrain, 1, 1, 0, kFromAll},
    {F::naturalExplorer, GroupKind::terrain, 6, 1, 1, kFromAll},
    {F::naturalExplorer, GroupKind::terrain, 10, 1, 2, kFromAll},
    {F::metamagic, GroupKind::metamagicAugment, 3, 2, 0, kFromAll},
    {F::metamagic, GroupKind::metamagicAugment, 10, 1, 1, kFromAll},
    {F::metamagic, GroupKind::metamagicAugment, 17, 1, 2, kFromAll},
    {F::eldritchInvocations, GroupKind::eldritchInvocation, 2, 2, 0, kFromAll},
    {F::eldritchInvocations, GroupKind::eldritchInvocation, 5, 1, 1, kFromAll},
    {F::eldritchInvocations, GroupKind::eldritchInvocation, 7, 1, 2, kFromAll},
    {F::eldritchInvocations, GroupKind::eldritchInvocation, 9, 1, 3, kFromAll},
    {F::eldritchInvocations, GroupKind::eldritchInvocation, 12, 1, 4, kFromAll},
    {F::eldritchInvocations, GroupKind::eldritchInvocation, 15, 1, 5, kFromAll},
    {F::eldritchInvocations, GroupKind::eldritchInvocation, 18, 1, 6, kFromAll},
    {F::pactBoon, GroupKind::pactBoon, 3, 1, 0, kFromAll},
    {F::wildShape, GroupKind::monster, 2, 1, 0, Group::druidWildShapes},
    {F::tinker, GroupKind::toolProficiency, 1, 1, 0, Group::tinkerToolProficiencies},
    {F::bardToolProficiencies, GroupKind::toolProficiency, 1, 3, 0, Group::bardToolProficiencies},
    {F::monkToolProficiencies, GroupKind::toolProficiency, 1, 1, 0, Group::monkToolProficiencies},
    {F::dwarvenToolProficiency, GroupKind::toolProficiency, kNoSelectionLevel, 1, 0,
     Group::dwarvenToolProficiencies},
    {F::rogueExpertise1, GroupKind::toolProficiency, kNoSelectionLevel, 1, 0, Group::rogueThievesTools},
    {F::rogueExpertise2, GroupKind::toolProficiency, 6, 1, 0, Group::rogueThievesTools},
    // Plain items are always read from their group.
    {F::dragonAncestor, GroupKind::simple, 1, 1, 0, Group::dragonAncestryOptions},
    {F::bagOfTricksProperties, GroupKind::simple, kNoSelectionLevel, 1, 0, Group::bagOfTricks},
    {F::halfElfLanguages, GroupKind::language, kFeatureLevel, 1, 0, kFromAll},
    {F::humanLanguages, GroupKind::language, kFeatureLevel, 1, 0, kFromAll},
    {F::chooseOneLanguage, GroupKind::language, kFeatureLevel, 1, 0, kFromAll},
    {F::chooseTwoLanguages, GroupKind::language, kNoSelectionLevel, 2, 0, kFromAll},
    {F::chooseThreeLanguages, GroupKind::language, kNoSelectionLevel, 3, 0, kFromAll},
    {F::chooseOneToolProficiency, GroupKind::toolProficiency, kNoSelectionLevel, 1, 0, kFromAll},
    {F::chooseTwoToolProficiencies, GroupKind::toolProficiency, kNoSelectionLevel, 2, 0, kFromAll},
    {F::chooseThreeToolProficiencies, GroupKind::toolProficiency, kNoSelectionLevel, 3, 0, kFromAll},
    {F::chooseOneArtisanToolProficiency, GroupKind::toolProficiency, kNoSelectionLevel, 1, 0,
     Group::artisanTools},
    {F::chooseTwoArtisanToolProficiencies, GroupKind::toolProficiency, kNoSelectionLevel, 2, 0,
     Group::artisanTools},
    {F::chooseThreeArtisanToolProficiencies, GroupKind::toolProficiency, kNoSelectionLevel, 3, 0,
     Group::artisanTools},
    {F::chooseOneMusicalInstrumentProficiency, GroupKind::toolProficiency, kNoSelectionLevel, 1, 0,
     Group::musicalInstruments},
    {F::chooseTwoMusicalInstrumentProficiencies, GroupKind::toolProficiency, kNoSelectionLevel, 2, 0,
     Group::musicalInstruments},
    {F::chooseThreeMusicalInstrumentProficiencies, GroupKind::toolProficiency, kNoSelectionLevel, 3, 0,
     Group::musicalInstruments},
    {F::chooseOneFeat, GroupKind::feat, kNoSelectionLevel, 1, 0, kFromAll},
    {F::chooseDeity, GroupKind::deity, 1, 1, 0, kFromAll},
});

// Resolves the markers so that neither -1 nor 0 from a row reaches a selection as if it were a
// level.
std::optional<std::int64_t> levelOf(const FeatureSelectionRow& row, DnDFeatures feature) {
  // Read from the feature object on each call, not from the table: if level() gives 4 for a
  // fighterFightingStyle feature, its selection gets level 4.
  if (row.level == kFeatureLevel) return feature.level();
  // An absent level, as for chooseOneFeat, stays distinct from any number.
  if (row.level == kNoSelectionLevel) return std::nullopt;
  return row.level;
}

// Builds a separate object on every call, so a caller may change the result without affecting the
// table or later calls.
std::shared_ptr<VLSESelectionSTD> selectionFrom(const FeatureSelectionRow& row, DnDFeatures feature) {
  auto selection = std::make_shared<VLSESelectionSTD>(row.kind);
  selection->level = levelOf(row, feature);
  selection->i1 = row.count;
  selection->i2 = row.further;
  // True without a group, and also for simple rows although they have one. So pactBoon gets true
  // and no group, the druid wildShape row gets false and its group, and dragonAncestor gets true
  // together with its group.
  selection->b1 = !row.group || row.kind == GroupKind::simple;
  // The check is needed because dereferencing an empty optional is undefined; without a group,
  // selectionGroup stays as the constructor left it.
  if (row.group) selection->selectionGroup = DnDSelectionGroup(*row.group);
  return selection;
}

} // namespace

// Scans the whole table on each call and keeps its order. newFavoredEnemy, for example, yields
// three selections with levels 1, 6 and 14 and i2 of 0, 1 and 2. Callers that go by position
// depend on that order.
DnDFeatures::Effects<VLSESelectionSTD> DnDFeatures::selectionOptions() const {
  std::vector<std::shared_ptr<VLSESelectionSTD>> selections;
  for (const FeatureSelectionRow& row : kFeatureSelectionRows) {
    // Matches on the case alone, so the rows of one feature need not be adjacent. The feature
    // itself is passed along because levelOf may have to ask for its level.
    if (row.feature == value()) selections.push_back(selectionFrom(row, *this));
  }
  // A feature without rows gives an empty optional and never an empty vector, so testing the
  // optional is enough to know that there is at least one selection.
  if (selections.empty()) return std::nullopt;
  return selections;
}

} // namespace quorin
