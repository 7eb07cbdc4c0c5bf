// The effect lists of a feature container: the 28 getters, caching and clearing.

#include "app/universal/features/uvl_feature_container.h"

#include "app/store/velmora_model.h"
#include "app/universal/effects/built_in_effects.h"
#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/effects/vlse_feat_selection.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/effects/vlse_prerequisite.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/stored_effects/linked_effect_readers.h"
#include "app/universal/stored_effects/rule_effect_readers.h"
#include "app/universal/stored_effects/stored_table_rows.h"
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
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <string_view>

namespace velmora {

using quorin::DnDFeatures;

namespace {

using StoredRelation = std::vector<CustomPNSpecialEffectObject*> (CustomPEffects::*)() const;

/// What happens to a stored effect that cannot be read back: it is left out either way, but for
/// most kinds a console line names it, so that one bad record does not silently hide.
enum class UnreadRecord { skipQuietly, skipAndLog };

/// Stored effects are sorted by level; spells and selections then by their `i2`.
enum class SortKey { level, levelThenI2 };

// The settings by which one kind of effect is read from the store. Each getter that goes through
// effectsOfKind keeps its own as a static constant, so a new kind needs a new constant and not a
// new reading loop.
template <class Effect>
struct StoredKind {
  // A pointer to a const member function of CustomPEffects, which lets readStored walk any
  // relation without knowing which kind it handles.
  StoredRelation relation;
  // A null result means the record could not be read. readStored drops it, so lists read from the
  // store hold no null entries and the sorting may dereference each one.
  std::shared_ptr<Effect> (*read)(StoredEffect);
  // Under skipQuietly the word that follows is never printed.
  UnreadRecord unread;
  /// The word of the console line: "failed selection obj conversion : ...".
  std::string_view word;
  // Selections and spells are the two kinds that ask for levelThenI2; the others rely on this
  // default.
  SortKey sort = SortKey::level;
};

// Null stands for "nothing stored": there is no feature object, or it has been deleted and must no
// longer be read. Callers have to test the result before using it.
const CustomPEffects* storedEffectsOf(const UVLFeatureContainer& container) {
  if (container.customFeature == nullptr || container.customFeature->isDeleted()) return nullptr;
  return container.customFeature->effects();
}

// An effect without a level sorts like level 0, so it comes before those of level 1 and up: levels
// 5, none, 2 become none, 2, 5.
std::int64_t levelKey(const quorin::VLSEProtocol& effect) {
  return effect.level.value_or(0);
}

/// Stable, by level (none counts as 0).
template <class Effect>
void sortByLevel(EffectList<Effect>& effects) {
  // Stability matters because effects of the same level keep the order in which the relation or
  // the framework listed them.
  std::stable_sort(effects.begin(), effects.end(),
                   [](const auto& lhs, const auto& rhs) { return levelKey(*lhs) < levelKey(*rhs); });
}

/// Stable, by level, then by `i2` (none counts as 0).
template <class Effect>
void sortByLevelThenI2(EffectList<Effect>& effects) {
  std::stable_sort(effects.begin(), effects.end(), [](const auto& lhs, const auto& rhs) {
    // The level decides first and i2 only breaks ties. Entries (level 3, i2 1), (no level, i2 5),
    // (level 3, i2 0) end up as (no level, 5), (3, 0), (3, 1).
    if (levelKey(*lhs) != levelKey(*rhs)) return levelKey(*lhs) < levelKey(*rhs);
    return lhs->i2.value_or(0) < rhs->i2.value_or(0);
  });
}

// Takes the list by value so that a temporary from the framework can be sorted and returned within
// one expression.
template <class Effect>
EffectList<Effect> sortedByLevel(EffectList<Effect> effects) {
  sortByLevel(effects);
  return effects;
}

// Framework features answer with an unset optional for a kind they lack. Turning that into an
// empty list lets the callers below sort, convert or append without testing for it.
template <class Effect>
EffectList<Effect> orEmpty(std::optional<EffectList<Effect>> effects) {
  return effects ? std::move(*effects) : EffectList<Effect>{};
}

// Builds the line from the kind's word, the container's name and the record's type, for example
// "failed resistance obj conversion : Cold Blood, notAKind". A record without a type is shown as
// ERR_TYPE.
void logUnread(const UVLFeatureContainer& container, std::string_view word,
               const CustomPNSpecialEffectObject& record) {
  platform::foundation::log("failed " + std::string(word) + " obj conversion : " + container.name() + ", " +
                            record.type().value_or("ERR_TYPE"));
}

// Reads one kind of effect anew from the store on each call and never writes to the container;
// keeping the result is left to cacheEffects. An absent or deleted feature gives an empty list,
// not an error.
template <class Effect>
EffectList<Effect> readStored(const UVLFeatureContainer& container, const StoredKind<Effect>& kind) {
  EffectList<Effect> effects;
  const CustomPEffects* stored = storedEffectsOf(container);
  if (stored == nullptr) return effects;
  // A failed record costs only itself: the loop goes on, so the readable effects before and after
  // it are still returned.
  for (const CustomPNSpecialEffectObject* record : (stored->*kind.relation)()) {
    if (auto effect = kind.read(record)) {
      effects.push_back(std::move(effect));
    } else if (kind.unread == UnreadRecord::skipAndLog) {
      logUnread(container, kind.word, *record);
    }
  }
  // Not every effect type has an i2 member, so the second sort is compiled only for those that do.
  // The requires expression is never evaluated, which makes front() harmless on an empty list. A
  // kind without i2 falls through to sorting by level.
  if constexpr (requires { effects.front()->i2; }) {
    if (kind.sort == SortKey::levelThenI2) {
      sortByLevelThenI2(effects);
      return effects;
    }
  }
  sortByLevel(effects);
  return effects;
}

/// The container's own list when it holds any; else the stored effects of a home-made feature, or
/// `builtIn` of the built-in feature (empty without one).
template <class Effect, class BuiltIn>
EffectList<Effect> effectsOfKind(const UVLFeatureContainer& container, const EffectList<Effect>& own,
                                 const StoredKind<Effect>& kind, BuiltIn builtIn) {
  // A filled list wins over both sources and is returned in the order it has, without sorting. An
  // empty one cannot be told apart from one never filled, so a feature with no effects of this
  // kind is looked up again on each call.
  if (!own.empty()) return own;
  // Being home-made is decided by this flag alone; such a container never falls back to a built-in
  // feature, even when its stored list is empty.
  if (container.isCustom) return readStored(container, kind);
  // A built-in feat takes this exit, as it carries a feat and no feature.
  if (!container.feature) return {};
  return builtIn(*container.feature);
}

// Passed as builtIn for kinds that built-in features do not supply here. For those, only the
// container's own list or the store can give effects.
template <class Effect>
EffectList<Effect> noBuiltIn(DnDFeatures) {
  return {};
}

constexpr auto kQuiet = UnreadRecord::skipQuietly;
constexpr auto kLogged = UnreadRecord::skipAndLog;

// Null for a table without rows, which makes getTableEffects leave it out. No console line is
// written, unlike for unreadable records of the logged kinds.
std::shared_ptr<quorin::VLSETable> tableFrom(const CDMSInformationTable* stored) {
  std::vector<quorin::VLRow> rows = getEntryRows(stored);
  if (rows.empty()) return nullptr;
  return std::make_shared<quorin::VLSETable>(stored->name().value_or(""),
                                             stored->tableDescription().value_or(""), std::move(rows));
}

// Serves as the reader for the free feature kind. The granted feature is either stored or built
// in, and the record's b1 tells which of its fields to look at.
std::shared_ptr<VLSEFeatures> freeFeatureFrom(StoredEffect record) {
  const std::optional<std::int64_t> level = storedLevel(*record);
  std::shared_ptr<UVLFeatureContainer> granted;
  // The branches exclude each other: with b1 set, a freeFeature that converts to null is not
  // replaced by a lookup of s1. Without b1, s1 must name one of the features under actions().
  if (record->b1()) {
    granted = convert(record->freeFeature());
  } else if (const auto feature = DnDFeatures::actions().getFeatureFrom(record->s1())) {
    granted = convert(feature);
  }
  // An effect that grants nothing is of no use, so the record counts as unread and readStored logs
  // it under "free feature".
  if (!granted) return nullptr;
  // The braces reject a narrowing conversion of i2 at compile time.
  return std::make_shared<VLSEFeatures>(level, std::move(granted), std::int64_t{record->i2()});
}

} // namespace

// Empties exactly what cacheEffects fills. The lists for passive perception, passive
// investigation, passive insight, free features, languages, concentration and death saving throws
// are left alone, so effects placed in them survive. A list added to cacheEffects must be added
// here too, or a second caching would return its old content.
void UVLFeatureContainer::clearCache() {
  tableEffects.clear();
  abilityScoresEffects.clear();
  skillEffects.clear();
  spellEffects.clear();
  armorClassEffects.clear();
  speedEffects.clear();
  savingThrowEffects.clear();
  chargeEffects.clear();
  selectionEffects.clear();
  equationEffects.clear();
  prerequisiteEffects.clear();
  weaponProficiencyEffects.clear();
  armorProficiencyEffects.clear();
  hitpointEffects.clear();
  toolProficiencyEffects.clear();
  damageEffects.clear();
  toHitEffects.clear();
  spellAttackBonusEffects.clear();
  spellSaveDCEffects.clear();
  resistanceEffects.clear();
  initiativeEffects.clear();
  featSelectionEffects.clear();
  cachedVariants.clear();
  // Dropping the flag does not stop the getters from working; with empty lists they go back to the
  // store or the built-in feature.
  isCached = false;
}

// Fills the lists from their getters, after which those getters answer with the kept effects.
// Later changes in the store stay unseen in a filled list until this runs again: one ability score
// cached and a second added still gives one, then two after the next call.
void UVLFeatureContainer::cacheEffects() {
  // Must come first. Each getter returns its list unchanged when that list holds anything, so
  // without clearing, the assignments below would copy the old effects onto themselves.
  clearCache();
  // Has to follow clearCache, which resets the flag. It is therefore already true while the
  // getters and variants() run.
  isCached = true;
  tableEffects = getTableEffects();
  abilityScoresEffects = getAbilityScoreEffects();
  skillEffects = getSkillEffects();
  spellEffects = getSpellEffects();
  armorClassEffects = getArmorClassEffects();
  speedEffects = getSpeedEffects();
  savingThrowEffects = getSavingThrowEffects();
  chargeEffects = getChargeEffects();
  selectionEffects = getSelectionEffects();
  equationEffects = getEquationEffects();
  prerequisiteEffects = getPrerequisiteEffects();
  weaponProficiencyEffects = getWeaponProficiencyEffects();
  armorProficiencyEffects = getArmorProficiencyEffects();
  hitpointEffects = getHitpointEffects();
  toolProficiencyEffects = getToolProficiencyEffects();
  damageEffects = getDamageEffects();
  toHitEffects = getToHitEffects();
  spellAttackBonusEffects = getSpellAttackBonusEffects();
  spellSaveDCEffects = getSpellSaveDCEffects();
  resistanceEffects = getResistanceEffects();
  initiativeEffects = getInitiativeEffects();
  featSelectionEffects = getFeatSelectionEffects();
  // Placed last, so variants() runs when the effect lists above are already filled.
  cachedVariants = variants();
}

// Stored selections are ordered by level and then i2, while built-in ones keep the order in which
// the framework gives them.
EffectList<VLSESelectionGroup> UVLFeatureContainer::getSelectionEffects() const {
  static constexpr StoredKind<VLSESelectionGroup> kKind{&CustomPEffects::selections, makeSelectionGroupEffect,
                                                        kLogged, "selection", SortKey::levelThenI2};
  return effectsOfKind(*this, selectionEffects, kKind, [](DnDFeatures feature) {
    // The namespace must be spelled out, because inside this member function the plain name finds
    // the data member selectionEffects and not the converting function. The same holds for the
    // other velmora:: calls in the getters below.
    return velmora::selectionEffects(orEmpty(feature.selectionOptions()));
  });
}

// An unreadable saving throw disappears without a console line, as do ability scores, skills,
// speeds, concentration and death saving throws.
EffectList<quorin::VLSESavingThrow> UVLFeatureContainer::getSavingThrowEffects() const {
  static constexpr StoredKind<quorin::VLSESavingThrow> kKind{&CustomPEffects::savingThrows,
                                                             makeSavingThrowEffect, kQuiet, "saving throw"};
  return effectsOfKind(*this, savingThrowEffects, kKind,
                       [](DnDFeatures feature) { return orEmpty(feature.savingThrowOptions()); });
}

// Stored bonuses of levels 5 and 2 come back as 2, 5. Built-in ones are not sorted here, so code
// that needs level order cannot assume it for both sources.
EffectList<quorin::VLSEAbilityScore> UVLFeatureContainer::getAbilityScoreEffects() const {
  static constexpr StoredKind<quorin::VLSEAbilityScore> kKind{
      &CustomPEffects::abilityScores, makeAbilityScoreEffect, kQuiet, "ability score"};
  return effectsOfKind(*this, abilityScoresEffects, kKind,
                       [](DnDFeatures feature) { return orEmpty(feature.abilityScoreOptions()); });
}

// Follows the ability scores: unreadable records are skipped quietly, and only the stored list is
// sorted.
EffectList<quorin::VLSESkill> UVLFeatureContainer::getSkillEffects() const {
  static constexpr StoredKind<quorin::VLSESkill> kKind{&CustomPEffects::skills, makeSkillEffect, kQuiet,
                                                       "skill"};
  return effectsOfKind(*this, skillEffects, kKind,
                       [](DnDFeatures feature) { return orEmpty(feature.skillOptions()); });
}

// Repeats the steps of effectsOfKind by hand, since stored tables are their own record type with
// rows and a name, and are ordered by that name and not by level.
EffectList<quorin::VLSETable> UVLFeatureContainer::getTableEffects() const {
  if (!tableEffects.empty()) return tableEffects;
  // Without a feature, as for a built-in feat, the answer is empty. Built-in tables keep the
  // framework's order.
  if (!isCustom) return feature ? orEmpty(feature->tableOptions()) : EffectList<quorin::VLSETable>{};
  EffectList<quorin::VLSETable> tables;
  const CustomPEffects* stored = storedEffectsOf(*this);
  if (stored == nullptr) return tables;
  for (const CDMSInformationTable* table : stored->tables())
    if (auto effect = tableFrom(table)) tables.push_back(std::move(effect));
  // A missing name compares as the empty string, so nameless tables come first. Tables with equal
  // names keep their stored order.
  std::stable_sort(tables.begin(), tables.end(), [](const auto& lhs, const auto& rhs) {
    return platform::foundation::nfcCompare(lhs->name.value_or(""), rhs->name.value_or("")) < 0;
  });
  return tables;
}

// Built-in speeds are passed on unsorted; stored ones are sorted by level.
EffectList<quorin::VLSESpeed> UVLFeatureContainer::getSpeedEffects() const {
  static constexpr StoredKind<quorin::VLSESpeed> kKind{&CustomPEffects::speed, makeSpeedEffect, kQuiet,
                                                       "speed"};
  return effectsOfKind(*this, speedEffects, kKind,
                       [](DnDFeatures feature) { return orEmpty(feature.speedOptions()); });
}

// Logs unreadable records, but like speed leaves the built-in order untouched.
EffectList<quorin::VLSEInitiative> UVLFeatureContainer::getInitiativeEffects() const {
  static constexpr StoredKind<quorin::VLSEInitiative> kKind{&CustomPEffects::initiatives,
                                                            makeInitiativeEffect, kLogged, "initiative"};
  return effectsOfKind(*this, initiativeEffects, kKind,
                       [](DnDFeatures feature) { return orEmpty(feature.initiativeOptions()); });
}

// cacheEffects does not fill this list, so unless someone sets it directly, each call reads the
// store again and logs its unreadable records again.
EffectList<quorin::VLSEPassivePerception> UVLFeatureContainer::getPassivePerceptionEffects() const {
  static constexpr StoredKind<quorin::VLSEPassivePerception> kKind{
      &CustomPEffects::passivePerceptions, makePassivePerceptionEffect, kLogged, "passive perception"};
  return effectsOfKind(*this, passivePerceptionEffects, kKind, noBuiltIn<quorin::VLSEPassivePerception>);
}

EffectList<quorin::VLSEPassiveInvestigation> UVLFeatureContainer::getPassiveInvestigationEffects() const {
  static constexpr StoredKind<quorin::VLSEPassiveInvestigation> kKind{&CustomPEffects::passiveInvestigations,
                                                                      makePassiveInvestigationEffect, kLogged,
                                                                      "passive investigation"};
  return effectsOfKind(*this, passiveInvestigationEffects, kKind,
                       noBuiltIn<quorin::VLSEPassiveInvestigation>);
}

EffectList<quorin::VLSEPassiveInsight> UVLFeatureContainer::getPassiveInsightEffects() const {
  static constexpr StoredKind<quorin::VLSEPassiveInsight> kKind{
      &CustomPEffects::passiveInsights, makePassiveInsightEffect, kLogged, "passive insight"};
  return effectsOfKind(*this, passiveInsightEffects, kKind, noBuiltIn<quorin::VLSEPassiveInsight>);
}

// Built-in features split armor class over two framework lists, which are joined here into one.
EffectList<quorin::VLSEArmorClass> UVLFeatureContainer::getArmorClassEffects() const {
  static constexpr StoredKind<quorin::VLSEArmorClass> kKind{&CustomPEffects::armorClasses,
                                                            makeArmorClassEffect, kLogged, "armor class"};
  return effectsOfKind(*this, armorClassEffects, kKind, [](DnDFeatures feature) {
    // The unarmored options come first and the bonuses follow, with no sorting by level
    // afterwards; the order of the result depends on these two steps.
    auto effects = orEmpty(feature.unarmoredOptions());
    // The loop keeps the temporary list alive while it runs, and since nobody else uses that list,
    // its entries can be moved out.
    for (auto& bonus : orEmpty(feature.armorClassBonusOptions()))
      effects.push_back(std::move(bonus));
    return effects;
  });
}

// Both sources end up in level order, since the built-in list is sorted here and the stored one in
// readStored.
EffectList<quorin::VLSEConditions> UVLFeatureContainer::getResistanceEffects() const {
  static constexpr StoredKind<quorin::VLSEConditions> kKind{&CustomPEffects::resistances,
                                                            makeConditionsEffect, kLogged, "resistance"};
  return effectsOfKind(*this, resistanceEffects, kKind, [](DnDFeatures feature) {
    return sortedByLevel(orEmpty(feature.resistanceOptions()));
  });
}

// Home-made features only: a built-in feature gives an empty list. The result is cached, unlike
// the passive scores above.
EffectList<quorin::VLSESpellAttackBonus> UVLFeatureContainer::getSpellAttackBonusEffects() const {
  static constexpr StoredKind<quorin::VLSESpellAttackBonus> kKind{
      &CustomPEffects::spellAttackBonuses, makeSpellAttackBonusEffect, kLogged, "spell attack bonus"};
  return effectsOfKind(*this, spellAttackBonusEffects, kKind, noBuiltIn<quorin::VLSESpellAttackBonus>);
}

EffectList<quorin::VLSESpellSaveDC> UVLFeatureContainer::getSpellSaveDCEffects() const {
  static constexpr StoredKind<quorin::VLSESpellSaveDC> kKind{&CustomPEffects::spellSaveDCs,
                                                             makeSpellSaveDCEffect, kLogged, "spell save DC"};
  return effectsOfKind(*this, spellSaveDCEffects, kKind, noBuiltIn<quorin::VLSESpellSaveDC>);
}

// Shares the effect type VLSEAttack with getDamageEffects. The two stay apart through their
// relation, reader and list, so those three must be changed together.
EffectList<VLSEAttack> UVLFeatureContainer::getToHitEffects() const {
  static constexpr StoredKind<VLSEAttack> kKind{&CustomPEffects::toHit, makeToHitEffect, kLogged, "to hit"};
  return effectsOfKind(*this, toHitEffects, kKind, [](DnDFeatures feature) {
    // Converts the framework options first and sorts afterwards, because sortByLevel works on the
    // finished effects.
    return sortedByLevel(velmora::toHitEffects(orEmpty(feature.toHitOptions())));
  });
}

EffectList<VLSEAttack> UVLFeatureContainer::getDamageEffects() const {
  static constexpr StoredKind<VLSEAttack> kKind{&CustomPEffects::damage, makeDamageEffect, kLogged, "damage"};
  return effectsOfKind(*this, damageEffects, kKind, [](DnDFeatures feature) {
    return sortedByLevel(velmora::damageEffects(orEmpty(feature.damageOptions())));
  });
}

EffectList<quorin::VLSEEquation> UVLFeatureContainer::getEquationEffects() const {
  static constexpr StoredKind<quorin::VLSEEquation> kKind{&CustomPEffects::equations, makeEquationEffect,
                                                          kLogged, "equation"};
  return effectsOfKind(*this, equationEffects, kKind,
                       [](DnDFeatures feature) { return sortedByLevel(orEmpty(feature.equationOptions())); });
}

// Weapons, tools and armor all yield VLSEEquipmentProficiency, so the compiler would not notice if
// the relation or reader of one were given to another.
EffectList<VLSEEquipmentProficiency> UVLFeatureContainer::getWeaponProficiencyEffects() const {
  static constexpr StoredKind<VLSEEquipmentProficiency> kKind{
      &CustomPEffects::weaponProficiencies, makeEquipmentProficiencyEffect, kLogged, "weapon proficiency"};
  return effectsOfKind(*this, weaponProficiencyEffects, kKind, [](DnDFeatures feature) {
    return sortedByLevel(velmora::weaponProficiencyEffects(orEmpty(feature.weaponProficiencyOptions())));
  });
}

// Unlike weapons and armor, tools have no built-in source here.
EffectList<VLSEEquipmentProficiency> UVLFeatureContainer::getToolProficiencyEffects() const {
  static constexpr StoredKind<VLSEEquipmentProficiency> kKind{
      &CustomPEffects::toolProficiencies, makeToolProficiencyEffect, kLogged, "tool proficiency"};
  return effectsOfKind(*this, toolProficiencyEffects, kKind, noBuiltIn<VLSEEquipmentProficiency>);
}

EffectList<VLSEEquipmentProficiency> UVLFeatureContainer::getArmorProficiencyEffects() const {
  static constexpr StoredKind<VLSEEquipmentProficiency> kKind{
      &CustomPEffects::armorProficiencies, makeArmorProficiencyEffect, kLogged, "armor proficiency"};
  return effectsOfKind(*this, armorProficiencyEffects, kKind, [](DnDFeatures feature) {
    return sortedByLevel(velmora::armorProficiencyEffects(orEmpty(feature.armorProficiencyOptions())));
  });
}

EffectList<VLSEPrerequisite> UVLFeatureContainer::getPrerequisiteEffects() const {
  static constexpr StoredKind<VLSEPrerequisite> kKind{&CustomPEffects::prerequisites, makePrerequisiteEffect,
                                                      kLogged, "prerequisite"};
  return effectsOfKind(*this, prerequisiteEffects, kKind, noBuiltIn<VLSEPrerequisite>);
}

// Its reader is the local freeFeatureFrom, which builds a whole container for the granted feature.
// As the list is not cached, a new container is built for each readable record on each call.
EffectList<VLSEFeatures> UVLFeatureContainer::getFreeFeatureEffects() const {
  static constexpr StoredKind<VLSEFeatures> kKind{&CustomPEffects::freeFeatures, freeFeatureFrom, kLogged,
                                                  "free feature"};
  return effectsOfKind(*this, freeFeatureEffects, kKind, noBuiltIn<VLSEFeatures>);
}

// Built-in languages are converted and sorted again on each call, since caching leaves this list
// out.
EffectList<VLSELanguage> UVLFeatureContainer::getLanguageEffects() const {
  static constexpr StoredKind<VLSELanguage> kKind{&CustomPEffects::languages, makeLanguageEffect, kLogged,
                                                  "language"};
  return effectsOfKind(*this, languageEffects, kKind, [](DnDFeatures feature) {
    return sortedByLevel(velmora::languageEffects(orEmpty(feature.languageOptions())));
  });
}

EffectList<VLSEFeatSelection> UVLFeatureContainer::getFeatSelectionEffects() const {
  static constexpr StoredKind<VLSEFeatSelection> kKind{&CustomPEffects::featSelections,
                                                       makeFeatSelectionEffect, kLogged, "feat selection"};
  return effectsOfKind(*this, featSelectionEffects, kKind, noBuiltIn<VLSEFeatSelection>);
}

EffectList<quorin::VLSEHitpoints> UVLFeatureContainer::getHitpointEffects() const {
  static constexpr StoredKind<quorin::VLSEHitpoints> kKind{&CustomPEffects::hitpoints, makeHitpointsEffect,
                                                           kLogged, "hitpoint"};
  return effectsOfKind(*this, hitpointEffects, kKind,
                       [](DnDFeatures feature) { return sortedByLevel(orEmpty(feature.hitpointOptions())); });
}

// Neither cached nor logged: a record that cannot be read is dropped without a trace, on each call
// anew.
EffectList<quorin::VLSEConcentration> UVLFeatureContainer::getConcentrationEffects() const {
  static constexpr StoredKind<quorin::VLSEConcentration> kKind{
      &CustomPEffects::concentrations, makeConcentrationEffect, kQuiet, "concentration"};
  return effectsOfKind(*this, concentrationEffects, kKind, noBuiltIn<quorin::VLSEConcentration>);
}

EffectList<quorin::VLSEDeathSavingThrows> UVLFeatureContainer::getDeathSavingThrowEffects() const {
  static constexpr StoredKind<quorin::VLSEDeathSavingThrows> kKind{
      &CustomPEffects::deathSavingThrows, makeDeathSavingThrowsEffect, kQuiet, "death saving throw"};
  return effectsOfKind(*this, deathSavingThrowEffects, kKind, noBuiltIn<quorin::VLSEDeathSavingThrows>);
}

// Sorting the built-in charges gives callers ascending levels from either source, with charges
// that have no level in front.
EffectList<quorin::VLSECharges> UVLFeatureContainer::getChargeEffects() const {
  static constexpr StoredKind<quorin::VLSECharges> kKind{&CustomPEffects::charges, makeChargesEffect, kLogged,
                                                         "charge"};
  return effectsOfKind(*this, chargeEffects, kKind,
                       [](DnDFeatures feature) { return sortedByLevel(orEmpty(feature.chargeOptions())); });
}

// Only stored spells are ordered by level and i2. Built-in ones keep the order of the framework
// list after conversion.
EffectList<VLSESpells> UVLFeatureContainer::getSpellEffects() const {
  static constexpr StoredKind<VLSESpells> kKind{&CustomPEffects::spells, makeSpellsEffect, kLogged, "spell",
                                                SortKey::levelThenI2};
  return effectsOfKind(*this, spellEffects, kKind, [](DnDFeatures feature) {
    return velmora::spellEffects(orEmpty(feature.spellEffects()));
  });
}

} // namespace velmora
