/*
 * Supplies the defaults a concrete layout inherits: no items, no snapping and a new prepare only
 * on a size change. The interactive movement defaults build on the two virtual attribute queries,
 * so they work for a subclass that overrides just those.
 */
#include "platform/ui/collection_view_layout.h"

#include <limits>

#include "platform/ui/collection_view.h"

namespace platform::ui {

namespace {

// Far above any z index a layout gives, so that the moving item is drawn over every other.
constexpr std::int64_t kMovingItemZIndex = std::numeric_limits<std::int32_t>::max();

} // namespace

CollectionViewLayout::~CollectionViewLayout() = default;

std::optional<CollectionViewLayout::AttributesList>
CollectionViewLayout::layoutAttributesForElements(graphics::Rect) const {
  return std::nullopt;
}

std::shared_ptr<LayoutAttributes> CollectionViewLayout::layoutAttributesForItem(IndexPath) const {
  return nullptr;
}

// A scroll moves only the origin of the bounds, so it keeps the prepared layout.
bool CollectionViewLayout::shouldInvalidateLayoutForBoundsChange(graphics::Rect newBounds) const {
  return newBounds.size != preparedBounds_.size;
}

graphics::Point CollectionViewLayout::targetContentOffset(graphics::Point proposedContentOffset,
                                                          graphics::Point) const {
  return proposedContentOffset;
}

IndexPath CollectionViewLayout::targetIndexPathForInteractivelyMovingItem(IndexPath previous,
                                                                          graphics::Point position) const {
  const std::optional<AttributesList> near = layoutAttributesForElements({position, {1, 1}});
  if (!near) return previous;
  // The probe is a point wide and a layout may return more than was asked for, so each frame is
  // tested against the exact position. Where frames overlap, the first in the list wins.
  for (const auto& attributes : *near)
    if (attributes->frame().contains(position)) return attributes->indexPath();
  return previous;
}

std::shared_ptr<LayoutAttributes>
CollectionViewLayout::layoutAttributesForInteractivelyMovingItem(IndexPath indexPath,
                                                                 graphics::Point position) const {
  const std::shared_ptr<LayoutAttributes> own = layoutAttributesForItem(indexPath);
  if (!own) return nullptr;
  // Changing the layout's own object would displace the prepared item.
  std::shared_ptr<LayoutAttributes> moving = own->copy();
  moving->setCenter(position);
  moving->setZIndex(kMovingItemZIndex);
  return moving;
}

void CollectionViewLayout::invalidateLayout() {
  valid_ = false;
  if (collectionView_) collectionView_->setNeedsLayout();
}

} // namespace platform::ui
