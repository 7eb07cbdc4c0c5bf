/*
 * Turns stored effect records back into typed effect objects. A reader takes an EffectRecordView,
 * picks columns out by EffectKey or through the effect_slots tables, and resolves named connectors
 * to built-in or user-made content. Connectors that resolve to nothing are dropped, whereas a
 * record that cannot form its effect at all gives a null pointer. The make functions at the end
 * turn a null record into a null effect and otherwise wrap it in a StoredEffectRecordView for the
 * matching reader; selection groups and feat selections are read straight from the record.
 */
#include "app/universal/stored_effects/linked_effect_readers.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/fetches/stored_features_by_type.h"
#include "app/store/stored_dice.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/stored_effects/connectors.h"
#include "app/universal/stored_effects/rebuilt_effect_orders.h"
#include "app/universal/stored_effects/stat_selections.h"
#include "app/universal/stored_effects/stored_effect_slots.h"
#include "framework/data/classes/dnd_classes.h"
#include "framework/effects/prerequisite_kind.h"
#include "framework/models/vl_feat.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <utility>

namespace velmora {

using quorin::DnDFeatureGroupType;
using quorin::DnDSpecialEffectType;
namespace types = platform::store::attribute_types;

namespace {

/// Names match once trimmed of white space and new lines and lower-cased.
std::string effectReadersLowered(std::string_view text) {
  return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(text));
}

/// Of the `entities` whose name equals `name` once both are lower-cased, the first by name in
/// ascending order (so "Witch" before "witch"), whatever order the fetch gave.
template <class Entity>
Entity* effectReadersFirstNamed(const std::vector<Entity*>& entities,
                                const std::optional<std::string>& name) {
  if (!name) return nullptr;
  const std::string wanted = effectReadersLowered(*name);
  Entity* first = nullptr;
  // Entities without a name are skipped, so `first` has a name whenever it is set and may be
  // dereferenced in the comparison. Matching uses the folded names but ordering uses the raw
  // stored ones: " witch" with a leading space comes before "Witch". Of two identical names, the
  // one fetched earlier stays, because the test is strictly less.
  for (Entity* entity : entities)
    if (const auto stored = entity->name(); stored && effectReadersLowered(*stored) == wanted)
      if (first == nullptr || *stored < *first->name()) first = entity;
  return first;
}

// A custom connector is looked up among the user's spells and a built-in one in the library's
// table, with no fallback from one to the other. The result carries either the built-in spell or
// the stored pointer, matching its custom flag.
std::optional<UVLSpell> spellFrom(const ConnectorName& connector) {
  if (connector.isCustom) {
    CustomPSpell* stored = effectReadersFirstNamed(getCustomSpells(), connector.name);
    if (stored == nullptr) return std::nullopt;
    return UVLSpell{true, std::nullopt, stored};
  }
  const auto spell = quorin::DnDSpells::actions().getSpellFrom(connector.name);
  if (!spell) return std::nullopt;
  return UVLSpell{false, spell, nullptr};
}

std::shared_ptr<UVLClass> classFrom(const ConnectorName& connector) {
  if (connector.isCustom) {
    CustomPClass* stored = effectReadersFirstNamed(getCustomClasses(), connector.name);
    if (stored == nullptr) return nullptr;
    return std::make_shared<UVLClass>(UVLClass{true, std::nullopt, stored, {}});
  }
  // The name is dereferenced on the next line, so a built-in connector without one has to stop
  // here; on the custom side effectReadersFirstNamed makes the same check.
  if (!connector.name) return nullptr;
  const std::string wanted = effectReadersLowered(*connector.name);
  // The search covers just the classes in ogl(), compared by their folded proper() names, so a
  // built-in class outside that list resolves to null.
  for (const quorin::DnDClasses caster : quorin::DnDClasses::constants::ogl())
    if (effectReadersLowered(caster.proper()) == wanted)
      return std::make_shared<UVLClass>(UVLClass{false, caster, nullptr, {}});
  return nullptr;
}

std::optional<UVLEquipment> equipmentFrom(const ConnectorName& connector) {
  if (!connector.isCustom)
    return getEquipmentFrom(quorin::DnDEquipment::actions().getEquipmentFrom(connector.name));
  if (!connector.name) return std::nullopt;
  const std::string wanted = effectReadersLowered(*connector.name);
  // The list is filtered to home-made items, so a built-in item with the same name is not taken
  // for the custom one. Here the first match in list order wins, without the tie-break by name
  // that effectReadersFirstNamed applies.
  for (UVLEquipment& item : allEquipment(true, true, true, true))
    if (isHomeMadeEquipment(item) && effectReadersLowered(item.name()) == wanted) return std::move(item);
  return std::nullopt;
}

std::optional<UVLLanguage> languageFrom(const ConnectorName& connector) {
  if (connector.isCustom) return UVLLanguage::languageNamed(connector.name);
  const auto language = quorin::DnDLanguages::actions().getLanguageFrom(connector.name);
  if (!language) return std::nullopt;
  return UVLLanguage{false, language, nullptr};
}

// Takes the stored connector rather than a ConnectorName, because makeFeatSelectionEffect orders
// the connectors by primary key before resolving them one by one.
std::optional<UVLFeat> featFrom(const VLCDConnector& connector) {
  const std::optional<std::string> name = connector.name();
  if (connector.isCustom()) {
    CustomPFeature* stored = effectReadersFirstNamed(getCustomFeats(), name);
    if (stored == nullptr) return std::nullopt;
    return UVLFeat{true, std::nullopt, stored};
  }
  if (!name) return std::nullopt;
  const std::string wanted = effectReadersLowered(*name);
  for (const quorin::DnDFeats feat : quorin::DnDFeats::constants::all())
    if (effectReadersLowered(feat.object().name()) == wanted) return UVLFeat{false, feat, nullptr};
  return std::nullopt;
}

// The two overloads let `resolved` treat resolvers returning an optional and resolvers returning a
// shared pointer alike. This one takes the value out, so the optional must hold one; the other
// hands over the pointer itself, not what it points to.
template <class Item>
Item unwrapped(std::optional<Item>& item) {
  return std::move(*item);
}

template <class Item>
std::shared_ptr<Item> unwrapped(std::shared_ptr<Item>& item) {
  return std::move(item);
}

/// Each connector of the list resolved in order; those that resolve to nothing are left out.
template <class Item, class Resolve>
std::vector<Item> resolved(const EffectRecordView& record, ConnectorList list, Resolve resolve) {
  std::vector<Item> items;
  // Positions shift when something is dropped: with three connectors of which the second is
  // unknown, the third lands at index 1. Callers therefore cannot pair items with connectors by
  // index.
  for (const ConnectorName& connector : record.connectors(list))
    if (auto item = resolve(connector)) items.push_back(unwrapped(item));
  return items;
}

platform::store::SqlValue slotOf(const EffectRecordView& record, EffectKey key) {
  // The key's numeric value is the column index, so the order of EffectKey and the column
  // numbering of the views must stay in step.
  return record.columnValue(static_cast<std::size_t>(key));
}

// Reads a signed 16-bit column and widens it, so negative values survive; attackFrom relies on
// that to spot unused numbers.
std::int64_t wholeIn(const EffectRecordView& record, EffectKey key) {
  return types::Int16::read(slotOf(record, key));
}

bool isSet(const EffectRecordView& record, EffectKey key) {
  return types::Bool::read(slotOf(record, key));
}

// The schools are kept as one comma-separated text in s1. Absent text counts as empty and gives no
// schools. Pieces are trimmed before lookup, those the lookup does not know are skipped, and order
// and repeats are kept.
std::vector<quorin::DnDSpellSchools> schoolsOf(const EffectRecordView& record) {
  std::vector<quorin::DnDSpellSchools> schools;
  for (const std::string& piece :
       quorin::nonBlankComponents(types::String::read(slotOf(record, EffectKey::s1)).value_or(""), ","))
    if (const auto school = quorin::DnDSpellSchools::actions().getSpellSchoolFrom(
            platform::foundation::trimmingWhitespaceAndNewlines(piece)))
      schools.push_back(*school);
  return schools;
}

std::vector<UVLSpell> spellsSortedByLevelThenName(const EffectRecordView& record) {
  std::vector<UVLSpell> spells = resolved<UVLSpell>(record, ConnectorList::spells, spellFrom);
  sortSpellsByLevelThenName(spells);
  return spells;
}

/// Only the exact text "1" names a group.
bool holdsOne(const EffectRecordView& record, EffectKey key) {
  // Absent text is an empty optional and compares unequal, so it reads as not chosen, as do "true"
  // and "1 ".
  return types::String::read(slotOf(record, key)) == std::optional<std::string>("1");
}

/// The weapon groups whose slots `isChosen` accepts, in the table's order.
template <class IsChosen>
std::vector<quorin::VLWeaponCombination> weaponGroupsWhere(IsChosen isChosen) {
  // A table entry names both a flag column, used for proficiencies, and a text column, used for
  // attacks. The predicate decides which of them is read.
  std::vector<quorin::VLWeaponCombination> groups;
  for (const auto& slot : effect_slots::weaponGroups())
    if (isChosen(slot)) groups.push_back(slot.group);
  return groups;
}

// Shared by the weapon, armor and tool readers. All three take the equipment connectors, sorted by
// name; weapon adds the flagged weapon groups and armor the flagged armor types, so a tool effect
// has nothing but its equipment.
std::shared_ptr<VLSEEquipmentProficiency> proficiencyFrom(const EffectRecordView& record,
                                                          DnDSpecialEffectType kind) {
  auto effect = std::make_shared<VLSEEquipmentProficiency>(kind, storedLevel(record));
  effect->equipment = resolved<UVLEquipment>(record, ConnectorList::equipment, equipmentFrom);
  sortEquipmentByName(effect->equipment);
  if (kind == DnDSpecialEffectType::weapon)
    effect->weaponCombinations =
        weaponGroupsWhere([&](const auto& slot) { return isSet(record, slot.proficiencyFlag); });
  if (kind == DnDSpecialEffectType::armor)
    for (const auto& slot : effect_slots::armorTypes())
      if (isSet(record, slot.flag)) effect->armorTypeFlags.push_back(slot.armorType);
  return effect;
}

// Builds both to-hit and damage effects. The slots are copied first and the fields that do not
// apply are cleared afterwards; with the order reversed, the copy could bring the cleared values
// back.
std::shared_ptr<VLSEAttack> attackFrom(const EffectRecordView& record, bool isDamage) {
  auto effect = isDamage ? VLSEAttack::damage(storedLevel(record)) : VLSEAttack::toHit(storedLevel(record));
  if (isDamage) effect->doesReplaceDamage = isSet(record, EffectKey::b1);
  // Through the slot table, so that a multiplier stored as 0.0 (none given) reads back as none.
  readSlots<quorin::VLSEFormula>(record, *effect, effect_slots::formula());
  readSlots(record, *effect, effect_slots::attack());
  // A negative i1 marks the number as not given, and d1 goes with it. A stored -1 clears both,
  // while 0 passes this test and leaves them as read.
  if (wholeIn(record, EffectKey::i1) < 0) {
    effect->i1.reset();
    effect->d1.reset();
  }
  // d2, d3 and d5 count just when the flag of the same number is set on the effect, so a number
  // left in the column under a cleared flag is not carried over.
  if (!effect->b2) effect->d2.reset();
  if (!effect->b3) effect->d3.reset();
  if (!effect->b5) effect->d5.reset();
  if (wholeIn(record, EffectKey::i4) < 0) effect->i4.reset();
  // Stats and multipliers come from the same selections, which keeps m1Arr in line with the stats
  // it belongs to.
  const StatSelections selections = record.stats();
  effect->stats = selections.stats;
  effect->m1Arr = multipliersOfSelectedStats(selections);
  effect->dice = record.dice();
  effect->weaponCombinations =
      weaponGroupsWhere([&](const auto& slot) { return holdsOne(record, slot.attackText); });
  // Unlike in proficiencyFrom, the equipment stays in connector order.
  effect->equipment = resolved<UVLEquipment>(record, ConnectorList::equipment, equipmentFrom);
  return effect;
}

} // namespace

// A new wrapper is made on each call, so two connectors naming the same race give distinct
// objects; compare what they hold, not the pointers.
std::shared_ptr<UVLRace> raceFrom(const ConnectorName& connector) {
  if (connector.isCustom) {
    CustomPRace* stored = effectReadersFirstNamed(getCustomRaces(), connector.name);
    if (stored == nullptr) return nullptr;
    return std::make_shared<UVLRace>(UVLRace{true, std::nullopt, stored, {}});
  }
  const auto builtIn = quorin::DnDRaces::actions().getRaceFrom(connector.name);
  if (!builtIn) return nullptr;
  return std::make_shared<UVLRace>(UVLRace{false, builtIn, nullptr, {}});
}

// The lookup goes by name alone and does not consult the parent race, so custom subraces sharing a
// name under different races cannot be told apart here.
std::shared_ptr<UVLSubrace> subraceFrom(const ConnectorName& connector) {
  if (connector.isCustom) {
    CustomPSubrace* stored = effectReadersFirstNamed(getCustomSubraces(), connector.name);
    if (stored == nullptr) return nullptr;
    return std::make_shared<UVLSubrace>(UVLSubrace{true, std::nullopt, stored, {}});
  }
  const auto builtIn = quorin::DnDSubraces::actions().getSubraceFrom(connector.name);
  if (!builtIn) return nullptr;
  return std::make_shared<UVLSubrace>(UVLSubrace{false, builtIn, nullptr, {}});
}

// A null connector means no race and gives null, the same result as a custom name that matches
// nothing.
std::shared_ptr<UVLRace> race(const VLCDConnector* connector) {
  return connector ? raceFrom({connector->name(), connector->isCustom()}) : nullptr;
}

std::shared_ptr<UVLSubrace> getSubraceFrom(const VLCDConnector* connector) {
  return connector ? subraceFrom({connector->name(), connector->isCustom()}) : nullptr;
}

std::shared_ptr<VLSESpells> readSpellsEffect(const EffectRecordView& record) {
  const auto kind = storedKind(record);
  if (!kind) return nullptr;
  // Two shapes share this record. An expanded spell list, or any record with b1 set, names its
  // spells one by one; the rest describe them by caster classes, schools and spell levels.
  if (*kind == DnDSpecialEffectType::expandedSpellList || isSet(record, EffectKey::b1)) {
    auto effect = std::make_shared<VLSESpells>(true);
    effect->level = storedLevel(record);
    effect->customSpells = spellsSortedByLevelThenName(record);
    readSlots(record, *effect, effect_slots::spellsAlwaysPrepared());
    // An expanded list leaves before i1 and i2 are read, so those columns have no effect on it.
    if (*kind == DnDSpecialEffectType::expandedSpellList) {
      effect->type = DnDSpecialEffectType::expandedSpellList;
      return effect;
    }
    // Sets the kind to select whatever kind the record held, since b1 alone is enough to get here.
    effect->type = DnDSpecialEffectType::select;
    effect->i1 = wholeIn(record, EffectKey::i1);
    effect->i2 = wholeIn(record, EffectKey::i2);
    return effect;
  }
  auto levels = record.spellLevels();
  // Without readable levels the descriptive shape cannot be built. Records that name their spells
  // have already returned, so they do not need levels.
  if (!levels) return nullptr;
  auto effect = std::make_shared<VLSESpells>(
      storedLevel(record),
      resolved<std::shared_ptr<UVLClass>>(record, ConnectorList::casterClasses, classFrom), schoolsOf(record),
      std::move(*levels), wholeIn(record, EffectKey::i1));
  effect->i2 = wholeIn(record, EffectKey::i2);
  readSlots(record, *effect, effect_slots::spellsAlwaysPrepared());
  return effect;
}

std::shared_ptr<VLSESelectionGroup> makeSelectionGroupEffect(StoredEffect record) {
  if (record == nullptr) return nullptr;
  const auto kind = DnDFeatureGroupType::actions().getFeatureGroupTypeFrom(record->type());
  if (!kind) return nullptr;
  std::shared_ptr<UVLSelectionGroup> group;
  if (record->selectionGroup() != nullptr) {
    group = std::make_shared<UVLSelectionGroup>();
    group->isCustom = true;
    group->customSelectionGroup = record->selectionGroup();
  }
  // custom and simple choose from a given group, so b1 is ignored for them and a missing group
  // gives null. Other kinds must pass choosesFromAllOrGroup; with b1 set they need no group. For
  // example, simple with b1 set and no group gives null, while an accepted other kind with the
  // same columns gives an effect with b1 true.
  const bool subset = *kind == DnDFeatureGroupType::custom || *kind == DnDFeatureGroupType::simple;
  if (!subset && !VLSESelectionGroup::choosesFromAllOrGroup(*kind)) return nullptr;
  const bool fromAll = !subset && record->b1();
  if (!fromAll && !group) return nullptr;
  auto effect = std::make_shared<VLSESelectionGroup>(*kind, storedLevel(*record));
  effect->i1 = record->i1();
  effect->i2 = record->i2();
  effect->b1 = fromAll;
  // When choosing from all, a group still attached to the record is left off the effect.
  if (!fromAll) effect->group = std::move(group);
  return effect;
}

std::shared_ptr<VLSEEquipmentProficiency> readEquipmentProficiencyEffect(const EffectRecordView& record) {
  return proficiencyFrom(record, DnDSpecialEffectType::weapon);
}

std::shared_ptr<VLSEEquipmentProficiency> readArmorProficiencyEffect(const EffectRecordView& record) {
  return proficiencyFrom(record, DnDSpecialEffectType::armor);
}

std::shared_ptr<VLSEEquipmentProficiency> readToolProficiencyEffect(const EffectRecordView& record) {
  return proficiencyFrom(record, DnDSpecialEffectType::tool);
}

std::shared_ptr<VLSEAttack> readToHitEffect(const EffectRecordView& record) {
  return attackFrom(record, false);
}

std::shared_ptr<VLSEAttack> readDamageEffect(const EffectRecordView& record) {
  return attackFrom(record, true);
}

std::shared_ptr<VLSELanguage> readLanguageEffect(const EffectRecordView& record) {
  auto effect = std::make_shared<VLSELanguage>(
      storedLevel(record), resolved<UVLLanguage>(record, ConnectorList::languages, languageFrom));
  // Connectors arrive in the record's order, so the list is sorted once the effect holds it.
  sortLanguagesByName(effect->languages);
  return effect;
}

std::shared_ptr<VLSEPrerequisite> readPrerequisiteEffect(const EffectRecordView& record) {
  const auto kind = storedKind(record);
  if (!kind) return nullptr;
  const auto prerequisite = quorin::prerequisiteKind(*kind);
  // A kind that is valid for other effects but is no prerequisite gives null here, before the
  // switch.
  if (!prerequisite) return nullptr;
  switch (*prerequisite) {
  case quorin::PrerequisiteKind::raceSubrace: {
    // The level is kept as for the other kinds: the writer stores it, and a race prerequisite
    // that applies from some level on would otherwise lose that on every save.
    auto effect = std::make_shared<VLSEPrerequisite>(*kind, storedLevel(record));
    // Races and subraces are resolved independently. If none of the connectors resolve, the effect
    // is still returned, with both lists empty.
    effect->races = resolved<std::shared_ptr<UVLRace>>(record, ConnectorList::races, raceFrom);
    effect->subraces = resolved<std::shared_ptr<UVLSubrace>>(record, ConnectorList::subraces, subraceFrom);
    return effect;
  }
  case quorin::PrerequisiteKind::unarmored:
  case quorin::PrerequisiteKind::unarmoredBesidesShield:
  case quorin::PrerequisiteKind::unarmed:
    return std::make_shared<VLSEPrerequisite>(*kind, storedLevel(record));
  case quorin::PrerequisiteKind::level: {
    auto effect = std::make_shared<VLSEPrerequisite>(*kind, storedLevel(record));
    const std::int64_t required = wholeIn(record, EffectKey::i1);
    // The required level is at least 1: a stored 0 or -3 becomes 1, while 5 stays 5.
    effect->prerequisiteLevel = required >= 1 ? required : 1;
    return effect;
  }
  }
  // Each case above returns, so a newly added PrerequisiteKind needs its own case or it ends up
  // here.
  platform::foundation::unreachable("a prerequisite kind without a case");
}

// Stored records, read through their view.

std::shared_ptr<VLSESpells> makeSpellsEffect(StoredEffect record) {
  // The view is a temporary over the record that lasts until the reader returns, so the reader
  // must copy out what it needs and not keep the view. The same holds for the other wrappers
  // below.
  return record ? readSpellsEffect(StoredEffectRecordView(*record)) : nullptr;
}
std::shared_ptr<VLSEEquipmentProficiency> makeEquipmentProficiencyEffect(StoredEffect record) {
  return record ? readEquipmentProficiencyEffect(StoredEffectRecordView(*record)) : nullptr;
}
std::shared_ptr<VLSEEquipmentProficiency> makeArmorProficiencyEffect(StoredEffect record) {
  return record ? readArmorProficiencyEffect(StoredEffectRecordView(*record)) : nullptr;
}
std::shared_ptr<VLSEEquipmentProficiency> makeToolProficiencyEffect(StoredEffect record) {
  return record ? readToolProficiencyEffect(StoredEffectRecordView(*record)) : nullptr;
}
std::shared_ptr<VLSEAttack> makeToHitEffect(StoredEffect record) {
  return record ? readToHitEffect(StoredEffectRecordView(*record)) : nullptr;
}
std::shared_ptr<VLSEAttack> makeDamageEffect(StoredEffect record) {
  return record ? readDamageEffect(StoredEffectRecordView(*record)) : nullptr;
}
std::shared_ptr<VLSELanguage> makeLanguageEffect(StoredEffect record) {
  return record ? readLanguageEffect(StoredEffectRecordView(*record)) : nullptr;
}
std::shared_ptr<VLSEFeatSelection> makeFeatSelectionEffect(StoredEffect record) {
  if (record == nullptr) return nullptr;
  // In the user's order, which is the order the connectors were made in.
  std::vector<VLCDConnector*> connectors = record->feats();
  // Null entries must go before the sort, because both the comparison and the loop after it
  // dereference the pointers. The vector is a local copy, so the record's own list is untouched.
  std::erase(connectors, nullptr);
  std::sort(connectors.begin(), connectors.end(), [](const VLCDConnector* lhs, const VLCDConnector* rhs) {
    return lhs->primaryKey() < rhs->primaryKey();
  });
  std::vector<UVLFeat> feats;
  // Keys 12, 4 and 9 are resolved as 4, 9, 12. Feats that no longer resolve are left out, yet i1
  // is passed on as stored and is not adjusted to the number that remain.
  for (const VLCDConnector* connector : connectors)
    if (auto feat = featFrom(*connector)) feats.push_back(std::move(*feat));
  return std::make_shared<VLSEFeatSelection>(storedLevel(*record), std::int64_t{record->i1()},
                                             std::move(feats), record->b1());
}
std::shared_ptr<VLSEPrerequisite> makePrerequisiteEffect(StoredEffect record) {
  return record ? readPrerequisiteEffect(StoredEffectRecordView(*record)) : nullptr;
}

} // namespace velmora
