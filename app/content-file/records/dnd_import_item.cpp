#include "app/content-file/records/dnd_import_item.h"

#include "app/content-file/records/record_fields.h"
#include "app/store/velmora_model.h"
#include "app/writers/equipment_writers.h"

namespace velmora {

std::optional<DnDImportItem> itemRecord(const CustomPItem& item) {
  const auto name = presentText(item.name());
  if (!name) return std::nullopt;
  DnDImportItem record;
  record.costType = item.costType().value_or("");
  record.costValue = static_cast<double>(item.costValue());
  record.name = *name;
  record.properties = item.properties().value_or("");
  record.weight = item.weight();
  record.rarity = presentText(item.rarity()).value_or("common");
  record.diceDamage = diceRecords(item.damageDice());
  record.source = DnDImportSource::fromStored(item.source());
  record.isTool = item.isTool();
  record.isContainer = item.isContainer();
  record.isStandard = false;
  record.tags = presentText(item.tags());
  return record;
}

platform::foundation::Expected<CustomPItem*> writeItem(const DnDImportItem& record, CustomPItem* previous) {
  auto cost = wholeCost("costValue", record.costValue);
  if (!cost) return std::move(cost).error();
  const auto source = record.source ? record.source->toSource() : std::make_shared<quorin::VLSource>();
  ItemValues values;
  values.name = record.name;
  values.costCurrency = record.costType;
  values.cost = *cost;
  values.propertiesText = record.properties;
  values.weight = record.weight;
  values.rarity = record.rarity;
  values.isTool = record.isTool.value_or(false);
  values.damageDice = diceRolls(record.diceDamage);
  values.source = source.get();
  values.isContainer = record.isContainer.value_or(false);
  values.tagNames = tagNamesOf(record.tags);
  return mastermind(previous, values);
}

} // namespace velmora
