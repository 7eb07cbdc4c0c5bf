#include "platform/services/share_sheet.h"

#include <system_error>

#include "platform/foundation/log.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/file_placement.h"

namespace platform::services {
namespace {

std::error_code copyUnlessTaken(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::error_code error;
  // copy_options::none refuses an existing target, so a file made meanwhile is not replaced.
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::none, error);
  if (error && std::filesystem::exists(target)) return std::make_error_code(std::errc::file_exists);
  return error;
}

} // namespace

void ShareSheet::present(const std::function<void(const ShareResult&)>& completion) const {
  auto finish = [&](ShareResult result) {
    if (completion) completion(result);
  };
  std::error_code error;
  if (!std::filesystem::is_regular_file(file_, error)) {
    foundation::log("Nothing to share: " + file_.string() + " is not a readable file");
    return finish({});
  }
  const std::optional<std::filesystem::path> folder = FileDialogs::standard().chooseFolder(kTitle);
  if (!folder) return finish({});

  const PlacedFile copy =
      placeWithoutReplacing(*folder, file_.filename().string(), [&](const std::filesystem::path& target) {
        return copyUnlessTaken(file_, target);
      });
  if (!copy.path) {
    foundation::log("Could not save a copy of " + file_.string() + " in " + folder->string() + ": " +
                    copy.error);
    return finish({});
  }
  finish({true, copy.path});
}

} // namespace platform::services
