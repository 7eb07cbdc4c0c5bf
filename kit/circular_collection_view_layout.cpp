/*
 * Turns a horizontal scroll offset into the rotation of a wheel of items. The item size gives the
 * angle per item and the content width, and the offset's share of the scroll range gives the
 * wheel's angle. The prepare step places just the items near the visible area and stores them, and
 * the attribute queries answer from that list. Since each bounds change invalidates the layout,
 * the list is rebuilt as the user scrolls. The target offset reverses the same mapping, so that a
 * scroll ends on a whole item.
 */
#include "kit/circular_collection_view_layout.h"

#include <cmath>

#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/device.h"
#include "platform/ui/window.h"

namespace VELMORA_KIT_NAMESPACE {

using platform::graphics::Point;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::CollectionView;
using platform::ui::Device;
using platform::ui::IndexPath;
using platform::ui::LayoutAttributes;

// Copies as the derived type; a plain base copy would lose the anchor point and the angle.
std::shared_ptr<LayoutAttributes> CircularCollectionViewLayoutAttributes::copy() const {
  return std::make_shared<CircularCollectionViewLayoutAttributes>(*this);
}

bool CircularCollectionViewLayoutAttributes::isEqual(const LayoutAttributes& other) const {
  if (!LayoutAttributes::isEqual(other)) return false; // also checks the type
  const auto& circular = static_cast<const CircularCollectionViewLayoutAttributes&>(other);
  return circular.anchorPoint == anchorPoint && circular.angle_ == angle_;
}

void CircularCollectionViewLayoutAttributes::setAngle(double angle) {
  angle_ = angle;
  // The drawing order is an integer, so the angle is scaled up first: 0.32 becomes 320000, while
  // unscaled every angle below one radian would truncate to 0.
  setZIndex(static_cast<std::int64_t>(std::trunc(angle * 1'000'000)));
  setTransform(QTransform().rotateRadians(angle));
}

namespace {

// Share of the window (tablet) or screen (phone) an item takes: width and height, upright or wide.
struct ItemShare {
  double width;
  double height;
};
constexpr ItemShare kTabletUpright{0.65, 0.75};
constexpr ItemShare kTabletWide{0.51, 0.8};
constexpr ItemShare kPhoneUpright{0.85, 0.75};
constexpr ItemShare kPhoneWide{0.43, 0.83};

Size shareOf(Size area, ItemShare upright, ItemShare wide) {
  // A square area counts as wide, because the comparison is strict.
  const ItemShare share = area.width < area.height ? upright : wide;
  return {area.width * share.width, area.height * share.height};
}

} // namespace

Size CircularCollectionViewLayout::itemSize() const {
  if (Device::current().model() == "iPad") {
    platform::ui::Application* application = platform::ui::Application::shared();
    platform::ui::Window* window = application ? application->delegate().window() : nullptr;
    if (!window) return {0, 0};
    return shareOf(window->frame().size, kTabletUpright, kTabletWide);
  }
  return shareOf(Device::current().screenBounds().size, kPhoneUpright, kPhoneWide);
}

std::int64_t CircularCollectionViewLayout::itemCount() const {
  CollectionView* view = collectionView();
  return view ? view->numberOfItemsInSection(0) : 0;
}

double CircularCollectionViewLayout::scrollRange() const {
  CollectionView* view = collectionView();
  return view ? collectionViewContentSize().width - view->bounds().width() : 0;
}

double CircularCollectionViewLayout::anglePerItem() const {
  const double width = itemSize().width;
  return width > 0 ? std::atan(width / radius_) : 0;
}

double CircularCollectionViewLayout::angleAtExtreme() const {
  const std::int64_t count = itemCount();
  // Negative, because the wheel turns back to bring later items upright: ten items need minus nine
  // steps.
  return count > 0 ? -static_cast<double>(count - 1) * anglePerItem() : 0;
}

double CircularCollectionViewLayout::angle() const {
  // Content that does not scroll keeps the wheel at its start.
  const double range = scrollRange();
  // Also covers a missing collection view, for which the range is 0, so the pointer below is not
  // null.
  if (range <= 0) return 0;
  return angleAtExtreme() * collectionView()->contentOffset().x / range;
}

void CircularCollectionViewLayout::setRadius(double radius) {
  radius_ = radius;
  invalidateLayout();
}

Size CircularCollectionViewLayout::collectionViewContentSize() const {
  CollectionView* view = collectionView();
  if (!view) return {};
  // The width only sets how far the view scrolls, since items are not laid side by side; the
  // height matches the view, leaving nothing to scroll vertically.
  return {static_cast<double>(itemCount()) * itemSize().width, view->bounds().height()};
}

void CircularCollectionViewLayout::prepare() {
  attributesList_.clear();
  CollectionView* view = collectionView();
  const std::int64_t count = itemCount();
  const Size size = itemSize();
  const double step = anglePerItem();
  // Nothing to place: no items, or items without a size (a tablet without a window).
  if (!view || count == 0 || step <= 0 || size.height <= 0) return;
  const Rect bounds = view->bounds();
  const double centerX = bounds.minX() + bounds.width() / 2;
  // In units of the item's height, so it lies below the item: height 633 and radius 1000 give
  // 1316.5 / 633, about 2.08.
  const double anchorY = (size.height / 2 + radius_) / size.height;
  // The half-angle of the wheel that the visible area shows.
  const double visibleHalf = std::atan2(bounds.width() / 2, radius_ + size.height / 2 - bounds.height() / 2);
  const double wheel = angle();
  std::int64_t first = 0;
  std::int64_t last = count - 1;
  // Rounded outward so that partly visible items are kept. With a step of 0.32, a half-angle of
  // 0.2 and the wheel at -2.88, first is floor(8.375) = 8.
  if (wheel < -visibleHalf) first = static_cast<std::int64_t>(std::floor((-visibleHalf - wheel) / step));
  last = std::min(last, static_cast<std::int64_t>(std::ceil((visibleHalf - wheel) / step)));
  // Pulling far enough before the start leaves no item in view, and last then falls below zero.
  if (last < first) return;
  for (std::int64_t item = first; item <= last; ++item) {
    auto attributes = std::make_shared<CircularCollectionViewLayoutAttributes>(IndexPath{0, item});
    attributes->setSize(size);
    attributes->setCenter({centerX, bounds.midY()});
    attributes->setAngle(wheel + step * static_cast<double>(item));
    attributes->anchorPoint = {0.5, anchorY};
    attributesList_.push_back(std::move(attributes));
  }
}

std::optional<CircularCollectionViewLayout::AttributesList>
CircularCollectionViewLayout::layoutAttributesForElements(Rect) const {
  // The rectangle is not consulted, because prepare has already limited the list to the visible
  // part of the wheel.
  return AttributesList(attributesList_.begin(), attributesList_.end());
}

std::shared_ptr<LayoutAttributes>
CircularCollectionViewLayout::layoutAttributesForItem(IndexPath indexPath) const {
  for (const auto& attributes : attributesList_)
    if (attributes->indexPath() == indexPath) return attributes;
  return nullptr;
}

bool CircularCollectionViewLayout::shouldInvalidateLayoutForBoundsChange(Rect) const {
  return true; // every scroll step turns the wheel
}

Point CircularCollectionViewLayout::targetContentOffset(Point proposed, Point velocity) const {
  const double range = scrollRange();
  const double step = anglePerItem();
  // With fewer than two items, or nothing to scroll, the only resting place is the start.
  if (range <= 0 || step <= 0 || itemCount() < 2) return {0, proposed.y};
  // Radians turned per point scrolled; with one item this would be 0 and the divisions below would
  // have no meaning, hence the guard above.
  const double factor = -angleAtExtreme() / range;
  const double ratio = proposed.x * factor / step;
  const double steps = velocity.x > 0   ? std::ceil(ratio)
                       : velocity.x < 0 ? std::floor(ratio)
                                        : std::round(ratio);
  return {steps * step / factor, proposed.y};
}

} // namespace VELMORA_KIT_NAMESPACE
