/*
 * Places tags in one forward pass and aligns them in a second. `prepare()` asks the delegate for
 * each item's size, and each placement starts from the entry before it in `layoutInfoList`, so
 * items have to be placed in index order. When a row ends, its leftover width is noted on its
 * items, and `shiftRows()` later turns that into x offsets; rows stay unshifted until then because
 * placement measures against them. The query methods read the finished list and answer from the
 * latest pass.
 */
#include "framework/ui/quorin_cell_layout.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/ui/collection_view.h"

namespace quorin {

using platform::graphics::Rect;
using platform::ui::IndexPath;
using platform::ui::LayoutAttributes;

namespace {

// Strict comparisons: rectangles that merely share an edge do not meet, so a query ending at x 80
// leaves out an item starting at 80.
bool intersects(const Rect& a, const Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

std::shared_ptr<LayoutAttributes> attributesAt(std::int64_t item, Rect frame) {
  auto attributes = std::make_shared<LayoutAttributes>(IndexPath{0, item});
  attributes->setFrame(frame);
  return attributes;
}

} // namespace

std::optional<QuorinCellLayout::LayoutAlignment>
QuorinCellLayout::alignmentFromRawValue(std::int64_t rawValue) {
  // The check relies on the enumerators running from 0 without gaps and on `right` being the last
  // of them.
  if (rawValue < 0 || rawValue > static_cast<std::int64_t>(LayoutAlignment::right)) return std::nullopt;
  return static_cast<LayoutAlignment>(rawValue);
}

QuorinCellLayout::QuorinCellLayout(LayoutAlignment alignment, QuorinCellLayoutDelegate* delegate,
                                   double rowHeight)
    : alignment(alignment), rowCellHeight(rowHeight), delegate(delegate) {}

void QuorinCellLayout::prepare() {
  // Cleared before the configuration check, so a pass that cannot run leaves an empty layout and
  // not the previous one.
  layoutInfoList.clear();
  numberOfTagsInCurrentRow = 0;
  if (delegate == nullptr || collectionView() == nullptr) {
    platform::foundation::log("TagCollectionViewCellLayout is not properly configured");
    return;
  }
  const double width = collectionView()->frame().width();
  const std::int64_t count = collectionView()->numberOfItemsInSection(0);
  for (std::int64_t index = 0; index < count; ++index)
    placeItem(index, index == count - 1, width);
  shiftRows();
}

void QuorinCellLayout::placeItem(std::int64_t index, bool isLast, double width) {
  currentTagIndex = index;
  const auto size = delegate->quorinCellLayoutTagSize(*this, index);
  // Points into the vector, so it must not be used after the `push_back` below, which may move the
  // entries.
  const LayoutInfo* previous = index > 0 ? &layoutInfoList.back() : nullptr;
  platform::graphics::Point start{0, 0};
  if (previous != nullptr) {
    const Rect frame = previous->layoutAttribute->frame();
    start = {frame.minX() + previous->layoutAttribute->bounds().width(), frame.minY()};
  }
  // An exact fit stays in the row: at width 200, an item of 120 starting at 80 is placed there,
  // one of 121 wraps.
  if (width < size.width + start.x) {
    start.y += previous != nullptr ? previous->layoutAttribute->frame().height() : 0;
    start.x = 0;
  }
  layoutInfoList.push_back({attributesAt(index, Rect(start, size)), 0});

  // The end of the row so far, measured on the item before (the item itself for the first).
  const double end = layoutInfoList[static_cast<std::size_t>(std::max<std::int64_t>(index - 1, 0))]
                         .layoutAttribute->frame()
                         .maxX();
  // Must come before the count is reset, since `closeRow` uses it to find where the finished row
  // began. For item 0 `last` is -1 and nothing is closed.
  if (width < size.width + end) closeRow(index - 1, width);
  numberOfTagsInCurrentRow = size.width + end > width ? 1 : numberOfTagsInCurrentRow + 1;

  // No later item will wrap and close the final row, so it is closed here. The height is reported
  // before the shift, which moves items sideways and leaves it valid.
  if (isLast) {
    delegate->quorinCellLayoutEstimatedContentSizeDidChange(
        *this, layoutInfoList.back().layoutAttribute->frame().maxY());
    closeRow(index, width);
  }
}

void QuorinCellLayout::closeRow(std::int64_t last, double width) {
  const std::int64_t inRow = numberOfTagsInCurrentRow;
  if (inRow == 0 || last < 0) return;
  // For items of 30 and 50 in a width of 100, 20 is free: each item gets 10 when centred and 20
  // when right-aligned.
  const double free = width - layoutInfoList[static_cast<std::size_t>(last)].layoutAttribute->frame().maxX();
  const double whiteSpace = alignment == LayoutAlignment::center ? free / 2 : free;
  for (std::int64_t item = std::max<std::int64_t>(last - inRow + 1, 0); item <= last; ++item)
    layoutInfoList[static_cast<std::size_t>(item)].whiteSpace = whiteSpace;
}

// Runs once per pass, as a second run would add the offset again. New attributes replace the old
// ones, so a pointer taken earlier keeps its unshifted frame.
void QuorinCellLayout::shiftRows() {
  if (alignment == LayoutAlignment::left) return;
  for (std::size_t item = 0; item < layoutInfoList.size(); ++item) {
    auto& info = layoutInfoList[item];
    info.layoutAttribute = attributesAt(static_cast<std::int64_t>(item),
                                        info.layoutAttribute->frame().offsetBy(info.whiteSpace, 0));
  }
}

std::shared_ptr<LayoutAttributes> QuorinCellLayout::layoutAttributesForItem(IndexPath indexPath) const {
  if (indexPath.row < 0 || indexPath.row >= static_cast<std::int64_t>(layoutInfoList.size())) return nullptr;
  return layoutInfoList[static_cast<std::size_t>(indexPath.row)].layoutAttribute;
}

std::optional<QuorinCellLayout::AttributesList>
QuorinCellLayout::layoutAttributesForElements(Rect rect) const {
  if (layoutInfoList.empty()) return std::nullopt;
  AttributesList found;
  for (const auto& info : layoutInfoList)
    if (intersects(info.layoutAttribute->frame(), rect)) found.push_back(info.layoutAttribute);
  return found;
}

platform::graphics::Size QuorinCellLayout::collectionViewContentSize() const {
  const double width = collectionView() != nullptr ? collectionView()->frame().width() : 0;
  if (const auto height = estimatedContentHeight1()) return {width, *height};
  double sum = 0;
  for (const auto& info : layoutInfoList)
    sum += info.layoutAttribute->frame().height();
  return {width, sum};
}

std::optional<double> QuorinCellLayout::estimatedContentHeight1() const {
  // Takes the maximum over the items, so a tall item counts even when the last one ends higher up.
  double lowest = 0;
  for (const auto& info : layoutInfoList)
    lowest = std::max(lowest, info.layoutAttribute->frame().maxY());
  if (layoutInfoList.empty() || lowest == 0) return std::nullopt;
  return lowest;
}

} // namespace quorin
