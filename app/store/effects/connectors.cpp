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

std::pair<std::vector<VLCDConnector*>, std::vector<VLCDConnector*>>
makeRaceAndSubraceConnectors(const std::vector<quorin::DnDRaces>& races,
                             const std::vector<quorin::DnDSubraces>& subraces) {
  std::pair<std::vector<VLCDConnector*>, std::vector<VLCDConnector*>> connectors;
  for (const auto race : races)
    connectors.first.push_back(makeConnector("race", race.proper(), false));
  for (const auto subrace : subraces)
    connectors.second.push_back(makeConnector("subrace", subrace.proper(), false));
  return connectors;
}

std::optional<quorin::DnDRaces> race(const VLCDConnector* connector) {
  if (connector == nullptr || connector->isCustom()) return std::nullopt;
  return quorin::DnDRaces::actions().getRaceFrom(connector->name());
}

std::optional<quorin::DnDSubraces> subrace(const VLCDConnector* connector) {
  if (connector == nullptr || connector->isCustom()) return std::nullopt;
  return quorin::DnDSubraces::actions().getSubraceFrom(connector->name());
}

} // namespace velmora
