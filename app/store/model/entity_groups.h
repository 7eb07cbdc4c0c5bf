#pragma once

// The stored entities in six groups, in the order velmora_model.def lists them. Each group is
// compiled in a translation unit of its own (model/<group>.cpp), so that the model builds in
// parallel; velmoraEntities() joins them.

#include "platform/store/entity_description.h"

#include <vector>

namespace velmora {

std::vector<platform::store::EntityDescription> characterContentEntities();
std::vector<platform::store::EntityDescription> equipmentAndMonsterEntities();
std::vector<platform::store::EntityDescription> specialEffectEntities();
std::vector<platform::store::EntityDescription> campaignAndPlayEntities();
std::vector<platform::store::EntityDescription> screenWebLibraryAndRollEntities();
std::vector<platform::store::EntityDescription> savedFilterEntities();

} // namespace velmora
