/*
 * Builds connector records from content wrappers and finds those that stand for a feature in a
 * variant group. The overloads for single wrappers work out a kind, a display name and a home-made
 * flag and pass them to the three-argument `makeConnector`, where the record is inserted. Nothing
 * here saves, so a new connector stays pending on the view context until the caller does.
 */
#include "app/universal/stored_effects/connectors.h"

#include "app/store/core_data_stack.h"
#include "app/store/fetches/fetch_failure.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/foundation/log.h"
#include "platform/store/fetch_request.h"
#include "platform/store/object_context.h"

namespace velmora {

VLCDConnector* makeConnector(const std::string& type, const std::string& name, bool isCustom) {
  auto* connector = CoreDataStack::persistentContainer().viewContext().insert<VLCDConnector>();
  platform::foundation::checkSucceeded(connector->setType(type), "a text or flag of a new connector");
  platform::foundation::checkSucceeded(connector->setName(name), "a text or flag of a new connector");
  platform::foundation::checkSucceeded(connector->setIsCustom(isCustom), "a text or flag of a new connector");
  return connector;
}

namespace {

// A null pointer still produces a connector, named "error" and marked as not home-made. Each input
// therefore has its record, and the results keep the length and order of the lists passed in.
template <class Wrapper>
VLCDConnector* makeNamedConnector(const std::string& type, const std::shared_ptr<Wrapper>& wrapper) {
  if (!wrapper) return makeConnector(type, "error", false);
  return makeConnector(type, wrapper->name(), wrapper->isCustom);
}

} // namespace

// Only the payload that matches `type` counts: equipment of type weapon with no weapon payload is
// not home-made, even if another payload is present and custom.
bool isHomeMadeEquipment(const UVLEquipment& equipment) {
  using Type = quorin::DnDEquipmentType;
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

// Unlike the overloads below, the flag comes from the payload of the equipment's kind and not from
// the wrapper itself.
VLCDConnector* makeConnector(const UVLEquipment& equipment) {
  return makeConnector("equipment", equipment.name(), isHomeMadeEquipment(equipment));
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
makeRaceAndSubraceConnectors(const std::vector<std::shared_ptr<UVLRace>>& races,
                             const std::vector<std::shared_ptr<UVLSubrace>>& subraces) {
  std::pair<std::vector<VLCDConnector*>, std::vector<VLCDConnector*>> connectors;
  for (const auto& race : races)
    connectors.first.push_back(makeNamedConnector("race", race));
  for (const auto& subrace : subraces)
    connectors.second.push_back(makeNamedConnector("subrace", subrace));
  return connectors;
}

// The fetch matches on the name alone; membership of a group is tested afterwards in the loop. The
// type is not compared, so a connector of another kind with the same name is returned if it sits
// in a group.
std::vector<VLCDConnector*> getVariantConnectorsFor(const UVLFeatureContainer& feature) {
  using platform::store::Predicate;
  platform::store::FetchRequest request{std::string(VLCDConnector::entityName())};
  request.predicate =
      Predicate::compare(VLCDConnector::Key::name, Predicate::Comparison::equal, feature.name());
  auto connectors = CoreDataStack::persistentContainer().viewContext().fetch<VLCDConnector>(request);
  if (!connectors) {
    logFetchFailure("error in getVariantConnectorsFor(feature:)", connectors.error());
    return {};
  }
  std::vector<VLCDConnector*> listed;
  for (VLCDConnector* connector : *connectors)
    if (connector->variantFeature() != nullptr) listed.push_back(connector);
  return listed;
}

} // namespace velmora
