#pragma once

// The document picker on the desktop: a file dialog filtered by type identifiers. Picked files are
// handed over where they are; nothing is copied.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/document_types.h"

namespace platform::services {

class DocumentPicker {
public:
  /// The title of the file dialog.
  static constexpr const char* kTitle = "Choose a File";

  DocumentPicker(const std::vector<std::string>& typeIdentifiers, bool allowsMultipleSelection)
      : types_(typeIdentifiers), allowsMultipleSelection_(allowsMultipleSelection) {}

  /// Shows the dialog (through `FileDialogs::standard()`) and calls the completion exactly once
  /// with the picked files in the order given, or with an empty list when the user cancelled.
  /// Files that are not of the requested types are left out (and logged); when none of the
  /// identifiers is known no dialog is shown and the pick counts as cancelled.
  void present(const std::function<void(const std::vector<std::filesystem::path>&)>& completion) const;
  /// As `present`, but hands over every file the user chose, those of other types too, for a
  /// caller that refuses them itself and says why.
  void
  presentEveryChosen(const std::function<void(const std::vector<std::filesystem::path>&)>& completion) const;

private:
  void pick(const std::function<void(const std::vector<std::filesystem::path>&)>& completion,
            bool onlyOfTheTypes) const;

  DocumentTypes types_;
  bool allowsMultipleSelection_;
};

} // namespace platform::services
