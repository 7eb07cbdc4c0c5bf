/*
 * Holds the drawing attributes of a view and passes on what each change calls for. Setters that
 * affect only paint end in changed(), which repaints; those that affect the clipped shape end in
 * geometryChanged(), which refreshes clip and opacity first. Z position, anchor point and
 * transform are handed to the superview or the view instead. The outline path and the widget mask
 * are built on demand and share one cache, keyed by bounds, radius and corners.
 */
#include "platform/ui/layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/animator.h"
#include "platform/ui/view.h"

namespace platform::ui {

namespace {

template <typename Value>
bool same(const Value& left, const Value& right) {
  return left == right;
}
// Colours that read back alike as 0-255 compare equal, yet can paint apart.
bool same(const graphics::Color& left, const graphics::Color& right) {
  return left.red() == right.red() && left.green() == right.green() && left.blue() == right.blue() &&
         left.alpha() == right.alpha();
}

// A value set again changes nothing: the view is neither repainted nor loses the pictures it keeps.
template <typename Value>
bool replaced(Value& field, Value value) {
  if (same(field, value)) return false;
  field = std::move(value);
  return true;
}

} // namespace

QPainterPath roundedRectPath(const graphics::Rect& rect, double radius, Corners corners) {
  QPainterPath path;
  // Capping at half the shorter side keeps neighbouring arcs from overlapping: a 100 by 40
  // rectangle with radius 30 gets 20.
  const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
  auto radiusAt = [&](Corner corner) { return (corners & static_cast<Corners>(corner)) ? r : 0.0; };
  const double topLeft = radiusAt(Corner::minXMinY);
  const double topRight = radiusAt(Corner::maxXMinY);
  const double bottomLeft = radiusAt(Corner::minXMaxY);
  const double bottomRight = radiusAt(Corner::maxXMaxY);
  path.moveTo(rect.minX() + topLeft, rect.minY());
  path.lineTo(rect.maxX() - topRight, rect.minY());
  // Qt measures arc angles counterclockwise from three o'clock, so starting at 90 with a sweep of
  // -90 runs clockwise from the top to the right side, in the direction of the path. A corner with
  // radius 0 needs no arc, as the lines already meet there.
  if (topRight > 0) path.arcTo(rect.maxX() - 2 * topRight, rect.minY(), 2 * topRight, 2 * topRight, 90, -90);
  path.lineTo(rect.maxX(), rect.maxY() - bottomRight);
  if (bottomRight > 0)
    path.arcTo(rect.maxX() - 2 * bottomRight, rect.maxY() - 2 * bottomRight, 2 * bottomRight, 2 * bottomRight,
               0, -90);
  path.lineTo(rect.minX() + bottomLeft, rect.maxY());
  if (bottomLeft > 0)
    path.arcTo(rect.minX(), rect.maxY() - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft, 270, -90);
  path.lineTo(rect.minX(), rect.minY() + topLeft);
  if (topLeft > 0) path.arcTo(rect.minX(), rect.minY(), 2 * topLeft, 2 * topLeft, 180, -90);
  path.closeSubpath();
  return path;
}

// Sublayers are shared and can outlive the layer, so their back pointers are cleared to keep them
// from pointing at a destroyed one.
Layer::~Layer() {
  for (const auto& sublayer : sublayers_)
    sublayer->superlayer_ = nullptr;
}

void Layer::setCornerRadius(double radius) {
  if (replaced(cornerRadius_, radius)) geometryChanged();
}
void Layer::setMaskedCorners(Corners corners) {
  if (replaced(maskedCorners_, corners)) geometryChanged();
}
QPainterPath Layer::outline() const {
  const graphics::Rect bounds = view_.presentedBounds();
  // A mismatch replaces the whole entry, and the empty last member drops the mask made for the old
  // shape with it.
  if (!outline_ || outline_->bounds != bounds || outline_->radius != cornerRadius_ ||
      outline_->corners != maskedCorners_)
    outline_ = Outline{bounds, cornerRadius_, maskedCorners_,
                       roundedRectPath(bounds, cornerRadius_, maskedCorners_), std::nullopt};
  return outline_->path;
}
namespace {

QRegion polygonMask(const graphics::Rect& bounds, double radius, Corners corners) {
  // Widget coordinates start at 0, so a bounds origin other than zero is shifted away before the
  // points are rounded to whole pixels.
  const QTransform toWidget = QTransform::fromTranslate(-bounds.minX(), -bounds.minY());
  return QRegion(toWidget.map(roundedRectPath(bounds, radius, corners)).toFillPolygon().toPolygon());
}

// Making the region from the polygon costs a pass over every row, and a card is measured at many
// heights. A tall rounded rectangle's polygon is a shorter one's of the same width, corners and
// fraction of a height with its lower corners moved down by whole pixels: its rows above the
// middle are the shorter one's, those below it the shorter one's moved down, and each row between
// the corners is the one span between its straight sides.
QRegion roundedRectMask(const graphics::Rect& bounds, double radius, Corners corners) {
  constexpr double kStraightRows = 4;
  // The radius is capped by the width alone; the shorter rectangle is at least this high, so its
  // height never reduces the radius further and both rectangles have the same corners.
  const double shortest = 2 * std::clamp(radius, 0.0, bounds.width() / 2) + kStraightRows;
  // Only whole rows are taken out, which leaves the fraction of the height in the shorter
  // rectangle. For 100 by 200.5 with radius 10, shortest is 24, added is 176 and the shorter
  // height is 24.5.
  const double added = std::floor(bounds.height() - shortest);
  if (added < 1 || corners == 0 || radius <= 0) return polygonMask(bounds, radius, corners);
  const QRegion shorter =
      polygonMask({bounds.origin, {bounds.width(), bounds.height() - added}}, radius, corners);
  const QRect box = shorter.boundingRect();
  const int middle = static_cast<int>(std::floor((bounds.height() - added) / 2));
  const int rows = static_cast<int>(added);
  const QRegion above = shorter & QRect(box.left(), box.top(), box.width(), middle - box.top() + 1);
  const QRegion below = shorter & QRect(box.left(), middle + 1, box.width(), box.bottom() - middle);
  const QRect middleRow = (shorter & QRect(box.left(), middle, box.width(), 1)).boundingRect();
  // With those numbers at the origin, middle is 12: rows 0 to 12 stay, the middle row's span fills
  // rows 13 to 188, and the former row 13 lands on 189.
  return above | QRect(middleRow.left(), middle + 1, middleRow.width(), rows) | below.translated(0, rows);
}

} // namespace

const QRegion& Layer::widgetMask() const {
  // Called to bring the cache up to date; outline_ is set from here on. The reference returned
  // below points into that cache, so it lasts only until the outline is next rebuilt.
  outline();
  if (!outline_->widgetMask)
    outline_->widgetMask = roundedRectMask(outline_->bounds, cornerRadius_, maskedCorners_);
  return *outline_->widgetMask;
}

void Layer::setBorderWidth(double width) {
  if (replaced(borderWidth_, width)) changed();
}
void Layer::setBorderColor(graphics::Color color) {
  if (replaced(borderColor_, color)) changed();
}
void Layer::setShadowColor(graphics::Color color) {
  if (replaced(shadowColor_, color)) changed();
}
void Layer::setShadowOpacity(double opacity) {
  // Clamped before the comparison, so setting 1.5 on an opacity of 1 changes nothing.
  if (replaced(shadowOpacity_, std::clamp(opacity, 0.0, 1.0))) changed();
}
void Layer::setShadowOffset(graphics::Size offset) {
  if (replaced(shadowOffset_, offset)) changed();
}
void Layer::setShadowRadius(double radius) {
  if (replaced(shadowRadius_, std::max(radius, 0.0))) changed();
}
// The path is not compared with the previous one, so an equal path repaints too.
void Layer::setShadowPath(std::optional<QPainterPath> path) {
  shadowPath_ = std::move(path);
  changed();
}
bool Layer::castsShadow() const {
  return shadowOpacity_ > 0 && shadowColor_.alpha() > 0 && !masksToBounds_;
}

void Layer::setMasksToBounds(bool masks) {
  if (replaced(masksToBounds_, masks)) geometryChanged();
}

void Layer::insertSublayer(std::shared_ptr<Sublayer> sublayer, std::size_t index) {
  if (!sublayer) return;
  // Detaching comes before the index is clamped, so the index counts the list without this
  // sublayer: moving A to 2 in A, B, C gives B, C, A. The clamp also covers addSublayer, whose
  // size was read before the detaching.
  sublayer->removeFromSuperlayer();
  sublayer->superlayer_ = this;
  sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(std::min(index, sublayers_.size())),
                    std::move(sublayer));
  changed();
}

void Layer::addSublayer(std::shared_ptr<Sublayer> sublayer) {
  insertSublayer(std::move(sublayer), sublayers_.size());
}

void Layer::removeSublayer(const Sublayer* sublayer) {
  auto found =
      std::find_if(sublayers_.begin(), sublayers_.end(), [&](const auto& s) { return s.get() == sublayer; });
  if (found == sublayers_.end()) return;
  (*found)->superlayer_ = nullptr;
  // Erasing can release the last owner, so the back pointer is cleared beforehand.
  sublayers_.erase(found);
  changed();
}

void Layer::setZPosition(double z) {
  const double previous = std::exchange(zPosition_, z);
  // The superview gets both the old and the new value, as siblings are ordered by it; without a
  // superview the value is just stored.
  if (View* superview = view_.superview()) superview->subviewZPositionChanged(previous, z);
}

void Layer::setAnchorPoint(graphics::Point point) {
  // Taken while the old anchor still applies, so that the view is told the area it covered before
  // the move.
  const std::optional<QRectF> before = view_.footprint();
  anchorPoint_ = point;
  view_.geometryChanged(false, true, before);
}

void Layer::setTransform(const QTransform& transform) {
  // The animator is told while the view still has its old transform; the call must stay ahead of
  // the assignment.
  Animator::shared().willChange(view_, AnimatedProperty::transform);
  const std::optional<QRectF> before = view_.footprint();
  transform_ = transform;
  view_.geometryChanged(false, true, before);
}

void Layer::removeAllAnimations() {
  Animator::shared().removeAllAnimations(view_);
}

void Layer::changed() {
  view_.update();
  // The superview paints this view's shadow.
  if (View* superview = view_.superview()) superview->update();
}

void Layer::geometryChanged() {
  view_.applyClip();
  view_.refreshOpacity(); // rounded corners or a mask leave pixels unfilled
  changed();
}

} // namespace platform::ui
