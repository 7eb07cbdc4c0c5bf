/*
 * Turns equipment entries into connectors that refer to them by name and kind, with a flag for
 * home-made ones, taken from the wrapper that matches the entry's type.
 */
#include "app/content-file/records/dnd_import_effects_connector.h"

#include "app/universal/equipment/uvl_equipment.h"
#include "platform/foundation/assert.h"

namespace velmora {

namespace {

// A missing wrapper counts as not home-made, so an entry without its data still gets a connector.
template <class Wrapper>
bool isHomeMade(const std::optional<Wrapper>& wrapper) {
  return wrapper && wrapper->isCustom;
}

bool isHomeMade(const UVLEquipment& equipment) {
  switch (equipment.type.value()) {
  case quorin::DnDEquipmentType::weapon:
    return isHomeMade(equipment.weapon);
  case quorin::DnDEquipmentType::armor:
    return isHomeMade(equipment.armor);
  case quorin::DnDEquipmentType::item:
    return isHomeMade(equipment.item);
  case quorin::DnDEquipmentType::magicItem:
    return isHomeMade(equipment.magicItem);
  }
  platform::foundation::unreachable("an equipment kind without a wrapper");
}

} // namespace

// Gives one connector per entry, in the same order, duplicates included.
std::vector<DnDImportEffectsConnector>
DnDImportEffectsConnector::list(const std::vector<UVLEquipment>& equipment) {
  std::vector<DnDImportEffectsConnector> connectors;
  connectors.reserve(equipment.size());
  for (const UVLEquipment& entry : equipment)
    connectors.push_back({entry.name(), "equipment", isHomeMade(entry)});
  return connectors;
}

} // namespace velmora
