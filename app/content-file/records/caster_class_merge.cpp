#include "app/content-file/records/caster_class_merge.h"

namespace velmora {

UVLClass::List mergedCasterClasses(UVLClass::List casters, const UVLClass::List& found) {
  for (const auto& uvlClass : found)
    if (uvlClass && !contains(casters, *uvlClass)) casters.push_back(uvlClass);
  return casters;
}

} // namespace velmora
