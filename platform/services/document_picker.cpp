/*
 * Turns the requested types into dialog filters, asks for files, filters the answer and hands it
 * to the completion before returning. Both public calls share one path and differ only in whether
 * files of other types are left out.
 */
#include "platform/services/document_picker.h"

#include "platform/foundation/log.h"
#include "platform/services/file_dialogs.h"

namespace platform::services {

void DocumentPicker::present(
    const std::function<void(const std::vector<std::filesystem::path>&)>& completion) const {
  pick(completion, true);
}

void DocumentPicker::presentEveryChosen(
    const std::function<void(const std::vector<std::filesystem::path>&)>& completion) const {
  pick(completion, false);
}

void DocumentPicker::pick(const std::function<void(const std::vector<std::filesystem::path>&)>& completion,
                          bool onlyOfTheTypes) const {
  std::vector<std::filesystem::path> picked;
  if (types_.isEmpty()) {
    foundation::log("The document picker was asked for no file type it knows");
  } else {
    // Each kind of pick opens where its last file was.
    const std::string purpose = "picked." + types_.nameFilters().front();
    const std::vector<std::filesystem::path> chosen = FileDialogs::standard().chooseFiles(
        kTitle, types_.nameFilters(), allowsMultipleSelection_, dialogFolder(purpose));
    // Remembered from the first file chosen, even if the check below leaves that file out.
    if (!chosen.empty()) rememberDialogFolder(purpose, chosen.front());
    for (const std::filesystem::path& file : chosen) {
      // A dialog lets the user type any name, so the types are checked again here.
      if (!onlyOfTheTypes || types_.accepts(file)) {
        picked.push_back(file);
      } else {
        foundation::log("Left out a file of another type: " + file.string());
      }
      // Tests `picked`, not `chosen`: with one file wanted, notes.txt followed by a.png still
      // gives a.png when only images were asked for.
      if (!allowsMultipleSelection_ && !picked.empty()) break;
    }
  }
  if (completion) completion(picked);
}

} // namespace platform::services
