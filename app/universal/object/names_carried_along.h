#pragma once

// The names an export's notes give: of the objects exported and of the content each carries along
// (one level of `dependencies()`, as a batch follows it).

#include "app/universal/object/uvl_object.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// Calls `visit` with `object`, then with each of its dependencies (read once).
template <class Visit>
void visitCarriedAlong(const UVLObject& object, Visit&& visit) {
  visit(object);
  if (const auto dependencies = object.dependencies())
    for (const UVLObjectPtr& dependency : *dependencies)
      if (dependency) visit(*dependency);
}

/// In order and each once, the names of the objects of `objects` and of their dependencies for
/// which `holds` is true.
inline std::vector<std::string> namesCarriedAlong(const UVLObjectList& objects,
                                                  const std::function<bool(const UVLObject&)>& holds) {
  std::vector<std::string> names;
  const auto note = [&names, &holds](const UVLObject& object) {
    if (!holds(object)) return;
    const std::string name = object.name();
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
  };
  for (const UVLObjectPtr& object : objects)
    if (object) visitCarriedAlong(*object, note);
  return names;
}

} // namespace velmora
