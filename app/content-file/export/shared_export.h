#pragma once

// An exported file leaves through the share sheet and is then removed from the documents folder:
// what stays is the copy the user saved, so the folder does not fill with dated exports.

#include "platform/services/share_sheet.h"

#include <filesystem>
#include <functional>

namespace velmora {

/// Presents the share sheet for `file` and, once it has closed (shared or not), removes `file`
/// when it lies in the documents folder, unless the user saved the copy onto that very file.
/// Logs "activity controller dismissed", "dumby file deleted" and, when the removal fails,
/// "failed to remove url". `completion` is called once, after the removal.
void shareExportedFileOnce(const std::filesystem::path& file,
                           const std::function<void(const platform::services::ShareResult&)>& completion);

} // namespace velmora
