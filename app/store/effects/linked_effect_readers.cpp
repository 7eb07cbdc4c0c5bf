/*
 * Rebuilds in-memory effects from stored effect records and follows their connectors back to the
 * content they name. The connector helpers search stored content when the connector is marked
 * custom and built-in content otherwise, and resolved() runs one of them over a whole list. A
 * connector whose target was renamed or deleted therefore shortens a list and does not fail the
 * effect. The short record fields are shared between kinds: b1 is a weapon group flag in one
 * reader and a damage switch in another, so a record must go to the reader for its kind. A null
 * result means that no effect could be built.
 */
#include "app/store/effects/linked_effect_readers.h"

#include "app/store/effects/stat_selections.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/stored_dice.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "framework/data/classes/dnd_classes.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

using quorin::DnDFeatureGroupType;
using quorin::DnDSpecialEffectType;
using quorin::DnDWeaponComplexity;
using quorin::DnDWeaponRange;

namespace {

std::string lowered(std::string_view text) {
  return platform::foundation::lowercased(text);
}

/// The first of `entities` whose name equals `name` once both are lower-cased.
template <class Entity>
Entity* firstNamed(const std::vector<Entity*>& entities, const std::optional<std::string>& name) {
  // A missing name matches nothing, not even a stored entity that also lacks one. If "Ember" and
  // "ember" are both stored, the earlier one in the list wins.
  if (!name) return nullptr;
  const std::string wanted = lowered(*name);
  for (Entity* entity : entities)
    if (const auto stored = entity->name(); stored && lowered(*stored) == wanted) return entity;
  return nullptr;
}

std::optional<UVLSpell> spellFrom(const VLCDConnector& connector) {
  // The flag alone picks the source and there is no fallback: a custom connector whose stored
  // spell is gone gives nothing, even if a built-in spell has the same name. The class, race and
  // subrace helpers follow the same rule.
  if (connector.isCustom()) {
    CustomPSpell* stored = firstNamed(getCustomSpells(), connector.name());
    if (stored == nullptr) return std::nullopt;
    return UVLSpell{true, std::nullopt, stored};
  }
  const auto spell = quorin::DnDSpells::actions().getSpellFrom(connector.name());
  if (!spell) return std::nullopt;
  return UVLSpell{false, spell, nullptr};
}

std::shared_ptr<UVLClass> classFrom(const VLCDConnector& connector) {
  if (connector.isCustom()) {
    CustomPClass* stored = firstNamed(getCustomClasses(), connector.name());
    if (stored == nullptr) return nullptr;
    return std::make_shared<UVLClass>(UVLClass{true, std::nullopt, stored, {}});
  }
  if (!connector.name()) return nullptr;
  const std::string wanted = lowered(*connector.name());
  // The search covers just the classes that ogl() lists, so a name outside that list gives null.
  for (const quorin::DnDClasses caster : quorin::DnDClasses::constants::ogl())
    if (lowered(caster.proper()) == wanted)
      return std::make_shared<UVLClass>(UVLClass{false, caster, nullptr, {}});
  return nullptr;
}

/// The payload of the item's own kind is present and home-made.
bool isHomeMade(const UVLEquipment& item) {
  switch (item.type.value()) {
  case quorin::DnDEquipmentType::weapon:
    return item.weapon && item.weapon->isCustom;
  case quorin::DnDEquipmentType::armor:
    return item.armor && item.armor->isCustom;
  case quorin::DnDEquipmentType::item:
    return item.item && item.item->isCustom;
  case quorin::DnDEquipmentType::magicItem:
    return item.magicItem && item.magicItem->isCustom;
  }
  return false;
}

std::optional<UVLEquipment> equipmentFrom(const VLCDConnector& connector) {
  if (!connector.isCustom())
    return getEquipmentFrom(quorin::DnDEquipment::actions().getEquipmentFrom(connector.name()));
  if (!connector.name()) return std::nullopt;
  const std::string wanted = lowered(*connector.name());
  // The isHomeMade test keeps a built-in item of the same name from being returned for a custom
  // connector. As item is a reference, the return would copy it without the std::move.
  for (UVLEquipment& item : allEquipment(true, true, true, true))
    if (isHomeMade(item) && lowered(item.name()) == wanted) return std::move(item);
  return std::nullopt;
}

std::shared_ptr<UVLRace> raceFrom(const VLCDConnector& connector) {
  if (connector.isCustom()) {
    CustomPRace* stored = firstNamed(getCustomRaces(), connector.name());
    if (stored == nullptr) return nullptr;
    return std::make_shared<UVLRace>(UVLRace{true, std::nullopt, stored, {}});
  }
  const auto race = quorin::DnDRaces::actions().getRaceFrom(connector.name());
  if (!race) return nullptr;
  return std::make_shared<UVLRace>(UVLRace{false, race, nullptr, {}});
}

std::shared_ptr<UVLSubrace> subraceFrom(const VLCDConnector& connector) {
  if (connector.isCustom()) {
    CustomPSubrace* stored = firstNamed(getCustomSubraces(), connector.name());
    if (stored == nullptr) return nullptr;
    return std::make_shared<UVLSubrace>(UVLSubrace{true, std::nullopt, stored, {}});
  }
  const auto subrace = quorin::DnDSubraces::actions().getSubraceFrom(connector.name());
  if (!subrace) return nullptr;
  return std::make_shared<UVLSubrace>(UVLSubrace{false, subrace, nullptr, {}});
}

std::optional<UVLLanguage> languageFrom(const VLCDConnector& connector) {
  if (connector.isCustom()) return UVLLanguage::languageNamed(connector.name());
  const auto language = quorin::DnDLanguages::actions().getLanguageFrom(connector.name());
  if (!language) return std::nullopt;
  return UVLLanguage{false, language, nullptr};
}

// These two overloads let resolved() take either kind of resolver result. An optional gives up the
// value inside it and must hold one, which resolved() tests first; a shared pointer is already the
// item and is handed on whole.
template <class Item>
Item unwrapped(std::optional<Item>& item) {
  return std::move(*item);
}

template <class Item>
std::shared_ptr<Item> unwrapped(std::shared_ptr<Item>& item) {
  return std::move(item);
}

/// Each connector resolved in set order; those that resolve to nothing are left out.
template <class Item, class Resolve>
std::vector<Item> resolved(const std::vector<VLCDConnector*>& connectors, Resolve resolve) {
  std::vector<Item> items;
  for (const VLCDConnector* connector : connectors) {
    if (connector == nullptr) continue;
    // An empty optional and a null pointer both test false here, so one condition drops either
    // kind of miss. Duplicates stay: two connectors that name the same spell give two entries.
    if (auto item = resolve(*connector)) items.push_back(unwrapped(item));
  }
  return items;
}

std::vector<std::int64_t> spellLevelsOf(const VLCDSpellLevelObject& flags) {
  // The position in this array is the spell level, so the order must not change. With the cantrip
  // and three flags set, the result is 0 and 3.
  const std::array<bool, 10> flagged{flags.cantrip(), flags.one(),  flags.two(), flags.three(),
                                     flags.four(),    flags.five(), flags.six(), flags.seven(),
                                     flags.eight(),   flags.nine()};
  std::vector<std::int64_t> levels;
  for (std::size_t level = 0; level < flagged.size(); ++level)
    if (flagged[level]) levels.push_back(static_cast<std::int64_t>(level));
  return levels;
}

std::vector<quorin::DnDSpellSchools> schoolsOf(const CustomPNSpecialEffectObject& record) {
  std::vector<quorin::DnDSpellSchools> schools;
  // The s1 text is a comma-separated list of school names. Trimming each piece lets a space follow
  // a comma, and a piece that names no known school is skipped.
  for (const std::string& piece : quorin::nonBlankComponents(record.s1().value_or(""), ","))
    if (const auto school = quorin::DnDSpellSchools::actions().getSpellSchoolFrom(
            platform::foundation::trimmingWhitespaceAndNewlines(piece)))
      schools.push_back(*school);
  return schools;
}

std::vector<UVLSpell> spellsSortedByLevelThenName(const CustomPNSpecialEffectObject& record) {
  std::vector<UVLSpell> spells = resolved<UVLSpell>(record.spells(), spellFrom);
  // A stable sort keeps spells that the comparison ranks as equal in the order of their
  // connectors.
  std::stable_sort(spells.begin(), spells.end(), orderByLevelAndName);
  return spells;
}

/// The weapon groups that five flags stand for, in this order.
constexpr std::array<quorin::VLWeaponCombination, 5> kFlaggedGroups{{
    {DnDWeaponComplexity::martial, DnDWeaponRange::melee},
    {DnDWeaponComplexity::martial, DnDWeaponRange::ranged},
    {DnDWeaponComplexity::simple, DnDWeaponRange::melee},
    {DnDWeaponComplexity::simple, DnDWeaponRange::ranged},
    {DnDWeaponComplexity::firearm, DnDWeaponRange::ranged},
}};

// Flag n selects entry n of kFlaggedGroups, so reordering that table would change the meaning of
// records already stored. With the second and fifth flags set, the result is martial ranged, then
// firearm ranged.
std::vector<quorin::VLWeaponCombination> groupsFlagged(const std::array<bool, 5>& flags) {
  std::vector<quorin::VLWeaponCombination> groups;
  for (std::size_t index = 0; index < flags.size(); ++index)
    if (flags[index]) groups.push_back(kFlaggedGroups[index]);
  return groups;
}

// Missing text compares unequal to "1", so an absent flag counts as off, as does any other text.
bool isOne(const std::optional<std::string>& text) {
  return text == "1";
}

// Shared by the weapon, armor and tool readers. The caller's kind decides how the flags are read:
// five weapon groups for a weapon, four armor types for armor, and none for a tool, which keeps
// just its equipment list.
std::shared_ptr<VLSEEquipmentProficiency> proficiencyFrom(StoredEffect record, DnDSpecialEffectType kind) {
  if (record == nullptr) return nullptr;
  auto effect = std::make_shared<VLSEEquipmentProficiency>(kind, storedLevel(*record));
  effect->equipment = resolved<UVLEquipment>(record->equipment(), equipmentFrom);
  std::stable_sort(effect->equipment.begin(), effect->equipment.end(),
                   [](const UVLEquipment& lhs, const UVLEquipment& rhs) {
                     return platform::foundation::nfcCompare(lhs.name(), rhs.name()) < 0;
                   });
  if (kind == DnDSpecialEffectType::weapon)
    effect->weaponCombinations =
        groupsFlagged({record->b1(), record->b2(), record->b3(), record->b4(), record->b5()});
  if (kind == DnDSpecialEffectType::armor) {
    const std::array<bool, 4> flags{record->b1(), record->b2(), record->b3(), record->b4()};
    // The flags follow the order of DnDArmorType::allCases(), which must have at least four
    // entries: b1 and b3 select the first and third types.
    for (std::size_t index = 0; index < flags.size(); ++index)
      if (flags[index]) effect->armorTypeFlags.push_back(quorin::DnDArmorType::allCases()[index]);
  }
  return effect;
}

// Shared by the to-hit and damage readers, which differ in the factory used and in b1, read for
// damage alone. The remaining fields are copied the same way for both.
std::shared_ptr<VLSEAttack> attackFrom(StoredEffect record, bool isDamage) {
  if (record == nullptr) return nullptr;
  auto effect = isDamage ? VLSEAttack::damage(storedLevel(*record)) : VLSEAttack::toHit(storedLevel(*record));
  if (isDamage) effect->doesReplaceDamage = record->b1();
  // A negative i1 stands for no value, and then i1 and d1 both keep the defaults of the new
  // effect. Zero counts as a value and is copied.
  if (record->i1() >= 0) {
    effect->i1 = record->i1();
    effect->d1 = record->d1();
  }
  effect->b2 = record->b2();
  // The number counts only while its flag is on, so a d2 left in the record with b2 off becomes an
  // empty optional. The pairs b3 with d3 and b5 with d5 work the same way.
  effect->d2 = record->b2() ? std::optional(record->d2()) : std::nullopt;
  effect->b3 = record->b3();
  effect->d3 = record->b3() ? std::optional(record->d3()) : std::nullopt;
  const StatSelections selections = getStatSelectionsFrom(record->stats(), false, true);
  effect->stats = selections.stats;
  // The multipliers are taken from the same selections as the stats above, so the two stay in
  // step.
  effect->m1Arr = multipliersOfSelectedStats(selections);
  if (record->i4() >= 0) effect->i4 = record->i4();
  effect->b7 = record->b7();
  effect->b5 = record->b5();
  effect->d5 = record->b5() ? std::optional(record->d5()) : std::nullopt;
  // Stored dice that yield no roll are skipped, so the effect can end up with fewer dice than the
  // record lists.
  for (const VLCDDice* stored : record->dice())
    if (auto roll = getDiceRollFrom(stored)) effect->dice.push_back(std::move(roll));
  // In an attack record b1, b2, b3 and b5 carry other flags, so the five weapon groups are read
  // from the texts s1 to s5, in kFlaggedGroups order. An s5 of "1" alone gives firearm ranged.
  effect->weaponCombinations = groupsFlagged({isOne(record->s1()), isOne(record->s2()), isOne(record->s3()),
                                              isOne(record->s4()), isOne(record->s5())});
  effect->equipment = resolved<UVLEquipment>(record->equipment(), equipmentFrom);
  return effect;
}

} // namespace

std::shared_ptr<VLSESpells> makeSpellsEffect(StoredEffect record) {
  if (record == nullptr) return nullptr;
  const auto kind = storedKind(*record);
  if (!kind) return nullptr;
  // Records come in two forms. An expanded list, or another kind with b1 set, names its spells one
  // by one; the rest describe spells by class, school and level and are handled further down.
  if (*kind == DnDSpecialEffectType::expandedSpellList || record->b1()) {
    auto effect = std::make_shared<VLSESpells>(true);
    effect->level = storedLevel(*record);
    effect->customSpells = spellsSortedByLevelThenName(*record);
    // An expanded list returns before i1 and i2 are read, so whatever the record holds there is
    // ignored.
    if (*kind == DnDSpecialEffectType::expandedSpellList) {
      effect->type = DnDSpecialEffectType::expandedSpellList;
      return effect;
    }
    // A record that got here through b1 becomes a select effect, whatever kind it was stored
    // under.
    effect->type = DnDSpecialEffectType::select;
    effect->i1 = record->i1();
    effect->i2 = record->i2();
    return effect;
  }
  // The level flags are needed for this form alone; the explicit list above is built without them.
  if (record->spellLevels() == nullptr) return nullptr;
  auto effect = std::make_shared<VLSESpells>(
      storedLevel(*record), resolved<std::shared_ptr<UVLClass>>(record->casterClasses(), classFrom),
      schoolsOf(*record), spellLevelsOf(*record->spellLevels()), std::int64_t{record->i1()});
  effect->i2 = record->i2();
  return effect;
}

std::shared_ptr<VLSESelectionGroup> makeSelectionGroupEffect(StoredEffect record) {
  if (record == nullptr) return nullptr;
  // The type is looked up among the feature group kinds here, not through storedKind as in the
  // spell and prerequisite readers.
  const auto kind = DnDFeatureGroupType::actions().getFeatureGroupTypeFrom(record->type());
  if (!kind) return nullptr;
  std::shared_ptr<UVLSelectionGroup> group;
  if (record->selectionGroup() != nullptr) {
    group = std::make_shared<UVLSelectionGroup>();
    group->isCustom = true;
    group->customSelectionGroup = record->selectionGroup();
  }
  // Custom and simple kinds choose from a stored group, and b1 has no say for them. A kind that
  // choosesFromAllOrGroup accepts may use b1 to choose from everything, and the remaining kinds
  // give null.
  const bool subset = *kind == DnDFeatureGroupType::custom || *kind == DnDFeatureGroupType::simple;
  if (!subset && !VLSESelectionGroup::choosesFromAllOrGroup(*kind)) return nullptr;
  const bool fromAll = !subset && record->b1();
  // Unless the effect chooses from everything, it needs a group. A simple record with b1 set but
  // no group still gives null, because fromAll is false for it.
  if (!fromAll && !group) return nullptr;
  auto effect = std::make_shared<VLSESelectionGroup>(*kind, storedLevel(*record));
  effect->i1 = record->i1();
  effect->i2 = record->i2();
  effect->b1 = fromAll;
  // A group that is still linked to a record which chooses from everything is left out of the
  // effect.
  if (!fromAll) effect->group = std::move(group);
  return effect;
}

std::shared_ptr<VLSEEquipmentProficiency> makeEquipmentProficiencyEffect(StoredEffect record) {
  return proficiencyFrom(record, DnDSpecialEffectType::weapon);
}

std::shared_ptr<VLSEEquipmentProficiency> makeArmorProficiencyEffect(StoredEffect record) {
  return proficiencyFrom(record, DnDSpecialEffectType::armor);
}

std::shared_ptr<VLSEEquipmentProficiency> makeToolProficiencyEffect(StoredEffect record) {
  return proficiencyFrom(record, DnDSpecialEffectType::tool);
}

std::shared_ptr<VLSEAttack> makeToHitEffect(StoredEffect record) {
  return attackFrom(record, false);
}

std::shared_ptr<VLSEAttack> makeDamageEffect(StoredEffect record) {
  return attackFrom(record, true);
}

std::shared_ptr<VLSELanguage> makeLanguageEffect(StoredEffect record) {
  if (record == nullptr) return nullptr;
  // If no connector resolves, the result is still an effect, with an empty language list; null is
  // kept for a missing record.
  auto effect = std::make_shared<VLSELanguage>(storedLevel(*record),
                                               resolved<UVLLanguage>(record->languages(), languageFrom));
  std::stable_sort(effect->languages.begin(), effect->languages.end(),
                   [](const UVLLanguage& lhs, const UVLLanguage& rhs) {
                     return platform::foundation::nfcCompare(lhs.name(), rhs.name()) < 0;
                   });
  return effect;
}

std::shared_ptr<VLSEPrerequisite> makePrerequisiteEffect(StoredEffect record) {
  if (record == nullptr) return nullptr;
  const auto kind = storedKind(*record);
  if (!kind) return nullptr;
  // The stored kind decides which other fields are read, so values left in the record for another
  // kind have no effect.
  switch (kind->value()) {
  case DnDSpecialEffectType::raceSubrace: {
    auto effect = std::make_shared<VLSEPrerequisite>(*kind);
    // This kind is built without a level, and lists that resolve to nothing leave an effect with
    // no races or subraces, not null.
    effect->races = resolved<std::shared_ptr<UVLRace>>(record->races(), raceFrom);
    effect->subraces = resolved<std::shared_ptr<UVLSubrace>>(record->subraces(), subraceFrom);
    return effect;
  }
  case DnDSpecialEffectType::unarmored:
  case DnDSpecialEffectType::unarmoredBesidesShield:
  case DnDSpecialEffectType::unarmed:
    return std::make_shared<VLSEPrerequisite>(*kind, storedLevel(*record));
  case DnDSpecialEffectType::level: {
    auto effect = std::make_shared<VLSEPrerequisite>(*kind, storedLevel(*record));
    // The required level is at least 1: an i1 of 5 stays 5, while 0 or -3 becomes 1. It is
    // separate from the stored level passed to the constructor.
    effect->prerequisiteLevel = record->i1() >= 1 ? std::int64_t{record->i1()} : 1;
    return effect;
  }
  // A kind that is not a prerequisite gives null, so a new prerequisite kind needs its own case
  // above.
  default:
    return nullptr;
  }
}

} // namespace velmora
