/*
 * Builds the entity model once per process and opens store files against it. velmoraEntities()
 * joins the lists of six groups, checkedModel() has them validated and stops the program on an
 * error, and velmoraModel() keeps the result for openVelmoraStore() and other callers.
 */
#include "app/store/velmora_model.h"

#include "app/store/model/entity_groups.h"
#include "platform/foundation/log.h"

#include <cstdlib>
#include <iterator>
#include <utility>

namespace velmora {

std::vector<platform::store::EntityDescription> velmoraEntities() {
  std::vector<platform::store::EntityDescription> entities;
  for (auto group : {characterContentEntities, equipmentAndMonsterEntities, specialEffectEntities,
                     campaignAndPlayEntities, screenWebLibraryAndRollEntities, savedFilterEntities}) {
    auto described = group();
    // The group's list is a local of this turn of the loop, so its descriptions can be moved out.
    entities.insert(entities.end(), std::make_move_iterator(described.begin()),
                    std::make_move_iterator(described.end()));
  }
  return entities;
}

namespace {

platform::store::ManagedObjectModel checkedModel() {
  auto model = platform::store::ManagedObjectModel::make(velmoraEntities());
  if (!model) {
    // The declarations are fixed at build time: this is a bug in velmora_model.def, never user data.
    platform::foundation::log(model.error().message);
    std::abort();
  }
  return std::move(*model);
}

} // namespace

const platform::store::ManagedObjectModel& velmoraModel() {
  // Built on first use; the language makes concurrent first callers wait until it is ready.
  static const platform::store::ManagedObjectModel model = checkedModel();
  return model;
}

platform::foundation::Expected<std::unique_ptr<platform::store::PersistentContainer>>
openVelmoraStore(const std::string& path, platform::store::PersistentContainer::Options options) {
  return platform::store::PersistentContainer::open(path, velmoraModel(), std::move(options));
}

} // namespace velmora
