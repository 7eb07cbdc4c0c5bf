// What a home-made feature's stored effects hold: their count, the feature creator's pages and the
// readable sections.

#include "app/universal/features/uvl_feature_container.h"

#include "app/store/velmora_model.h"
#include "app/universal/creator_pages/cf_pages.h"
#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/effects/vlse_feat_selection.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/effects/vlse_prerequisite.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/effects/vlse_spells.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/effects/vlse_armor_class.h"
#include "framework/effects/vlse_charges.h"
#include "framework/effects/vlse_concentration.h"
#include "framework/effects/vlse_conditions.h"
#include "framework/effects/vlse_death_saving_throws.h"
#include "framework/effects/vlse_equation.h"
#include "framework/effects/vlse_hitpoints.h"
#include "framework/effects/vlse_initiative.h"
#include "framework/effects/vlse_passive_insight.h"
#include "framework/effects/vlse_passive_investigation.h"
#include "framework/effects/vlse_passive_perception.h"
#include "framework/effects/vlse_saving_throw.h"
#include "framework/effects/vlse_skill.h"
#include "framework/effects/vlse_speed.h"
#include "framework/effects/vlse_spell_attack_bonus.h"
#include "framework/effects/vlse_spell_save_dc.h"
#include "framework/effects/vlse_table.h"
#include "framework/rules/dnd_duration.h"
#include "framework/support/text_helpers.h"

#include <algorithm>
#include <array>
#include <functional>

namespace velmora {

namespace {

using StoredRelation = std::vector<CustomPNSpecialEffectObject*> (CustomPEffects::*)() const;

// The single gate to the stored effects: null for a built-in feature, for a custom one without its
// record, for a deleted record, and for a record that has no effects. The deletion check comes
// before effects() so that a deleted record is not read further.
const CustomPEffects* containerPagesStoredEffectsOf(const UVLFeatureContainer& container) {
  if (!container.isCustom || container.customFeature == nullptr || container.customFeature->isDeleted())
    return nullptr;
  return container.customFeature->effects();
}

/// The relations that count as stored effects; concentration, death saving throws and carried
/// weights are not counted. Tables are counted apart, as they are stored as tables.
constexpr std::array<StoredRelation, 25> kCountedRelations{
    &CustomPEffects::abilityScores,
    &CustomPEffects::freeFeatures,
    &CustomPEffects::languages,
    &CustomPEffects::skills,
    &CustomPEffects::armorClasses,
    &CustomPEffects::spells,
    &CustomPEffects::hitpoints,
    &CustomPEffects::weaponProficiencies,
    &CustomPEffects::toolProficiencies,
    &CustomPEffects::armorProficiencies,
    &CustomPEffects::speed,
    &CustomPEffects::charges,
    &CustomPEffects::equations,
    &CustomPEffects::savingThrows,
    &CustomPEffects::selections,
    &CustomPEffects::prerequisites,
    &CustomPEffects::initiatives,
    &CustomPEffects::passiveInvestigations,
    &CustomPEffects::passiveInsights,
    &CustomPEffects::passivePerceptions,
    &CustomPEffects::damage,
    &CustomPEffects::toHit,
    &CustomPEffects::resistances,
    &CustomPEffects::spellAttackBonuses,
    &CustomPEffects::spellSaveDCs,
};

/// A creator page listed when the stored effects hold something of its kind, in page order.
struct PageRule {
  CFPages::Case page;
  // Looks at the stored records, not at converted effects, so a record that cannot be converted
  // still brings up its page.
  std::function<bool(const CustomPEffects&)> holds;
};

// Turns a relation into a test for "has at least one record". The member pointer is captured by
// value, so the returned function does not depend on the caller.
std::function<bool(const CustomPEffects&)> hasMember(StoredRelation relation) {
  return [relation](const CustomPEffects& effects) { return !(effects.*relation)().empty(); };
}

// Built on first use and then shared. The order of the entries is the order in which effectPages
// lists pages and specialEffectSections writes its sections, so moving an entry changes what is
// displayed. A new page also needs a case in the switch of specialEffectSections.
const std::vector<PageRule>& pageRules() {
  static const std::vector<PageRule> rules{
      {CFPages::toggle, [](const CustomPEffects& effects) { return effects.toggleable(); }},
      {CFPages::textbox, [](const CustomPEffects& effects) { return effects.hasCustomContent(); }},
      {CFPages::duration,
       [](const CustomPEffects& effects) {
         // The stored number has to stand for a known action. One that getDurationFromSave does
         // not recognize brings up no page, so it also gets no duration sentence.
         return quorin::DnDDuration::actions().getDurationFromSave(effects.duration()).has_value();
       }},
      {CFPages::table, [](const CustomPEffects& effects) { return !effects.tables().empty(); }},
      {CFPages::deathSavingThrows, hasMember(&CustomPEffects::deathSavingThrows)},
      {CFPages::concentration, hasMember(&CustomPEffects::concentrations)},
      {CFPages::features, hasMember(&CustomPEffects::freeFeatures)},
      {CFPages::languages, hasMember(&CustomPEffects::languages)},
      {CFPages::abilityScores, hasMember(&CustomPEffects::abilityScores)},
      {CFPages::skills, hasMember(&CustomPEffects::skills)},
      {CFPages::armorClass, hasMember(&CustomPEffects::armorClasses)},
      {CFPages::spells, hasMember(&CustomPEffects::spells)},
      {CFPages::hitpoints, hasMember(&CustomPEffects::hitpoints)},
      {CFPages::weaponProficiency, hasMember(&CustomPEffects::weaponProficiencies)},
      {CFPages::toolProficiency, hasMember(&CustomPEffects::toolProficiencies)},
      {CFPages::armorProficiency, hasMember(&CustomPEffects::armorProficiencies)},
      {CFPages::speed, hasMember(&CustomPEffects::speed)},
      {CFPages::charges, hasMember(&CustomPEffects::charges)},
      {CFPages::equations, hasMember(&CustomPEffects::equations)},
      {CFPages::savingThrows, hasMember(&CustomPEffects::savingThrows)},
      {CFPages::selectionGroup, hasMember(&CustomPEffects::selections)},
      {CFPages::prerequisite, hasMember(&CustomPEffects::prerequisites)},
      {CFPages::initiative, hasMember(&CustomPEffects::initiatives)},
      {CFPages::passiveInvestigation, hasMember(&CustomPEffects::passiveInvestigations)},
      {CFPages::passiveInsight, hasMember(&CustomPEffects::passiveInsights)},
      {CFPages::passivePerception, hasMember(&CustomPEffects::passivePerceptions)},
      {CFPages::damage, hasMember(&CustomPEffects::damage)},
      {CFPages::toHit, hasMember(&CustomPEffects::toHit)},
      {CFPages::conditions, hasMember(&CustomPEffects::resistances)},
      {CFPages::spellAttackBonus, hasMember(&CustomPEffects::spellAttackBonuses)},
      {CFPages::spellSaveDC, hasMember(&CustomPEffects::spellSaveDCs)},
      {CFPages::featSelection, hasMember(&CustomPEffects::featSelections)},
  };
  return rules;
}

/// The readable texts of a list, one paragraph each; none for an empty list.
template <class Effect>
std::optional<std::string> paragraphs(const EffectList<Effect>& effects) {
  // No value rather than an empty text: that is how add in specialEffectSections knows to leave
  // out the title as well.
  if (effects.empty()) return std::nullopt;
  std::vector<std::string> texts;
  for (const auto& effect : effects)
    texts.push_back(effect->readable());
  // Two effects that read "A" and "B" become "A", a blank line, then "B"; a single effect gets no
  // separator.
  return quorin::joinedText(texts, "\r\n\r\n");
}

} // namespace

// Counts stored records, whether or not they can be converted to a readable effect. Toggle,
// duration and custom text are settings rather than records and add nothing: a feature with a
// toggle, a duration and two skills gives 2.
std::int64_t UVLFeatureContainer::numberOfEffects() const {
  const CustomPEffects* stored = containerPagesStoredEffectsOf(*this);
  if (stored == nullptr) return 0;
  // Tables start the sum because their relation holds another type and does not fit into
  // kCountedRelations.
  auto count = static_cast<std::int64_t>(stored->tables().size());
  for (const StoredRelation relation : kCountedRelations)
    count += static_cast<std::int64_t>((stored->*relation)().size());
  return count;
}

// Lists a page once however many records stand behind it, so two skills give one skills page. The
// result is empty when there are no stored effects, and it can be non-empty while numberOfEffects
// is 0, as with concentration alone.
std::vector<CFPages> UVLFeatureContainer::effectPages() const {
  std::vector<CFPages> pages;
  const CustomPEffects* stored = containerPagesStoredEffectsOf(*this);
  if (stored == nullptr) return pages;
  for (const PageRule& rule : pageRules())
    if (rule.holds(*stored)) pages.emplace_back(rule.page);
  return pages;
}

// Has three outcomes a caller may need to tell apart: no value when no page applies, a value with
// two empty lists when pages apply but none yields a text (concentration alone), and otherwise
// titles in first with their texts in second.
std::optional<EffectSections> UVLFeatureContainer::specialEffectSections() const {
  const std::vector<CFPages> pages = effectPages();
  if (pages.empty()) return std::nullopt;
  EffectSections sections;
  // The one place that fills the lists. It adds a title and its text together or neither, which
  // keeps both lists the same length; specialEffectsText relies on that when it reads them by the
  // same index.
  const auto add = [&sections](CFPages page, std::optional<std::string> text) {
    if (!text) return;
    sections.first.push_back(page.title());
    sections.second.push_back(std::move(*text));
  };
  for (const CFPages page : pages) {
    // There is no default on purpose of coverage: pages without a text are spelled out at the end,
    // so a compiler that checks enum switches can point out a newly added page.
    switch (page.value()) {
    case CFPages::toggle:
      // A listed page means the stored effects exist, so the pointer is not null here. The page
      // was also listed because toggleable() was true, which leaves the error text as a fallback.
      add(page, containerPagesStoredEffectsOf(*this)->toggleable()
                    ? "This feature can be turned OFF/ON depending on certain circumstances."
                    : "❌ ERROR");
      break;
    case CFPages::duration: {
      // Read again through duration(), since the page list carries no values. With a stored
      // duration of 2 the sentence becomes "This feature requires 1 Bonus Action to perform."
      const auto action = duration();
      add(page, action ? "This feature requires 1 " + action->proper() + " to perform." : "❌ ERROR");
      break;
    }
    // From here on the page was chosen by the stored records, while the text comes from the
    // converted effects. When none of the records converts, the list is empty and the page gets no
    // section.
    case CFPages::table:
      add(page, paragraphs(getTableEffects()));
      break;
    case CFPages::features:
      add(page, paragraphs(getFreeFeatureEffects()));
      break;
    case CFPages::languages:
      add(page, paragraphs(getLanguageEffects()));
      break;
    case CFPages::abilityScores:
      add(page, paragraphs(getAbilityScoreEffects()));
      break;
    case CFPages::skills:
      add(page, paragraphs(getSkillEffects()));
      break;
    case CFPages::armorClass:
      add(page, paragraphs(getArmorClassEffects()));
      break;
    case CFPages::spells:
      // For example, a feature whose one spell record is unreadable lists the spells page and
      // counts one effect, yet shows no spells section.
      add(page, paragraphs(getSpellEffects()));
      break;
    case CFPages::hitpoints:
      add(page, paragraphs(getHitpointEffects()));
      break;
    case CFPages::weaponProficiency:
      add(page, paragraphs(getWeaponProficiencyEffects()));
      break;
    case CFPages::toolProficiency:
      add(page, paragraphs(getToolProficiencyEffects()));
      break;
    case CFPages::armorProficiency:
      add(page, paragraphs(getArmorProficiencyEffects()));
      break;
    case CFPages::speed:
      add(page, paragraphs(getSpeedEffects()));
      break;
    case CFPages::charges:
      add(page, paragraphs(getChargeEffects()));
      break;
    case CFPages::equations:
      add(page, paragraphs(getEquationEffects()));
      break;
    case CFPages::savingThrows:
      add(page, paragraphs(getSavingThrowEffects()));
      break;
    case CFPages::selectionGroup:
      add(page, paragraphs(getSelectionEffects()));
      break;
    case CFPages::prerequisite:
      add(page, paragraphs(getPrerequisiteEffects()));
      break;
    case CFPages::initiative:
      add(page, paragraphs(getInitiativeEffects()));
      break;
    case CFPages::passiveInvestigation:
      add(page, paragraphs(getPassiveInvestigationEffects()));
      break;
    case CFPages::passiveInsight:
      add(page, paragraphs(getPassiveInsightEffects()));
      break;
    case CFPages::passivePerception:
      add(page, paragraphs(getPassivePerceptionEffects()));
      break;
    case CFPages::damage:
      add(page, paragraphs(getDamageEffects()));
      break;
    case CFPages::toHit:
      add(page, paragraphs(getToHitEffects()));
      break;
    // This page is listed by the resistances relation, so its text comes from the resistance
    // effects; there is no separate conditions relation behind it.
    case CFPages::conditions:
      add(page, paragraphs(getResistanceEffects()));
      break;
    case CFPages::spellAttackBonus:
      add(page, paragraphs(getSpellAttackBonusEffects()));
      break;
    case CFPages::spellSaveDC:
      add(page, paragraphs(getSpellSaveDCEffects()));
      break;
    case CFPages::featSelection:
      add(page, paragraphs(getFeatSelectionEffects()));
      break;
    // Concentration, death saving throws and the custom text are listed as pages but described
    // elsewhere; the other pages hold no effects.
    case CFPages::name:
    case CFPages::type:
    case CFPages::level:
    case CFPages::description:
    case CFPages::specialEffects:
    case CFPages::concentration:
    case CFPages::deathSavingThrows:
    case CFPages::textbox:
    case CFPages::dice:
    case CFPages::senses:
    case CFPages::spellSlots:
    case CFPages::spellcastingAbility:
    case CFPages::monster:
    case CFPages::source:
    case CFPages::tags:
    case CFPages::review:
      break;
    }
  }
  return sections;
}

// Joins the sections into one text. Unlike specialEffectSections it does not tell "no pages" from
// "pages without texts": both give no value, so a caller never receives an empty text.
std::optional<std::string> UVLFeatureContainer::specialEffectsText() const {
  const auto sections = specialEffectSections();
  if (!sections || sections->first.empty()) return std::nullopt;
  std::vector<std::string> blocks;
  // Pairs by index, which holds because titles and texts are only added together.
  for (std::size_t index = 0; index < sections->first.size(); ++index)
    blocks.push_back(sections->first[index] + "\r\n" + sections->second[index]);
  // The blank line between sections is the same separator that paragraphs puts between effects. A
  // skills section with two effects already contains one, so the text cannot be split back into
  // sections at blank lines.
  return quorin::joinedText(blocks, "\r\n\r\n");
}

} // namespace velmora
