#pragma once

// The desktop's file dialogs behind a small interface, so that the services that ask the user for
// a file or a folder can be tested with scripted answers instead of a modal dialog.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::services {

class FileDialogs {
public:
  virtual ~FileDialogs() = default;

  /// Asks where to save a file, the dialog opened on `suggested` (a whole path: the folder it opens
  /// in and the name it offers); the dialog itself asks before an existing file is replaced. None
  /// when the user cancels.
  virtual std::optional<std::filesystem::path> chooseSaveFile(const std::string& title,
                                                              const std::filesystem::path& suggested) = 0;
  /// Tells that `saved` was written and offers to show it in its folder (the desktop's file manager
  /// opens there when the user accepts); whether the user accepted.
  virtual bool offerToShowInFolder(const std::filesystem::path& saved) = 0;
  /// Asks for existing files shown through `nameFilters` (Qt form: "PDF documents (*.pdf)"), the
  /// dialog opened in `folder` with no name typed; one file unless `allowsMultiple`. Empty when the
  /// user cancels.
  virtual std::vector<std::filesystem::path> chooseFiles(const std::string& title,
                                                         const std::vector<std::string>& nameFilters,
                                                         bool allowsMultiple,
                                                         const std::filesystem::path& folder) = 0;

  /// The process-wide dialogs: the desktop's own unless a test replaced them.
  static FileDialogs& standard();
  /// Replaces the process-wide dialogs (tests); null restores the desktop's.
  static void replaceStandard(std::shared_ptr<FileDialogs> dialogs);
};

/// Qt's modal file dialogs over the active window.
class DesktopFileDialogs final : public FileDialogs {
public:
  static constexpr const char* kSavedTitle = "Saved";
  static constexpr const char* kShowInFolder = "Show in Folder";

  std::optional<std::filesystem::path> chooseSaveFile(const std::string& title,
                                                      const std::filesystem::path& suggested) override;
  bool offerToShowInFolder(const std::filesystem::path& saved) override;
  std::vector<std::filesystem::path> chooseFiles(const std::string& title,
                                                 const std::vector<std::string>& nameFilters,
                                                 bool allowsMultiple,
                                                 const std::filesystem::path& folder) override;
};

/// The folder a file dialog asked for `purpose` opens in: where the last file chosen for it was,
/// while that folder is there; else the user's documents folder, or the home folder where there is
/// none (a folder that is not there would open the dialog elsewhere, its name typed as a file's).
std::filesystem::path dialogFolder(std::string_view purpose);
/// Keeps the folder of `chosen` as where the next dialog asked for `purpose` opens, in the settings.
void rememberDialogFolder(std::string_view purpose, const std::filesystem::path& chosen);

/// Makes `dialogs` the process-wide ones for the lifetime of this object (tests).
class ScopedFileDialogs {
public:
  explicit ScopedFileDialogs(std::shared_ptr<FileDialogs> dialogs);
  ~ScopedFileDialogs();
  ScopedFileDialogs(const ScopedFileDialogs&) = delete;
  ScopedFileDialogs& operator=(const ScopedFileDialogs&) = delete;

private:
  std::shared_ptr<FileDialogs> replaced_;
};

} // namespace platform::services
