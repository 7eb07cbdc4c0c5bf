#pragma once

// File dialogs that answer from a script and remember what they were asked, so tests never block
// on a modal dialog.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/file_dialogs.h"
#include "platform/services/file_placement.h"

namespace platform::services::testing {

class ScriptedFileDialogs final : public FileDialogs {
public:
  struct FilesRequest {
    std::string title;
    std::vector<std::string> nameFilters;
    bool allowsMultiple = false;
    std::filesystem::path folder;
  };

  struct SaveRequest {
    std::string title;
    std::filesystem::path suggested;
  };

  /// The folder a user saves into, keeping the suggested name or, where a file has it, taking the
  /// next free "name 2.ext" … rather than replacing it; none cancels.
  std::optional<std::filesystem::path> folderAnswer;
  /// Set, the exact file a user saves to, agreeing to replace it (before `folderAnswer`).
  std::optional<std::filesystem::path> saveAnswer;
  std::vector<std::filesystem::path> filesAnswer;
  /// Whether the user accepts to see a saved file in its folder.
  bool showsInFolder = false;

  std::vector<SaveRequest> saveRequests;
  std::vector<FilesRequest> filesRequests;
  std::vector<std::filesystem::path> showInFolderOffers;

  std::optional<std::filesystem::path> chooseSaveFile(const std::string& title,
                                                      const std::filesystem::path& suggested) override {
    saveRequests.push_back({title, suggested});
    if (saveAnswer) return saveAnswer;
    if (!folderAnswer) return std::nullopt;
    const std::string name = suggested.filename().string();
    for (std::int64_t number = 1;; ++number) {
      std::filesystem::path candidate = *folderAnswer / numberedFileName(name, number);
      if (!std::filesystem::exists(candidate)) return candidate;
    }
  }
  bool offerToShowInFolder(const std::filesystem::path& saved) override {
    showInFolderOffers.push_back(saved);
    return showsInFolder;
  }
  std::vector<std::filesystem::path> chooseFiles(const std::string& title,
                                                 const std::vector<std::string>& nameFilters,
                                                 bool allowsMultiple,
                                                 const std::filesystem::path& folder) override {
    filesRequests.push_back({title, nameFilters, allowsMultiple, folder});
    return filesAnswer;
  }
};

} // namespace platform::services::testing
