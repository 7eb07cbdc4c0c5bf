/*
 * Turns effect prerequisites into generic effect records in the view context and back again. One
 * list of storable kinds guards both directions, so a kind that is refused on writing is refused
 * on reading too. The checks in storedEffect come before the insert, so a refused prerequisite
 * leaves no record behind. Nothing here saves the context: a new record stays pending until a
 * caller saves.
 */
#include "app/store/effects/stored_prerequisite.h"

#include "app/store/core_data_stack.h"
#include "app/store/effects/connectors.h"
#include "app/store/stored_numbers.h"
#include "platform/store/object_context.h"

#include <algorithm>
#include <string>

namespace velmora {

using quorin::DnDSpecialEffectType;
using Kind = DnDSpecialEffectType;

namespace {

bool isStoredKind(Kind kind) {
  static constexpr Kind::Case kKinds[] = {Kind::unarmored, Kind::unarmoredBesidesShield, Kind::unarmed,
                                          Kind::raceSubrace, Kind::level};
  return std::find(std::begin(kKinds), std::end(kKinds), kind.value()) != std::end(kKinds);
}

} // namespace

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEPrerequisite& prerequisite) {
  const Kind kind = prerequisite.type;
  if (!isStoredKind(kind)) return nullptr;
  if (kind == Kind::raceSubrace && prerequisite.races.empty() && prerequisite.subraces.empty())
    return nullptr;
  // A missing level is written as 0, and prerequisite() sets the level only from 1 up, so an
  // absent level comes back absent and a 4 comes back as 4.
  auto* record = CoreDataStack::persistentContainer().viewContext().insert<CustomPNSpecialEffectObject>();
  (void)record->setLevel(storedInt16(prerequisite.level.value_or(0)));
  (void)record->setType(std::string(kind.rawValue()));
  if (kind == Kind::level) (void)record->setI1(storedInt16(prerequisite.prerequisiteLevel.value_or(0)));
  if (kind == Kind::raceSubrace) {
    const auto [races, subraces] = makeRaceAndSubraceConnectors(prerequisite.races, prerequisite.subraces);
    for (VLCDConnector* connector : races)
      (void)record->addToRaces(connector);
    for (VLCDConnector* connector : subraces)
      (void)record->addToSubraces(connector);
  }
  return record;
}

std::shared_ptr<quorin::VLSEPrerequisite> prerequisite(const CustomPNSpecialEffectObject* record) {
  if (record == nullptr) return nullptr;
  const auto kind = DnDSpecialEffectType::actions().getSpecialEffectTypeFrom(record->type());
  // The stored text may name no kind, or one that storedEffect would not write; both end here,
  // before a model is made.
  if (!kind || !isStoredKind(*kind)) return nullptr;
  auto model = std::make_shared<quorin::VLSEPrerequisite>(*kind);
  // Race prerequisites keep their level too: a feature may ask for a race only from some level on.
  if (record->level() >= 1) model->level = record->level();
  // Only Kind::level has i1 written, so it is read for that kind alone. A stored 5 reads as 5, a
  // stored 0 as 1.
  if (*kind == Kind::level) model->prerequisiteLevel = record->i1() >= 1 ? record->i1() : 1;
  if (*kind == Kind::raceSubrace) {
    for (const VLCDConnector* connector : record->races())
      if (const auto resolved = race(connector)) model->races.push_back(*resolved);
    for (const VLCDConnector* connector : record->subraces())
      if (const auto resolved = subrace(connector)) model->subraces.push_back(*resolved);
  }
  return model;
}

} // namespace velmora
