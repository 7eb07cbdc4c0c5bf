#pragma once

// A PDF document shown: the pages stand one under the other, centred, with a gap between them,
// `scaleFactor` points on screen per point of the page, and the view scrolls over them. Positions on a
// page ("page space") are in the page's points from its top-left corner, so a rectangle read back with
// `visibleRectOnPage` and given again to `goToRect` shows the same place. The user zooms with a pinch
// (also a trackpad's pinch and Ctrl with the wheel) about the place under the fingers or the pointer;
// while the fingers move, the drawings at the scale before are shown stretched, and the pages are drawn
// sharp at the new scale a moment after they stop. The page layout is worked out once per document and
// scale, so scrolling and finding the current page cost the same in any length of document; pages are
// drawn in tiles, only the tiles on screen, and the tiles on screen are kept between paints. A process
// of its own reads the document and draws the tiles (pdf_reader.h), so the window keeps answering however
// long a page takes; a tile not drawn yet leaves its part of the page white. The view only reads the
// local file it is given: links inside a document are not followed and nothing is fetched.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "platform/ui/pdf_reader.h"
#include "platform/ui/pinch_gesture_recognizer.h"
#include "platform/ui/scroll_view.h"

namespace platform::ui {

class PdfView : public ScrollView {
public:
  /// Points between two pages, on screen.
  static constexpr double pageGap = 8;

  explicit PdfView(graphics::Rect frame = {});
  ~PdfView() override;

  /// What the view tells while it reads a document; each runs on the main queue.
  struct Reading {
    /// Once: nothing when the document shows from its first page, else why it cannot be shown.
    std::function<void(std::optional<std::string> refusal)> opened;
    /// Later: a part of a page could not be drawn within the budget, and the view shows nothing.
    std::function<void(std::string refusal)> stopped;
    /// Each time every part of the pages on screen has been drawn.
    std::function<void()> shown;
  };
  /// Starts reading the PDF at `path`, showing nothing until it is open; a document shown before is
  /// closed. `budget` bounds the reading and then each drawing, in the main queue's seconds.
  void openDocument(const std::filesystem::path& path, Reading reading,
                    double budget = PdfReader::defaultBudget);
  /// Stops reading and drawing (their process ends) and shows nothing.
  void closeDocument();
  bool hasDocument() const;
  /// Whether the document is being read or a part of a page drawn.
  bool isReading() const;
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
  /// Calls `each` with every tile of `page` that `visible` (bounds coordinates) touches, at `ratio`.
  void forEachTile(std::int64_t page, const graphics::Rect& visible, double ratio,
                   const std::function<void(const Tile&, const graphics::Rect& frame)>& each) const;
  /// The first tile on screen that is neither drawn nor being drawn, for the reader; none when all are.
  std::optional<PdfReader::Drawing> nextDrawing();
  void drawPage(QPainter& painter, std::int64_t page, const graphics::Rect& visible);
  /// Drops the drawings at the current scale, and whatever is being drawn for them.
  void forgetDrawings();
  /// Asks the reader for the tiles now on screen.
  void drawVisibleTiles();
  void opened(std::optional<std::string> refusal);
  void stopped(std::string refusal);
  /// The drawings at the scale before a zoom gesture, stretched to the current scale.
  void drawStretched(QPainter& painter, std::int64_t page);
  void forgetHiddenTiles();
  /// Drops the stretched drawings and draws sharp at the current scale.
  void sharpen();

  std::unique_ptr<PdfReader> reader_;
  Reading reading_;
  std::optional<Tile> beingDrawn_;
  std::uint64_t generation_ = 0; // counts `forgetDrawings`, so that a tile drawn for a scale gone is dropped
  bool shownTold_ = false;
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
