#include "app/content-file/records/caster_class_merge.h"

#include <string>
#include <unordered_set>

namespace velmora {

UVLClass::List mergedCasterClasses(UVLClass::List casters, const UVLClass::List& found) {
  if (found.empty()) return casters;
  std::unordered_set<std::string> names;
  // Each class's name prepared once, rather than once for each class it is compared with: a
  // home-made class's name may be long.
  for (const auto& uvlClass : casters)
    if (uvlClass) names.insert(uvlClass->normalizedName());
  for (const auto& uvlClass : found)
    if (uvlClass && names.insert(uvlClass->normalizedName()).second) casters.push_back(uvlClass);
  return casters;
}

} // namespace velmora
