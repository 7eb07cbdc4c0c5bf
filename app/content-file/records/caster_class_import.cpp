/*
 * Turns a class's home-made casters into class references, imports them in a single call and
 * merges the result behind the built-in casters.
 */
#include "app/content-file/records/caster_class_import.h"

#include "app/content-file/records/dnd_import_custom_class.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <utility>

namespace velmora {

UVLClass::List importCasterClasses(const std::string& ownerName, UVLClass::List builtInCasters,
                                   const std::vector<DnDImportCustomClass>& customCasters,
                                   const ClassListImport& importClasses) {
  // Returning here keeps importClasses from being called with an empty list, and the built-in
  // casters go back just as they were given.
  if (customCasters.empty()) {
    if (builtInCasters.empty()) platform::foundation::log(quorin::nameInMessage(ownerName) + " self caster");
    return builtInCasters;
  }
  std::vector<DnDImportClass> wrapped;
  for (const DnDImportCustomClass& customClass : customCasters)
    wrapped.push_back(DnDImportClass::wrapping(customClass));
  return mergedCasterClasses(std::move(builtInCasters), importClasses(wrapped));
}

} // namespace velmora
