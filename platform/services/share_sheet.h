#pragma once

// The share sheet on the desktop: a save dialog with the file's name filled in saves a copy where the
// user chooses, then offers to show it in its folder.

#include <filesystem>
#include <functional>
#include <optional>

namespace platform::services {

struct ShareResult {
  bool completed = false;                         ///< a copy was saved
  std::optional<std::filesystem::path> savedCopy; ///< where, when completed
};

class ShareSheet {
public:
  /// The title of the save dialog.
  static constexpr const char* kTitle = "Save a Copy";
  /// The save dialog opens where the last copy was saved.
  static constexpr const char* kFolderPurpose = "savedCopy";

  explicit ShareSheet(std::filesystem::path file) : file_(std::move(file)) {}

  /// Asks where to save (through `FileDialogs::standard()`), copies the file there and offers to
  /// show the copy in its folder. The completion is called exactly once, after the dialogs have
  /// closed: not completed when the user cancelled, the file cannot be read or the copy failed
  /// (each logged).
  void present(const std::function<void(const ShareResult&)>& completion) const;

private:
  std::filesystem::path file_;
};

} // namespace platform::services
