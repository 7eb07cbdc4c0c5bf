#pragma once

// A scrolling grid of items in sections, placed by a layout (collection_view_layout.h). Only the
// items whose frames meet the visible rectangle have cells; a cell that leaves it waits in a pool
// under its reuse identifier until the data source dequeues it for another item. Taps select
// items; an interactive movement (driven by the owner's long press) drags one item to a new place
// and asks the data source to move it.
//
// Invariant the collection view relies on: between two reloads the counts answered by the data
// source stay the same; every change is told by `reloadData`, `reloadSections` or `reloadItems`,
// or comes from the collection view itself (`moveItemAt`). An index path's `row` is the item.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/foundation/assert.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/collection_view_layout.h"
#include "platform/ui/forward.h"
#include "platform/ui/index_path.h"
#include "platform/ui/nib.h"
#include "platform/ui/scroll_view.h"

namespace platform::ui {

/// What a collection view asks of the object that holds its items. Observed, never owned.
class CollectionViewDataSource {
public:
  virtual ~CollectionViewDataSource() = default;
  virtual std::int64_t numberOfSections(CollectionView& /*collectionView*/) { return 1; }
  virtual std::int64_t numberOfItemsInSection(CollectionView& collectionView, std::int64_t section) = 0;
  /// The cell for an item, normally from `CollectionView::dequeueReusableCell`. The collection
  /// view owns the cell from then on.
  virtual CollectionViewCell* cellForItemAt(CollectionView& collectionView, IndexPath indexPath) = 0;
  /// Whether an interactive movement may pick the item up.
  virtual bool canMoveItemAt(CollectionView& /*collectionView*/, IndexPath /*indexPath*/) { return false; }
  /// An interactive movement ended with the item at `destination`; the collection view shows it
  /// there already.
  virtual void moveItemAt(CollectionView& /*collectionView*/, IndexPath /*source*/,
                          IndexPath /*destination*/) {}
};

/// What a collection view tells about selection and cells, besides scrolling. Observed, never owned.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
  virtual bool shouldSelectItemAt(CollectionView& /*collectionView*/, IndexPath /*indexPath*/) {
    return true;
  }
  virtual void didSelectItemAt(CollectionView& /*collectionView*/, IndexPath /*indexPath*/) {}
  virtual void didDeselectItemAt(CollectionView& /*collectionView*/, IndexPath /*indexPath*/) {}
  virtual void willDisplay(CollectionView& /*collectionView*/, CollectionViewCell& /*cell*/,
                           IndexPath /*indexPath*/) {}
  virtual void didEndDisplaying(CollectionView& /*collectionView*/, CollectionViewCell& /*cell*/,
                                IndexPath /*indexPath*/) {}
};

class CollectionView : public ScrollView {
public:
  /// Where `scrollToItem` puts the item in the visible area.
  enum class ScrollPosition : std::uint8_t {
    top,
    centeredVertically,
    bottom,
    left,
    centeredHorizontally,
    right
  };
  using CellFactory = std::function<CollectionViewCell*()>;

  CollectionView(graphics::Rect frame, std::shared_ptr<CollectionViewLayout> layout);
  ~CollectionView() override;

  const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
  /// Replaces the layout; animated, the cells move to their new places over a short animation.
  void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool animated);

  CollectionViewDataSource* dataSource() const { return dataSource_; }
  void setDataSource(CollectionViewDataSource* dataSource);
  CollectionViewDelegate* delegate() const { return delegate_; }
  /// Also receives the scroll view's callbacks.
  void setDelegate(CollectionViewDelegate* delegate) { delegate_ = delegate; }

  /// Cells for `reuseIdentifier` come from `factory`, a function that makes the cell with its
  /// subviews and outlets.
  void registerNib(CellFactory factory, const std::string& reuseIdentifier);
  /// Cells come from a bundle's nib whose root is the cell (a nib without a cell gives plain
  /// cells).
  void registerNib(const Nib& nib, const std::string& reuseIdentifier);
  template <typename Cell>
  void registerClass(const std::string& reuseIdentifier) {
    registerNib([] { return new Cell; }, reuseIdentifier);
  }
  /// A waiting cell of that identifier (after `prepareForReuse`) or a new one. An identifier that
  /// was never registered is logged and gives a plain cell.
  CollectionViewCell* dequeueReusableCell(const std::string& reuseIdentifier, IndexPath indexPath);
  /// The cell of `reuseIdentifier` as the class registered for it; a cell of another class is a
  /// bug, stopped in every build.
  template <class Cell>
  Cell& dequeue(const std::string& reuseIdentifier, IndexPath indexPath) {
    static_assert(std::is_base_of_v<CollectionViewCell, Cell>, "dequeue gives collection cells only");
    auto* cell = dynamic_cast<Cell*>(dequeueReusableCell(reuseIdentifier, indexPath));
    if (cell == nullptr)
      foundation::unreachable("the cell registered for this identifier is of another class");
    return *cell;
  }

  /// Forgets every cell and count and asks the data source again at the next layout pass.
  void reloadData();
  void reloadSections(const std::vector<std::int64_t>& sections);
  void reloadItems(const std::vector<IndexPath>& indexPaths);

  std::int64_t numberOfSections() const;
  /// 0 for a section that does not exist.
  std::int64_t numberOfItemsInSection(std::int64_t section) const;

  /// The cell showing the item now; null when it is out of view.
  CollectionViewCell* cellForItem(IndexPath indexPath) const;
  std::vector<CollectionViewCell*> visibleCells() const;
  /// In index path order.
  std::vector<IndexPath> indexPathsForVisibleItems() const;
  std::optional<IndexPath> indexPathForCell(const CollectionViewCell* cell) const;
  /// The item whose frame holds `point` (content coordinates); the top-most when several do.
  std::optional<IndexPath> indexPathForItemAtPoint(graphics::Point point);
  std::shared_ptr<LayoutAttributes> layoutAttributesForItem(IndexPath indexPath);

  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
  /// Selects from code (the delegate hears nothing); without multiple selection the others are
  /// deselected. A position scrolls the item there.
  void selectItem(IndexPath indexPath, bool animated, std::optional<ScrollPosition> position);
  void deselectItem(IndexPath indexPath, bool animated);
  std::vector<IndexPath> indexPathsForSelectedItems() const;

  /// Scrolls so that the item sits at `position`, within the resting range of offsets.
  void scrollToItem(IndexPath indexPath, ScrollPosition position, bool animated);

  // Interactive movement, in the order an owner's long press calls it.
  /// Picks the item up; false when the data source does not let it move or a movement is on.
  bool beginInteractiveMovementForItem(IndexPath indexPath);
  /// The finger is at `position` (content coordinates): the item follows it and the others make
  /// room where the layout says it would land.
  void updateInteractiveMovementTargetPosition(graphics::Point position);
  /// Drops the item where it would land and tells the data source `moveItemAt`.
  void endInteractiveMovement();
  /// Puts the item back where it was; the data source hears nothing.
  void cancelInteractiveMovement();
  bool isMovingItem() const { return moving_.has_value(); }

  void layoutSubviews() override;

  /// Consistency check for tests: every visible cell is a subview at a valid index path and no
  /// cell is both visible and waiting for reuse.
  bool isConsistent() const;

protected:
  void didChangeContentOffset() override;

private:
  class ScrollForwarder;
  struct Movement {
    IndexPath source;      // where the item is in the data source
    IndexPath destination; // where it shows now
    graphics::Point position;
  };

  void loadCounts() const;
  void prepareLayoutIfNeeded();
  void checkBoundsChange();
  void updateVisibleCells();
  void enqueue(CollectionViewCell* cell);
  void retireCell(IndexPath source);
  bool isValidItem(IndexPath indexPath) const;
  /// While an item moves, the shown positions differ from the data source's; these translate.
  IndexPath sourcePathOf(IndexPath shown) const;
  IndexPath shownPathOf(IndexPath source) const;
  void tapped(graphics::Point point);
  void setCellSelected(IndexPath indexPath, bool selected);

  std::shared_ptr<CollectionViewLayout> layout_;
  std::unique_ptr<ScrollForwarder> forwarder_;
  CollectionViewDataSource* dataSource_ = nullptr;
  CollectionViewDelegate* delegate_ = nullptr;
  std::map<std::string, CellFactory> factories_;
  std::map<std::string, std::vector<CollectionViewCell*>> pool_;
  std::map<IndexPath, CollectionViewCell*> cells_; // visible cells by data source index path
  std::set<IndexPath> selected_;                   // by data source index path
  mutable std::optional<std::vector<std::int64_t>> counts_;
  std::optional<Movement> moving_;
  graphics::Rect checkedBounds_;
  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  bool updating_ = false;
  /// Cells retired while the visible cells are brought up to date; hidden at its end unless a
  /// new item took them back, so a cell that only changes items is never hidden and shown.
  std::vector<CollectionViewCell*> retiredThisUpdate_;
};

} // namespace platform::ui
