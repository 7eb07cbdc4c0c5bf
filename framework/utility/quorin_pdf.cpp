// PDF making: lists of images into PDF documents, one page per image, and PDF data saved in the
// documents folder.

#include "framework/utility/quorin.h"

#include "framework/kit/library_actions.h"
#include "platform/foundation/log.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/services/main_queue.h"

#include <deque>
#include <utility>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace quorin {

namespace foundation = platform::foundation;
using platform::foundation::Data;
using platform::graphics::Image;
using platform::services::MainQueue;

namespace {

using Completion = std::function<void(std::optional<Data>)>;

// At 72 dots per inch one unit of the painter is one point, the unit of image sizes.
constexpr int kPointsPerInch = 72;

bool hasPageSize(const Image& image) {
  return image.size().width >= 1 && image.size().height >= 1;
}

QPageSize pageSizeOf(const Image& image) {
  return QPageSize(image.size().toQt(), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

// A document that grows by one page per turn of the main queue. The pages are drawn into one
// writer that stays open between turns, so the finished document is written once, at the end.
class GrowingDocument {
public:
  GrowingDocument(std::deque<Image> pages, Completion completion)
      : remaining_(std::move(pages)), completion_(std::move(completion)) {
    buffer_.open(QIODevice::WriteOnly);
    writer_.setResolution(kPointsPerInch);
    writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
  }
  GrowingDocument(const GrowingDocument&) = delete;
  GrowingDocument& operator=(const GrowingDocument&) = delete;

  std::size_t remainingCount() const { return remaining_.size(); }

  /// Draws the next image as a page of its own size; false when the image has no size.
  bool renderNextPage() {
    const Image& image = remaining_.front();
    if (!hasPageSize(image)) return false;
    writer_.setPageSize(pageSizeOf(image));
    const bool pageReady = painter_.isActive() ? writer_.newPage() : painter_.begin(&writer_);
    if (!pageReady) return false;
    painter_.drawImage(QRectF(QPointF(0, 0), image.size().toQt()), image.pixels());
    return true;
  }

  void dropRenderedPage() { remaining_.pop_front(); }

  /// Closes the document and hands its data, or none, to the completion.
  void finish(bool succeeded) {
    std::optional<Data> data;
    const bool closed = painter_.isActive() && painter_.end();
    if (succeeded && closed) data = Data(bytes_.begin(), bytes_.end());
    completion_(std::move(data));
  }

private:
  std::deque<Image> remaining_;
  Completion completion_;
  QByteArray bytes_;
  QBuffer buffer_{&bytes_};
  QPdfWriter writer_{&buffer_};
  QPainter painter_;
};

// One turn of the incremental build: the page rendered in the previous turn is part of the
// document; the next one is rendered now and joins it in the following turn.
void continueDocument(const std::shared_ptr<GrowingDocument>& document, bool previousPageRendered) {
  if (!previousPageRendered) return document->finish(false);
  document->dropRenderedPage();
  if (document->remainingCount() == 0) {
    MainQueue::main().async([document] { document->finish(true); });
    return;
  }
  foundation::log("continuing document (" + std::to_string(document->remainingCount()) + ")");
  const bool rendered = document->renderNextPage();
  MainQueue::main().async([document, rendered] { continueDocument(document, rendered); });
}

} // namespace

std::optional<Data> Quorin::actions::createPDFFrom(const std::vector<Image>& pages) const {
  return platform::graphics::pdfFromImages(pages);
}

void Quorin::actions::createPDFFrom(const std::vector<Image>& pages,
                                    std::function<void(std::optional<Data>)> completion) const {
  MainQueue::main().async([data = createPDFFrom(pages), completion = std::move(completion)]() mutable {
    completion(std::move(data));
  });
}

void Quorin::actions::createNewPDFFrom(const std::vector<Image>& pages,
                                       std::function<void(std::optional<Data>)> completion) const {
  if (pages.empty()) {
    MainQueue::main().async([completion = std::move(completion)] { completion(std::nullopt); });
    return;
  }
  foundation::log("starting document (" + std::to_string(pages.size()) + ")");
  auto document =
      std::make_shared<GrowingDocument>(std::deque<Image>(pages.begin(), pages.end()), std::move(completion));
  // The first page is rendered on the caller's thread; every later step runs on the main queue.
  const bool rendered = document->renderNextPage();
  MainQueue::main().async([document, rendered] { continueDocument(document, rendered); });
}

std::pair<bool, std::optional<std::filesystem::path>> Quorin::actions::savePDF(const Data& data,
                                                                               std::string_view name) const {
  return library_actions::savePDF(data, name);
}

} // namespace quorin
