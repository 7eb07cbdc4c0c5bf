#pragma once

// The step that imports the home-made classes a class or subclass casts from before the class or
// subclass itself is saved.

#include "app/content-file/records/caster_class_merge.h"
#include "app/universal/classes/uvl_class.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportClass;
struct DnDImportCustomClass;

/// Imports class references one at a time in list order (home-made ones saved with their duplicate
/// checks, built-in ones looked up by name) and hands over the classes saved or found, in order.
using ClassListImport =
    std::function<void(const std::vector<DnDImportClass>& classes, CasterClassesCompletion completion)>;

/// The caster list of `ownerName`: `builtInCasters`, then the imported `customCasters` not yet in it.
/// Without home-made casters `completion` runs before this returns (with a console line
/// "<ownerName> self caster" when the list is empty); with them it runs later from the main queue,
/// once the import has delivered. Exactly one call either way.
void importCasterClasses(const std::string& ownerName, UVLClass::List builtInCasters,
                         const std::vector<DnDImportCustomClass>& customCasters,
                         const ClassListImport& importClasses, CasterClassesCompletion completion);

} // namespace velmora
