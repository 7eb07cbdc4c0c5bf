#pragma once

// Files the program keeps by name in its documents folder, such as stored pictures ("png").

#include <string_view>

namespace velmora {

/// Removes the file `name`.`extension` from the documents folder when it is there, logging the
/// removal or the failure; a missing file is no error. A name or extension that is not one plain
/// path component names no file, so nothing outside the documents folder is ever touched.
void removeDocumentFile(std::string_view name, std::string_view extension);

} // namespace velmora
