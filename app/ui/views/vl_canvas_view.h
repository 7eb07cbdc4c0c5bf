#pragma once

// A picture the user paints or erases with a finger, the mouse or a pen: the map cover ("fog")
// that a game master blacks out and then opens up stroke by stroke. The committed drawing is kept
// at the screen's pixel scale and stretched over the bounds, so it survives a resize; each move
// paints only its new segments into it, and the predicted tail of the stroke is shown on top
// until the finger lifts.

#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QPainter>

#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/image_view.h"
#include "platform/ui/touch.h"

namespace velmora {

class CanvasViewDelegate {
public:
  virtual ~CanvasViewDelegate() = default;
  /// True while the owner draws, false while it erases.
  virtual bool isInDrawMode() { return true; }
  /// A stroke is under way; called on every move.
  virtual void canvasDidStartDrawing() {}
  /// A stroke ended or was cancelled; `image` is what the canvas shows now.
  virtual void canvasDidChange(const std::optional<platform::graphics::Image>& image) { (void)image; }
};

class VLCanvasView : public platform::ui::ImageView {
public:
  /// Takes touches (an image view does not by default).
  explicit VLCanvasView(platform::graphics::Rect frame = {});
  explicit VLCanvasView(std::optional<platform::graphics::Image> image);

  /// Stroke width in points while drawing and while erasing.
  double defaultLineWidth = 100;
  double eraserLineWidth = 100;
  /// Strokes are drawn only while true.
  bool drawingIsEnabled = true;
  /// Set once a stroke has been drawn.
  bool isDrawing = false;
  /// The owner, held strongly.
  std::shared_ptr<CanvasViewDelegate> delegate;
  platform::graphics::Color drawColor = platform::graphics::Color::black();

  /// The committed drawing; none before anything was drawn or set.
  std::optional<platform::graphics::Image> drawingImage() const;
  /// Replaces the committed drawing (a stored cover); the next stroke stretches it over the bounds.
  void setDrawingImage(std::optional<platform::graphics::Image> image);

  /// Blacks the canvas out: a one-point black drawing that the next stroke stretches over it all.
  virtual void fillWithBlack();
  /// Paints the segment from the touch's previous to its current location into `context`, which
  /// is in this view's bounds coordinates; nothing without a context.
  virtual void drawSegment(QPainter* context, const platform::ui::Touch& touch);

  /// A finger moved: commits its real segments and shows the predicted ones on top.
  void continueStroke(const std::vector<platform::ui::Touch>& touches);
  /// The finger lifted or the touch was cancelled: shows the committed drawing alone and tells
  /// the delegate.
  void endStroke();
  /// `defaultLineWidth` while drawing (also without a delegate), `eraserLineWidth` while erasing.
  double currentLineWidth() const;

  void touchesMoved(const std::vector<platform::ui::Touch>& touches) override;
  void touchesEnded(const std::vector<platform::ui::Touch>& touches) override;
  void touchesCancelled(const std::vector<platform::ui::Touch>& touches) override;

protected:
  void draw(QPainter& painter, const platform::graphics::Rect& rect) override;

private:
  bool isErasing() const;
  /// The committed pixels at the bounds' size and the screen's scale, the old drawing stretched
  /// into them when the size or scale changed; null while the bounds are empty.
  QImage* canvasPixels();
  /// Shows the committed drawing with the predicted tail of the stroke over it.
  void drawStroke(QPainter& painter);

  QImage committed_;
  double committedScale_ = 1;
  std::vector<platform::ui::Touch> predicted_;
  bool showsStroke_ = false;
};

} // namespace velmora
