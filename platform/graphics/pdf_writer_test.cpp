/*
 * Writes small images to PDF and reads page count and sizes back through Qt's own PDF reader. What
 * the pages show is not compared.
 */
#include "platform/graphics/pdf_writer.h"

#include <vector>

#include <QBuffer>
#include <QPdfDocument>
#include <gtest/gtest.h>

namespace platform::graphics {
namespace {

Image solid(int width, int height, Qt::GlobalColor color) {
  QImage pixels(width, height, QImage::Format_ARGB32);
  pixels.fill(color);
  return Image(pixels);
}

// Reads the PDF back and gives each page's size in points.
std::vector<QSizeF> pageSizes(const std::vector<std::uint8_t>& pdf) {
  QByteArray bytes(reinterpret_cast<const char*>(pdf.data()), static_cast<qsizetype>(pdf.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  std::vector<QSizeF> sizes;
  // A document that fails to load gives an empty list, which the callers' check of the page count
  // reports.
  if (document.status() != QPdfDocument::Status::Ready) return sizes;
  for (int page = 0; page < document.pageCount(); ++page)
    sizes.push_back(document.pagePointSize(page));
  return sizes;
}

TEST(PdfWriterTest, OnePagePerImageAtTheImageSize) {
  // Three different shapes in a row, so a page that kept the size of the one before it would be
  // noticed.
  const std::vector<Image> images = {solid(300, 200, Qt::red), solid(100, 400, Qt::green),
                                     solid(612, 792, Qt::blue)};
  const auto pdf = pdfFromImages(images);
  ASSERT_TRUE(pdf);
  const auto sizes = pageSizes(*pdf);
  // Must stop the test on a mismatch, as the loop indexes `sizes` by image.
  ASSERT_EQ(sizes.size(), images.size());
  for (std::size_t page = 0; page < images.size(); ++page) {
    EXPECT_NEAR(sizes[page].width(), images[page].size().width, 0.5) << page;
    EXPECT_NEAR(sizes[page].height(), images[page].size().height, 0.5) << page;
  }
}

TEST(PdfWriterTest, PageSizeIsInPointsNotPixels) {
  QImage pixels(200, 100, QImage::Format_ARGB32);
  pixels.fill(Qt::black);
  // 200 × 100 pixels at 2 pixels per point make a page of 100 × 50 points.
  const auto pdf = pdfFromImages({Image(pixels, 2.0)});
  ASSERT_TRUE(pdf);
  const auto sizes = pageSizes(*pdf);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_NEAR(sizes[0].width(), 100, 0.5);
  EXPECT_NEAR(sizes[0].height(), 50, 0.5);
}

TEST(PdfWriterTest, RefusesNothingToWriteAndEmptyPages) {
  EXPECT_FALSE(pdfFromImages({}));
  // The valid first image shows that one empty page refuses the whole document.
  EXPECT_FALSE(pdfFromImages({solid(10, 10, Qt::red), Image()}));
}

} // namespace
} // namespace platform::graphics
