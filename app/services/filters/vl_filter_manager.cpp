/*
 * Creates the stored filter manager with its default filters and finds the main one again for
 * filters that load. A load fetches first, and only a successful fetch that finds nothing leads to
 * new defaults, so a failed fetch and an empty store stay separate outcomes. Records are inserted
 * and deleted in the shared view context and reach the store through CoreDataStack::saveContext.
 */
#include "app/services/filters/vl_filter_manager.h"

#include "app/services/filters/default_stored_filters.h"
#include "app/store/core_data_stack.h"
#include "app/store/live_entity.h"
#include "app/store/view_context.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/spells/spell_lists.h"
#include "platform/foundation/log.h"

#include <string>

namespace velmora {

namespace {

using platform::foundation::checkSucceeded;
using platform::store::Predicate;

std::string spellcasterName(const UVLClass& uvlClass) {
  // A home-made class is named from its stored record; when the record or its name is absent the
  // text "error" stands in, so the filter record still gets a name.
  if (uvlClass.isCustom) {
    const CustomPClass* stored = liveEntity(uvlClass.customClass);
    return stored == nullptr ? "error" : stored->name().value_or("error");
  }
  return uvlClass.classSTD ? uvlClass.classSTD->proper() : "error";
}

std::vector<VLCDFilterSpellcasters*> insertSpellcasters() {
  std::vector<VLCDFilterSpellcasters*> records;
  for (const std::shared_ptr<UVLClass>& uvlClass : allSpellcastingClasses()) {
    auto* record = viewContext().insert<VLCDFilterSpellcasters>();
    checkSucceeded(record->setName(spellcasterName(*uvlClass)), "a spellcaster's name");
    records.push_back(record);
  }
  return records;
}

} // namespace

void VLFilterManager::saveNewFilterManager(bool isMain,
                                           const std::function<void(VLCDFilterManager&)>& completion) {
  platform::foundation::log(std::string("saving new filter manager : ") + (isMain ? "true" : "false"));
  const std::vector<VLCDFilterSpellcasters*> spellcasters = insertSpellcasters();
  auto* manager = viewContext().insert<VLCDFilterManager>();
  checkSucceeded(manager->setIsMain(isMain), "a new filter manager");
  insertDefaultCompendiumFilter(*manager);
  insertDefaultSpellFilter(*manager, spellcasters);
  insertDefaultMonsterFilter(*manager);
  insertDefaultFeatureFilter(*manager);
  insertDefaultEquipmentFilter(*manager);
  // One save covers the manager and its five filters. It comes before the callback, so
  // `completion` runs after the save attempt.
  CoreDataStack::saveContext();
  completion(*manager);
}

platform::foundation::Expected<VLCDFilterManager*> fetchMainFilterManager() {
  platform::store::FetchRequest request{std::string(VLCDFilterManager::entityName())};
  request.predicate = Predicate::compare(VLCDFilterManager::Key::isMain, Predicate::Comparison::equal, true);
  auto managers = viewContext().fetch<VLCDFilterManager>(request);
  if (!managers) return managers.error();
  if (managers->empty()) return static_cast<VLCDFilterManager*>(nullptr);
  // Each filter reads the first; the others would only hold choices nobody sees again.
  bool repaired = false;
  // The delete stands left of `||` so that it runs for each repeat; with `repaired` first,
  // short-circuiting would stop after one success. With three managers, positions 1 and 2 are
  // deleted and 0 stays.
  for (std::size_t position = 1; position < managers->size(); ++position)
    repaired =
        checkSucceeded(viewContext().deleteObject((*managers)[position]), "a repeated filter manager") ||
        repaired;
  if (repaired) CoreDataStack::saveContext();
  return managers->front();
}

VLCDFilterManager* mainFilterManagerForLoad() {
  auto found = fetchMainFilterManager();
  if (!found) {
    platform::foundation::log("error getting main screen");
    return nullptr;
  }
  if (*found != nullptr) return *found;
  platform::foundation::log("creating new");
  VLCDFilterManager* created = nullptr;
  // The callback runs before saveNewFilterManager returns, so the captured local is still alive
  // and already set when it is returned below.
  VLFilterManager{}.saveNewFilterManager(true,
                                         [&created](VLCDFilterManager& manager) { created = &manager; });
  return created;
}

} // namespace velmora
