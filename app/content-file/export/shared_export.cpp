#include "app/content-file/export/shared_export.h"

#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

#include <system_error>

namespace velmora {

namespace {

bool isInDocuments(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::equivalent(file.parent_path(), platform::foundation::documentsDirectory(), error);
}

bool isSavedOntoItself(const std::filesystem::path& file, const platform::services::ShareResult& result) {
  if (!result.savedCopy) return false;
  std::error_code error;
  return std::filesystem::equivalent(file, *result.savedCopy, error);
}

} // namespace

void shareExportedFileOnce(const std::filesystem::path& file,
                           const std::function<void(const platform::services::ShareResult&)>& completion) {
  platform::services::ShareSheet(file).present([&](const platform::services::ShareResult& result) {
    platform::foundation::log("activity controller dismissed");
    if (isInDocuments(file) && !isSavedOntoItself(file, result)) {
      platform::foundation::log("dumby file deleted");
      std::error_code error;
      if (!std::filesystem::remove(file, error) || error) platform::foundation::log("failed to remove url");
    }
    if (completion) completion(result);
  });
}

} // namespace velmora
