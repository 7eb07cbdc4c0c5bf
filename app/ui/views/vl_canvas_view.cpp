/*
 * Turns touch moves into strokes on a pixel image and keeps the visible picture in step with it.
 * touchesMoved leads to continueStroke, which paints the new segments into committed_ through
 * canvasPixels and drawSegment, sets the predicted ones aside and asks for a repaint. A lifted and
 * a cancelled touch both lead to endStroke, which hands the result to the image view and the
 * delegate. showsStroke_ decides what draw paints: the live pixels with the prediction, or the
 * ordinary image. The delegate's mode is asked for each segment, so drawing and erasing share one
 * path.
 */
#include "app/ui/views/vl_canvas_view.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

#include "platform/foundation/log.h"
#include "platform/ui/device.h"

namespace velmora {

namespace {

using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::Touch;

/// Pixels per point of the main screen.
double screenScale() {
  // Compares the longer sides, so the result holds even if the two sizes are reported in different
  // orientations: 800 points against 2400 pixels give 3. An empty screen gives 1 instead of a
  // division by zero.
  const auto& device = platform::ui::Device::current();
  const Rect screen = device.screenBounds();
  const Rect native = device.nativeBounds();
  const double points = std::max(screen.size.width, screen.size.height);
  return points > 0 ? std::max(native.size.width, native.size.height) / points : 1;
}

QPainterPath segmentPath(const platform::ui::View& view, const Touch& touch) {
  QPainterPath path(view.convertPointFrom(touch.previousWindowLocation, nullptr).toQt());
  path.lineTo(view.convertPointFrom(touch.windowLocation, nullptr).toQt());
  return path;
}

} // namespace

VLCanvasView::VLCanvasView(Rect frame) : ImageView(frame) {
  setUserInteractionEnabled(true);
}

VLCanvasView::VLCanvasView(std::optional<Image> image) : ImageView(std::move(image)) {
  setUserInteractionEnabled(true);
}

std::optional<Image> VLCanvasView::drawingImage() const {
  if (committed_.isNull()) return std::nullopt;
  return Image(committed_, committedScale_);
}

// Outside a stroke this leaves the shown image alone, so a caller that wants to see the new
// drawing must call setImage too, as fillWithBlack does.
void VLCanvasView::setDrawingImage(std::optional<Image> image) {
  committed_ = image ? image->pixels() : QImage();
  committedScale_ = image ? image->scale() : 1;
  if (showsStroke_) update();
}

void VLCanvasView::fillWithBlack() {
  const Image black = Image::filled(platform::graphics::Color::black());
  setImage(black);
  setDrawingImage(black);
  // Erased parts become transparent, and a background colour would fill them in again.
  setBackgroundColor(platform::graphics::Color::clear());
}

bool VLCanvasView::isErasing() const {
  return delegate && !delegate->isInDrawMode();
}

double VLCanvasView::currentLineWidth() const {
  return isErasing() ? eraserLineWidth : defaultLineWidth;
}

void VLCanvasView::drawSegment(QPainter* context, const Touch& touch) {
  if (context == nullptr) return;
  const bool erasing = isErasing();
  QPen pen(erasing ? Qt::transparent : drawColor.toQColor());
  pen.setWidthF(currentLineWidth());
  pen.setCapStyle(Qt::RoundCap);
  context->save();
  context->setRenderHint(QPainter::Antialiasing);
  // Painting a transparent colour with SourceOver would change nothing; Clear sets the covered
  // pixels to transparent whatever the pen's colour.
  context->setCompositionMode(erasing ? QPainter::CompositionMode_Clear
                                      : QPainter::CompositionMode_SourceOver);
  context->strokePath(segmentPath(*this, touch), pen);
  context->restore();
}

QImage* VLCanvasView::canvasPixels() {
  const double scale = screenScale();
  const Rect area = bounds();
  const QSize size(static_cast<int>(std::lround(area.size.width * scale)),
                   static_cast<int>(std::lround(area.size.height * scale)));
  if (size.isEmpty()) return nullptr;
  // Pixels that already fit are painted in place. Otherwise a new image is made once: bounds of
  // 200 x 100 at scale 2 need 400 x 200 pixels, so a smaller stored drawing is stretched here
  // before the stroke lands on it.
  if (committed_.size() == size && committedScale_ == scale &&
      committed_.format() == QImage::Format_ARGB32_Premultiplied)
    return &committed_;
  QImage fresh(size, QImage::Format_ARGB32_Premultiplied);
  // Lets painters on this image work in points, so line widths and locations need no scaling.
  fresh.setDevicePixelRatio(scale);
  fresh.fill(Qt::transparent);
  if (!committed_.isNull()) {
    QPainter painter(&fresh);
    painter.drawImage(QRectF(0, 0, area.size.width, area.size.height), committed_);
  }
  committed_ = std::move(fresh);
  committedScale_ = scale;
  return &committed_;
}

void VLCanvasView::continueStroke(const std::vector<Touch>& touches) {
  if (!drawingIsEnabled) {
    platform::foundation::log("drawing isnt enabled");
    return;
  }
  if (touches.empty()) {
    platform::foundation::log("no first touch");
    return;
  }
  // Only the first touch draws; further fingers are ignored.
  const Touch& touch = touches.front();
  isDrawing = true;
  if (delegate) delegate->canvasDidStartDrawing();
  // The canvas itself shows the stroke; letting go of the shown copy keeps painting in place.
  if (image()) setImage(std::nullopt);
  showsStroke_ = true;
  if (QImage* pixels = canvasPixels()) {
    QPainter painter(pixels);
    // Segments come in bounds coordinates, while the image starts at (0, 0); the shift matters
    // when the bounds' origin is not zero.
    painter.translate(-bounds().origin.x, -bounds().origin.y);
    // Coalesced touches are the finer steps of one move; without them the touch itself is the
    // single segment.
    for (const Touch& segment : touch.coalesced.empty() ? std::vector<Touch>{touch} : touch.coalesced)
      drawSegment(&painter, segment);
  }
  // Replaces the previous prediction, which the real segments have now overtaken; it never enters
  // committed_.
  predicted_ = touch.predicted;
  update();
}

void VLCanvasView::endStroke() {
  // Cleared first, so that the next repaint goes through the image set below.
  showsStroke_ = false;
  predicted_.clear();
  setImage(drawingImage());
  if (delegate) delegate->canvasDidChange(image());
}

void VLCanvasView::touchesMoved(const std::vector<Touch>& touches) {
  continueStroke(touches);
}

void VLCanvasView::touchesEnded(const std::vector<Touch>& /*touches*/) {
  endStroke();
}

void VLCanvasView::touchesCancelled(const std::vector<Touch>& /*touches*/) {
  endStroke();
}

void VLCanvasView::draw(QPainter& painter, const Rect& rect) {
  if (showsStroke_) {
    drawStroke(painter);
    return;
  }
  ImageView::draw(painter, rect);
}

void VLCanvasView::drawStroke(QPainter& painter) {
  if (committed_.isNull()) return;
  const QRectF area = bounds().toQt();
  if (predicted_.empty()) {
    painter.drawImage(area, committed_);
    return;
  }
  if (!isErasing()) {
    painter.drawImage(area, committed_);
    for (const Touch& segment : predicted_)
      drawSegment(&painter, segment);
    return;
  }
  // An erased tail cannot be cleared out of the screen; the drawing is shown around it instead.
  QPainterPathStroker stroker;
  stroker.setWidth(currentLineWidth());
  stroker.setCapStyle(Qt::RoundCap);
  QPainterPath shown;
  shown.addRect(area);
  // Cuts each predicted segment, as wide as the eraser, out of the full area, so the drawing is
  // painted everywhere but there.
  for (const Touch& segment : predicted_)
    shown = shown.subtracted(stroker.createStroke(segmentPath(*this, segment)));
  painter.save();
  // Intersecting keeps a clip that the painter already has.
  painter.setClipPath(shown, Qt::IntersectClip);
  painter.drawImage(area, committed_);
  painter.restore();
}

} // namespace velmora
