#pragma once

// A collection-view layout for tags of varying width: the items of section 0 flow left to right in
// rows that wrap when the next item no longer fits the collection view's width, then each row may
// be shifted to the centre or to the right. Items abut; the delegate's sizes carry any margin.
// After placing the last item the layout tells the delegate how high the content is, so the owner
// can resize the collection view. Every `prepare()` starts afresh from the delegate's sizes.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/ui/collection_view_layout.h"
#include "platform/ui/layout_attributes.h"

namespace quorin {

class QuorinCellLayout;

/// Observed, never owned: it must outlive every layout pass of the layout it serves.
class QuorinCellLayoutDelegate {
public:
  virtual ~QuorinCellLayoutDelegate() = default;
  virtual platform::graphics::Size quorinCellLayoutTagSize(QuorinCellLayout& layout,
                                                           std::int64_t atIndex) = 0;
  /// The bottom edge of the last item; once per pass that places at least one item.
  virtual void quorinCellLayoutEstimatedContentSizeDidChange(QuorinCellLayout& layout, double height) = 0;
};

class QuorinCellLayout : public platform::ui::CollectionViewLayout {
public:
  enum class LayoutAlignment : std::int64_t { left = 0, center = 1, right = 2 };
  /// The alignment of a raw value; none for values outside 0-2.
  static std::optional<LayoutAlignment> alignmentFromRawValue(std::int64_t rawValue);

  struct LayoutInfo {
    std::shared_ptr<platform::ui::LayoutAttributes> layoutAttribute;
    /// Free width at the end of the item's row, already halved for centring.
    double whiteSpace = 0;
  };

  QuorinCellLayout() = default;
  QuorinCellLayout(LayoutAlignment alignment, QuorinCellLayoutDelegate* delegate, double rowHeight);

  LayoutAlignment alignment = LayoutAlignment::left;
  std::vector<LayoutInfo> layoutInfoList;
  std::int64_t numberOfTagsInCurrentRow = 0;
  std::int64_t currentTagIndex = 0;
  /// Kept from creation; the placing takes every height from the delegate.
  double rowCellHeight = 38;
  QuorinCellLayoutDelegate* delegate = nullptr;

  void prepare() override;
  std::shared_ptr<platform::ui::LayoutAttributes>
  layoutAttributesForItem(platform::ui::IndexPath indexPath) const override;
  std::optional<AttributesList> layoutAttributesForElements(platform::graphics::Rect rect) const override;
  /// The collection view's width by the content height (the sum of all heights when that is none).
  platform::graphics::Size collectionViewContentSize() const override;
  /// The lowest bottom edge of all items; none without items or when that edge is 0.
  std::optional<double> estimatedContentHeight1() const;

private:
  void placeItem(std::int64_t index, bool isLast, double width);
  /// Gives the row that ends at item `last` its white space.
  void closeRow(std::int64_t last, double width);
  void shiftRows();
};

} // namespace quorin
