/*
 * Defines specialEffectEntities by naming list and function in macros ahead of the shared
 * define_entities.inc.
 */
#include "app/store/model/entity_groups.h"

#include "app/store/velmora_model.h"

namespace velmora {

#define VELMORA_STORE_MODEL_FILE "app/store/model/special_effects.def"
#define VELMORA_STORE_MODEL_FUNCTION specialEffectEntities
#include "platform/store/define_entities.inc"

} // namespace velmora
