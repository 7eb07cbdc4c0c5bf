/*
 * Carries out a whole share in one call: check the source, ask for a target, copy, offer the
 * folder, report. Each way out goes through `finish`, and only the last one reports a saved copy.
 */
#include "platform/services/share_sheet.h"

#include <system_error>

#include "platform/foundation/log.h"
#include "platform/services/file_dialogs.h"

namespace platform::services {

void ShareSheet::present(const std::function<void(const ShareResult&)>& completion) const {
  auto finish = [&](ShareResult result) {
    if (completion) completion(result);
  };
  std::error_code error;
  if (!std::filesystem::is_regular_file(file_, error)) {
    foundation::log("Nothing to share: " + file_.string() + " is not a readable file");
    return finish({});
  }
  FileDialogs& dialogs = FileDialogs::standard();
  const std::optional<std::filesystem::path> target =
      dialogs.chooseSaveFile(kTitle, dialogFolder(kFolderPurpose) / file_.filename());
  if (!target) return finish({});
  rememberDialogFolder(kFolderPurpose, *target);

  // The dialog asked before a file there was replaced; saving onto the file itself keeps it.
  const bool ontoItself =
      std::filesystem::exists(*target, error) && std::filesystem::equivalent(file_, *target, error);
  // `copy_file` fails when source and target are the same file, even with `overwrite_existing`, so
  // that case skips the copy and still counts as saved.
  if (!ontoItself) {
    error.clear();
    std::filesystem::copy_file(file_, *target, std::filesystem::copy_options::overwrite_existing, error);
  }
  if (error) {
    foundation::log("Could not save a copy of " + file_.string() + " as " + target->string() + ": " +
                    error.message());
    return finish({});
  }
  dialogs.offerToShowInFolder(*target);
  finish({true, target});
}

} // namespace platform::services
