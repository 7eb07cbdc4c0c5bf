// The PDF library that the PDF view loads when it opens its first document: Qt's PDF module behind
// the view's document interface.

#include "platform/ui/pdf_document.h"

#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QString>

namespace platform::ui {
namespace {

class QtPdfDocument final : public PdfDocument {
public:
  bool load(const char* path) {
    return document_.load(QString::fromUtf8(path)) == QPdfDocument::Error::None && document_.pageCount() > 0;
  }
  int pageCount() const override { return document_.pageCount(); }
  QSizeF pagePointSize(int page) const override { return document_.pagePointSize(page); }
  QImage render(int page, QSize pagePixels, QRect clip) const override {
    QPdfDocumentRenderOptions options;
    options.setScaledSize(pagePixels);
    options.setScaledClipRect(clip);
    return document_.render(page, clip.size(), options);
  }

private:
  mutable QPdfDocument document_; // drawing a page is not const in Qt's interface
};

} // namespace
} // namespace platform::ui

extern "C" __attribute__((visibility("default"))) platform::ui::PdfDocument*
velmora_open_pdf_document(const char* path) {
  auto document = std::make_unique<platform::ui::QtPdfDocument>();
  return document->load(path) ? document.release() : nullptr;
}
