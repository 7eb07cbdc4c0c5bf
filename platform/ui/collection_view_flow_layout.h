#pragma once

// The line-by-line layout: items of a section fill a line across the collection view (a row
// when scrolling vertically, a column when scrolling horizontally) and the next line starts when
// one more item would not fit; sections follow one another along the scroll direction.
//
// Spacing: items of a line are at least `minimumInteritemSpacing` apart; the room a full line
// leaves over is shared out between its items, so that their outer edges meet the section's
// insets. The last line of a section keeps the spacing of the full line above it, so that the
// grid's columns line up; a line of one item starts at the inset. Lines are
// `minimumLineSpacing` apart, each as thick as its thickest item, items centred in it.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/collection_view.h"
#include "platform/ui/collection_view_layout.h"
#include "platform/ui/forward.h"

namespace platform::ui {

/// Sizes and spacing per item or section, asked of the collection view's delegate when it takes
/// this form; none keeps the layout's own value.
class CollectionViewDelegateFlowLayout : public CollectionViewDelegate {
public:
  virtual std::optional<graphics::Size> sizeForItemAt(CollectionView& /*collectionView*/,
                                                      CollectionViewFlowLayout& /*layout*/,
                                                      IndexPath /*indexPath*/) {
    return std::nullopt;
  }
  virtual std::optional<graphics::EdgeInsets> insetForSectionAt(CollectionView& /*collectionView*/,
                                                                CollectionViewFlowLayout& /*layout*/,
                                                                std::int64_t /*section*/) {
    return std::nullopt;
  }
  virtual std::optional<double> minimumLineSpacingForSectionAt(CollectionView& /*collectionView*/,
                                                               CollectionViewFlowLayout& /*layout*/,
                                                               std::int64_t /*section*/) {
    return std::nullopt;
  }
  virtual std::optional<double> minimumInteritemSpacingForSectionAt(CollectionView& /*collectionView*/,
                                                                    CollectionViewFlowLayout& /*layout*/,
                                                                    std::int64_t /*section*/) {
    return std::nullopt;
  }
};

class CollectionViewFlowLayout : public CollectionViewLayout {
public:
  enum class ScrollDirection : std::uint8_t { vertical, horizontal };

  // Changing any of these invalidates the layout.
  graphics::Size itemSize() const { return itemSize_; }
  void setItemSize(graphics::Size size);
  graphics::EdgeInsets sectionInset() const { return sectionInset_; }
  void setSectionInset(graphics::EdgeInsets inset);
  double minimumLineSpacing() const { return minimumLineSpacing_; }
  void setMinimumLineSpacing(double spacing);
  double minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
  void setMinimumInteritemSpacing(double spacing);
  ScrollDirection scrollDirection() const { return scrollDirection_; }
  void setScrollDirection(ScrollDirection direction);

  void prepare() override;
  graphics::Size collectionViewContentSize() const override { return contentSize_; }
  std::optional<AttributesList> layoutAttributesForElements(graphics::Rect rect) const override;
  std::shared_ptr<LayoutAttributes> layoutAttributesForItem(IndexPath indexPath) const override;

private:
  struct SectionMetrics {
    graphics::EdgeInsets inset;
    double lineSpacing = 0;
    double interitemSpacing = 0;
  };
  /// A size or point with the axis items fill a line along (`across`) and the scroll axis (`along`).
  struct Extent {
    double across = 0;
    double along = 0;
  };

  SectionMetrics metricsOf(std::int64_t section) const;
  graphics::Size sizeOf(IndexPath indexPath) const;
  Extent extentOf(graphics::Size size) const;
  graphics::Rect rectOf(Extent origin, Extent size) const;
  /// Places one section's items from `along`; gives where the section ends.
  double placeSection(std::int64_t section, double along, double across);

  graphics::Size itemSize_{50, 50};
  graphics::EdgeInsets sectionInset_;
  double minimumLineSpacing_ = 10;
  double minimumInteritemSpacing_ = 10;
  ScrollDirection scrollDirection_ = ScrollDirection::vertical;
  std::vector<AttributesList> sections_;
  graphics::Size contentSize_;
};

} // namespace platform::ui
