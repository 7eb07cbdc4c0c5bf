/*
 * Builds the PDF in memory with one painter that stays open across all pages. Sizes are checked
 * before anything is written, and a painter that cannot begin or end gives no result.
 */
#include "platform/graphics/pdf_writer.h"

#include <algorithm>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace platform::graphics {
namespace {

// At 72 dots per inch one unit of the painter is one point, the unit of image sizes.
constexpr int kPointsPerInch = 72;

QPageSize pageSizeOf(const Image& image) {
  // Without an exact match Qt may snap a size close to a standard one, such as A4, to that
  // standard.
  return QPageSize(image.size().toQt(), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

} // namespace

std::optional<foundation::Data> pdfFromImages(const std::vector<Image>& pages) {
  if (pages.empty()) return std::nullopt;
  if (std::ranges::any_of(pages,
                          [](const Image& page) { return page.size().width < 1 || page.size().height < 1; }))
    return std::nullopt;

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kPointsPerInch);
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  // Beginning to paint opens the first page, so its size must be set before.
  writer.setPageSize(pageSizeOf(pages.front()));

  QPainter painter;
  if (!painter.begin(&writer)) return std::nullopt;
  for (std::size_t index = 0; index < pages.size(); ++index) {
    const Image& page = pages[index];
    if (index > 0) {
      // A new size applies from the next page on.
      writer.setPageSize(pageSizeOf(page));
      writer.newPage();
    }
    painter.drawImage(QRectF(QPointF(0, 0), page.size().toQt()), page.pixels());
  }
  // Ending the painter completes the document; `bytes` is not a whole PDF earlier.
  if (!painter.end()) return std::nullopt;
  return foundation::Data(bytes.begin(), bytes.end());
}

} // namespace platform::graphics
