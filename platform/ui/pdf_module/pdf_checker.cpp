// The PDF checker: reads the document named on its command line with Qt's PDF module and draws
// every page small, so that the program learns, in a process it can stop, whether a document can
// be read and drawn at all. It writes one line on standard output: nothing is left to say when the
// document is sound (exit status 0), else why it cannot be shown (exit status 1).
//
// With `--serve` before the document it then stays and draws for the PDF view (pdf_reader.h): it
// writes "ready <pages>" and one line "<width> <height>" per page in points, then answers each line
// "draw <page> <page width> <page height> <clip x> <clip y> <clip width> <clip height>" (pixels) on
// standard input with "image <width> <height>" and the clip's premultiplied ARGB pixels, row by row;
// "image 0 0" when the page could not be drawn. It ends when its standard input does.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <QImage>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QString>

namespace {

const char* loadFailure(QPdfDocument::Error error) {
  switch (error) {
  case QPdfDocument::Error::None:
    return nullptr;
  case QPdfDocument::Error::FileNotFound:
    return "the file is missing";
  case QPdfDocument::Error::InvalidFileFormat:
    return "it is not a PDF";
  case QPdfDocument::Error::IncorrectPassword:
    return "it is protected by a password";
  case QPdfDocument::Error::UnsupportedSecurityScheme:
    return "its protection is not supported";
  case QPdfDocument::Error::DataNotYetAvailable:
  case QPdfDocument::Error::Unknown:
    return "it could not be read";
  }
  return "it could not be read";
}

int refuse(const char* reason) {
  std::printf("%s\n", reason);
  return 1;
}

// Why the document cannot be shown, or nothing when every page was read and drawn.
const char* check(QPdfDocument& document, const char* path) {
  if (const char* failure = loadFailure(document.load(QString::fromUtf8(path)))) return failure;
  if (document.pageCount() <= 0) return "it has no pages";
  // A page's drawing costs its operators whatever the size: a small one shows what drawing costs.
  constexpr double kWidth = 48;
  for (int page = 0; page < document.pageCount(); ++page) {
    const QSizeF points = document.pagePointSize(page);
    if (points.width() <= 0 || points.height() <= 0) return "a page has no size";
    const double height = std::min(kWidth * points.height() / points.width(), 4 * kWidth);
    if (document.render(page, QSize(static_cast<int>(kWidth), std::max(1, static_cast<int>(height))))
            .isNull())
      return "a page could not be drawn";
  }
  return nullptr;
}

// The view asks for squares of a page; a square larger than this is not a request it makes.
constexpr int kLargestClip = 4096;
constexpr int kLargestPage = 1 << 20;

QImage draw(QPdfDocument& document, int page, QSize pagePixels, QRect clip) {
  const bool fits = page >= 0 && page < document.pageCount() && pagePixels.width() > 0 &&
                    pagePixels.height() > 0 && pagePixels.width() <= kLargestPage &&
                    pagePixels.height() <= kLargestPage && clip.width() > 0 && clip.height() > 0 &&
                    clip.width() <= kLargestClip && clip.height() <= kLargestClip;
  if (!fits) return {};
  QPdfDocumentRenderOptions options;
  options.setScaledSize(pagePixels);
  options.setScaledClipRect(clip);
  QImage image = document.render(page, clip.size(), options);
  if (image.size() != clip.size()) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int serve(QPdfDocument& document) {
  std::printf("ready %d\n", document.pageCount());
  for (int page = 0; page < document.pageCount(); ++page) {
    const QSizeF points = document.pagePointSize(page);
    std::printf("%.17g %.17g\n", points.width(), points.height());
  }
  std::fflush(stdout);
  char line[256];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    int page = 0;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    int clipWidth = 0;
    int clipHeight = 0;
    QImage image;
    if (std::sscanf(line, "draw %d %d %d %d %d %d %d", &page, &width, &height, &x, &y, &clipWidth,
                    &clipHeight) == 7)
      image = draw(document, page, QSize(width, height), QRect(x, y, clipWidth, clipHeight));
    std::printf("image %d %d\n", image.width(), image.height());
    for (int row = 0; row < image.height(); ++row)
      std::fwrite(image.constScanLine(row), 4, static_cast<std::size_t>(image.width()), stdout);
    std::fflush(stdout);
  }
  return 0;
}

} // namespace

// A sanitizer build reports what the PDF library keeps until the process ends as leaks, and would
// exit with a status of its own; the checker's answer is its status.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "detect_leaks=0";
}

int main(int argc, char** argv) {
  const bool serves = argc == 3 && std::strcmp(argv[1], "--serve") == 0;
  if (argc != 2 && !serves) return refuse("no document was named");
  QPdfDocument document;
  if (const char* failure = check(document, argv[argc - 1])) return refuse(failure);
  return serves ? serve(document) : 0;
}
