/*
 * Turns content into connectors on the shared view context, and turns connectors back into
 * built-in races and subraces. The content overloads reduce their argument to a kind word, a
 * display name and a home-made flag, then go through the three-argument makeConnector, which does
 * the insert. Nothing here saves the context, so that step is left to the caller.
 */
#include "app/store/effects/connectors.h"

#include "app/store/core_data_stack.h"
#include "platform/store/object_context.h"

namespace velmora {

VLCDConnector* makeConnector(const std::string& type, const std::string& name, bool isCustom) {
  auto* connector = CoreDataStack::persistentContainer().viewContext().insert<VLCDConnector>();
  (void)connector->setType(type);
  (void)connector->setName(name);
  (void)connector->setIsCustom(isCustom);
  return connector;
}

namespace {

/// The home-made flag of the payload the equipment's type selects; false without that payload.
bool isCustomEquipment(const UVLEquipment& equipment) {
  using Type = quorin::DnDEquipmentType;
  // Just the payload that matches the type is consulted: equipment of type armor with a home-made
  // weapon payload and no armor payload gives false.
  switch (equipment.type.value()) {
  case Type::weapon:
    return equipment.weapon && equipment.weapon->isCustom;
  case Type::armor:
    return equipment.armor && equipment.armor->isCustom;
  case Type::item:
    return equipment.item && equipment.item->isCustom;
  case Type::magicItem:
    return equipment.magicItem && equipment.magicItem->isCustom;
  }
  return false;
}

} // namespace

VLCDConnector* makeConnector(const UVLEquipment& equipment) {
  return makeConnector("equipment", equipment.name(), isCustomEquipment(equipment));
}

VLCDConnector* makeConnector(const UVLLanguage& language) {
  return makeConnector("language", language.name(), language.isCustom);
}

VLCDConnector* makeConnector(const UVLSpell& spell) {
  return makeConnector("spell", spell.name(), spell.isCustom);
}

VLCDConnector* makeConnector(const UVLClass& uvlClass) {
  return makeConnector("class", uvlClass.name(), uvlClass.isCustom);
}

std::pair<std::vector<VLCDConnector*>, std::vector<VLCDConnector*>>
makeRaceAndSubraceConnectors(const std::vector<quorin::DnDRaces>& races,
                             const std::vector<quorin::DnDSubraces>& subraces) {
  std::pair<std::vector<VLCDConnector*>, std::vector<VLCDConnector*>> connectors;
  // The flag has to be false in both loops, because race() and subrace() turn away a custom
  // connector before they look at its name.
  for (const auto race : races)
    connectors.first.push_back(makeConnector("race", race.proper(), false));
  for (const auto subrace : subraces)
    connectors.second.push_back(makeConnector("subrace", subrace.proper(), false));
  return connectors;
}

std::optional<quorin::DnDRaces> race(const VLCDConnector* connector) {
  // The flag is tested before the name, so home-made content that shares a built-in race's name
  // does not resolve to that race.
  if (connector == nullptr || connector->isCustom()) return std::nullopt;
  return quorin::DnDRaces::actions().getRaceFrom(connector->name());
}

std::optional<quorin::DnDSubraces> subrace(const VLCDConnector* connector) {
  if (connector == nullptr || connector->isCustom()) return std::nullopt;
  return quorin::DnDSubraces::actions().getSubraceFrom(connector->name());
}

} // namespace velmora
