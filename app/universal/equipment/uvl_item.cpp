/*
 * Reads an item from one of two sources: the stored entity when isCustom is set, otherwise the
 * record of the built-in case. Each reader looks its source up again through liveEntity or
 * itemRecordOf and turns a null result into its own fallback, so nothing is cached and a deletion
 * shows on the next read. The two list functions merge built-in and stored items through shared
 * helpers.
 */
#include "app/universal/equipment/uvl_item.h"

#include "app/store/fetches/sorted_fetch.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_sources.h"
#include "app/universal/equipment/kind_lists.h"
#include "app/universal/tags/uvl_tag.h"

#include <utility>

namespace velmora {

using quorin::DnDEquipment;
using quorin::DnDEquipmentType;

std::string UVLItem::name() const {
  if (isCustom) {
    const CustomPItem* entity = liveEntity(customItem);
    return entity != nullptr ? storedText(entity->name()) : std::string();
  }
  return recordNameOf(item);
}

bool UVLItem::isTool() const {
  if (isCustom) {
    const CustomPItem* entity = liveEntity(customItem);
    return entity != nullptr && entity->isTool();
  }
  const auto record = itemRecordOf(item);
  return record != nullptr && record->isTool;
}

std::vector<std::shared_ptr<quorin::VLDiceRoll>> UVLItem::damageDice() const {
  if (isCustom) {
    const CustomPItem* entity = liveEntity(customItem);
    return entity != nullptr ? storedDamageDice(entity->damageDice())
                             : std::vector<std::shared_ptr<quorin::VLDiceRoll>>{};
  }
  const auto record = itemRecordOf(item);
  // Both a missing record and a record without rolls, such as the abacus, end here; the
  // dereference below needs both checks.
  if (record == nullptr || !record->roll) return {};
  return *record->roll;
}

// A result of 0 may mean a cost of zero, no recorded cost or no source; callers can't tell these
// apart.
std::int64_t UVLItem::costValue() const {
  if (isCustom) {
    const CustomPItem* entity = liveEntity(customItem);
    return entity != nullptr ? entity->costValue() : 0;
  }
  const auto record = itemRecordOf(item);
  return record != nullptr ? record->cost.value_or(0) : 0;
}

quorin::DnDCurrency UVLItem::costCurrency() const {
  if (isCustom) {
    const CustomPItem* entity = liveEntity(customItem);
    // A missing entity is passed on as a missing coin text, so null, absent and unknown texts such
    // as "shells" all meet in the one copper fallback below, while "sp" gives silver.
    const auto currency = storedCurrency(entity != nullptr ? entity->costType() : std::nullopt);
    return currency.value_or(quorin::DnDCurrency::copper);
  }
  const auto record = itemRecordOf(item);
  return record != nullptr ? record->currency.value_or(quorin::DnDCurrency::copper)
                           : quorin::DnDCurrency::copper;
}

double UVLItem::weight() const {
  if (isCustom) {
    const CustomPItem* entity = liveEntity(customItem);
    return entity != nullptr ? entity->weight() : 0;
  }
  const auto record = itemRecordOf(item);
  return record != nullptr ? record->weight.value_or(0) : 0;
}

std::string UVLItem::properties() const {
  if (isCustom) {
    const CustomPItem* entity = liveEntity(customItem);
    return entity != nullptr ? storedText(entity->properties()) : std::string();
  }
  const auto record = itemRecordOf(item);
  return record != nullptr ? record->itemDescription : std::string();
}

std::vector<UVLTag> UVLItem::tags() const {
  if (isCustom) {
    const CustomPItem* entity = liveEntity(customItem);
    return entity != nullptr ? storedKindTags(entity->tags(), quorin::DnDTags::typeItem)
                             : std::vector<UVLTag>{};
  }
  // Guards the dereference of the optional below, and keeps a case of another kind, such as a
  // longsword, from being tagged as an item.
  if (itemRecordOf(item) == nullptr) return {};
  return builtInKindTags(*item, quorin::DnDTags::typeItem);
}

std::optional<std::string> UVLItem::damageText() const {
  return joinedRollTexts(damageDice());
}

std::vector<UVLItem> UVLItem::allItems() {
  return builtInFirst<UVLItem>(DnDEquipmentType::item, getCustomItems());
}

// The stored items are fetched while the arguments are built, before this call returns. An item
// stored between the call and the delivery is therefore not in the list that completion receives.
void UVLItem::getCustomItem(std::function<void(std::vector<UVLItem> items)> completion) {
  deliverStoredFirst<UVLItem>(
      DnDEquipmentType::item,
      fetchSortedByName<CustomPItem>(std::nullopt, NameOrder::descending, "error in getCustomItem()"),
      std::move(completion));
}
} // namespace velmora
