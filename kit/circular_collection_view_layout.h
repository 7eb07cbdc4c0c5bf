#pragma once

// Lays the items of a horizontally scrolling collection view out on a wheel: each item stands at
// the centre of the visible area, turned about a point `radius` below its centre, so the items fan
// out like cards and the wheel turns as the user scrolls; a scroll ends with an item upright.
// Only section 0 is laid out. Cells must turn about the attributes' anchor point.

#include <memory>

#include "platform/ui/collection_view_layout.h"
#include "platform/ui/layout_attributes.h"

namespace VELMORA_KIT_NAMESPACE {

class CircularCollectionViewLayoutAttributes : public platform::ui::LayoutAttributes {
public:
  using LayoutAttributes::LayoutAttributes;

  std::shared_ptr<platform::ui::LayoutAttributes> copy() const override;
  bool isEqual(const platform::ui::LayoutAttributes& other) const override;

  /// The point of the item, in unit coordinates, about which it turns.
  platform::graphics::Point anchorPoint{0.5, 0.5};
  double angle() const { return angle_; }
  /// Also sets the drawing order (later items of the wheel above earlier ones) and the rotation.
  void setAngle(double angle);

private:
  double angle_ = 0;
};

class CircularCollectionViewLayout : public platform::ui::CollectionViewLayout {
public:
  /// A fixed share of the window (tablets) or the screen (phones), by orientation.
  platform::graphics::Size itemSize() const;
  /// The wheel's angle scrolled fully to the end; 0 without items.
  double angleAtExtreme() const;
  /// The wheel's current angle: 0 at the start, `angleAtExtreme()` at the end.
  double angle() const;
  double radius() const { return radius_; }
  void setRadius(double radius);
  /// 0 when items have no width, so nothing turns.
  double anglePerItem() const;
  const std::vector<std::shared_ptr<CircularCollectionViewLayoutAttributes>>& attributesList() const {
    return attributesList_;
  }

  platform::graphics::Size collectionViewContentSize() const override;
  void prepare() override;
  std::optional<AttributesList> layoutAttributesForElements(platform::graphics::Rect rect) const override;
  std::shared_ptr<platform::ui::LayoutAttributes>
  layoutAttributesForItem(platform::ui::IndexPath indexPath) const override;
  bool shouldInvalidateLayoutForBoundsChange(platform::graphics::Rect newBounds) const override;
  platform::graphics::Point targetContentOffset(platform::graphics::Point proposedContentOffset,
                                                platform::graphics::Point velocity) const override;

private:
  std::int64_t itemCount() const;
  /// Content width less the visible width: how far the content scrolls.
  double scrollRange() const;

  double radius_ = 1000;
  std::vector<std::shared_ptr<CircularCollectionViewLayoutAttributes>> attributesList_;
};

} // namespace VELMORA_KIT_NAMESPACE
