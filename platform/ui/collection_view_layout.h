#pragma once

// Places the items of a collection view. The collection view calls `prepare` before it asks
// anything else after the layout was made invalid (set on a view, reloaded, invalidated, or a
// bounds change that `shouldInvalidateLayoutForBoundsChange` accepts), then asks for the content
// size and for the attributes of the items in the visible rectangle. Subclasses override those;
// the base lays out nothing.
//
// The collection view owns its layout (shared, so that its owner may keep a handle to it); the
// layout points back to the collection view it is set on.

#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"
#include "platform/ui/index_path.h"
#include "platform/ui/layout_attributes.h"

namespace platform::ui {

class CollectionViewLayout {
public:
  using AttributesList = std::vector<std::shared_ptr<LayoutAttributes>>;

  CollectionViewLayout() = default;
  virtual ~CollectionViewLayout();
  CollectionViewLayout(const CollectionViewLayout&) = delete;
  CollectionViewLayout& operator=(const CollectionViewLayout&) = delete;

  /// The collection view the layout is set on; null before and after.
  CollectionView* collectionView() const { return collectionView_; }

  /// Works out the layout; called once after each invalidation, before the questions below.
  virtual void prepare() {}
  /// The size of everything the layout places.
  virtual graphics::Size collectionViewContentSize() const { return {}; }
  /// The attributes of the items whose frames meet `rect` (content coordinates); none when the
  /// layout has nothing to show.
  virtual std::optional<AttributesList> layoutAttributesForElements(graphics::Rect rect) const;
  /// The attributes of one item; null when the layout does not place it.
  virtual std::shared_ptr<LayoutAttributes> layoutAttributesForItem(IndexPath indexPath) const;
  /// Whether the layout must be prepared again when the collection view's bounds (content offset
  /// and size) become `newBounds`. By default only when the size differs from the one the layout
  /// was last prepared for.
  virtual bool shouldInvalidateLayoutForBoundsChange(graphics::Rect newBounds) const;
  /// Where a drag released with `velocity` (points per second of content) should come to rest;
  /// by default where it would have.
  virtual graphics::Point targetContentOffset(graphics::Point proposedContentOffset,
                                              graphics::Point velocity) const;

  /// During an interactive movement: the position the moving item would take with its centre at
  /// `position`. By default the item whose frame holds the position, else `previous`.
  virtual IndexPath targetIndexPathForInteractivelyMovingItem(IndexPath previous,
                                                              graphics::Point position) const;
  /// The attributes of the moving item: its own, centred on `position` and drawn above the rest.
  virtual std::shared_ptr<LayoutAttributes>
  layoutAttributesForInteractivelyMovingItem(IndexPath indexPath, graphics::Point position) const;

  /// Makes the collection view prepare the layout again before its next layout pass.
  void invalidateLayout();
  bool isValid() const { return valid_; }

private:
  friend class CollectionView;
  CollectionView* collectionView_ = nullptr;
  graphics::Rect preparedBounds_;
  bool valid_ = false;
};

} // namespace platform::ui
