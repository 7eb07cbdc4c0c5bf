/*
 * Defines savedFilterEntities from its .def list; both macros must stand before
 * define_entities.inc is included.
 */
#include "app/store/model/entity_groups.h"

#include "app/store/velmora_model.h"

namespace velmora {

#define VELMORA_STORE_MODEL_FILE "app/store/model/saved_filters.def"
#define VELMORA_STORE_MODEL_FUNCTION savedFilterEntities
#include "platform/store/define_entities.inc"

} // namespace velmora
