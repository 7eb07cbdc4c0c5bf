#pragma once

// The step that writes the home-made classes a class or subclass casts from, in the save of the
// class or subclass itself.

#include "app/content-file/records/caster_class_merge.h"
#include "app/universal/classes/uvl_class.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportClass;
struct DnDImportCustomClass;

/// Imports class references in list order (home-made ones written with their duplicate checks,
/// built-in ones looked up by name) and gives the classes written or found, in order.
using ClassListImport = std::function<UVLClass::List(const std::vector<DnDImportClass>& classes)>;

/// The caster list of `ownerName`: `builtInCasters`, then the imported `customCasters` not yet in it.
/// Without home-made casters nothing is imported (with a console line "<ownerName> self caster"
/// when the list is empty).
UVLClass::List importCasterClasses(const std::string& ownerName, UVLClass::List builtInCasters,
                                   const std::vector<DnDImportCustomClass>& customCasters,
                                   const ClassListImport& importClasses);

} // namespace velmora
