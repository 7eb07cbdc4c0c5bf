#pragma once

// The stored entities of the program: one class per entity of velmora_model.def, named after it,
// with typed accessors for its attributes and relationships (entity classes add no behaviour), and
// the model "VelmoraDM" that they form.

#include "platform/foundation/expected.h"
#include "platform/store/entity_macros.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/persistent_container.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

#define VELMORA_STORE_MODEL_FILE "app/store/velmora_model.def"
#include "platform/store/declare_entities.inc"

/// The description of every stored entity, in declaration order.
std::vector<platform::store::EntityDescription> velmoraEntities();

/// The checked model of every stored entity.
const platform::store::ManagedObjectModel& velmoraModel();

/// Opens (creating when missing) a store of the model at `path`. A file that cannot be opened as
/// such a store gives the error and is left as it was.
platform::foundation::Expected<std::unique_ptr<platform::store::PersistentContainer>>
openVelmoraStore(const std::string& path, platform::store::PersistentContainer::Options options = {});

} // namespace velmora
