#pragma once

// The share sheet on the desktop: the user chooses a folder and a copy of the file is saved there.
// The copy never replaces a file of the same name; it takes "name 2.ext", "name 3.ext" … instead.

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
  /// The title of the folder dialog.
  static constexpr const char* kTitle = "Save a Copy";

  explicit ShareSheet(std::filesystem::path file) : file_(std::move(file)) {}

  /// Asks for a folder (through `FileDialogs::standard()`) and copies the file into it. The
  /// completion is called exactly once, after the dialog has closed: not completed when the user
  /// cancelled, the file cannot be read or the copy failed (each logged).
  void present(const std::function<void(const ShareResult&)>& completion) const;

private:
  std::filesystem::path file_;
};

} // namespace platform::services
