/*
 * Answers questions about one magic item, read from a stored entity or a built-in record, and
 * gathers the lists of all of them. As a rule a reader branches on isCustom, looks its source up
 * afresh and gives a fallback when there is none. baseType is the gate for itemType and the base
 * lists: it yields none without a source, so after a matching kind they use the source without
 * another null test. The base lists come sorted by name and are none rather than empty, which
 * firstBaseWeapon, firstBaseArmor and, through them, weight build on.
 */
#include "app/universal/equipment/uvl_magic_item.h"

#include "app/store/fetches/sorted_fetch.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_sources.h"
#include "app/universal/equipment/kind_lists.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/support/text_helpers.h"

#include <utility>

namespace velmora {

using quorin::DnDEquipment;
using quorin::DnDEquipmentType;
using quorin::DnDMagicItemType;

namespace {

/// Weapon and armor stay; every other kind is a magical item.
std::optional<DnDMagicItemType> narrowed(std::optional<DnDMagicItemType> kind) {
  // An absent kind passes through unchanged, so a missing or unreadable kind does not turn into
  // magical. A potion does, being neither weapon nor armor.
  if (!kind || *kind == DnDMagicItemType::weapon || *kind == DnDMagicItemType::armor) return kind;
  return DnDMagicItemType::magical;
}

// Gives none for a text that names no kind, such as "trinket", and the callers pass that none on.
std::optional<DnDMagicItemType> storedKind(const std::optional<std::string>& text) {
  return DnDMagicItemType::actions().getMagicItemTypeFrom(text);
}

/// The base items of one kind: the stored home-made bases, then the built-in ones the stored
/// references name (references without a name or naming no case are skipped), by name.
template <class Entity, class Payload, auto payloadField>
std::vector<UVLEquipment> storedBaseItems(const std::vector<Entity*>& customBases,
                                          const std::vector<QuorinObject*>& builtInBases,
                                          quorin::DnDEquipmentType type) {
  std::vector<UVLEquipment> items;
  // The home-made bases go in first. The sort below is stable, so they stay ahead of built-in ones
  // with the same name.
  for (Entity* base : customBases) {
    UVLEquipment equipment;
    equipment.type = type;
    // payloadField picks the member to fill, weapon or armor, so one template serves both lists.
    // The payload holds just the raw pointer to the stored base.
    equipment.*payloadField = Payload{true, std::nullopt, base};
    items.push_back(std::move(equipment));
  }
  for (const QuorinObject* reference : builtInBases) {
    const auto name = reference->name();
    if (!name) continue;
    // Two lookups can miss here: the name may match no case, and the case may give no equipment.
    // Either way the reference is left out and the others still count.
    if (auto equipment = getEquipmentFrom(DnDEquipment::actions().getEquipmentFrom(*name)))
      items.push_back(std::move(*equipment));
  }
  stableSortByName(items, [](const UVLEquipment& item) { return item.name(); });
  return items;
}

// Sorts the cases by proper name before turning them into equipment, on a copy because the list
// belongs to the record. Cases that give no equipment are dropped and the rest keep the sorted
// order.
std::vector<UVLEquipment> builtInBaseItems(const std::vector<DnDEquipment>& cases) {
  std::vector<DnDEquipment> sortedCases = cases;
  stableSortByName(sortedCases, [](DnDEquipment item) { return item.proper(); });
  std::vector<UVLEquipment> items;
  for (const DnDEquipment item : sortedCases)
    if (auto equipment = getEquipmentFrom(item)) items.push_back(std::move(*equipment));
  return items;
}

// firstBaseWeapon and firstBaseArmor call front() after testing only for none, so a base list has
// to pass through here before it is returned.
std::optional<std::vector<UVLEquipment>> noneWhenEmpty(std::vector<UVLEquipment> items) {
  if (items.empty()) return std::nullopt;
  return items;
}

} // namespace

std::string UVLMagicItem::name() const {
  if (!isCustom) return recordNameOf(magicItem);
  const CustomPMagicItem* entity = liveEntity(customMagicItem);
  if (entity == nullptr) return {};
  auto storedName = entity->name();
  const auto magicBonus = entity->magicBonus();
  // Zero adds no suffix and is tested before the name: a nameless item without a bonus reads as
  // empty text, while a nameless one with bonus 2 gets the error text. "Axe" with -1 becomes "Axe
  // -1".
  if (magicBonus == 0) return storedText(std::move(storedName));
  if (!storedName) return "❌ Magic Item Error";
  return *storedName + " " + quorin::signedText(magicBonus);
}

std::optional<DnDMagicItemType> UVLMagicItem::baseType() const {
  if (isCustom) {
    const CustomPMagicItem* entity = liveEntity(customMagicItem);
    return entity != nullptr ? narrowed(storedKind(entity->baseType())) : std::nullopt;
  }
  const auto record = magicItemRecordOf(magicItem);
  return record != nullptr ? narrowed(record->type) : std::nullopt;
}

std::optional<DnDMagicItemType> UVLMagicItem::itemType() const {
  // A none from baseType also differs from magical and leaves here, so below this line the entity
  // is live or the record exists.
  if (baseType() != DnDMagicItemType::magical) return std::nullopt;
  // The specific kind has a stored field of its own: base type "potion" with base item type "ring"
  // makes the item magical by the first and a ring by the second.
  if (isCustom) return storedKind(liveEntity(customMagicItem)->baseItemType());
  // The record's type is returned without narrowing, so a healing potion is a potion here and
  // magical in baseType.
  return magicItemRecordOf(magicItem)->type;
}

std::int64_t UVLMagicItem::costValue() const {
  if (isCustom) {
    const CustomPMagicItem* entity = liveEntity(customMagicItem);
    return entity != nullptr ? entity->cost() : 0;
  }
  const auto record = magicItemRecordOf(magicItem);
  return record != nullptr ? record->cost.value_or(0) : 0;
}

quorin::DnDCurrency UVLMagicItem::costCurrency() const {
  if (isCustom) {
    const CustomPMagicItem* entity = liveEntity(customMagicItem);
    // A missing entity and a text that names no coin, such as "beads", both end in the same copper
    // fallback.
    return storedCurrency(entity != nullptr ? entity->currency() : std::nullopt)
        .value_or(quorin::DnDCurrency::copper);
  }
  const auto record = magicItemRecordOf(magicItem);
  return record != nullptr ? record->currency.value_or(quorin::DnDCurrency::copper)
                           : quorin::DnDCurrency::copper;
}

bool UVLMagicItem::requiresAttunement() const {
  if (isCustom) {
    const CustomPMagicItem* entity = liveEntity(customMagicItem);
    return entity != nullptr && entity->attunement();
  }
  const auto record = magicItemRecordOf(magicItem);
  return record != nullptr && record->attunement;
}

quorin::DnDRarity UVLMagicItem::rarity() const {
  if (isCustom) {
    const CustomPMagicItem* entity = liveEntity(customMagicItem);
    if (entity == nullptr) return quorin::DnDRarity::common;
    // A text that names no rarity, such as "legendaryish", reads as common just like a missing
    // entity.
    return quorin::DnDRarity::actions().getRarityFrom(entity->rarity()).value_or(quorin::DnDRarity::common);
  }
  const auto record = magicItemRecordOf(magicItem);
  return record != nullptr ? record->rarity : quorin::DnDRarity::common;
}

std::string UVLMagicItem::additionalInformation() const {
  if (isCustom) {
    const CustomPMagicItem* entity = liveEntity(customMagicItem);
    return entity != nullptr ? storedText(entity->additionalInformation()) : std::string();
  }
  const auto record = magicItemRecordOf(magicItem);
  return record != nullptr ? record->itemDescription : std::string();
}

std::int64_t UVLMagicItem::magicBonus() const {
  if (isCustom) {
    const CustomPMagicItem* entity = liveEntity(customMagicItem);
    return entity != nullptr ? entity->magicBonus() : 0;
  }
  const auto record = magicItemRecordOf(magicItem);
  return record != nullptr ? record->magicBonus.value_or(0) : 0;
}

bool UVLMagicItem::isContainer() const {
  if (isCustom) {
    const CustomPMagicItem* entity = liveEntity(customMagicItem);
    return entity != nullptr && entity->isContainer();
  }
  const auto record = magicItemRecordOf(magicItem);
  return record != nullptr && record->isContainer.value_or(false);
}

double UVLMagicItem::weight() const {
  // A built-in item weighs what its record says; base items are consulted only for the home-made
  // ones below.
  if (!isCustom) {
    const auto record = magicItemRecordOf(magicItem);
    return record != nullptr ? record->weight.value_or(0) : 0;
  }
  const CustomPMagicItem* entity = liveEntity(customMagicItem);
  if (entity == nullptr) return 0;
  const auto kind = baseType();
  if (kind == DnDMagicItemType::armor) {
    if (const auto base = firstBaseArmor()) {
      // A built-in base is weighed through its record and a stored one through its entity. A
      // stored base whose entity is gone gives 0 here, not the item's own weight.
      if (!base->isCustom) return recordWeightOf(base->armor);
      const CustomPArmor* baseEntity = liveEntity(base->customArmor);
      return baseEntity != nullptr ? baseEntity->weight() : 0;
    }
  }
  if (kind == DnDMagicItemType::weapon) {
    if (const auto base = firstBaseWeapon()) return base->weight();
  }
  // Reached by magical items, by items without a kind and by weapons or armor without a base list.
  // An any-variant weapon with stored weight 9 therefore weighs 9, whatever bases it still refers
  // to.
  return entity->weight();
}

std::optional<std::vector<UVLEquipment>> UVLMagicItem::baseWeaponItems() const {
  if (baseType() != DnDMagicItemType::weapon) return std::nullopt;
  if (isCustom) {
    // The kind test above has already shown that the entity is live, since a missing one has no
    // kind.
    const CustomPMagicItem* entity = liveEntity(customMagicItem);
    if (entity->isAnyVariant()) return std::nullopt;
    // stdBaseItems holds the built-in references of weapons and armor alike; the item's kind
    // decides which of the two lists reads it.
    return noneWhenEmpty(storedBaseItems<CustomPWeapon, UVLWeapon, &UVLEquipment::weapon>(
        entity->baseWeapons(), entity->stdBaseItems(), quorin::DnDEquipmentType::weapon));
  }
  // The matched kind also proves that the record exists, but its equipment list is optional in its
  // own right.
  const auto record = magicItemRecordOf(magicItem);
  if (!record->equipment) return std::nullopt;
  return noneWhenEmpty(builtInBaseItems(*record->equipment));
}

std::optional<std::vector<UVLEquipment>> UVLMagicItem::baseArmorItems() const {
  if (baseType() != DnDMagicItemType::armor) return std::nullopt;
  if (isCustom) {
    const CustomPMagicItem* entity = liveEntity(customMagicItem);
    if (entity->isAnyVariant()) return std::nullopt;
    return noneWhenEmpty(storedBaseItems<CustomPArmor, UVLArmor, &UVLEquipment::armor>(
        entity->baseArmor(), entity->stdBaseItems(), quorin::DnDEquipmentType::armor));
  }
  const auto record = magicItemRecordOf(magicItem);
  if (!record->equipment) return std::nullopt;
  return noneWhenEmpty(builtInBaseItems(*record->equipment));
}

std::optional<UVLWeapon> UVLMagicItem::firstBaseWeapon() const {
  const auto items = baseWeaponItems();
  if (!items) return std::nullopt;
  // The front is the first by name, not the first added: Zweihander added before Dagger still
  // gives Dagger.
  return items->front().weapon;
}

std::optional<UVLArmor> UVLMagicItem::firstBaseArmor() const {
  const auto items = baseArmorItems();
  if (!items) return std::nullopt;
  return items->front().armor;
}

std::vector<UVLTag> UVLMagicItem::tags() const {
  if (isCustom) {
    const CustomPMagicItem* entity = liveEntity(customMagicItem);
    return entity != nullptr ? storedKindTags(entity->tags(), quorin::DnDTags::typeMagicItem)
                             : std::vector<UVLTag>{};
  }
  // No record is looked up for the tags; a present case is enough.
  if (!magicItem) return {};
  return builtInKindTags(*magicItem, quorin::DnDTags::typeMagicItem);
}

std::vector<UVLMagicItem> UVLMagicItem::allMagicItems() {
  return builtInFirst<UVLMagicItem>(DnDEquipmentType::magicItem, getCustomMagicItems());
}

void UVLMagicItem::getAllMagicItems(std::function<void(std::vector<UVLMagicItem> magicItems)> completion) {
  // The fetch runs now, while the arguments are evaluated, and only the handing over waits. When
  // it fails, the message goes into the log and the built-in items are still delivered.
  deliverStoredFirst<UVLMagicItem>(DnDEquipmentType::magicItem,
                                   fetchSortedByName<CustomPMagicItem>(std::nullopt, NameOrder::descending,
                                                                       "error in getCustomMagicItem()"),
                                   std::move(completion));
}
} // namespace velmora
