#include "platform/ui/pdf_document.h"

#include <dlfcn.h>

#include "platform/foundation/log.h"

namespace platform::ui {

// The PDF module's files lie beside this library.
std::filesystem::path pdfModuleFile(const char* name) {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&pdfModuleFile), &info) == 0 || info.dli_fname == nullptr)
    return name;
  return std::filesystem::path(info.dli_fname).parent_path() / name;
}

namespace {

// Loaded once and kept: the documents it made use its code until the process ends.
OpenPdfDocument openPdfDocumentEntry() {
  static const OpenPdfDocument entry = [] {
    const std::filesystem::path path = pdfModuleFile(kPdfLibraryFile);
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* symbol = library ? dlsym(library, kOpenPdfDocumentSymbol) : nullptr;
    if (!symbol) {
      // dlsym can fail without an error to tell (an entry whose address is null).
      const char* error = dlerror();
      foundation::log("PDF documents cannot be shown: " +
                      std::string(error ? error : "the library has no entry"));
    }
    return reinterpret_cast<OpenPdfDocument>(symbol); // the library's entry, of this type
  }();
  return entry;
}

} // namespace

std::unique_ptr<PdfDocument> PdfDocument::open(const std::filesystem::path& path) {
  const OpenPdfDocument entry = openPdfDocumentEntry();
  return std::unique_ptr<PdfDocument>(entry ? entry(path.c_str()) : nullptr);
}

} // namespace platform::ui
