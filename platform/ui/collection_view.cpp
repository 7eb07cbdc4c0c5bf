/*
 * Shows the items whose frames meet the visible rectangle and recycles the cells of those that
 * leave it. Scrolling, layout passes and interactive moves lead to updateVisibleCells, which
 * refreshes the layout, retires cells that are no longer wanted, then asks the data source for the
 * missing ones. Cells and selection are keyed by the item's place in the data source, while the
 * layout and the delegate speak in shown places; sourcePathOf and shownPathOf translate between
 * the two while an item is being moved. Counts are cached until a reload or a move between
 * sections drops them.
 */
#include "platform/ui/collection_view.h"

#include <algorithm>
#include <utility>

#include "platform/foundation/log.h"
#include "platform/ui/tap_gesture_recognizer.h"

namespace platform::ui {

using graphics::Point;
using graphics::Rect;

namespace {

constexpr double kLayoutChangeSeconds = 0.3;

// Strict comparisons: rectangles that only share an edge do not meet. With a visible area of y 0
// to 100, an item starting at y 100 gets no cell, because 100 < 100 is false.
bool intersects(const Rect& a, const Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

} // namespace

// Stands between the scroll view and the collection view's delegate, so that the layout can
// choose where a drag comes to rest.
class CollectionView::ScrollForwarder : public ScrollViewDelegate {
public:
  explicit ScrollForwarder(CollectionView& owner) : owner_(owner) {}
  // Like the other callbacks here, it reads the owner's delegate at call time, so a delegate set
  // or cleared later takes effect without registering anything again.
  void scrollViewDidScroll(ScrollView& view) override {
    if (auto* d = owner_.delegate_) d->scrollViewDidScroll(view);
  }
  void scrollViewWillBeginDragging(ScrollView& view) override {
    if (auto* d = owner_.delegate_) d->scrollViewWillBeginDragging(view);
  }
  void scrollViewWillEndDragging(ScrollView& view, Point velocity, Point& target) override {
    // The layout adjusts the resting point first. The delegate then receives the adjusted target
    // by reference and has the last word.
    if (owner_.layout_) target = owner_.layout_->targetContentOffset(target, velocity);
    if (auto* d = owner_.delegate_) d->scrollViewWillEndDragging(view, velocity, target);
  }
  void scrollViewDidEndDragging(ScrollView& view, bool willDecelerate) override {
    if (auto* d = owner_.delegate_) d->scrollViewDidEndDragging(view, willDecelerate);
  }
  void scrollViewDidEndDecelerating(ScrollView& view) override {
    if (auto* d = owner_.delegate_) d->scrollViewDidEndDecelerating(view);
  }
  void scrollViewDidEndScrollingAnimation(ScrollView& view) override {
    if (auto* d = owner_.delegate_) d->scrollViewDidEndScrollingAnimation(view);
  }
  View* viewForZooming(ScrollView& view) override {
    return owner_.delegate_ ? owner_.delegate_->viewForZooming(view) : nullptr;
  }
  void scrollViewDidZoom(ScrollView& view) override {
    if (auto* d = owner_.delegate_) d->scrollViewDidZoom(view);
  }
  void scrollViewDidEndZooming(ScrollView& view, View* zoomed, double scale) override {
    if (auto* d = owner_.delegate_) d->scrollViewDidEndZooming(view, zoomed, scale);
  }

private:
  CollectionView& owner_;
};

CollectionView::CollectionView(Rect frame, std::shared_ptr<CollectionViewLayout> layout)
    : ScrollView(frame), forwarder_(std::make_unique<ScrollForwarder>(*this)) {
  // The scroll view reports to the forwarder; the owner's delegate is kept apart in delegate_ and
  // reached through it.
  ScrollView::setDelegate(forwarder_.get());
  setClipsToBounds(true);
  auto tap = std::make_shared<TapGestureRecognizer>([this](GestureRecognizer& recognizer) {
    if (recognizer.state() == GestureRecognizer::State::ended) tapped(recognizer.locationIn(this));
  });
  // Controls inside cells still get their touches.
  tap->setCancelsTouchesInView(false);
  addGestureRecognizer(tap);
  // From here on layout_ is not null, which is why the later methods use it without a check.
  setCollectionViewLayout(std::move(layout), false);
}

// The forwarder is a member and dies before the ScrollView base, so the base must let go of it
// first. The layout is shared and may outlive the view, so its back pointer is cleared too.
CollectionView::~CollectionView() {
  ScrollView::setDelegate(nullptr);
  if (layout_) layout_->collectionView_ = nullptr;
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool animated) {
  // Detaching the old layout before attaching the new one also makes it work to pass the current
  // layout again: its back pointer is cleared, then set.
  if (layout_) layout_->collectionView_ = nullptr;
  // Null is replaced by a plain layout, which keeps layout_ non-null.
  layout_ = layout ? std::move(layout) : std::make_shared<CollectionViewLayout>();
  layout_->collectionView_ = this;
  layout_->valid_ = false;
  // Animated, the cells are placed at once inside the animation block; otherwise the work waits
  // for the next layout pass.
  if (animated)
    View::animate(kLayoutChangeSeconds, [this] { updateVisibleCells(); });
  else
    setNeedsLayout();
}

// The pointer is changed before the reload, so the fresh counts come from the new source. A null
// source counts as zero sections.
void CollectionView::setDataSource(CollectionViewDataSource* dataSource) {
  dataSource_ = dataSource;
  reloadData();
}

void CollectionView::registerNib(CellFactory factory, const std::string& reuseIdentifier) {
  factories_[reuseIdentifier] = std::move(factory);
}

void CollectionView::registerNib(const Nib& nib, const std::string& reuseIdentifier) {
  registerNib(
      [nib]() -> CollectionViewCell* {
        // The unique_ptr frees the whole tree when its root is not a cell; release() hands the
        // cell over only once the type has been checked.
        std::unique_ptr<View> root = nib.instantiate();
        // A nib without a cell: keep the item usable.
        if (dynamic_cast<CollectionViewCell*>(root.get()) == nullptr) return new CollectionViewCell;
        return static_cast<CollectionViewCell*>(root.release());
      },
      reuseIdentifier);
}

// A waiting cell is already a subview and is taken from the back of its pool. A new one is tagged
// with the identifier, so that enqueue later returns it to the same pool, and is added hidden
// because it has no place yet.
CollectionViewCell* CollectionView::dequeueReusableCell(const std::string& reuseIdentifier, IndexPath) {
  auto& waiting = pool_[reuseIdentifier];
  if (!waiting.empty()) {
    CollectionViewCell* cell = waiting.back();
    waiting.pop_back();
    cell->prepareForReuse();
    return cell;
  }
  CollectionViewCell* cell = nullptr;
  // An empty factory is treated like a missing one, since calling an empty std::function throws.
  if (auto it = factories_.find(reuseIdentifier); it != factories_.end() && it->second) cell = it->second();
  if (!cell) {
    foundation::log("CollectionView: no cell registered for \"" + reuseIdentifier + "\"");
    cell = new CollectionViewCell;
  }
  cell->reuseIdentifier_ = reuseIdentifier;
  cell->setHidden(true);
  addSubview(cell);
  return cell;
}

// Negative answers are taken as 0. Without a data source the result is an empty list, which still
// counts as loaded, so nothing is asked again until counts_ is reset.
void CollectionView::loadCounts() const {
  auto& self = const_cast<CollectionView&>(*this);
  std::vector<std::int64_t> counts;
  const std::int64_t sections =
      dataSource_ ? std::max<std::int64_t>(0, dataSource_->numberOfSections(self)) : 0;
  for (std::int64_t section = 0; section < sections; ++section)
    counts.push_back(std::max<std::int64_t>(0, dataSource_->numberOfItemsInSection(self, section)));
  counts_ = std::move(counts);
}

std::int64_t CollectionView::numberOfSections() const {
  if (!counts_) loadCounts();
  return static_cast<std::int64_t>(counts_->size());
}

std::int64_t CollectionView::numberOfItemsInSection(std::int64_t section) const {
  if (section < 0 || section >= numberOfSections()) return 0;
  std::int64_t count = (*counts_)[static_cast<std::size_t>(section)];
  // The cache holds the data source's counts, so a moving item is counted where it shows. Dragged
  // from a section of 5 into one of 2, it makes them 4 and 3; within one section the two steps
  // cancel out.
  if (moving_) {
    if (moving_->source.section == section) --count;
    if (moving_->destination.section == section) ++count;
  }
  return count;
}

// A section out of range counts 0 items, so no row in it passes.
bool CollectionView::isValidItem(IndexPath indexPath) const {
  return indexPath.row >= 0 && indexPath.row < numberOfItemsInSection(indexPath.section);
}

void CollectionView::reloadData() {
  // Ending the movement first makes shown and source paths equal for everything below.
  moving_.reset();
  // Starts again from begin() each time, because retireCell erases the entry and calls the
  // delegate.
  while (!cells_.empty())
    retireCell(cells_.begin()->first);
  // Must come before the selection is filtered, so that isValidItem checks against new counts.
  // With a selection present, the data source is therefore asked for its counts right here.
  counts_.reset();
  std::erase_if(selected_, [this](IndexPath path) { return !isValidItem(path); });
  layout_->invalidateLayout();
}

void CollectionView::reloadSections(const std::vector<std::int64_t>& sections) {
  std::vector<IndexPath> paths;
  // Paths are collected first because retireCell erases from cells_, which would invalidate the
  // iterator of this loop.
  for (const auto& [path, cell] : cells_)
    if (std::find(sections.begin(), sections.end(), path.section) != sections.end()) paths.push_back(path);
  for (IndexPath path : paths)
    retireCell(path);
  counts_.reset();
  std::erase_if(selected_, [this](IndexPath path) { return !isValidItem(path); });
  layout_->invalidateLayout();
}

// The cached counts are kept, so this suits items whose content changed, not items added or
// removed. A path without a cell is skipped by retireCell.
void CollectionView::reloadItems(const std::vector<IndexPath>& indexPaths) {
  for (IndexPath path : indexPaths)
    retireCell(path);
  layout_->invalidateLayout();
}

// Takes the path by value: callers pass keys of cells_, and the path is still needed after its
// entry is erased. The cell joins the pool only after didEndDisplaying, so the delegate cannot
// dequeue that same cell during the call.
void CollectionView::retireCell(IndexPath source) {
  auto it = cells_.find(source);
  if (it == cells_.end()) return;
  CollectionViewCell* cell = it->second;
  cells_.erase(it);
  if (delegate_) delegate_->didEndDisplaying(*this, *cell, shownPathOf(source));
  enqueue(cell);
}

// During an update hiding is put off, since the same pass may give the cell to another item.
void CollectionView::enqueue(CollectionViewCell* cell) {
  if (updating_)
    retiredThisUpdate_.push_back(cell);
  else
    cell->setHidden(true);
  pool_[cell->reuseIdentifier()].push_back(cell);
}

void CollectionView::prepareLayoutIfNeeded() {
  if (layout_->valid_) return;
  layout_->preparedBounds_ = bounds();
  // Set before prepare(), so a layout that queries the collection view while preparing does not
  // start a second preparation.
  layout_->valid_ = true;
  layout_->prepare();
  setContentSize(layout_->collectionViewContentSize());
}

void CollectionView::checkBoundsChange() {
  if (bounds() == checkedBounds_) return;
  // Scrolling changes the bounds too, so the layout is asked on every move of the offset, but only
  // while it is valid; an invalid one will be prepared anyway.
  if (layout_->valid_ && layout_->shouldInvalidateLayoutForBoundsChange(bounds())) layout_->valid_ = false;
  checkedBounds_ = bounds();
}

void CollectionView::layoutSubviews() {
  ScrollView::layoutSubviews();
  updateVisibleCells();
}

void CollectionView::didChangeContentOffset() {
  updateVisibleCells();
}

void CollectionView::updateVisibleCells() {
  if (updating_) return; // setting the content size may move the offset and call back here
  updating_ = true;
  checkBoundsChange();
  prepareLayoutIfNeeded();
  // Setting the content size may have moved the offset; recording the bounds again keeps that from
  // looking like a new change next time.
  checkedBounds_ = bounds();
  const Rect visible = bounds();
  std::map<IndexPath, std::shared_ptr<LayoutAttributes>> wanted;
  if (const auto elements = layout_->layoutAttributesForElements(visible)) {
    // The layout's answer is filtered: null entries, paths outside the counts and frames beyond
    // the visible area get no cell.
    for (const auto& attributes : *elements)
      if (attributes && isValidItem(attributes->indexPath()) && intersects(attributes->frame(), visible))
        wanted[attributes->indexPath()] = attributes;
  }
  // The moving item is added without the visibility test, so its cell is kept even when dragged
  // past the edge, and these attributes replace its resting ones.
  if (moving_) {
    if (auto moving =
            layout_->layoutAttributesForInteractivelyMovingItem(moving_->destination, moving_->position))
      wanted[moving_->destination] = moving;
  }
  std::vector<IndexPath> leaving;
  for (const auto& [source, cell] : cells_)
    if (!wanted.contains(shownPathOf(source))) leaving.push_back(source);
  // Retiring comes before the loop that fetches cells, so a cell scrolled out can be dequeued for
  // an item scrolled in during the same pass.
  for (IndexPath source : leaving)
    retireCell(source);

  for (const auto& [shown, attributes] : wanted) {
    const IndexPath source = sourcePathOf(shown);
    CollectionViewCell* cell = cellForItem(shown);
    if (!cell) {
      cell = dataSource_ ? dataSource_->cellForItemAt(*this, source) : nullptr;
      if (!cell) {
        foundation::log("CollectionView: the data source gave no cell");
        continue;
      }
      if (cell->superview() != this) addSubview(cell);
      cells_[source] = cell;
      // A reused cell may carry the state of its former item, so selection is set from selected_.
      cell->setSelected(selected_.contains(source));
      if (delegate_) delegate_->willDisplay(*this, *cell, shown);
    }
    cell->apply(*attributes);
  }
  updating_ = false;
  // Only cells still in their pool are hidden; one that was dequeued again is now showing another
  // item.
  for (CollectionViewCell* retired : std::exchange(retiredThisUpdate_, {}))
    if (std::ranges::find(pool_[retired->reuseIdentifier()], retired) !=
        pool_[retired->reuseIdentifier()].end())
      retired->setHidden(true);
}

CollectionViewCell* CollectionView::cellForItem(IndexPath indexPath) const {
  if (!isValidItem(indexPath)) return nullptr;
  auto it = cells_.find(sourcePathOf(indexPath));
  return it == cells_.end() ? nullptr : it->second;
}

std::vector<CollectionViewCell*> CollectionView::visibleCells() const {
  std::vector<CollectionViewCell*> cells;
  for (IndexPath path : indexPathsForVisibleItems())
    cells.push_back(cellForItem(path));
  return cells;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const {
  std::vector<IndexPath> paths;
  for (const auto& [source, cell] : cells_)
    paths.push_back(shownPathOf(source));
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell* cell) const {
  // Compares pointers only, so null or a cell that is not showing simply gives no path.
  for (const auto& [source, shown] : cells_)
    if (shown == cell) return shownPathOf(source);
  return std::nullopt;
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(Point point) {
  prepareLayoutIfNeeded();
  const auto elements = layout_->layoutAttributesForElements({point, {1, 1}});
  if (!elements) return std::nullopt;
  std::shared_ptr<LayoutAttributes> best;
  for (const auto& attributes : *elements) {
    if (!attributes || !isValidItem(attributes->indexPath()) || !attributes->frame().contains(point))
      continue;
    // With equal zIndex the first one the layout returned wins.
    if (!best || attributes->zIndex() > best->zIndex()) best = attributes;
  }
  if (!best) return std::nullopt;
  return best->indexPath();
}

std::shared_ptr<LayoutAttributes> CollectionView::layoutAttributesForItem(IndexPath indexPath) {
  prepareLayoutIfNeeded();
  return layout_->layoutAttributesForItem(indexPath);
}

void CollectionView::setCellSelected(IndexPath indexPath, bool selected) {
  const IndexPath source = sourcePathOf(indexPath);
  if (selected)
    selected_.insert(source);
  else
    selected_.erase(source);
  // An item out of view has no cell to change; updateVisibleCells applies the selection when it
  // gets one.
  if (auto it = cells_.find(source); it != cells_.end()) it->second->setSelected(selected);
}

void CollectionView::selectItem(IndexPath indexPath, bool animated, std::optional<ScrollPosition> position) {
  if (!isValidItem(indexPath)) return;
  if (!allowsMultipleSelection_)
    for (IndexPath other : indexPathsForSelectedItems())
      setCellSelected(other, false);
  setCellSelected(indexPath, true);
  if (position) scrollToItem(indexPath, *position, animated);
}

void CollectionView::deselectItem(IndexPath indexPath, bool) {
  setCellSelected(indexPath, false);
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
  std::vector<IndexPath> paths;
  for (IndexPath source : selected_)
    paths.push_back(shownPathOf(source));
  // The set is in source order, which can differ from shown order during a movement.
  std::sort(paths.begin(), paths.end());
  return paths;
}

void CollectionView::tapped(Point point) {
  if (!allowsSelection_ || moving_) return;
  const std::optional<IndexPath> hit = indexPathForItemAtPoint(point);
  if (!hit) return;
  // With multiple selection a second tap deselects, without asking shouldSelectItemAt. With single
  // selection a tap on the selected item leaves it selected and reports didSelectItemAt again.
  if (allowsMultipleSelection_ && selected_.contains(sourcePathOf(*hit))) {
    setCellSelected(*hit, false);
    if (delegate_) delegate_->didDeselectItemAt(*this, *hit);
    return;
  }
  if (delegate_ && !delegate_->shouldSelectItemAt(*this, *hit)) return;
  if (!allowsMultipleSelection_) {
    for (IndexPath other : indexPathsForSelectedItems()) {
      if (other == *hit) continue;
      setCellSelected(other, false);
      if (delegate_) delegate_->didDeselectItemAt(*this, other);
    }
  }
  setCellSelected(*hit, true);
  if (delegate_) delegate_->didSelectItemAt(*this, *hit);
}

// Only the axis named by the position changes. For a view 400 high and an item from y 1000 to
// 1100, centeredVertically gives 1050 - 200 = 850, and bottom with an inset of 20 gives 1100 - 400
// + 20 = 720.
void CollectionView::scrollToItem(IndexPath indexPath, ScrollPosition position, bool animated) {
  const std::shared_ptr<LayoutAttributes> attributes = layoutAttributesForItem(indexPath);
  if (!attributes) return;
  const Rect item = attributes->frame();
  const Rect view = bounds();
  const graphics::EdgeInsets inset = contentInset();
  Point target = contentOffset();
  switch (position) {
  case ScrollPosition::top:
    target.y = item.minY() - inset.top;
    break;
  case ScrollPosition::centeredVertically:
    target.y = item.midY() - view.height() / 2;
    break;
  case ScrollPosition::bottom:
    target.y = item.maxY() - view.height() + inset.bottom;
    break;
  case ScrollPosition::left:
    target.x = item.minX() - inset.left;
    break;
  case ScrollPosition::centeredHorizontally:
    target.x = item.midX() - view.width() / 2;
    break;
  case ScrollPosition::right:
    target.x = item.maxX() - view.width() + inset.right;
    break;
  }
  const Point lowest = minimumContentOffset();
  const Point highest = maximumContentOffset();
  // std::clamp needs its low bound not above its high one, hence the std::max for when the highest
  // offset lies below the lowest.
  target = {std::clamp(target.x, lowest.x, std::max(lowest.x, highest.x)),
            std::clamp(target.y, lowest.y, std::max(lowest.y, highest.y))};
  setContentOffset(target, animated);
}

// With the item of row 1 dragged to row 3, rows show 0, 2, 3, 1, 4. Shown row 2 is not past 3,
// then is raised to 3 for passing the source; shown row 4 drops to 3 and returns to 4.
IndexPath CollectionView::sourcePathOf(IndexPath shown) const {
  if (!moving_) return shown;
  const auto [source, destination, position] = *moving_;
  if (shown == destination) return source;
  // Take the moving item out of the shown section, then put it back where the source had it.
  std::int64_t row = shown.row;
  if (shown.section == destination.section && row > destination.row) --row;
  if (shown.section == source.section && row >= source.row) ++row;
  return {shown.section, row};
}

// The inverse of sourcePathOf, with the steps in reverse. In the same example, source row 3 closes
// the gap to 2 and stays there, while source row 4 goes to 3 and is pushed back to 4 by the item
// at 3.
IndexPath CollectionView::shownPathOf(IndexPath sourcePath) const {
  if (!moving_) return sourcePath;
  const auto [source, destination, position] = *moving_;
  if (sourcePath == source) return destination;
  std::int64_t row = sourcePath.row;
  if (sourcePath.section == source.section && row > source.row) --row;
  if (sourcePath.section == destination.section && row >= destination.row) ++row;
  return {sourcePath.section, row};
}

bool CollectionView::beginInteractiveMovementForItem(IndexPath indexPath) {
  if (moving_ || !isValidItem(indexPath) || !dataSource_ || !dataSource_->canMoveItemAt(*this, indexPath))
    return false;
  const std::shared_ptr<LayoutAttributes> attributes = layoutAttributesForItem(indexPath);
  if (!attributes) return false;
  // Source and destination start equal, so no item shifts yet, and starting at the item's own
  // centre keeps it from jumping.
  moving_ = Movement{indexPath, indexPath, attributes->center()};
  updateVisibleCells();
  return true;
}

void CollectionView::updateInteractiveMovementTargetPosition(Point position) {
  if (!moving_) return;
  moving_->position = position;
  const IndexPath target = layout_->targetIndexPathForInteractivelyMovingItem(moving_->destination, position);
  if (target != moving_->destination && isValidItem(target)) {
    const bool sectionChanged = target.section != moving_->destination.section;
    moving_->destination = target;
    // Crossing sections changes the item counts the layout was prepared with; a move within a
    // section does not.
    if (sectionChanged) layout_->valid_ = false;
  }
  updateVisibleCells();
}

void CollectionView::endInteractiveMovement() {
  if (!moving_) return;
  const Movement movement = *moving_;
  // Cells and selection are rekeyed to shown paths while moving_ is still set, because shownPathOf
  // needs it. Once the data source has moved the item, those are its source paths, so the cells
  // stay in place without being fetched again.
  std::map<IndexPath, CollectionViewCell*> cells;
  for (const auto& [source, cell] : cells_)
    cells[shownPathOf(source)] = cell;
  std::set<IndexPath> selected;
  for (IndexPath source : selected_)
    selected.insert(shownPathOf(source));
  cells_ = std::move(cells);
  selected_ = std::move(selected);
  moving_.reset();
  if (movement.source != movement.destination)
    dataSource_->moveItemAt(*this, movement.source, movement.destination);
  // The cached counts date from before the move. Within one section they still hold.
  if (movement.source.section != movement.destination.section) {
    counts_.reset();
    layout_->valid_ = false;
  }
  updateVisibleCells();
}

void CollectionView::cancelInteractiveMovement() {
  if (!moving_) return;
  const bool sectionChanged = moving_->source.section != moving_->destination.section;
  // Cells and selection are keyed by source path, so dropping the movement is enough to restore
  // the old order.
  moving_.reset();
  if (sectionChanged) layout_->valid_ = false;
  updateVisibleCells();
}

bool CollectionView::isConsistent() const {
  for (const auto& [source, cell] : cells_) {
    if (cell->superview() != this) return false;
    if (!isValidItem(shownPathOf(source))) return false;
    // A cell in both places could be dequeued for another item while it is still showing this one.
    for (const auto& [identifier, waiting] : pool_)
      if (std::find(waiting.begin(), waiting.end(), cell) != waiting.end()) return false;
  }
  return true;
}

} // namespace platform::ui
