#pragma once

// The names of chosen equipment as the effect texts list them, in the order chosen.

#include "app/universal/equipment/uvl_equipment.h"

#include <string>
#include <vector>

namespace velmora {

inline std::vector<std::string> equipmentNames(const std::vector<UVLEquipment>& equipment) {
  std::vector<std::string> names;
  names.reserve(equipment.size());
  for (const UVLEquipment& item : equipment)
    names.push_back(item.name());
  return names;
}

} // namespace velmora
