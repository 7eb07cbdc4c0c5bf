/*
 * Deletes one file from the documents folder once its joined name has passed the name check, and
 * reports a refusal, a removal or a failed removal through the log.
 */
#include "app/store/document_files.h"

#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace velmora {

namespace foundation = platform::foundation;

void removeDocumentFile(std::string_view name, std::string_view extension) {
  const std::string fileName = std::string(name) + "." + std::string(extension);
  // The cleaned name is compared but not used, since it could be the name of a different file that
  // exists.
  if (foundation::safeFileName(fileName) != fileName) {
    foundation::log("not a document file name: " + fileName);
    return;
  }
  const std::filesystem::path path = foundation::documentsDirectory() / fileName;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  if (std::filesystem::remove(path, error) && !error) {
    foundation::log("Removed " + fileName + " from storage");
    return;
  }
  foundation::log("couldn't remove file at path " + error.message());
}

} // namespace velmora
