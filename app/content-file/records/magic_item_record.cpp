/*
 * Converts a home-made magic item to its file record and back, and finds the item in a list of
 * shown names that a record stands for. Export reads the stored item through a wrapper and splits
 * its base items into built-in names and full records. Checking and writing share one conversion
 * to the writer's values, so a record is refused for its type in the same way by both; only
 * writing adds the properties and base items. Those must already be imported, as they are passed
 * in by the caller.
 */
#include "app/content-file/records/magic_item_record.h"

#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/record_fields.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/writers/equipment_writers.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <unordered_set>

namespace velmora {

namespace {

using quorin::DnDMagicItemType;

// The record's kind fields are plain strings, so a missing kind is written as an empty text.
std::string properOr(const std::optional<DnDMagicItemType>& kind) {
  return kind ? kind->proper() : std::string();
}

// Turns an empty list into an absent one, so the record carries no list at all when there is
// nothing to put in it.
template <class Record>
std::optional<std::vector<Record>> itemRecordUnlessEmpty(std::vector<Record> records) {
  if (records.empty()) return std::nullopt;
  return records;
}

/// Built-in base items by name, home-made ones as their records.
template <class Payload, class Entity, class Record>
void addBaseItems(const std::optional<std::vector<UVLEquipment>>& items,
                  std::optional<Payload> UVLEquipment::*payload, Entity* Payload::*entity,
                  std::optional<Record> (*recordOf)(const Entity&),
                  std::optional<std::vector<std::string>>& builtIn,
                  std::optional<std::vector<Record>>& homeMade) {
  // The member pointers choose between weapons and armor, so the same items can be passed once for
  // each. An item without the chosen payload is skipped, and a home-made one is left out when it
  // has no stored object or no record can be made of it. Both output lists are replaced, not added
  // to.
  std::vector<std::string> names;
  std::vector<Record> records;
  for (const UVLEquipment& item : items.value_or(std::vector<UVLEquipment>{})) {
    const auto& base = item.*payload;
    if (!base) continue;
    if (!base->isCustom) {
      names.push_back(item.name());
    } else if (const Entity* stored = (*base).*entity) {
      if (auto record = recordOf(*stored)) records.push_back(std::move(*record));
    }
  }
  builtIn = itemRecordUnlessEmpty(std::move(names));
  homeMade = itemRecordUnlessEmpty(std::move(records));
}

/// "Armor" and "Weapon" are kinds of their own; any other kind is told by the item kind.
std::optional<DnDMagicItemType> kindOf(const DnDImportCustomMagicItem& record) {
  // An unknown type gives no kind, which makes the caller refuse the record. An unknown item kind
  // is milder: if the type is known but is neither armor nor weapon, the result falls back to
  // magical. For armor and weapons the item kind is not looked at.
  const auto base = DnDMagicItemType::actions().getMagicItemTypeFrom(record.type);
  if (!base || *base == DnDMagicItemType::armor || *base == DnDMagicItemType::weapon) return base;
  return DnDMagicItemType::actions()
      .getMagicItemTypeFrom(record.itemType)
      .value_or(DnDMagicItemType::magical);
}

/// Each base item once, in the order first named, as the creator's pick list keeps them: a file
/// may name one twice, in another case or with blanks around it.
std::vector<UVLEquipment> baseItemsOf(const DnDImportCustomMagicItem& record,
                                      const std::vector<UVLEquipment>& importedBaseItems) {
  // The set answers whether an item was seen and the vector keeps the order: weapons by name, then
  // armor by name, then the imported items. Names are resolved to equipment before comparing, so
  // two spellings of one item count once; a name that resolves to nothing is passed over.
  std::vector<UVLEquipment> items;
  std::unordered_set<UVLEquipment> named;
  const auto add = [&items, &named](const UVLEquipment& item) {
    if (named.insert(item).second) items.push_back(item);
  };
  for (const auto* names : {&record.stdWeapons, &record.stdArmor})
    for (const std::string& name : names->value_or(std::vector<std::string>{}))
      if (auto item = getEquipmentFrom(quorin::DnDEquipment::actions().getEquipmentFrom(name))) add(*item);
  for (const UVLEquipment& item : importedBaseItems)
    add(item);
  return items;
}

/// The file names a rarity by its display name ("Very Rare"); the store keeps the rarity's own key
/// ("veryRare"), as the creator writes it. A text that names no rarity is kept as written.
std::string storedRarity(const std::string& carried) {
  const auto rarity = quorin::DnDRarity::actions().getRarityFrom(carried);
  return rarity ? rarity->rawValue() : carried;
}

} // namespace

DnDImportCustomMagicItem magicItemRecord(CustomPMagicItem& magicItem) {
  // Borrows the stored item as a home-made one with no built-in value, so the kinds, cost and base
  // items are read through the wrapper's accessors.
  const UVLMagicItem wrapper{true, std::nullopt, &magicItem};
  DnDImportCustomMagicItem record;
  record.name = magicItem.name().value_or("");
  record.type = properOr(wrapper.baseType());
  record.itemType = properOr(wrapper.itemType());
  record.magicBonus = wrapper.magicBonus();
  record.rarity = wrapper.rarity().proper();
  record.attunement = wrapper.requiresAttunement();
  record.cost = wrapper.costValue();
  record.currency = wrapper.costCurrency().proper();
  record.weight = wrapper.weight();
  record.properties = featRecords(wrapper.propertyFeatures());
  record.additionalInformation = wrapper.additionalInformation();
  record.source = DnDImportSource::fromStored(magicItem.source());
  record.isAnyVariant = magicItem.isAnyVariant();
  // Weapons and armor are collected in two passes, each writing its own pair of fields.
  addBaseItems(wrapper.baseWeaponItems(), &UVLEquipment::weapon, &UVLWeapon::customWeapon, weaponRecord,
               record.stdWeapons, record.customWeapons);
  addBaseItems(wrapper.baseArmorItems(), &UVLEquipment::armor, &UVLArmor::customArmor, armorRecord,
               record.stdArmor, record.customArmors);
  record.isContainer = wrapper.isContainer();
  record.isStandard = false;
  record.tags = presentText(magicItem.tags());
  return record;
}

namespace {

/// The writer's values but its properties and base items; refused when "type" names no kind.
platform::foundation::Expected<MagicItemValues> magicItemValues(const DnDImportCustomMagicItem& record,
                                                                const quorin::VLSource* source) {
  // Settled first, because without a kind there are no values to return.
  const auto kind = kindOf(record);
  if (!kind)
    return platform::foundation::Error{"The magic item \"" + quorin::nameInMessage(record.name) +
                                       "\" has a type no magic item has: \"" +
                                       quorin::nameInMessage(record.type) + "\""};
  MagicItemValues values;
  values.name = record.name;
  values.currency = record.currency;
  values.cost = record.cost;
  values.additionalInformation = record.additionalInformation;
  values.weight = record.weight;
  values.rarity = storedRarity(record.rarity);
  values.requiresAttunement = record.attunement;
  values.magicBonus = record.magicBonus;
  values.isAnyVariant = record.isAnyVariant.value_or(false);
  values.baseKind = *kind;
  // Only borrowed: the caller owns the source and has to keep it alive for as long as the values
  // are in use.
  values.source = source;
  values.isContainer = record.isContainer.value_or(false);
  values.tagNames = tagNamesOf(record.tags);
  return values;
}

} // namespace

// Runs the conversion and the writer's check but never reaches the write. Properties and base
// items are not filled in, so this result says nothing about them.
platform::foundation::Status checkMagicItemRecord(const DnDImportCustomMagicItem& record) {
  const auto source = record.source ? record.source->toSource() : nullptr;
  auto values = magicItemValues(record, source.get());
  if (!values) return std::move(values).error();
  return checkMagicItem(*values);
}

platform::foundation::Expected<CustomPMagicItem*>
writeMagicItem(const DnDImportCustomMagicItem& record, const UVLFeatureContainerList& importedProperties,
               const std::vector<UVLEquipment>& importedBaseItems, CustomPMagicItem* previous,
               bool propertiesLinkedApart) {
  // Held in a local for the whole call, since the values keep just a raw pointer to it; passing a
  // temporary instead would leave that pointer dangling before the write.
  const auto source = record.source ? record.source->toSource() : nullptr;
  auto values = magicItemValues(record, source.get());
  if (!values) return std::move(values).error();
  // The conversion leaves these three unset, so they have to be filled in before the values go to
  // the writer.
  values->propertyFeatures = importedProperties;
  values->propertiesLinkedApart = propertiesLinkedApart;
  values->baseItems = baseItemsOf(record, importedBaseItems);
  return mastermind(previous, *values);
}

// The bonus is part of the shown name: \" Longsword \" with a bonus of 2 gives \"Longsword +2\",
// and with -1 gives \"Longsword -1\", where the minus comes from the number itself. A bonus of 0
// adds nothing.
std::string magicItemShownName(const DnDImportCustomMagicItem& record) {
  const std::string name = platform::foundation::trimmingWhitespaceAndNewlines(record.name);
  if (record.magicBonus == 0) return name;
  return name + " " + (record.magicBonus > 0 ? "+" : "") + std::to_string(record.magicBonus);
}

// A match on the name with its bonus wins over a match on the bare name, even a later one over an
// earlier. For \"Longsword\" with bonus 1 among \"Longsword\" and \"Longsword +1\", index 0 is
// only remembered and index 1 is returned; were the second absent, the result would be 0. With no
// match of either sort there is no index.
std::optional<std::size_t> magicItemTwinAmong(const std::vector<std::string>& shownNames,
                                              const DnDImportCustomMagicItem& record) {
  const std::string withBonus = magicItemShownName(record);
  std::optional<std::size_t> namesake;
  for (std::size_t index = 0; index < shownNames.size(); ++index) {
    if (quorin::matchesKey(shownNames[index], withBonus, quorin::MatchRule::trimmed)) return index;
    // Only the first bare match is remembered, and the loop goes on because a full match may still
    // follow.
    if (!namesake && quorin::matchesKey(shownNames[index], record.name, quorin::MatchRule::trimmed))
      namesake = index;
  }
  return namesake;
}

} // namespace velmora
