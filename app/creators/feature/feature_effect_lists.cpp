/*
 * Turns the separately typed effect lists inside FeatureCreationValues into one table of
 * callables, so that counting, titling, removing, clearing and template copying work from a page
 * and an index. A function template captures a list's accessor and wording in closures, a second
 * pass overwrites the closures of pages that behave differently, and the finished table stays
 * constant in a function-local static. The rows hold no effects themselves: the closures are
 * handed the values on every call. The public functions mostly walk values.kinds and look up the
 * row of each chosen kind, while duration, toggle and textbox are handled by name because they
 * have no list.
 */
#include "app/creators/feature/feature_effect_lists.h"

#include "app/universal/effects/vlse_selection_group.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <concepts>
#include <utility>

namespace velmora {

namespace {

using Kind = quorin::DnDSpecialEffectType;
using Actions = FeatureEffectActions;
using FeaturePage = CFPages;

/// How a list's rows and alerts are worded; an empty fixed title takes the effect's type.
struct FeatureListTexts {
  // The level suffix is appended to this title as well. When it is empty and the effect has no
  // type either, the suffix is all that remains of the title.
  std::string rowTitle;
  // Gets no level suffix, and is chosen independently of the row title: equations show "Equation"
  // on their rows but "Equations" on the alert.
  std::string alertTitle;
  /// The row's subtitle is the effect's short text instead of its sentence.
  bool condensedSubtitle = false;
};

/// How the pencil hands an effect over: with its own type, with a fixed variant, or with none.
struct FeatureListEditing {
  // Picks the branch that editVariant takes. The optional below is read in the fixed case alone,
  // so the other two cases leave it empty.
  enum class Variant : std::uint8_t { none, ownType, fixed } variant = Variant::none;
  std::optional<Kind> fixed;
};

// Finds out at compile time whether the effect class has a usable `type` member. Both a plain Kind
// and an optional<Kind> satisfy the constraint, so the callers get an optional in either case.
template <class Effect>
std::optional<Kind> featureEffectType(const Effect& effect) {
  if constexpr (requires {
                  { effect.type } -> std::convertible_to<std::optional<Kind>>;
                }) {
    return effect.type;
  } else {
    // Classes without such a member still compile in featureListOf. A title taken from the type is
    // then blank and an own-type edit variant is none.
    return std::nullopt;
  }
}

// Brings its own separator, so it can be appended without a check: level 5 gives " - Level 5" and
// no level gives an empty string. The test is for presence, not value, so a stored 0 would read "
// - Level 0".
std::string featureLevelSuffix(std::optional<std::int64_t> level) {
  return level ? " - Level " + std::to_string(*level) : "";
}

std::string featureTypeTitle(std::optional<Kind> type) {
  return type ? type->proper() : "";
}

// The condensed text needs both the list's flag and a condensed() member on the class. If the
// member is missing, the flag has no effect and the full sentence is used, without a compile
// error.
template <class Effect>
std::string featureEffectSubtitle(const Effect& effect, bool condensed) {
  if constexpr (requires { effect.condensed(false); }) {
    if (condensed) return effect.condensed(false);
  }
  return effect.readable();
}

/// The list's effect at `index`; the callers keep to the list's count.
template <class Access>
const auto& featureEffectAt(const FeatureCreationValues& values, Access access, std::size_t index) {
  // The list holds pointers and the result is the object pointed to, so an entry must never be
  // null. The reference lasts only as long as the effect itself.
  return *access(values).at(index);
}

// Builds the common row for one list. `access` is a generic lambda returning the list by
// reference, so the same lambda reads from const values and changes mutable ones. Whatever the
// closures need is captured by value, because they live on in the static table long after this
// call has returned. Every callable of the row is set here, so a caller may invoke any of them
// without testing for an empty function.
template <class Effect, class Access>
FeatureEffectList featureListOf(FeaturePage kind, Access access, FeatureListTexts texts,
                                FeatureListEditing editing, bool blocksSaving,
                                EffectList<Effect> (UVLFeatureContainer::*fromTemplate)() const) {
  FeatureEffectList row;
  row.kind = kind;
  row.blocksSavingWhenEmpty = blocksSaving;
  row.count = [access](const FeatureCreationValues& values) { return access(values).size(); };
  row.rowTitle = [access, texts](const FeatureCreationValues& values, std::size_t index) {
    // Naming the type ties the accessor to the Effect argument: a list of an unrelated class would
    // not compile here.
    const Effect& effect = featureEffectAt(values, access, index);
    const std::string title =
        texts.rowTitle.empty() ? featureTypeTitle(featureEffectType(effect)) : texts.rowTitle;
    return title + featureLevelSuffix(effect.level);
  };
  row.rowSubtitle = [access, texts](const FeatureCreationValues& values, std::size_t index) {
    return featureEffectSubtitle(featureEffectAt(values, access, index), texts.condensedSubtitle);
  };
  row.reviewText = [access](const FeatureCreationValues& values, std::size_t index) {
    return featureEffectAt(values, access, index).readable();
  };
  row.alertTitle = [access, texts](const FeatureCreationValues& values, std::size_t index) {
    // A fixed title is returned before the effect is looked up; the type's name is the fallback.
    if (!texts.alertTitle.empty()) return texts.alertTitle;
    return featureTypeTitle(featureEffectType(featureEffectAt(values, access, index)));
  };
  // The default. adjustFeatureEffectLists replaces it for spells, tables, initiative and
  // prerequisites.
  row.actions = [](const FeatureCreationValues&, std::size_t) { return Actions::edit; };
  // Settled at compile time. A class that SpecialEffectModel cannot be built from gets a callable
  // returning nothing, so the row keeps the same shape for every effect class.
  if constexpr (std::is_constructible_v<SpecialEffectModel, std::shared_ptr<Effect>>) {
    row.model = [access](const FeatureCreationValues& values,
                         std::size_t index) -> std::optional<SpecialEffectModel> {
      return SpecialEffectModel(access(values).at(index));
    };
  } else {
    row.model = [](const FeatureCreationValues&, std::size_t) -> std::optional<SpecialEffectModel> {
      return std::nullopt;
    };
  }
  // With ownType the effect is read at the moment of the edit, so two rows of one list can give
  // different variants. With fixed, each row of the list gives the same one.
  row.editVariant = [access, editing](const FeatureCreationValues& values,
                                      std::size_t index) -> std::optional<Kind> {
    switch (editing.variant) {
    case FeatureListEditing::Variant::none:
      return std::nullopt;
    case FeatureListEditing::Variant::ownType:
      return featureEffectType(featureEffectAt(values, access, index));
    case FeatureListEditing::Variant::fixed:
      return editing.fixed;
    }
    return std::nullopt;
  };
  // The default. Concentration and death saving throws replace it with a test of the effect's
  // type.
  row.canEdit = [](const FeatureCreationValues&, std::size_t) { return true; };
  row.remove = [access](FeatureCreationValues& values, std::size_t index) {
    auto& list = access(values);
    // An index past the end changes nothing. A removal moves the later effects down by one, so
    // indexes taken before it no longer point at the same effects.
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  };
  row.clear = [access](FeatureCreationValues& values) { access(values).clear(); };
  row.copyFrom = [access, fromTemplate](FeatureCreationValues& values, const UVLFeatureContainer& feature) {
    // Replaces the list instead of adding to it, so a template without effects of this kind leaves
    // the list empty. Without a getter the list stays as it is.
    if (fromTemplate != nullptr) access(values) = (feature.*fromTemplate)();
  };
  return row;
}

// Expands to a generic lambda for one member of values.effects. The `auto&` parameter accepts
// const and mutable values alike, and the `auto&` return type yields the list itself; returning a
// copy would make remove, clear and copyFrom act on a temporary.
#define FEATURE_LIST(member)                                                                                 \
  [](auto& values) -> auto& {                                                                                \
    return values.effects.member;                                                                            \
  }

using Editing = FeatureListEditing;
using Variant = FeatureListEditing::Variant;
// For lists whose effects carry their variant in their own type.
const Editing kByType{Variant::ownType, std::nullopt};
// For lists where the page alone tells the effect creator what to edit; the order's subKind stays
// empty.
const Editing kNoVariant{Variant::none, std::nullopt};

// An effect without a type compares unequal and so counts as no flat bonus.
bool isFlatBonus(std::optional<Kind> type) {
  return type == Kind(Kind::flatBonus);
}

// The braces after the accessor are row title, alert title and condensed flag, and the bool after
// the editing rule is blocksSavingWhenEmpty. Ability scores, for instance, take {"", "", true},
// kByType, true: both titles come from the effect's type, the subtitle is the short text, the
// pencil passes the type on, and an empty list refuses the save.
std::vector<FeatureEffectList> makeFeatureEffectLists() {
  using C = UVLFeatureContainer;
  using namespace quorin;
  std::vector<FeatureEffectList> rows;
  rows.push_back(featureListOf<VLSEAbilityScore>(FeaturePage::abilityScores, FEATURE_LIST(abilityScores),
                                                 {"", "", true}, kByType, true, &C::getAbilityScoreEffects));
  rows.push_back(featureListOf<VLSEArmorClass>(FeaturePage::armorClass, FEATURE_LIST(armorClasses), {},
                                               kByType, true, &C::getArmorClassEffects));
  // Armor, tool and weapon proficiencies keep the same effect class in three separate lists, so
  // the fixed titles are what distinguishes them on screen.
  rows.push_back(featureListOf<VLSEEquipmentProficiency>(
      FeaturePage::armorProficiency, FEATURE_LIST(armorProficiencies),
      {"Armor Proficiency", "Armor Proficiency"}, kNoVariant, true, &C::getArmorProficiencyEffects));
  rows.push_back(featureListOf<VLSECharges>(FeaturePage::charges, FEATURE_LIST(charges),
                                            {"Charges", "Charges"}, kNoVariant, true, &C::getChargeEffects));
  rows.push_back(featureListOf<VLSEConcentration>(FeaturePage::concentration, FEATURE_LIST(concentrations),
                                                  {"Concentration", "Concentration"}, kByType, true,
                                                  &C::getConcentrationEffects));
  // The page is named after conditions, but the template getter that fills it is the one for
  // resistances.
  rows.push_back(featureListOf<VLSEConditions>(FeaturePage::conditions, FEATURE_LIST(conditions), {}, kByType,
                                               false, &C::getResistanceEffects));
  // Damage and to-hit both store VLSEAttack. The fixed variant tells the effect creator which of
  // the two it is editing.
  rows.push_back(featureListOf<VLSEAttack>(FeaturePage::damage, FEATURE_LIST(damage), {"Damage", "Damage"},
                                           {Variant::fixed, Kind::damage}, false, &C::getDamageEffects));
  rows.push_back(featureListOf<VLSEDeathSavingThrows>(
      FeaturePage::deathSavingThrows, FEATURE_LIST(deathSavingThrows),
      {"Death Saving Throw", "Death Saving Throw"}, kByType, true, &C::getDeathSavingThrowEffects));
  rows.push_back(featureListOf<VLSEEquation>(FeaturePage::equations, FEATURE_LIST(equations),
                                             {"Equation", "Equations"}, kNoVariant, true,
                                             &C::getEquationEffects));
  rows.push_back(featureListOf<VLSEFeatures>(FeaturePage::features, FEATURE_LIST(freeFeatures),
                                             {"Feature", "Feature"}, kNoVariant, false,
                                             &C::getFreeFeatureEffects));
  rows.push_back(featureListOf<VLSEHitpoints>(FeaturePage::hitpoints, FEATURE_LIST(hitpoints),
                                              {"Hitpoints", "Hitpoints"}, kNoVariant, false,
                                              &C::getHitpointEffects));
  rows.push_back(featureListOf<VLSEInitiative>(FeaturePage::initiative, FEATURE_LIST(initiatives), {},
                                               kByType, false, &C::getInitiativeEffects));
  rows.push_back(featureListOf<VLSELanguage>(FeaturePage::languages, FEATURE_LIST(languages),
                                             {"Language", "Language"}, kNoVariant, true,
                                             &C::getLanguageEffects));
  rows.push_back(featureListOf<VLSEPassiveInsight>(FeaturePage::passiveInsight, FEATURE_LIST(passiveInsights),
                                                   {"Passive Insight", "Passive Insight"}, kNoVariant, false,
                                                   &C::getPassiveInsightEffects));
  rows.push_back(featureListOf<VLSEPassiveInvestigation>(
      FeaturePage::passiveInvestigation, FEATURE_LIST(passiveInvestigations),
      {"Passive Investigation", "Passive Investigation"}, kNoVariant, false,
      &C::getPassiveInvestigationEffects));
  rows.push_back(featureListOf<VLSEPassivePerception>(
      FeaturePage::passivePerception, FEATURE_LIST(passivePerceptions),
      {"Passive Perception", "Passive Perception"}, kNoVariant, false, &C::getPassivePerceptionEffects));
  rows.push_back(featureListOf<VLSEPrerequisite>(FeaturePage::prerequisite, FEATURE_LIST(prerequisites), {},
                                                 kByType, false, &C::getPrerequisiteEffects));
  rows.push_back(featureListOf<VLSESavingThrow>(FeaturePage::savingThrows, FEATURE_LIST(savingThrows),
                                                {"", "", true}, kByType, false, &C::getSavingThrowEffects));
  // The empty alert title is a placeholder: adjustFeatureEffectLists swaps in a callable that
  // reads the group's own type.
  rows.push_back(featureListOf<VLSESelectionGroup>(FeaturePage::selectionGroup, FEATURE_LIST(selectionGroups),
                                                   {"Selection Group", ""}, kNoVariant, false,
                                                   &C::getSelectionEffects));
  rows.push_back(featureListOf<VLSESkill>(FeaturePage::skills, FEATURE_LIST(skills), {"", "", true}, kByType,
                                          true, &C::getSkillEffects));
  rows.push_back(featureListOf<VLSESpeed>(FeaturePage::speed, FEATURE_LIST(speeds), {"", "", true}, kByType,
                                          true, &C::getSpeedEffects));
  // The row title is replaced later by a numbered one; the alert title "Spells" stays.
  rows.push_back(featureListOf<VLSESpells>(FeaturePage::spells, FEATURE_LIST(spells),
                                           {"Spell Effect", "Spells"}, kByType, true, &C::getSpellEffects));
  rows.push_back(featureListOf<VLSESpellAttackBonus>(
      FeaturePage::spellAttackBonus, FEATURE_LIST(spellAttackBonuses),
      {"Spell Attack Bonus", "Spell Attack Bonus"}, kNoVariant, false, &C::getSpellAttackBonusEffects));
  rows.push_back(featureListOf<VLSESpellSaveDC>(FeaturePage::spellSaveDC, FEATURE_LIST(spellSaveDCs),
                                                {"Spell Save DC", "Spell Save DC"}, kNoVariant, false,
                                                &C::getSpellSaveDCEffects));
  // Both titles are left empty because adjustFeatureEffectLists puts the table's name in their
  // place.
  rows.push_back(featureListOf<VLSETable>(FeaturePage::table, FEATURE_LIST(tables), {}, kNoVariant, true,
                                          &C::getTableEffects));
  rows.push_back(featureListOf<VLSEEquipmentProficiency>(
      FeaturePage::toolProficiency, FEATURE_LIST(toolProficiencies), {"Tool Proficiency", "Tool Proficiency"},
      kNoVariant, true, &C::getToolProficiencyEffects));
  rows.push_back(featureListOf<VLSEAttack>(FeaturePage::toHit, FEATURE_LIST(toHit), {"To-Hit", "To-Hit"},
                                           {Variant::fixed, Kind::toHit}, false, &C::getToHitEffects));
  rows.push_back(featureListOf<VLSEEquipmentProficiency>(
      FeaturePage::weaponProficiency, FEATURE_LIST(weaponProficiencies),
      {"Weapon Proficiency", "Weapon Proficiency"}, kNoVariant, true, &C::getWeaponProficiencyEffects));
  // The row is needed for clearing and for copying from a template, although featureEffectCount
  // skips this page.
  rows.push_back(featureListOf<VLSEFeatSelection>(FeaturePage::featSelection, FEATURE_LIST(featSelections),
                                                  {"Feat Selection", "Feat Selection"}, kNoVariant, false,
                                                  &C::getFeatSelectionEffects));
  return rows;
}

#undef FEATURE_LIST

// The mutable look-up used while the table is being put together. The pointer goes into `rows` and
// would dangle if a later push_back reallocated, so this must run after the last row has been
// added.
FeatureEffectList* featureListIn(std::vector<FeatureEffectList>& rows, FeaturePage kind) {
  const auto found =
      std::find_if(rows.begin(), rows.end(), [kind](const auto& row) { return row.kind == kind; });
  return found == rows.end() ? nullptr : &*found;
}

/// What differs from the common rows: spell rows are numbered, tables named, features carry the
/// granted name, and some effects cannot be edited from their row.
void adjustFeatureEffectLists(std::vector<FeatureEffectList>& rows) {
  if (auto* spells = featureListIn(rows, FeaturePage::spells)) {
    // Numbers start at 1, so index 0 at level 3 reads "Spell Effect 1 - Level 3".
    // spellEffectsFault numbers its messages the same way, which lets the user find the row it
    // names. Deleting an effect renumbers the ones after it.
    spells->rowTitle = [](const FeatureCreationValues& values, std::size_t index) {
      return "Spell Effect " + std::to_string(index + 1) +
             featureLevelSuffix(values.effects.spells.at(index)->level);
    };
    spells->actions = [](const FeatureCreationValues&, std::size_t) { return Actions::duplicate; };
  }
  if (auto* tables = featureListIn(rows, FeaturePage::table)) {
    const auto tableName = [](const FeatureCreationValues& values, std::size_t index) {
      return quorin::nonBlank(values.effects.tables.at(index)->name.value_or(""), "ERR");
    };
    tables->rowTitle = tableName;
    tables->alertTitle = tableName;
    tables->actions = [](const FeatureCreationValues&, std::size_t) { return Actions::view; };
  }
  if (auto* features = featureListIn(rows, FeaturePage::features)) {
    // This text is also the subtitle of the action alert. The null test has to come before name(),
    // since an effect may not have a feature yet; with level 5 the granted name is followed by " @
    // level 5".
    features->reviewText = [](const FeatureCreationValues& values, std::size_t index) {
      const VLSEFeatures& effect = *values.effects.freeFeatures.at(index);
      if (effect.feature == nullptr) return std::string("❌ Please select a feature");
      return effect.feature->name() + (effect.level ? " @ level " + std::to_string(*effect.level) : "");
    };
  }
  if (auto* initiative = featureListIn(rows, FeaturePage::initiative)) {
    // Differs from the common title in one case: an effect without a type reads "Initiative" where
    // the common row would show a blank.
    initiative->rowTitle = [](const FeatureCreationValues& values, std::size_t index) {
      const auto& effect = *values.effects.initiatives.at(index);
      return (effect.type ? effect.type->proper() : std::string("Initiative")) +
             featureLevelSuffix(effect.level);
    };
    // Advantage or disadvantage of a feature without a level was added without the child creator.
    initiative->actions = [](const FeatureCreationValues& values, std::size_t index) {
      const auto& effect = *values.effects.initiatives.at(index);
      // Both halves are needed. An advantage with a level came from the effect creator and can be
      // reopened there, and a flat bonus stays editable whether or not it has a level.
      const bool direct =
          !effect.level && (effect.type == Kind(Kind::advantage) || effect.type == Kind(Kind::disadvantage));
      return direct ? Actions::removeOnly : Actions::edit;
    };
  }
  if (auto* prerequisites = featureListIn(rows, FeaturePage::prerequisite)) {
    // Race and subrace prerequisites are made in the effect creator and can go back to it. The
    // other menu choices are built directly by the screen, so there is nothing to reopen.
    prerequisites->actions = [](const FeatureCreationValues& values, std::size_t index) {
      return values.effects.prerequisites.at(index)->type == Kind(Kind::raceSubrace) ? Actions::edit
                                                                                     : Actions::removeOnly;
    };
  }
  // Separate from `actions`: the alert's buttons do not change, and editSpecialEffect consults
  // canEdit before it opens the creator.
  if (auto* concentration = featureListIn(rows, FeaturePage::concentration))
    concentration->canEdit = [](const FeatureCreationValues& values, std::size_t index) {
      return isFlatBonus(values.effects.concentrations.at(index)->type);
    };
  if (auto* deathSaves = featureListIn(rows, FeaturePage::deathSavingThrows))
    deathSaves->canEdit = [](const FeatureCreationValues& values, std::size_t index) {
      return isFlatBonus(values.effects.deathSavingThrows.at(index)->type);
    };
  if (auto* groups = featureListIn(rows, FeaturePage::selectionGroup))
    groups->alertTitle = [](const FeatureCreationValues& values, std::size_t index) {
      return values.effects.selectionGroups.at(index)->type.proper();
    };
}

// A kind without effects still yields a text, so a chosen list kind always has a box on the review
// page. Two effects reading "A" and "B" give "A\r\n\r\nB".
std::string featureSummaryOf(const FeatureEffectList& row, const FeatureCreationValues& values) {
  std::vector<std::string> texts;
  for (std::size_t index = 0; index < row.count(values); ++index)
    texts.push_back(row.reviewText(values, index));
  if (texts.empty()) return "❌ None";
  std::string joined;
  // The separator depends on `joined` having content, not on the position, so a first text that is
  // itself empty brings no separator with it.
  for (const std::string& text : texts)
    joined += (joined.empty() ? "" : "\r\n\r\n") + text;
  return joined;
}

} // namespace

// The table is built on the first call, and the language guarantees that this happens once even
// when threads race for it. The lambda lets the adjustments run on a mutable vector before it
// becomes const. As the vector never changes afterwards, pointers to its rows stay valid and may
// be kept in closures.
const std::vector<FeatureEffectList>& featureEffectLists() {
  static const std::vector<FeatureEffectList> rows = [] {
    auto made = makeFeatureEffectLists();
    adjustFeatureEffectLists(made);
    return made;
  }();
  return rows;
}

// Null is a normal answer, given for duration, toggle and textbox among others. The screen also
// uses it to tell whether a page keeps a list at all.
const FeatureEffectList* featureEffectList(CFPages kind) {
  const auto& rows = featureEffectLists();
  const auto found =
      std::find_if(rows.begin(), rows.end(), [kind](const auto& row) { return row.kind == kind; });
  return found == rows.end() ? nullptr : &*found;
}

// Goes by the chosen kinds, so effects left in the list of a deselected kind are not counted.
// Skills with two effects, a set duration and the toggle make 4; with the duration chosen but not
// set it is 3.
std::int64_t featureEffectCount(const FeatureCreationValues& values) {
  std::int64_t count = 0;
  for (const CFPages kind : values.kinds) {
    // Has to come before the look-up: feat selections have a row in the table and would otherwise
    // be counted.
    if (kind == FeaturePage::featSelection) continue;
    if (const FeatureEffectList* row = featureEffectList(kind))
      count += static_cast<std::int64_t>(row->count(values));
    if (kind == FeaturePage::duration && values.duration) ++count;
    if (kind == FeaturePage::toggle || kind == FeaturePage::textbox) ++count;
  }
  return count;
}

// Both vectors grow together, so titles[i] belongs to contents[i]. The order is that in which the
// kinds were chosen, not the page order.
std::pair<std::vector<std::string>, std::vector<std::string>>
featureEffectSummaries(const FeatureCreationValues& values) {
  std::vector<std::string> titles;
  std::vector<std::string> contents;
  for (const CFPages kind : values.kinds) {
    // Stays unset for a kind that no branch below recognises, and such a kind is left out of both
    // vectors.
    std::optional<std::string> content;
    if (const FeatureEffectList* row = featureEffectList(kind)) content = featureSummaryOf(*row, values);
    if (kind == FeaturePage::duration)
      content = values.duration ? "This feature requires 1 " + values.duration->proper() + " to perform."
                                : "❌ None";
    if (kind == FeaturePage::textbox) {
      // Trimming serves the test alone. A text of nothing but spaces is reported as "Empty", while
      // any other text is shown with its spaces intact.
      const bool empty = platform::foundation::trimmingWhitespaceAndNewlines(values.textbox).empty();
      content = "This feature will have a user editable textbox with the following initial value: " +
                (empty ? std::string("Empty") : values.textbox) + ".";
    }
    if (kind == FeaturePage::toggle)
      content = "This feature can be turned OFF/ON depending on certain circumstances.";
    if (!content) continue;
    titles.push_back(kind.title());
    contents.push_back(*content);
  }
  return {titles, contents};
}

// Kinds are tested in the order they were chosen, and the first hit ends the search, so with two
// empty kinds the second comes up only at the next attempt to save.
std::optional<CFPages> firstKindWithoutEffects(const FeatureCreationValues& values) {
  for (const CFPages kind : values.kinds) {
    const FeatureEffectList* row = featureEffectList(kind);
    if (row != nullptr && row->blocksSavingWhenEmpty && row->count(values) == 0) return kind;
  }
  return std::nullopt;
}

// Stops at the first faulty effect, so mending one may bring up the next. With the spells kind not
// chosen, effects still in the list are not examined.
std::optional<std::string> spellEffectsFault(const FeatureCreationValues& values) {
  if (!values.has(FeaturePage::spells)) return std::nullopt;
  const auto faultOf = [](const VLSESpells& effect) -> std::optional<std::string> {
    if (effect.type == Kind(Kind::select)) {
      // Must stay first, because the later checks dereference i1.
      if (!effect.i1) return "❌ Number of spell choices is nil";
      if (effect.isCustom && effect.customSpells.empty()) return "❌ No spells selected";
      // Having more spells than choices is fine, fewer is not: two spells with i1 at 3 is a fault,
      // three with i1 at 3 passes.
      if (effect.isCustom && std::ssize(effect.customSpells) < *effect.i1)
        return "❌ Number of spell choices is greater than the number of selected spells";
      // Comes after the checks on the list, so a custom choice with no spells and a count of 0 is
      // reported as lacking spells.
      if (*effect.i1 < 1) return "❌ Number of spell choices is 0";
      return std::nullopt;
    }
    // An expanded list offers no number of choices, so i1 is not looked at here.
    if (effect.type == Kind(Kind::expandedSpellList))
      return effect.customSpells.empty() ? std::optional<std::string>("❌ No spells selected") : std::nullopt;
    return "❌ No special effect type";
  };
  for (std::size_t index = 0; index < values.effects.spells.size(); ++index)
    if (const auto fault = faultOf(*values.effects.spells[index]))
      return "Spell Effect " + std::to_string(index + 1) + "\r\nReason : " + *fault;
  return std::nullopt;
}

// Walks the whole table, not just the chosen kinds, so leftovers of deselected kinds go too. The
// toggle survives because it exists only as an entry in values.kinds.
void clearFeatureEffects(FeatureCreationValues& values) {
  values.duration.reset();
  values.textbox.clear();
  for (const FeatureEffectList& row : featureEffectLists())
    row.clear(values);
}

// The fields are copied one by one into a new object, so replacing a field of the copy leaves the
// original alone. A field added to VLSESpells needs a line here, or duplicates will silently lose
// it; isCustom travels through the constructor.
std::shared_ptr<VLSESpells> copiedSpellEffect(const VLSESpells& effect) {
  auto copy = std::make_shared<VLSESpells>(effect.isCustom);
  copy->level = effect.level;
  copy->customSpells = effect.customSpells;
  copy->casters = effect.casters;
  copy->schools = effect.schools;
  copy->levels = effect.levels;
  copy->i1 = effect.i1;
  copy->i2 = effect.i2;
  copy->type = effect.type;
  copy->isAlwaysPrepared = effect.isAlwaysPrepared;
  return copy;
}

} // namespace velmora
