/*
 * Chooses the title and question shown on a page of the special-effect creator. It starts from the
 * page's own texts and replaces them where a fixed table has a wording for the current kind and
 * sub-kind. The kind and sub-kind are read from the creator's values, so the same page can ask a
 * different question as soon as those change. A page without a matching row, or values without a
 * kind, keep the page's own texts.
 */
#include "app/creators/special_effects/special_effect_page_texts.h"

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

using Kind = quorin::DnDSpecialEffectType;

/// A wording of a page for some kinds, and for some sub-kinds of them (empty: any).
struct PageWording {
  // A row applies to this one page; the same wording on two pages needs two rows.
  CSEPages page;
  // Must name at least one kind. Unlike the sub-kinds, an empty list here matches nothing.
  std::vector<CFPages> kinds;
  // When sub-kinds are named, values without a chosen sub-kind do not match the row.
  std::vector<Kind> subKinds;
  /// Empty: the page's own.
  std::string title;
  // Empty keeps the page's own question, by the same rule as the title.
  std::string question;
};

// Decides whether one row fits the page and the current values. The page, the kind and the
// sub-kind must all agree.
bool wordingApplies(const PageWording& wording, CSEPages page, const SpecialEffectValues& values) {
  // Testing for a kind here is what makes the dereference in the next step valid. Before the user
  // has chosen one, no row applies.
  if (wording.page != page || !values.kind) return false;
  if (std::find(wording.kinds.begin(), wording.kinds.end(), *values.kind) == wording.kinds.end())
    return false;
  // Must be decided before the sub-kind is read, since an open row also fits values that have
  // none.
  if (wording.subKinds.empty()) return true;
  // The optional is tested before it is dereferenced, so a missing sub-kind counts as no match.
  return values.subKind && std::find(wording.subKinds.begin(), wording.subKinds.end(), *values.subKind) !=
                               wording.subKinds.end();
}

// First match wins.
const std::vector<PageWording>& pageWordings() {
  // Built once on first use and shared by later calls. No two rows fit the same page, kind and
  // sub-kind at present, so the order has no effect yet; a row open to any sub-kind would have to
  // stand after the named ones of its kind and page. An empty title in a row is deliberate data,
  // as for the dice page, where the question alone is replaced.
  static const std::vector<PageWording> rows = {
      {CSEPages::abilityScores,
       {CFPages::savingThrows},
       {},
       "Saving Throw",
       "What saving throw(s) does this special effect influence?"},
      {CSEPages::minimumScore,
       {CFPages::charges},
       {},
       "Minimum Charges",
       "Is there a minimum number of charges that this feature will give you?"},
      {CSEPages::minimumScore,
       {CFPages::damage, CFPages::toHit},
       {},
       "Minimum Value",
       "Is there a minimum value for this bonus?"},
      {CSEPages::minimumScore,
       {CFPages::equations},
       {},
       "Minimum Value",
       "Is there a minimum value for this equation?"},
      {CSEPages::minimumScore,
       {CFPages::hitpoints},
       {},
       "Minimum Hitpoints",
       "Is there a minimum number of hitpoints that this feature will give you?"},
      {CSEPages::minimumScore,
       {CFPages::savingThrows},
       {},
       "Minimum Bonus",
       "Is there a minimum bonus that this feature will give you?"},
      {CSEPages::customEquipmentList,
       {CFPages::damage},
       {},
       "",
       "What equipment does this special effect influence the damage of?"},
      {CSEPages::dice,
       {CFPages::damage, CFPages::toHit},
       {},
       "",
       "What specific equipment does this special effect give you a bonus with?"},
      {CSEPages::standardEquipmentButtons,
       {CFPages::armorProficiency},
       {},
       "",
       "What type of armor does this special effect grant you proficiency?"},
      {CSEPages::standardEquipmentButtons,
       {CFPages::damage, CFPages::toHit},
       {},
       "",
       "What weapon groups does this special effect grant you a bonus? Move to the next pages for single "
       "weapon "
       "special cases."},
      {CSEPages::standardEquipmentButtons,
       {CFPages::weaponProficiency},
       {},
       "",
       "What weapon groups does this special effect grant you proficiency? Move to the next pages for single "
       "weapon special cases."},
      {CSEPages::points,
       {CFPages::abilityScores, CFPages::savingThrows, CFPages::skills},
       {Kind::flatBonus},
       "Flat Bonus",
       "What bonus modifier does this special effect apply?"},
      {CSEPages::points,
       {CFPages::initiative},
       {},
       "Flat Bonus",
       "What bonus modifier does this special effect apply?"},
      {CSEPages::points,
       {CFPages::abilityScores},
       {Kind::distributePoints},
       "Distribute",
       "How many points does this special effect allow you to distribute?"},
      {CSEPages::points,
       {CFPages::armorClass},
       {Kind::flatBonus},
       "Flat Bonus",
       "What bonus value does this special effect add on top of your armor class?"},
      {CSEPages::points,
       {CFPages::armorClass},
       {Kind::unarmoredDefense},
       "Base",
       "What base value does this special effect start at for your unarmored defense?"},
      {CSEPages::points,
       {CFPages::armorProficiency},
       {},
       "# of Armor",
       "From your custom list, how many armor items can you choose to be proficient with?"},
      {CSEPages::points,
       {CFPages::charges},
       {},
       "Charges",
       "What is the base number of charges you get from this special effect?"},
      {CSEPages::points,
       {CFPages::damage, CFPages::toHit},
       {},
       "Constant",
       "What is the base value for this special effect?"},
      {CSEPages::points,
       {CFPages::equations},
       {},
       "Constant",
       "What is the base value for this equation special effect?"},
      {CSEPages::points,
       {CFPages::hitpoints},
       {},
       "Hitpoints",
       "What is the base number of hitpoints you get from this special effect?"},
      {CSEPages::points,
       {CFPages::savingThrows},
       {Kind::select},
       "# of Saves",
       "How many saving throws does this special effect allow you to pick?"},
      {CSEPages::points,
       {CFPages::selectionGroup},
       {},
       "# of Selections",
       "How many selections does this effect allow you to choose?"},
      {CSEPages::points,
       {CFPages::skills},
       {Kind::select},
       "# of Skills",
       "How many skills does this special effect allow you to pick?"},
      {CSEPages::points,
       {CFPages::spells},
       {},
       "# of Spells",
       "How many spells does this special effect allow you to pick?"},
      {CSEPages::points,
       {CFPages::toolProficiency},
       {},
       "# of Tools",
       "From your custom list, how many tools can you choose to be proficient with?"},
      {CSEPages::points,
       {CFPages::weaponProficiency},
       {},
       "# of Weapons",
       "From your custom list, how many weapons can you choose to be proficient with?"},
      {CSEPages::points,
       {CFPages::featSelection},
       {},
       "# of Feats",
       "How many feats does this special effect allow you to pick?"},
      // The level a level prerequisite asks for, where the feature has no level page.
      {CSEPages::points,
       {CFPages::prerequisite},
       {Kind::level},
       "Level",
       "What level does this prerequisite require?"},
  };
  return rows;
}

} // namespace

// For example, the points page of an armor class effect is titled Flat Bonus for a flat bonus and
// Base for unarmored defense. With any other sub-kind neither row fits, and the page's own title
// and question are returned.
std::pair<std::string, std::string> specialEffectPageTexts(CSEPages page, const SpecialEffectValues& values) {
  // Filled in first, so that both parts have a text even if no row matches or a row replaces one
  // of them.
  std::pair<std::string, std::string> texts{page.title(), page.question()};
  for (const PageWording& wording : pageWordings()) {
    if (!wordingApplies(wording, page, values)) continue;
    // Title and question are replaced independently. On the custom equipment page of a damage
    // effect the title stays the page's own, while the question asks whose damage is influenced.
    if (!wording.title.empty()) texts.first = wording.title;
    if (!wording.question.empty()) texts.second = wording.question;
    // Stops at the first fitting row even if it left a part empty. That part comes from the page,
    // and a later row cannot fill it in, so texts from two rows are not mixed.
    break;
  }
  return texts;
}

} // namespace velmora
