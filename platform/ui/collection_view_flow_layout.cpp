/*
 * Turns item counts, sizes and spacing into one frame per item when prepare runs, and answers the
 * later questions from what that run stored. The delegate may override sizes and spacing; the
 * layout's own values fill the gaps. Lines are measured in across and along terms, so one
 * algorithm serves both scroll directions, and frames turn into x and y only as they are stored.
 * The setters store a value and invalidate: frames stay as they were until the next prepare.
 */
#include "platform/ui/collection_view_flow_layout.h"

#include <algorithm>

namespace platform::ui {

using graphics::EdgeInsets;
using graphics::Rect;
using graphics::Size;

void CollectionViewFlowLayout::setItemSize(Size size) {
  itemSize_ = size;
  invalidateLayout();
}

void CollectionViewFlowLayout::setSectionInset(EdgeInsets inset) {
  sectionInset_ = inset;
  invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumLineSpacing(double spacing) {
  minimumLineSpacing_ = spacing;
  invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumInteritemSpacing(double spacing) {
  minimumInteritemSpacing_ = spacing;
  invalidateLayout();
}

void CollectionViewFlowLayout::setScrollDirection(ScrollDirection direction) {
  scrollDirection_ = direction;
  invalidateLayout();
}

// Each value falls back on its own, so a delegate may give an inset and leave the spacing to the
// layout. A null delegate, or one of another type, fails the cast and keeps the layout's values.
// The layout must be set on a collection view here; prepare sees to that.
CollectionViewFlowLayout::SectionMetrics CollectionViewFlowLayout::metricsOf(std::int64_t section) const {
  SectionMetrics metrics{sectionInset_, minimumLineSpacing_, minimumInteritemSpacing_};
  auto* flow = dynamic_cast<CollectionViewDelegateFlowLayout*>(collectionView()->delegate());
  if (!flow) return metrics;
  auto& self = const_cast<CollectionViewFlowLayout&>(*this);
  metrics.inset = flow->insetForSectionAt(*collectionView(), self, section).value_or(metrics.inset);
  metrics.lineSpacing =
      flow->minimumLineSpacingForSectionAt(*collectionView(), self, section).value_or(metrics.lineSpacing);
  metrics.interitemSpacing = flow->minimumInteritemSpacingForSectionAt(*collectionView(), self, section)
                                 .value_or(metrics.interitemSpacing);
  return metrics;
}

Size CollectionViewFlowLayout::sizeOf(IndexPath indexPath) const {
  auto* flow = dynamic_cast<CollectionViewDelegateFlowLayout*>(collectionView()->delegate());
  if (!flow) return itemSize_;
  return flow->sizeForItemAt(*collectionView(), const_cast<CollectionViewFlowLayout&>(*this), indexPath)
      .value_or(itemSize_);
}

CollectionViewFlowLayout::Extent CollectionViewFlowLayout::extentOf(Size size) const {
  return scrollDirection_ == ScrollDirection::vertical ? Extent{size.width, size.height}
                                                       : Extent{size.height, size.width};
}

// Undoes the axis swap of extentOf. When scrolling horizontally, across 8 and along 58 become x
// 58, y 8.
Rect CollectionViewFlowLayout::rectOf(Extent origin, Extent size) const {
  return scrollDirection_ == ScrollDirection::vertical
             ? Rect(origin.across, origin.along, size.across, size.along)
             : Rect(origin.along, origin.across, size.along, size.across);
}

void CollectionViewFlowLayout::prepare() {
  // Cleared before the view is looked up, so a layout without a view reports no items and no size.
  sections_.clear();
  contentSize_ = {};
  CollectionView* view = collectionView();
  if (!view) return;
  const EdgeInsets content = view->contentInset();
  const bool vertical = scrollDirection_ == ScrollDirection::vertical;
  // The content inset shortens the lines: a view 200 wide with 50 inset on one side gives 150.
  const double across = vertical ? view->bounds().width() - content.left - content.right
                                 : view->bounds().height() - content.top - content.bottom;
  double along = 0;
  for (std::int64_t section = 0; section < view->numberOfSections(); ++section)
    along = placeSection(section, along, across);
  // The size across is the room given to the lines, not the widest line, so an item too wide for
  // the view does not widen the content.
  contentSize_ = vertical ? Size{across, along} : Size{along, across};
}

double CollectionViewFlowLayout::placeSection(std::int64_t section, double along, double across) {
  const std::int64_t count = collectionView()->numberOfItemsInSection(section);
  // Added even for an empty section, because layoutAttributesForItem uses the section number as
  // the index. An empty section then leaves the position as it was, without its insets.
  sections_.emplace_back();
  if (count == 0) return along;
  const SectionMetrics metrics = metricsOf(section);
  const bool vertical = scrollDirection_ == ScrollDirection::vertical;
  const double leading = vertical ? metrics.inset.left : metrics.inset.top;
  const double trailing = vertical ? metrics.inset.right : metrics.inset.bottom;
  const double available = across - leading - trailing;
  double lineStart = along + (vertical ? metrics.inset.top : metrics.inset.left);
  std::optional<double> fullLineGap;

  std::int64_t item = 0;
  while (item < count) {
    // Gather the items of one line.
    std::vector<Extent> sizes;
    double used = 0;
    while (item + static_cast<std::int64_t>(sizes.size()) < count) {
      const Extent next = extentOf(sizeOf({section, item + static_cast<std::int64_t>(sizes.size())}));
      const double needed = used + (sizes.empty() ? 0 : metrics.interitemSpacing) + next.across;
      // The first item of a line is taken whatever its size; without that, an item wider than the
      // line would keep the outer loop from advancing. With 280 available, items 80 wide and
      // spacing 10, three need 260 and a fourth would need 350, so the line breaks at three.
      if (!sizes.empty() && needed > available) break;
      sizes.push_back(next);
      used = needed;
    }
    const bool lastLine = item + static_cast<std::int64_t>(sizes.size()) == count;
    double content = 0;
    double thickness = 0;
    for (const Extent& size : sizes) {
      content += size.across;
      thickness = std::max(thickness, size.along);
    }
    const auto gaps = static_cast<double>(sizes.size() - 1);
    double gap = metrics.interitemSpacing;
    // A full line shares out its spare room: (280 - 240) / 2 gives gaps of 20. A last line takes
    // over that gap only if its items still fit with it, as delegate sizes can differ; otherwise
    // it keeps the minimum.
    if (gaps > 0 && !lastLine) {
      gap = std::max(metrics.interitemSpacing, (available - content) / gaps);
      fullLineGap = gap;
    } else if (gaps > 0 && fullLineGap && content + *fullLineGap * gaps <= available) {
      gap = *fullLineGap;
    }
    double position = leading;
    for (const Extent& size : sizes) {
      auto attributes = std::make_shared<LayoutAttributes>(IndexPath{section, item});
      attributes->setFrame(rectOf({position, lineStart + (thickness - size.along) / 2}, size));
      sections_.back().push_back(std::move(attributes));
      position += size.across + gap;
      ++item;
    }
    lineStart += thickness + (lastLine ? 0 : metrics.lineSpacing);
  }
  return lineStart + (vertical ? metrics.inset.bottom : metrics.inset.right);
}

std::optional<CollectionViewLayout::AttributesList>
CollectionViewFlowLayout::layoutAttributesForElements(Rect rect) const {
  AttributesList found;
  for (const AttributesList& section : sections_) {
    for (const auto& attributes : section) {
      const Rect frame = attributes->frame();
      // The comparisons are strict, so a frame that merely touches the rectangle's edge is left
      // out. The stored attributes themselves are handed out, not copies.
      if (frame.minX() < rect.maxX() && rect.minX() < frame.maxX() && frame.minY() < rect.maxY() &&
          rect.minY() < frame.maxY())
        found.push_back(attributes);
    }
  }
  return found;
}

std::shared_ptr<LayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForItem(IndexPath indexPath) const {
  // Negative values are turned away before the casts to an unsigned index.
  if (indexPath.section < 0 || indexPath.section >= static_cast<std::int64_t>(sections_.size()))
    return nullptr;
  const AttributesList& section = sections_[static_cast<std::size_t>(indexPath.section)];
  if (indexPath.row < 0 || indexPath.row >= static_cast<std::int64_t>(section.size())) return nullptr;
  return section[static_cast<std::size_t>(indexPath.row)];
}

} // namespace platform::ui
