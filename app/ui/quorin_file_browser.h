#pragma once

// Importing a PDF into the library from any screen: a file dialog filtered to PDF documents, then
// the name and colour prompts, then the document's file and entry (app/store/library_documents.h).
// The library's own add row and the PDF-location tile creator both import this way.

#include "app/store/velmora_model.h"
#include "platform/ui/forward.h"
#include "platform/ui/pdf_check.h"

#include <functional>
#include <memory>
#include <string>

namespace velmora {

class QuorinFileBrowser {
public:
  /// Called with the bytes of a picked PDF that could be read.
  std::function<void(std::string data)> dataCompletion;
  /// Shows the read-failure alert; without one nothing is browsed.
  std::weak_ptr<platform::ui::ViewController> parent;

  /// The file dialog for one PDF document. A picked file whose extension is not exactly "pdf" is
  /// ignored; one that cannot be read is told with the read-failure alert. The document is checked
  /// before it is read (pdf_check.h), under an alert whose button stops the check; one refused is
  /// told with its reason ("… could not be opened: …").
  void browse();

  /// Asks the name and then the colour of the new document and adds it to the library. The
  /// completion runs exactly once: with the new entry, or with null when a prompt was left, the name
  /// was empty or the document could not be stored (after the save-failure alert).
  static void importDocument(std::weak_ptr<platform::ui::ViewController> presenter, std::string data,
                             std::function<void(VLCDFile*)> completion);

  static constexpr const char* kReadFailureTitle = "Failed";
  static constexpr const char* kReadFailureText = "Looks like we failed to import this file into your "
                                                  "library. You can only store pdf files in your library.";
  static constexpr const char* kSaveFailureTitle = "Error";
  static constexpr const char* kSaveFailureText = "Failed to save this document in your library.";
  static constexpr const char* kCheckingTitle = "Checking";
  static constexpr const char* kCheckingText = "Reading the document before it joins your library...";

private:
  void check(const std::filesystem::path& file, std::string data);

  std::unique_ptr<platform::ui::PdfCheck> check_;
};

} // namespace velmora
