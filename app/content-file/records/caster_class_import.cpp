#include "app/content-file/records/caster_class_import.h"

#include "app/content-file/records/dnd_import_custom_class.h"
#include "platform/foundation/log.h"

#include <memory>
#include <utility>

namespace velmora {

void importCasterClasses(const std::string& ownerName, UVLClass::List builtInCasters,
                         const std::vector<DnDImportCustomClass>& customCasters,
                         const ClassListImport& importClasses, CasterClassesCompletion completion) {
  if (customCasters.empty()) {
    if (builtInCasters.empty()) platform::foundation::log(ownerName + " self caster");
    completion(builtInCasters);
    return;
  }
  std::vector<DnDImportClass> wrapped;
  for (const DnDImportCustomClass& customClass : customCasters)
    wrapped.push_back(DnDImportClass::wrapping(customClass));
  auto casters = std::make_shared<UVLClass::List>(std::move(builtInCasters));
  // An import that reported twice must not hand the list over twice.
  auto delivered = std::make_shared<bool>(false);
  importClasses(wrapped,
                [casters, delivered, completion = std::move(completion)](const UVLClass::List& imported) {
                  if (std::exchange(*delivered, true)) return;
                  mergeCasterClasses(imported, casters, completion);
                });
}

} // namespace velmora
