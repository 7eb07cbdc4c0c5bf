/*
 * Turns the framework's lists of built-in effects into the program's own effect objects, wrapping
 * spells, classes, languages, equipment and selection groups on the way. The public functions pass
 * their list to `inEffectsConverted` together with a converter for one option, and that helper
 * drops null entries and null results. A result can therefore be shorter than its input, and
 * positions in the two lists need not match. Conversions build new effect objects and leave the
 * options unchanged.
 */
#include "app/universal/effects/built_in_effects.h"

#include "app/universal/classes/uvl_class.h"
#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <utility>

namespace velmora {

using quorin::DnDFeatureGroupType;
using quorin::DnDSpecialEffectType;

namespace {

// The wrapper is created even when there is no group, so a non-null pointer does not mean that a
// group was named; callers must look at `selectionGroup` inside it.
std::shared_ptr<UVLSelectionGroup> builtInGroup(std::optional<quorin::DnDSelectionGroup> group) {
  auto wrapper = std::make_shared<UVLSelectionGroup>();
  wrapper->selectionGroup = group;
  return wrapper;
}

// Items for which `getEquipmentFrom` has no wrapper are skipped, so the result may hold fewer
// entries than `items`.
std::vector<UVLEquipment> builtInEquipment(const std::vector<quorin::DnDEquipment>& items) {
  std::vector<UVLEquipment> equipment;
  for (const quorin::DnDEquipment item : items)
    if (auto wrapper = getEquipmentFrom(item)) equipment.push_back(std::move(*wrapper));
  return equipment;
}

// Unlike the equipment conversion, nothing is dropped here: count, order and duplicates carry
// over.
std::vector<UVLSpell> builtInSpells(const std::vector<quorin::DnDSpells>& spells) {
  std::vector<UVLSpell> wrappers;
  for (const quorin::DnDSpells spell : spells)
    wrappers.push_back(UVLSpell{false, spell, nullptr});
  return wrappers;
}

std::vector<std::shared_ptr<UVLClass>> builtInClasses(const std::vector<quorin::DnDClasses>& classes) {
  std::vector<std::shared_ptr<UVLClass>> wrappers;
  for (const quorin::DnDClasses caster : classes)
    wrappers.push_back(std::make_shared<UVLClass>(UVLClass{false, caster, nullptr, {}}));
  return wrappers;
}

// Custom and simple selections choose from a named group, so they need one; other kinds must be
// accepted by `choosesFromAllOrGroup`. Example: a simple option with `b1` true and the
// bag-of-tricks group becomes an effect with `b1` false and that group.
std::shared_ptr<VLSESelectionGroup> inEffectsSelectionEffect(const quorin::VLSESelectionSTD& option) {
  const DnDFeatureGroupType kind = option.type;
  const bool subset = kind == DnDFeatureGroupType::custom || kind == DnDFeatureGroupType::simple;
  if (!subset && !VLSESelectionGroup::choosesFromAllOrGroup(kind)) {
    platform::foundation::log("not implemented");
    return nullptr;
  }
  // This drop is silent, in contrast to the logged one above.
  if (subset && !option.selectionGroup) return nullptr;
  auto effect = std::make_shared<VLSESelectionGroup>(kind, option.level);
  effect->i1 = option.i1.value_or(0);
  effect->i2 = option.i2;
  // `b1` means choosing from all options. It is forced off for custom and simple kinds so that the
  // next line always gives them their group; for other kinds a true `b1` leaves `group` null, even
  // if the option names one.
  effect->b1 = subset ? false : option.b1;
  if (!effect->b1) effect->group = builtInGroup(option.selectionGroup);
  return effect;
}

// Shared by to-hit and damage effects; `isDamage` comes from the public function called, not from
// the option.
std::shared_ptr<VLSEAttack> attackEffect(const quorin::VLSEAttackSTD& option, bool isDamage) {
  auto effect = isDamage ? VLSEAttack::damage(option.level) : VLSEAttack::toHit(option.level);
  if (isDamage) effect->doesReplaceDamage = option.doesReplaceDamage;
  // A missing `i1` counts as 0, so `d1` is still copied: no `i1` with `d1` 1.5 gives 0 and 1.5. A
  // negative `i1` leaves both fields as the factory set them.
  if (const std::int64_t base = option.i1.value_or(0); base >= 0) {
    effect->i1 = base;
    effect->d1 = option.d1;
  }
  effect->dice = option.dice;
  // The flags guard their values: with `b2` false and `d2` 0.5 the effect gets no `d2`, so a value
  // is not left behind a switched-off flag.
  effect->b3 = option.b3;
  effect->d3 = option.b3 ? option.d3 : std::nullopt;
  effect->b5 = option.b5;
  effect->d5 = option.b5 ? option.d5 : std::nullopt;
  effect->b2 = option.b2;
  effect->d2 = option.b2 ? option.d2 : std::nullopt;
  // Absent becomes 0 and is stored, while a negative value leaves `i4` untouched.
  if (const std::int64_t minimum = option.i4.value_or(0); minimum >= 0) effect->i4 = minimum;
  // The two lists are copied together or not at all. One stat with two entries in `m1Arr` leaves
  // both lists as they were.
  if (option.stats.size() == option.m1Arr.size()) {
    effect->stats = option.stats;
    effect->m1Arr = option.m1Arr;
  }
  effect->weaponCombinations = option.weaponCombinations;
  effect->equipment = builtInEquipment(option.equipment);
  return effect;
}

// The caller's `kind` decides which category list is copied, so an option that fills both
// contributes only the matching one. Equipment is copied for either kind.
std::shared_ptr<VLSEEquipmentProficiency> proficiencyEffect(const quorin::VLSEEquipmentProficiencySTD& option,
                                                            DnDSpecialEffectType kind) {
  auto effect = std::make_shared<VLSEEquipmentProficiency>(kind, option.level);
  effect->equipment = builtInEquipment(option.equipment);
  if (kind == DnDSpecialEffectType::weapon) effect->weaponCombinations = option.weaponCombinations;
  if (kind == DnDSpecialEffectType::armor) effect->armorTypeFlags = option.armorTypeFlags;
  return effect;
}

std::shared_ptr<VLSELanguage> languageEffect(const quorin::VLSELanguageSTD& option) {
  std::vector<UVLLanguage> languages;
  for (const quorin::DnDLanguages language : option.languages)
    languages.push_back(UVLLanguage{false, language, nullptr});
  return std::make_shared<VLSELanguage>(option.level, std::move(languages));
}

// An expansion returns early: it is always custom, takes only the level and the listed spells, and
// leaves `i1` and `i2` unset. Everything else becomes a `select` effect.
std::shared_ptr<VLSESpells> spellEffect(const quorin::VLSESpellsSTD& option) {
  if (option.type == DnDSpecialEffectType::expandedSpellList) {
    auto effect = std::make_shared<VLSESpells>(true);
    effect->level = option.level;
    effect->customSpells = builtInSpells(option.customSpells);
    effect->type = DnDSpecialEffectType::expandedSpellList;
    return effect;
  }
  auto effect = std::make_shared<VLSESpells>(option.isCustom);
  effect->level = option.level;
  // Either the listed spells or the class, school and level filters are filled, never both.
  if (option.isCustom) {
    effect->customSpells = builtInSpells(option.customSpells);
  } else {
    effect->casters = builtInClasses(option.casters);
    effect->schools = option.schools;
    effect->levels = option.levels;
  }
  effect->i1 = option.i1.value_or(0);
  effect->i2 = option.i2;
  effect->type = DnDSpecialEffectType::select;
  return effect;
}

/// Each option converted in order; options that give nothing are left out.
template <class Option, class Convert>
auto inEffectsConverted(const EffectList<Option>& options, Convert convert) {
  using Effect = typename std::invoke_result_t<Convert, const Option&>::element_type;
  // The element type is taken from the smart pointer the converter returns, so a converter has to
  // return one, such as a `std::shared_ptr`.
  EffectList<Effect> effects;
  // The null test on the entry must come before the dereference; the test on the result is what
  // lets a converter reject an option by returning null.
  for (const auto& option : options)
    if (option)
      if (auto effect = convert(*option)) effects.push_back(std::move(effect));
  return effects;
}

} // namespace

EffectList<VLSESelectionGroup> selectionEffects(const EffectList<quorin::VLSESelectionSTD>& options) {
  return inEffectsConverted(options, inEffectsSelectionEffect);
}

EffectList<VLSEAttack> toHitEffects(const EffectList<quorin::VLSEAttackSTD>& options) {
  return inEffectsConverted(options,
                            [](const quorin::VLSEAttackSTD& option) { return attackEffect(option, false); });
}

EffectList<VLSEAttack> damageEffects(const EffectList<quorin::VLSEAttackSTD>& options) {
  return inEffectsConverted(options,
                            [](const quorin::VLSEAttackSTD& option) { return attackEffect(option, true); });
}

// The same options may be given to this function and to the armor one; each reads its own category
// list.
EffectList<VLSEEquipmentProficiency>
weaponProficiencyEffects(const EffectList<quorin::VLSEEquipmentProficiencySTD>& options) {
  return inEffectsConverted(
      options, [](const auto& option) { return proficiencyEffect(option, DnDSpecialEffectType::weapon); });
}

EffectList<VLSEEquipmentProficiency>
armorProficiencyEffects(const EffectList<quorin::VLSEEquipmentProficiencySTD>& options) {
  return inEffectsConverted(
      options, [](const auto& option) { return proficiencyEffect(option, DnDSpecialEffectType::armor); });
}

EffectList<VLSELanguage> languageEffects(const EffectList<quorin::VLSELanguageSTD>& options) {
  return inEffectsConverted(options, languageEffect);
}

EffectList<VLSESpells> spellEffects(const EffectList<quorin::VLSESpellsSTD>& options) {
  return inEffectsConverted(options, spellEffect);
}

} // namespace velmora
