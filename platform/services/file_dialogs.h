#pragma once

// The desktop's file dialogs behind a small interface, so that the services that ask the user for
// a file or a folder can be tested with scripted answers instead of a modal dialog.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::services {

class FileDialogs {
public:
  virtual ~FileDialogs() = default;

  /// Asks for an existing folder; none when the user cancels.
  virtual std::optional<std::filesystem::path> chooseFolder(const std::string& title) = 0;
  /// Asks for existing files shown through `nameFilters` (Qt form: "PDF documents (*.pdf)"); one
  /// file unless `allowsMultiple`. Empty when the user cancels.
  virtual std::vector<std::filesystem::path>
  chooseFiles(const std::string& title, const std::vector<std::string>& nameFilters, bool allowsMultiple) = 0;

  /// The process-wide dialogs: the desktop's own unless a test replaced them.
  static FileDialogs& standard();
  /// Replaces the process-wide dialogs (tests); null restores the desktop's.
  static void replaceStandard(std::shared_ptr<FileDialogs> dialogs);
};

/// Qt's modal file dialogs over the active window.
class DesktopFileDialogs final : public FileDialogs {
public:
  std::optional<std::filesystem::path> chooseFolder(const std::string& title) override;
  std::vector<std::filesystem::path> chooseFiles(const std::string& title,
                                                 const std::vector<std::string>& nameFilters,
                                                 bool allowsMultiple) override;
};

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
