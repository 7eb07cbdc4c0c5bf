/*
 * Builds the default filter records in the view context. Each function inserts the filter,
 * attaches its newly inserted blocks, links filter and manager, and returns a pointer to the
 * inserted record. Every setter's status goes through one check, and blocks that carry a sort
 * direction come from one helper so that they all start ascending.
 */
#include "app/services/filters/default_stored_filters.h"

#include "app/store/core_data_stack.h"
#include "app/store/view_context.h"

namespace velmora {

namespace {

using platform::foundation::checkSucceeded;

// Links and flags on records made in this call: nothing the store can refuse.
void mustSucceed(const platform::foundation::Status& status) {
  // All setters share this label, so it tells that a new filter was being built but not which
  // field was refused.
  checkSucceeded(status, "a new stored filter");
}

// Works only for entities with a `forward` attribute; blocks without a direction are inserted
// directly by the functions below.
template <class Entity>
Entity* insertSorted() {
  auto* entity = viewContext().insert<Entity>();
  mustSucceed(entity->setForward(true));
  return entity;
}

} // namespace

VLCDFilterCompendium* insertDefaultCompendiumFilter(VLCDFilterManager& manager) {
  auto* filter = viewContext().insert<VLCDFilterCompendium>();
  mustSucceed(filter->setSources(viewContext().insert<VLCDFilterSource>()));
  mustSucceed(filter->setAlphabetical(insertSorted<VLCDFilterAlpha>()));
  // The manager is linked last, when the filter already has its blocks.
  mustSucceed(manager.setCompendium(filter));
  return filter;
}

// The spellcaster records come from the caller and are linked as given; this function creates
// none. Both the alphabetical and the spell level block carry a sort direction.
VLCDFilterSpells* insertDefaultSpellFilter(VLCDFilterManager& manager,
                                           const std::vector<VLCDFilterSpellcasters*>& spellcasters) {
  auto* filter = viewContext().insert<VLCDFilterSpells>();
  mustSucceed(filter->setSources(viewContext().insert<VLCDFilterSource>()));
  mustSucceed(filter->setAlphabetical(insertSorted<VLCDFilterAlpha>()));
  mustSucceed(filter->setSchools(viewContext().insert<VLCDFilterSpellSchools>()));
  mustSucceed(filter->setSpellLevels(insertSorted<VLCDFilterSpellLevels>()));
  mustSucceed(filter->setSpellcasters(spellcasters));
  mustSucceed(filter->setSpellDamage(viewContext().insert<VLCDFilterDamageType>()));
  mustSucceed(manager.setSpells(filter));
  return filter;
}

// Names and challenge ratings each have their own direction, both ascending at first. The
// alignment block is a CustomPAlignment, unlike the other blocks, which are filter entities.
VLCDFilterMonsters* insertDefaultMonsterFilter(VLCDFilterManager& manager) {
  auto* filter = viewContext().insert<VLCDFilterMonsters>();
  mustSucceed(filter->setSources(viewContext().insert<VLCDFilterSource>()));
  mustSucceed(filter->setAlphabetical(insertSorted<VLCDFilterAlpha>()));
  mustSucceed(filter->setChallengeRating(insertSorted<VLCDFilterMonsterChallengeRating>()));
  mustSucceed(filter->setSize(viewContext().insert<VLCDFilterSize>()));
  mustSucceed(filter->setAlignment(viewContext().insert<CustomPAlignment>()));
  mustSucceed(filter->setRace(viewContext().insert<VLCDFilterMonsterRace>()));
  mustSucceed(manager.setMonsters(filter));
  return filter;
}

// Levels carry a direction and so use insertSorted; the feature types are plain flags and do not.
VLCDFilterFeatures* insertDefaultFeatureFilter(VLCDFilterManager& manager) {
  auto* filter = viewContext().insert<VLCDFilterFeatures>();
  mustSucceed(filter->setSources(viewContext().insert<VLCDFilterSource>()));
  mustSucceed(filter->setAlphabetical(insertSorted<VLCDFilterAlpha>()));
  mustSucceed(filter->setLevels(insertSorted<VLCDFilterFeatureLevels>()));
  mustSucceed(filter->setType(viewContext().insert<VLCDFilterFeatureTypes>()));
  mustSucceed(manager.setFeatures(filter));
  return filter;
}

VLCDFilterEquipment* insertDefaultEquipmentFilter(VLCDFilterManager& manager) {
  auto* filter = viewContext().insert<VLCDFilterEquipment>();
  mustSucceed(filter->setSources(viewContext().insert<VLCDFilterSource>()));
  mustSucceed(filter->setAlphabetical(insertSorted<VLCDFilterAlpha>()));
  mustSucceed(filter->setRarity(viewContext().insert<VLCDFilterRarity>()));
  // The four equipment kinds are flags on the filter itself, not a linked block, so they are
  // written one by one.
  mustSucceed(filter->setWeapon(true));
  mustSucceed(filter->setItem(true));
  mustSucceed(filter->setArmor(true));
  mustSucceed(filter->setMagicItem(true));
  // Here the link is set from the filter's side; the other four functions set it on the manager.
  mustSucceed(filter->setManager(&manager));
  return filter;
}

} // namespace velmora
