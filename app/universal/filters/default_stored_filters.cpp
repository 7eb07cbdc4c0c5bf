/*
 * Builds the default filter records for five areas and links each of them to the given filter
 * manager. Each function inserts a main record in the view context, hangs newly inserted parts on
 * it and returns a plain pointer to it. Parts with a sort direction go through insertSorted, the
 * others are inserted directly. Nothing here saves the context, and nothing checks whether the
 * manager already has such a filter, so a second call makes a second set of records.
 */
#include "app/universal/filters/default_stored_filters.h"

#include "app/store/core_data_stack.h"

namespace velmora {

namespace {

using platform::foundation::checkSucceeded;

// Links and flags on records made in this call: nothing the store can refuse.
void mustSucceed(const platform::foundation::Status& status) {
  // The second argument is one fixed text for every call in this file, so a failure message does
  // not tell which link was refused.
  checkSucceeded(status, "a new stored filter");
}

// Works only for entities that have setForward. The direction is set here so that callers receive
// the part with forward order already on.
template <class Entity>
Entity* insertSorted() {
  auto* entity = CoreDataStack::viewContext().insert<Entity>();
  mustSucceed(entity->setForward(true));
  return entity;
}

} // namespace

VLCDFilterCompendium* insertDefaultCompendiumFilter(VLCDFilterManager& manager) {
  auto* filter = CoreDataStack::viewContext().insert<VLCDFilterCompendium>();
  mustSucceed(filter->setSources(CoreDataStack::viewContext().insert<VLCDFilterSource>()));
  mustSucceed(filter->setAlphabetical(insertSorted<VLCDFilterAlpha>()));
  // The link to the manager comes last, once the parts are in place, so the manager does not refer
  // to a half-built filter.
  mustSucceed(manager.setCompendium(filter));
  return filter;
}

VLCDFilterSpells* insertDefaultSpellFilter(VLCDFilterManager& manager,
                                           const std::vector<VLCDFilterSpellcasters*>& spellcasters) {
  auto* filter = CoreDataStack::viewContext().insert<VLCDFilterSpells>();
  mustSucceed(filter->setSources(CoreDataStack::viewContext().insert<VLCDFilterSource>()));
  mustSucceed(filter->setAlphabetical(insertSorted<VLCDFilterAlpha>()));
  mustSucceed(filter->setSchools(CoreDataStack::viewContext().insert<VLCDFilterSpellSchools>()));
  mustSucceed(filter->setSpellLevels(insertSorted<VLCDFilterSpellLevels>()));
  // The spellcaster records are the caller's and are only linked here; the other parts are made by
  // this function. An empty list gives a filter with no spellcasters linked.
  mustSucceed(filter->setSpellcasters(spellcasters));
  mustSucceed(filter->setSpellDamage(CoreDataStack::viewContext().insert<VLCDFilterDamageType>()));
  mustSucceed(manager.setSpells(filter));
  return filter;
}

VLCDFilterMonsters* insertDefaultMonsterFilter(VLCDFilterManager& manager) {
  auto* filter = CoreDataStack::viewContext().insert<VLCDFilterMonsters>();
  mustSucceed(filter->setSources(CoreDataStack::viewContext().insert<VLCDFilterSource>()));
  mustSucceed(filter->setAlphabetical(insertSorted<VLCDFilterAlpha>()));
  // Challenge rating is the second part with a direction of its own, next to the alphabetical one;
  // both start forward.
  mustSucceed(filter->setChallengeRating(insertSorted<VLCDFilterMonsterChallengeRating>()));
  mustSucceed(filter->setSize(CoreDataStack::viewContext().insert<VLCDFilterSize>()));
  mustSucceed(filter->setAlignment(CoreDataStack::viewContext().insert<CustomPAlignment>()));
  mustSucceed(filter->setRace(CoreDataStack::viewContext().insert<VLCDFilterMonsterRace>()));
  mustSucceed(manager.setMonsters(filter));
  return filter;
}

VLCDFilterFeatures* insertDefaultFeatureFilter(VLCDFilterManager& manager) {
  auto* filter = CoreDataStack::viewContext().insert<VLCDFilterFeatures>();
  mustSucceed(filter->setSources(CoreDataStack::viewContext().insert<VLCDFilterSource>()));
  mustSucceed(filter->setAlphabetical(insertSorted<VLCDFilterAlpha>()));
  // Levels are sorted forward like the names, while the feature types below are a plain record
  // without a direction.
  mustSucceed(filter->setLevels(insertSorted<VLCDFilterFeatureLevels>()));
  mustSucceed(filter->setType(CoreDataStack::viewContext().insert<VLCDFilterFeatureTypes>()));
  mustSucceed(manager.setFeatures(filter));
  return filter;
}

VLCDFilterEquipment* insertDefaultEquipmentFilter(VLCDFilterManager& manager) {
  auto* filter = CoreDataStack::viewContext().insert<VLCDFilterEquipment>();
  mustSucceed(filter->setSources(CoreDataStack::viewContext().insert<VLCDFilterSource>()));
  mustSucceed(filter->setAlphabetical(insertSorted<VLCDFilterAlpha>()));
  mustSucceed(filter->setRarity(CoreDataStack::viewContext().insert<VLCDFilterRarity>()));
  // These four flags are set explicitly, so a new equipment filter starts with all four kinds
  // switched on.
  mustSucceed(filter->setWeapon(true));
  mustSucceed(filter->setItem(true));
  mustSucceed(filter->setArmor(true));
  mustSucceed(filter->setMagicItem(true));
  // Linked from the filter's side, whereas the other four functions call a setter on the manager.
  mustSucceed(filter->setManager(&manager));
  return filter;
}

} // namespace velmora
