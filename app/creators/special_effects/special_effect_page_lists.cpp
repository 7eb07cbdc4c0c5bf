/*
 * Answers two questions about a kind and sub-kind of effect from fixed tables: which pages its
 * form shows, and which numbers its points picker offers. Both lookups walk their table from the
 * top and return the first row accepted by the same matching function, so the order of rows
 * carries meaning. Feat selection is the exception, as its upper limit depends on a count given by
 * the caller and is worked out before the table is read. A combination without a row gives an
 * empty list or no range, which callers have to treat as a normal answer.
 */
#include "app/creators/special_effects/special_effect_page_lists.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using Kind = quorin::DnDSpecialEffectType;
using P = CSEPages;

// One row serves several kinds when their page lists are the same. It holds both forms of the
// list, and the caller's flag picks between them after the row has matched.
struct PageListRow {
  std::vector<CFPages> kinds;
  /// Empty: any sub-kind, none included.
  std::vector<Kind> subKinds;
  // Shown when the caller asks for the levelled form.
  std::vector<CSEPages> levelled;
  // Shown for a feature without levels, so no row puts a level page here.
  std::vector<CSEPages> other;
};

// Shared by the page table and the points table, so that an empty sub-kind list means the same in
// both.
bool pageRowMatches(const std::vector<CFPages>& kinds, const std::vector<Kind>& subKinds, CFPages kind,
                    std::optional<Kind> subKind) {
  if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) return false;
  // This must come before the sub-kind is looked at, because an open row also accepts a missing
  // sub-kind. Conditions without a sub-kind reach the damage types page this way.
  if (subKinds.empty()) return true;
  // A row that names sub-kinds rejects a missing one. Testing the optional first also keeps it
  // from being dereferenced when empty.
  return subKind && std::find(subKinds.begin(), subKinds.end(), *subKind) != subKinds.end();
}

/// A row whose levelled list is the other one after a level page.
PageListRow pagesAfterLevel(std::vector<CFPages> kinds, std::vector<Kind> subKinds,
                            std::vector<CSEPages> other) {
  // Keeps the two forms in step: a page added to the shared list appears in both, and the level
  // page stays first.
  std::vector<CSEPages> levelled{P::level};
  // The pages are copied here while the list is still intact. Moving it into the row first would
  // leave nothing dependable to copy.
  levelled.insert(levelled.end(), other.begin(), other.end());
  return {std::move(kinds), std::move(subKinds), std::move(levelled), std::move(other)};
}

// First match wins: a row for named sub-kinds stands before the row for the rest of its kind.
const std::vector<PageListRow>& pageListRows() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. Order matters for two kinds: condition immunity must precede the open conditions row,
  // and race and subrace must precede the open prerequisite row, or the open row would take them.
  // Rows are written out in full where the forms differ by more than the level page. In most of
  // these the class level page is left out of the other form; the open prerequisite row trades
  // level for points.
  static const std::vector<PageListRow> rows = {
      pagesAfterLevel({CFPages::abilityScores}, {Kind::flatBonus, Kind::checkBonus},
                      {P::abilityScores, P::points, P::review}),
      pagesAfterLevel({CFPages::abilityScores}, {Kind::proficiency, Kind::advantage, Kind::disadvantage},
                      {P::abilityScores, P::review}),
      pagesAfterLevel({CFPages::abilityScores}, {Kind::distributePoints},
                      {P::abilityScores, P::points, P::numberOfStats, P::review}),
      pagesAfterLevel({CFPages::abilityScores}, {Kind::minimum},
                      {P::abilityScores, P::minimumScore, P::review}),
      pagesAfterLevel({CFPages::abilityScores}, {Kind::maximum},
                      {P::abilityScores, P::maximumScore, P::review}),
      pagesAfterLevel({CFPages::armorClass}, {},
                      {P::points, P::characterLevel, P::classLevel, P::proficiencyBonus,
                       P::statsMultipliersList, P::minimumScore, P::rounding, P::specialCircumstances,
                       P::review}),
      pagesAfterLevel({CFPages::armorProficiency, CFPages::weaponProficiency}, {},
                      {P::standardEquipmentButtons, P::customEquipmentList, P::review}),
      pagesAfterLevel({CFPages::toolProficiency}, {}, {P::customEquipmentList, P::review}),
      {{CFPages::charges},
       {},
       {P::level, P::points, P::characterLevel, P::classLevel, P::proficiencyBonus, P::statsMultipliersList,
        P::minimumScore, P::rounding, P::resting, P::review},
       {P::points, P::characterLevel, P::proficiencyBonus, P::statsMultipliersList, P::minimumScore,
        P::rounding, P::resting, P::review}},
      pagesAfterLevel(
          {CFPages::concentration, CFPages::deathSavingThrows}, {Kind::flatBonus},
          {P::points, P::proficiencyBonus, P::statsMultipliersList, P::minimumScore, P::rounding, P::review}),
      pagesAfterLevel({CFPages::concentration, CFPages::deathSavingThrows, CFPages::initiative},
                      {Kind::advantage, Kind::disadvantage}, {P::review}),
      pagesAfterLevel({CFPages::conditions}, {Kind::conditionImmunity}, {P::conditions, P::review}),
      pagesAfterLevel({CFPages::conditions}, {}, {P::damageTypes, P::review}),
      {{CFPages::damage},
       {},
       {P::level, P::replace, P::standardEquipmentButtons, P::customEquipmentList, P::points, P::dice,
        P::characterLevel, P::classLevel, P::proficiencyBonus, P::statsMultipliersList, P::minimumScore,
        P::rounding, P::review},
       {P::replace, P::standardEquipmentButtons, P::customEquipmentList, P::points, P::dice,
        P::characterLevel, P::proficiencyBonus, P::statsMultipliersList, P::minimumScore, P::rounding,
        P::review}},
      {{CFPages::toHit},
       {},
       {P::level, P::standardEquipmentButtons, P::customEquipmentList, P::points, P::dice, P::characterLevel,
        P::classLevel, P::proficiencyBonus, P::statsMultipliersList, P::minimumScore, P::rounding, P::review},
       {P::standardEquipmentButtons, P::customEquipmentList, P::points, P::dice, P::characterLevel,
        P::proficiencyBonus, P::statsMultipliersList, P::minimumScore, P::rounding, P::review}},
      {{CFPages::equations},
       {},
       {P::level, P::name, P::points, P::dice, P::characterLevel, P::classLevel, P::proficiencyBonus,
        P::statsMultipliersList, P::minimumScore, P::rounding, P::review},
       {P::name, P::points, P::dice, P::characterLevel, P::proficiencyBonus, P::statsMultipliersList,
        P::minimumScore, P::rounding, P::review}},
      pagesAfterLevel({CFPages::features}, {}, {P::features, P::review}),
      {{CFPages::hitpoints, CFPages::passiveInsight, CFPages::passiveInvestigation,
        CFPages::passivePerception, CFPages::spellAttackBonus, CFPages::spellSaveDC},
       {},
       {P::level, P::points, P::characterLevel, P::classLevel, P::proficiencyBonus, P::statsMultipliersList,
        P::minimumScore, P::rounding, P::review},
       {P::points, P::characterLevel, P::proficiencyBonus, P::statsMultipliersList, P::minimumScore,
        P::rounding, P::review}},
      {{CFPages::initiative},
       {Kind::flatBonus},
       {P::level, P::points, P::characterLevel, P::classLevel, P::proficiencyBonus, P::statsMultipliersList,
        P::minimumScore, P::rounding, P::review},
       {P::points, P::characterLevel, P::proficiencyBonus, P::statsMultipliersList, P::minimumScore,
        P::rounding, P::review}},
      pagesAfterLevel({CFPages::languages}, {}, {P::languages, P::review}),
      pagesAfterLevel({CFPages::prerequisite}, {Kind::raceSubrace}, {P::race, P::subrace, P::review}),
      {{CFPages::prerequisite}, {}, {P::level, P::review}, {P::points, P::review}},
      pagesAfterLevel({CFPages::savingThrows}, {Kind::flatBonus},
                      {P::abilityScores, P::points, P::proficiencyBonus, P::statsMultipliersList,
                       P::minimumScore, P::rounding, P::review}),
      pagesAfterLevel({CFPages::savingThrows}, {Kind::select}, {P::points, P::abilityScores, P::review}),
      pagesAfterLevel({CFPages::savingThrows}, {Kind::proficiency, Kind::advantage, Kind::disadvantage},
                      {P::abilityScores, P::review}),
      pagesAfterLevel({CFPages::selectionGroup}, {},
                      {P::points, P::groupType, P::groupSelectionType, P::selectionGroup, P::review}),
      pagesAfterLevel({CFPages::skills}, {Kind::flatBonus},
                      {P::skills, P::points, P::proficiencyBonus, P::statsMultipliersList, P::minimumScore,
                       P::rounding, P::review}),
      pagesAfterLevel({CFPages::skills}, {Kind::select}, {P::points, P::proficiency, P::skills, P::review}),
      pagesAfterLevel({CFPages::skills}, {Kind::proficiency}, {P::proficiency, P::skills, P::review}),
      pagesAfterLevel({CFPages::skills}, {Kind::advantage, Kind::disadvantage}, {P::skills, P::review}),
      pagesAfterLevel(
          {CFPages::speed}, {},
          {P::speedType, P::sameAsSpeed, P::baseSpeed, P::bonusSpeed, P::specialCircumstances, P::review}),
      pagesAfterLevel({CFPages::spells}, {Kind::select},
                      {P::points, P::spellList, P::standardSpellList, P::customSpellList, P::review}),
      pagesAfterLevel({CFPages::spells}, {Kind::expandedSpellList}, {P::customSpellList, P::review}),
      pagesAfterLevel({CFPages::featSelection}, {}, {P::points, P::featList, P::customFeatsList, P::review}),
  };
  return rows;
}

// Ties kinds and sub-kinds to a points range, with the same matching rule as the page rows. There
// is one range for both forms, because the levelled flag plays no part in this lookup.
struct PointsRow {
  std::vector<CFPages> kinds;
  std::vector<Kind> subKinds;
  // Written in the table as from, through, start and whether the minimum resets, so the maximum
  // ability score row reads 1 to 40, starting at 10.
  SpecialEffectPointsRange range;
};

const std::vector<PointsRow>& pointsRows() {
  // No two of these rows accept the same kind and sub-kind, so their order is free until an
  // overlapping one is added. A points page does not require a row: distributing ability points
  // has the page but no range here, which leaves the picker on its default. Feat selection is left
  // out because its limit is not fixed.
  static const std::vector<PointsRow> rows = {
      {{CFPages::abilityScores}, {Kind::flatBonus, Kind::checkBonus}, {-20, 20, 0, false}},
      {{CFPages::abilityScores}, {Kind::minimum, Kind::maximum}, {1, 40, 10, false}},
      {{CFPages::armorClass}, {}, {0, 30, 0, false}},
      {{CFPages::armorProficiency, CFPages::toolProficiency, CFPages::weaponProficiency},
       {},
       {0, 200, 0, false}},
      {{CFPages::charges, CFPages::equations, CFPages::hitpoints}, {}, {0, 1000, 0, true}},
      {{CFPages::concentration, CFPages::deathSavingThrows, CFPages::passiveInsight,
        CFPages::passiveInvestigation, CFPages::passivePerception},
       {},
       {-20, 20, 0, true}},
      {{CFPages::initiative, CFPages::savingThrows, CFPages::skills}, {Kind::flatBonus}, {-20, 20, 0, true}},
      {{CFPages::savingThrows}, {Kind::select}, {1, 6, 1, false}},
      {{CFPages::skills}, {Kind::select}, {1, 18, 1, false}},
      {{CFPages::selectionGroup}, {}, {1, 100, 1, false}},
      {{CFPages::spells}, {}, {1, 500, 1, false}},
      // The level a level prerequisite asks for, on its points page.
      {{CFPages::prerequisite}, {Kind::level}, {1, 20, 1, false}},
  };
  return rows;
}

} // namespace

// Returns a copy, so a caller may change its list without touching the table. For example,
// conditions with no sub-kind in the other form skip the condition immunity row, match the open
// one and give damage types, then review.
std::vector<CSEPages> specialEffectPages(CFPages kind, std::optional<Kind> subKind, bool levelled) {
  for (const PageListRow& row : pageListRows())
    if (pageRowMatches(row.kinds, row.subKinds, kind, subKind)) return levelled ? row.levelled : row.other;
  // Reached for kinds that make no effect, such as duration, and for sub-kinds that no row of
  // their kind names, such as jack of all trades for ability scores.
  return {};
}

// The feat count is used for feat selection and ignored for the other kinds.
std::optional<SpecialEffectPointsRange> specialEffectPointsRange(CFPages kind, std::optional<Kind> subKind,
                                                                 std::int64_t featCount) {
  // Raising the limit to at least 1 keeps the range from turning upside down when there are no
  // feats: a count of 0 gives 1 through 1, and 12 gives 1 through 12.
  if (kind == CFPages::featSelection)
    return SpecialEffectPointsRange{1, std::max<std::int64_t>(featCount, 1), 1, false};
  for (const PointsRow& row : pointsRows())
    if (pageRowMatches(row.kinds, row.subKinds, kind, subKind)) return row.range;
  // Not an error. It also covers kinds that have no points page at all, such as languages.
  return std::nullopt;
}

} // namespace velmora
