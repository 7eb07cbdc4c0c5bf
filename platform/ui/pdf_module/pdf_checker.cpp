// The PDF checker: reads the document named on its command line with Qt's PDF module and draws
// every page small, so that the program learns, in a process it can stop, whether a document can
// be read and drawn at all. It writes one line on standard output: nothing is left to say when the
// document is sound (exit status 0), else why it cannot be shown (exit status 1).

#include <cstdio>

#include <QImage>
#include <QPdfDocument>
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

} // namespace

// A sanitizer build reports what the PDF library keeps until the process ends as leaks, and would
// exit with a status of its own; the checker's answer is its status.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "detect_leaks=0";
}

int main(int argc, char** argv) {
  if (argc != 2) return refuse("no document was named");
  QPdfDocument document;
  if (const char* failure = loadFailure(document.load(QString::fromUtf8(argv[1])))) return refuse(failure);
  if (document.pageCount() <= 0) return refuse("it has no pages");
  // A page's drawing costs its operators whatever the size: a small one shows what drawing costs.
  constexpr double kWidth = 48;
  for (int page = 0; page < document.pageCount(); ++page) {
    const QSizeF points = document.pagePointSize(page);
    if (points.width() <= 0 || points.height() <= 0) return refuse("a page has no size");
    const double height = std::min(kWidth * points.height() / points.width(), 4 * kWidth);
    if (document.render(page, QSize(static_cast<int>(kWidth), std::max(1, static_cast<int>(height))))
            .isNull())
      return refuse("a page could not be drawn");
  }
  return 0;
}
