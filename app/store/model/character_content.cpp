/*
 * Defines characterContentEntities through define_entities.inc, with the list and function named
 * by macros set before the include.
 */
#include "app/store/model/entity_groups.h"

#include "app/store/velmora_model.h"

namespace velmora {

#define VELMORA_STORE_MODEL_FILE "app/store/model/character_content.def"
#define VELMORA_STORE_MODEL_FUNCTION characterContentEntities
#include "platform/store/define_entities.inc"

} // namespace velmora
