/*
 * Gives weapons, armor, items and magic items one common set of readers. `type` names the kind,
 * and a reader looks at the wrapper of that kind alone, so `type` and the filled wrapper have to
 * agree. Some readers pass the question on to the wrapper; others go to the stored entity or the
 * built-in record themselves, because here a missing cost or coin must stay "none" and not become
 * 0 or copper. The helper templates hold the choice between stored and built-in data that the
 * kinds share.
 */
#include "app/universal/equipment/uvl_equipment.h"

#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_sources.h"
#include "app/universal/stored/stored_source.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/log.h"

#include <utility>

namespace velmora {

using quorin::DnDCurrency;
using quorin::DnDEquipment;
using quorin::DnDEquipmentType;

namespace {

/// The coin of a stored item's or magic item's text, reporting a text that names none.
std::optional<DnDCurrency> reportedStoredCurrency(const std::optional<std::string>& text) {
  // A missing text is reported as well, with "empty" in its place, so an entity without a coin
  // writes a log line whenever its currency is read.
  auto currency = storedCurrency(text);
  if (!currency) platform::foundation::log("failed cost type getter : " + text.value_or("empty"));
  return currency;
}

/// The stored source of a home-made entity, or the built-in source; none without entity.
template <class Entity>
std::shared_ptr<quorin::VLSource> sourceOf(bool isCustom, Entity* storedEntity) {
  // The built-in source depends on the flag alone, so no case or record is looked up, and each
  // call makes a new object.
  if (!isCustom)
    return std::make_shared<quorin::VLSource>(quorin::DnDBooks::systemReferenceDocument,
                                              quorin::DnDSourceType::canon);
  const Entity* entity = liveEntity(storedEntity);
  return entity != nullptr ? getSourceFrom(entity->source()) : nullptr;
}

// The two branches read different members: the case for built-in equipment, the entity for
// home-made. A missing entity and an entity without a name both give the empty text.
template <class Entity>
std::string storedNameOr(bool isCustom, Entity* storedEntity, const std::optional<DnDEquipment>& equipment) {
  if (!isCustom) return recordNameOf(equipment);
  const Entity* entity = liveEntity(storedEntity);
  return entity != nullptr ? storedText(entity->name()) : std::string();
}

// A missing entity weighs 0, the same as a built-in case without a weight.
template <class Entity>
double storedWeightOr(bool isCustom, Entity* storedEntity, const std::optional<DnDEquipment>& equipment) {
  if (!isCustom) return recordWeightOf(equipment);
  const Entity* entity = liveEntity(storedEntity);
  return entity != nullptr ? entity->weight() : 0;
}

// For home-made equipment only; callers settle the built-in rarity themselves. A missing entity
// gives none, not common.
template <class Entity>
std::optional<quorin::DnDRarity> equipmentStoredRarity(Entity* storedEntity) {
  const Entity* entity = liveEntity(storedEntity);
  if (entity == nullptr) return std::nullopt;
  return quorin::DnDRarity::actions().getRarityFrom(entity->rarity());
}

template <class Entity>
std::string storedProperties(bool isCustom, Entity* storedEntity) {
  // Built-in equipment is treated like a missing entity here, so both end in the empty text.
  // Callers that have a built-in text must fetch it themselves.
  const Entity* entity = isCustom ? liveEntity(storedEntity) : nullptr;
  return entity != nullptr ? storedText(entity->properties()) : std::string();
}

// None means no live entity, while a stored cost of 0 comes back as 0. `UVLArmor::costValue` gives
// 0 for both. The entity must offer `costValue()`, which is why magic items are not read through
// this.
template <class Entity>
std::optional<std::int64_t> storedCostValue(Entity* storedEntity) {
  const Entity* entity = liveEntity(storedEntity);
  return entity != nullptr ? std::optional<std::int64_t>(entity->costValue()) : std::nullopt;
}

// Has no copper fallback, so a caller can tell an unreadable coin from a real copper price.
std::optional<DnDCurrency> weaponCurrency(const UVLWeapon& weapon) {
  if (weapon.isCustom) {
    const CustomPWeapon* entity = liveEntity(weapon.customWeapon);
    return entity != nullptr ? storedCurrency(entity->costType()) : std::nullopt;
  }
  const auto record = weaponRecordOf(weapon.weapon);
  return record ? record->currency : std::nullopt;
}

// Reads the entity and not `UVLArmor::costCurrency`, which would turn an unreadable coin into
// copper.
std::optional<DnDCurrency> armorCurrency(const UVLArmor& armor) {
  if (armor.isCustom) {
    const CustomPArmor* entity = liveEntity(armor.customArmor);
    return entity != nullptr ? storedCurrency(entity->costType()) : std::nullopt;
  }
  const auto record = armorRecordOf(armor.armor);
  // The armor record's coin is a plain value, so it is wrapped to share a type with the empty
  // result.
  return record ? std::optional(record->currency) : std::nullopt;
}

// Takes the optional wrapper, unlike the weapon and armor helpers, so that a missing wrapper can
// be logged here. A missing entity and an unreadable coin each get their own message.
std::optional<DnDCurrency> itemCurrency(const std::optional<UVLItem>& item) {
  if (!item) {
    platform::foundation::log("failed uvl item cast");
    return std::nullopt;
  }
  if (item->isCustom) {
    const CustomPItem* entity = liveEntity(item->customItem);
    if (entity == nullptr) {
      platform::foundation::log("failed custom item cast");
      return std::nullopt;
    }
    return reportedStoredCurrency(entity->costType());
  }
  const auto record = itemRecordOf(item->item);
  return record != nullptr ? record->currency : std::nullopt;
}

// Follows the same steps as `itemCurrency`, but the entity keeps its coin text under `currency()`
// and not `costType()`.
std::optional<DnDCurrency> magicItemCurrency(const std::optional<UVLMagicItem>& magicItem) {
  if (!magicItem) {
    platform::foundation::log("failed uvl magic item cast");
    return std::nullopt;
  }
  if (magicItem->isCustom) {
    const CustomPMagicItem* entity = liveEntity(magicItem->customMagicItem);
    if (entity == nullptr) {
      platform::foundation::log("failed custom magic item cast");
      return std::nullopt;
    }
    return reportedStoredCurrency(entity->currency());
  }
  // A built-in case without a matching record gives none without a log line.
  const auto record = magicItemRecordOf(magicItem->magicItem);
  return record != nullptr ? record->currency : std::nullopt;
}

} // namespace

// "error" means that the wrapper `type` asks for is not filled. A filled wrapper without a
// readable source gives its own fallback instead, such as the empty text for deleted armor.
std::string UVLEquipment::name() const {
  switch (type.value()) {
  case DnDEquipmentType::weapon:
    return weapon ? weapon->name() : "error";
  case DnDEquipmentType::armor:
    return armor ? armor->name() : "error";
  case DnDEquipmentType::item:
    return item ? item->name() : "error";
  case DnDEquipmentType::magicItem:
    return magicItem ? magicItem->name() : "error";
  }
  // Reached only if `type` holds a value outside the four kinds.
  return "error";
}

// Prepares the name for comparison; `operator==` relies on it. The name is read afresh, so the
// result follows a rename.
std::string UVLEquipment::normalizedName() const {
  return quorin::preparedForMatch(name(), quorin::MatchRule::trimmed);
}

std::string UVLEquipment::properties() const {
  switch (type.value()) {
  case DnDEquipmentType::weapon:
    // A missing weapon reads "No properties", while missing armor or a missing magic item gives
    // the empty text.
    return weapon ? weapon->propertiesText() : "No properties";
  case DnDEquipmentType::armor:
    return armor ? armor->properties() : std::string();
  case DnDEquipmentType::item:
    // Items have no property text of their own; their description comes from
    // `additionalInformation`.
    return {};
  case DnDEquipmentType::magicItem:
    return magicItem ? magicItem->properties() : std::string();
  }
  return {};
}

// Goes past the wrappers to the entity or record, so that no source gives none. A cost of 0 is
// still returned here and is dropped later by `costText`.
std::optional<std::int64_t> UVLEquipment::cost() const {
  switch (type.value()) {
  case DnDEquipmentType::weapon:
    if (!weapon) return std::nullopt;
    if (weapon->isCustom) return storedCostValue(weapon->customWeapon);
    if (const auto record = weaponRecordOf(weapon->weapon)) return record->cost;
    return std::nullopt;
  case DnDEquipmentType::armor:
    if (!armor) return std::nullopt;
    if (armor->isCustom) return storedCostValue(armor->customArmor);
    if (const auto record = armorRecordOf(armor->armor)) return record->cost;
    return std::nullopt;
  case DnDEquipmentType::item:
    if (!item) return std::nullopt;
    if (item->isCustom) return storedCostValue(item->customItem);
    if (const auto record = itemRecordOf(item->item)) return record->cost;
    return std::nullopt;
  case DnDEquipmentType::magicItem:
    if (!magicItem) return std::nullopt;
    if (magicItem->isCustom) {
      // This entity names its amount `cost()`, so `storedCostValue` does not fit and the live
      // check is repeated here.
      const CustomPMagicItem* entity = liveEntity(magicItem->customMagicItem);
      return entity != nullptr ? std::optional<std::int64_t>(entity->cost()) : std::nullopt;
    }
    if (const auto record = magicItemRecordOf(magicItem->magicItem)) return record->cost;
    return std::nullopt;
  }
  return std::nullopt;
}

// Items and magic items are passed on without a check because their helpers log a missing wrapper;
// for weapons and armor it is silent.
std::optional<DnDCurrency> UVLEquipment::currency() const {
  switch (type.value()) {
  case DnDEquipmentType::weapon:
    return weapon ? weaponCurrency(*weapon) : std::nullopt;
  case DnDEquipmentType::armor:
    return armor ? armorCurrency(*armor) : std::nullopt;
  case DnDEquipmentType::item:
    return itemCurrency(item);
  case DnDEquipmentType::magicItem:
    return magicItemCurrency(magicItem);
  }
  return std::nullopt;
}

std::optional<std::string> UVLEquipment::costText() const {
  // Asked before the coin, since `currency()` can write log lines that would be of no use without
  // an amount.
  const auto amount = cost();
  if (!amount) return std::nullopt;
  const auto coin = currency();
  // A price of 0 and a price without a readable coin show no text at all.
  if (!coin || *amount == 0) return std::nullopt;
  // An amount of 1 ends in " piece", 2 or more in " pieces".
  return std::to_string(*amount) + " " + coin->proper() + (*amount == 1 ? " piece" : " pieces");
}

double UVLEquipment::weight() const {
  switch (type.value()) {
  case DnDEquipmentType::weapon:
    return weapon ? storedWeightOr(weapon->isCustom, weapon->customWeapon, weapon->weapon) : 0;
  case DnDEquipmentType::armor:
    return armor ? storedWeightOr(armor->isCustom, armor->customArmor, armor->armor) : 0;
  case DnDEquipmentType::item:
    return item ? storedWeightOr(item->isCustom, item->customItem, item->item) : 0;
  case DnDEquipmentType::magicItem:
    // The magic item's wrapper works out its own weight; the other three kinds share
    // `storedWeightOr`.
    return magicItem ? magicItem->weight() : 0;
  }
  return 0;
}

std::optional<quorin::DnDRarity> UVLEquipment::rarity() const {
  switch (type.value()) {
  case DnDEquipmentType::weapon:
    if (!weapon) return std::nullopt;
    // Built-in weapons and armor count as common without a record lookup, whereas items and magic
    // items take the rarity from their record.
    return weapon->isCustom ? equipmentStoredRarity(weapon->customWeapon) : quorin::DnDRarity::common;
  case DnDEquipmentType::armor:
    if (!armor) return std::nullopt;
    return armor->isCustom ? equipmentStoredRarity(armor->customArmor) : quorin::DnDRarity::common;
  case DnDEquipmentType::item:
    if (!item) return std::nullopt;
    if (item->isCustom) return equipmentStoredRarity(item->customItem);
    if (const auto record = itemRecordOf(item->item)) return record->rarity;
    return std::nullopt;
  case DnDEquipmentType::magicItem:
    if (!magicItem) return std::nullopt;
    if (magicItem->isCustom) return equipmentStoredRarity(magicItem->customMagicItem);
    if (const auto record = magicItemRecordOf(magicItem->magicItem)) return record->rarity;
    return std::nullopt;
  }
  return std::nullopt;
}

bool UVLEquipment::requiresAttunement() const {
  // `type` is tested first, so a magic item wrapper on equipment of another kind is ignored.
  return type == DnDEquipmentType::magicItem && magicItem && magicItem->requiresAttunement();
}

// For weapons and armor this is the stored properties text, so built-in ones give the empty text.
// Note the difference from `properties()`, which for armor builds its sentences from the flags.
std::string UVLEquipment::additionalInformation() const {
  switch (type.value()) {
  case DnDEquipmentType::weapon:
    return weapon ? storedProperties(weapon->isCustom, weapon->customWeapon) : std::string();
  case DnDEquipmentType::armor:
    return armor ? storedProperties(armor->isCustom, armor->customArmor) : std::string();
  case DnDEquipmentType::item:
    if (!item) return {};
    // The flag is known to be true on this path; built-in items go on to the description in their
    // record.
    if (item->isCustom) return storedProperties(true, item->customItem);
    if (const auto record = itemRecordOf(item->item)) return record->itemDescription;
    return {};
  case DnDEquipmentType::magicItem:
    return magicItem ? magicItem->additionalInformation() : std::string();
  }
  return {};
}

// Null when the wrapper is not filled or the home-made entity is gone. Built-in equipment gets the
// fixed source from `sourceOf`.
std::shared_ptr<quorin::VLSource> UVLEquipment::source() const {
  switch (type.value()) {
  case DnDEquipmentType::weapon:
    return weapon ? sourceOf(weapon->isCustom, weapon->customWeapon) : nullptr;
  case DnDEquipmentType::armor:
    return armor ? sourceOf(armor->isCustom, armor->customArmor) : nullptr;
  case DnDEquipmentType::item:
    return item ? sourceOf(item->isCustom, item->customItem) : nullptr;
  case DnDEquipmentType::magicItem:
    return magicItem ? sourceOf(magicItem->isCustom, magicItem->customMagicItem) : nullptr;
  }
  return nullptr;
}

std::optional<quorin::DnDSourceType> UVLEquipment::sourceType() const {
  const auto found = source();
  // `source()` can be null, so it is held and tested before the type is read; the type itself may
  // also be none.
  return found != nullptr ? found->sourceType : std::nullopt;
}

// The order of the tags is the wrapper's; a wrapper that is not filled gives an empty list.
std::vector<UVLTag> UVLEquipment::tags() const {
  switch (type.value()) {
  case DnDEquipmentType::weapon:
    return weapon ? weapon->tags() : std::vector<UVLTag>{};
  case DnDEquipmentType::armor:
    return armor ? armor->tags() : std::vector<UVLTag>{};
  case DnDEquipmentType::item:
    return item ? item->tags() : std::vector<UVLTag>{};
  case DnDEquipmentType::magicItem:
    return magicItem ? magicItem->tags() : std::vector<UVLTag>{};
  }
  return {};
}

bool operator==(const UVLEquipment& lhs, const UVLEquipment& rhs) {
  // Equality looks at kind and name alone, so a home-made "Plate" equals the built-in one whatever
  // their cost or weight. Both names are read again for each comparison, but only when the kinds
  // match.
  return lhs.type == rhs.type && lhs.normalizedName() == rhs.normalizedName();
}

// Wraps a built-in case: `isCustom` is false and the entity null, so later reads go to the case's
// record.
std::optional<UVLEquipment> getEquipmentFrom(std::optional<DnDEquipment> standard) {
  if (!standard) return std::nullopt;
  UVLEquipment equipment;
  // Set from the same case as the switch below, so that `type` and the one wrapper filled there
  // agree; the readers above depend on this.
  equipment.type = standard->type();
  switch (standard->type().value()) {
  case DnDEquipmentType::weapon:
    equipment.weapon = UVLWeapon{false, standard, nullptr};
    break;
  case DnDEquipmentType::armor:
    equipment.armor = UVLArmor{false, standard, nullptr};
    break;
  case DnDEquipmentType::item:
    equipment.item = UVLItem{false, standard, nullptr};
    break;
  case DnDEquipmentType::magicItem:
    equipment.magicItem = UVLMagicItem{false, standard, nullptr};
    break;
  }
  return equipment;
}

} // namespace velmora
