#include "app/content-file/records/dnd_import_custom_language.h"

#include "platform/foundation/text.h"

#include <functional>

namespace velmora {

bool operator==(const DnDImportCustomLanguage& lhs, const DnDImportCustomLanguage& rhs) {
  return platform::foundation::lowercased(lhs.name) == platform::foundation::lowercased(rhs.name);
}

} // namespace velmora

std::size_t std::hash<velmora::DnDImportCustomLanguage>::operator()(
    const velmora::DnDImportCustomLanguage& language) const {
  return std::hash<std::string>{}(platform::foundation::lowercased(language.name));
}
