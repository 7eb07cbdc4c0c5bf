#pragma once

// A PDF document shown with Qt's PDF module (pdf_document.h): the pages stand one under the other, centred,
// with a gap between them, `scaleFactor` points on screen per point of the page, and the view scrolls over
// them. Positions on a page ("page space") are in the page's points from its top-left corner, so a rectangle
// read back with `visibleRectOnPage` and given again to `goToRect` shows the same place. The user zooms with
// a pinch (also a trackpad's pinch and Ctrl with the wheel) about the place under the fingers or the pointer;
// while the fingers move, the drawings at the scale before are shown stretched, and the pages are drawn sharp
// at the new scale a moment after they stop. The page layout is worked out once per document and scale, so
// scrolling and finding the current page cost the same in any length of document; pages are drawn on demand
// in tiles, only the tiles on screen, and the tiles on screen are kept between paints. The view only reads
// the local file it is given: links inside a document are not followed and nothing is fetched.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>

#include "platform/ui/pinch_gesture_recognizer.h"
#include "platform/ui/scroll_view.h"

namespace platform::ui {

class PdfDocument;

class PdfView : public ScrollView {
public:
  /// Points between two pages, on screen.
  static constexpr double pageGap = 8;

  explicit PdfView(graphics::Rect frame = {});
  ~PdfView() override;

  /// Opens the PDF at `path` and shows it from its first page; false, showing nothing, when the
  /// file is missing or is not a PDF that can be read.
  [[nodiscard]] bool loadDocument(const std::filesystem::path& path);
  bool hasDocument() const;
  std::int64_t pageCount() const;
  /// A page's size in page points; none for a page the document does not have.
  std::optional<graphics::Size> pageSize(std::int64_t page) const;

  double scaleFactor() const { return scaleFactor_; }
  /// Zooms about the top-left corner of the visible area, keeping the place shown there; turns
  /// automatic scaling off. Values are kept between `minimumScaleFactor` and `maximumScaleFactor`.
  void setScaleFactor(double scale);
  static constexpr double minimumScaleFactor = 0.1;
  static constexpr double maximumScaleFactor = 10;
  /// Whether the scale follows the view's width so that the widest page fits it; on when a
  /// document opens.
  bool autoScales() const { return autoScales_; }
  void setAutoScales(bool autoScales);

  /// The page at the top edge of the visible area (the next one when the edge falls in a gap);
  /// none without a document.
  std::optional<std::int64_t> currentPage() const;
  /// Shows the page from its top. A page the document does not have changes nothing.
  void goToPage(std::int64_t page);
  /// Scrolls so that the top-left corner of `rect` (page space) is at the top-left corner of
  /// the view, as far as the content allows.
  void goToRect(graphics::Rect rect, std::int64_t page);
  /// `rect` in this view's bounds coordinates, in the page space of `page`.
  graphics::Rect convertRectToPage(graphics::Rect rect, std::int64_t page) const;
  /// The visible area in the page space of the current page; none without a document.
  std::optional<graphics::Rect> visibleRectOnPage() const;
  /// The view as shown, on white, `scale` pixels per point.
  QImage snapshot(double scale = 1.0);
  /// Pixels held in page drawings now (what drawing at a high zoom costs in memory).
  std::int64_t drawnPixelCount() const;
  /// Seconds after the last zoom step of a gesture before the pages are drawn sharp again.
  static constexpr double sharpenDelay = 0.15;

  void layoutSubviews() override;

protected:
  void draw(QPainter& painter, const graphics::Rect& rect) override;
  void didChangeContentOffset() override;

private:
  /// One square of a page's drawing at the current scale, in device pixels from its top-left.
  struct Tile {
    std::int64_t page;
    int column;
    int row;
    friend auto operator<=>(const Tile&, const Tile&) = default;
  };
  /// Where a page stands in the content at the current scale.
  graphics::Rect pageFrame(std::int64_t page) const;
  /// The first page whose frame reaches below `y` (content coordinates); the last page past them all.
  std::int64_t pageReaching(double y) const;
  double contentWidth() const;
  void relayOut();
  void applyScale(double scale);
  /// Changes the scale keeping the page point under `anchor` (bounds coordinates) where it is.
  void zoomAbout(double scale, graphics::Point anchor);
  void pinched();
  /// The tile's drawing in device pixels of `ratio`, made when first needed.
  const QImage& tileImage(const Tile& tile, const graphics::Rect& frame, double ratio);
  void drawPage(QPainter& painter, std::int64_t page, const graphics::Rect& visible);
  /// The drawings at the scale before a zoom gesture, stretched to the current scale.
  void drawStretched(QPainter& painter, std::int64_t page);
  void forgetHiddenTiles();
  /// Drops the stretched drawings and draws sharp at the current scale.
  void sharpen();

  std::unique_ptr<PdfDocument> document_;
  std::vector<graphics::Size> pageSizes_;
  std::vector<double> heightsBefore_; // page points above each page, and the total last
  double widestPage_ = 0;
  double scaleFactor_ = 1;
  double pinchStartScale_ = 1;
  bool autoScales_ = true;
  std::shared_ptr<PinchGestureRecognizer> pinch_;
  std::map<Tile, QImage> drawn_;     // tiles on screen, at the current scale
  std::map<Tile, QImage> stretched_; // while a zoom gesture goes on: tiles at `stretchedScale_`
  double stretchedScale_ = 1;
  std::uint64_t sharpening_ = 0;
};

} // namespace platform::ui
