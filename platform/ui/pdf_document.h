#pragma once

// A PDF file read for drawing its pages. Qt's PDF module reads it from a library of its own, loaded
// when the first document is opened: the module brings a dozen libraries (the network among them)
// that the program's start would otherwise load before its first frame.

#include <filesystem>
#include <memory>

#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>

namespace platform::ui {

class PdfDocument {
public:
  virtual ~PdfDocument() = default;

  /// The document in the file at `path`; none when the file is not a PDF with pages, or when the
  /// PDF library cannot be loaded.
  static std::unique_ptr<PdfDocument> open(const std::filesystem::path& path);

  virtual int pageCount() const = 0;
  /// The size of `page` in points.
  virtual QSizeF pagePointSize(int page) const = 0;
  /// The part `clip` of `page` drawn at `pagePixels`.
  virtual QImage render(int page, QSize pagePixels, QRect clip) const = 0;
};

/// The entry the PDF library gives: the document in the file at `path`, owned by the caller, or
/// null.
using OpenPdfDocument = PdfDocument* (*)(const char* path);
inline constexpr const char* kOpenPdfDocumentSymbol = "velmora_open_pdf_document";
inline constexpr const char* kPdfLibraryFile = "libplatform_ui_pdf.so";
/// The program that checks a document before it is read here (pdf_check.h).
inline constexpr const char* kPdfCheckerFile = "velmora-pdf-checker";
/// Where the PDF module's file `name` is: beside the platform's view library.
std::filesystem::path pdfModuleFile(const char* name);

} // namespace platform::ui
