#pragma once

// File dialogs that answer from a script and remember what they were asked, so tests never block
// on a modal dialog.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/file_dialogs.h"

namespace platform::services::testing {

class ScriptedFileDialogs final : public FileDialogs {
public:
  struct FilesRequest {
    std::string title;
    std::vector<std::string> nameFilters;
    bool allowsMultiple = false;
  };

  std::optional<std::filesystem::path> folderAnswer;
  std::vector<std::filesystem::path> filesAnswer;

  std::vector<std::string> folderRequests;
  std::vector<FilesRequest> filesRequests;

  std::optional<std::filesystem::path> chooseFolder(const std::string& title) override {
    folderRequests.push_back(title);
    return folderAnswer;
  }
  std::vector<std::filesystem::path> chooseFiles(const std::string& title,
                                                 const std::vector<std::string>& nameFilters,
                                                 bool allowsMultiple) override {
    filesRequests.push_back({title, nameFilters, allowsMultiple});
    return filesAnswer;
  }
};

} // namespace platform::services::testing
