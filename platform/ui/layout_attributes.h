#pragma once

// Where a collection view shows one item and how: its frame (as center and size), transform,
// drawing order, alpha and whether it is hidden. A layout makes them; the collection view hands
// them to the item's cell (`CollectionViewCell::apply`). Layouts that need more (an anchor point
// to turn about) subclass it and override `copy` and `isEqual`.

#include <cstdint>
#include <memory>

#include <QTransform>

#include "platform/graphics/geometry.h"
#include "platform/ui/index_path.h"

namespace platform::ui {

class LayoutAttributes {
public:
  /// Attributes of the item at `indexPath` (its `row` is the item), with an empty frame.
  explicit LayoutAttributes(IndexPath indexPath);
  virtual ~LayoutAttributes();

  /// A copy of the same dynamic type; subclasses copy their own fields too.
  virtual std::shared_ptr<LayoutAttributes> copy() const;
  /// Same type and same values.
  virtual bool isEqual(const LayoutAttributes& other) const;

  IndexPath indexPath() const { return indexPath_; }
  void setIndexPath(IndexPath indexPath) { indexPath_ = indexPath; }
  /// The untransformed frame, from `center` and `size`.
  graphics::Rect frame() const;
  void setFrame(graphics::Rect frame);
  graphics::Point center() const { return center_; }
  void setCenter(graphics::Point center) { center_ = center; }
  graphics::Size size() const { return size_; }
  void setSize(graphics::Size size) { size_ = size; }
  /// (0, 0) and `size`: the cell's bounds.
  graphics::Rect bounds() const { return {{0, 0}, size_}; }
  const QTransform& transform() const { return transform_; }
  void setTransform(const QTransform& transform) { transform_ = transform; }
  /// Cells with a higher z index are drawn above those with a lower one.
  std::int64_t zIndex() const { return zIndex_; }
  void setZIndex(std::int64_t zIndex) { zIndex_ = zIndex; }
  double alpha() const { return alpha_; }
  void setAlpha(double alpha) { alpha_ = alpha; }
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }

protected:
  LayoutAttributes(const LayoutAttributes&) = default;
  LayoutAttributes& operator=(const LayoutAttributes&) = default;

private:
  IndexPath indexPath_;
  graphics::Point center_;
  graphics::Size size_;
  QTransform transform_;
  std::int64_t zIndex_ = 0;
  double alpha_ = 1;
  bool hidden_ = false;
};

} // namespace platform::ui
