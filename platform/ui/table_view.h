#pragma once

// A vertical list of rows in sections, each section with an optional header and footer, shown in
// a scroll view. Only the rows on screen have cells: scrolling takes cells that left the screen
// back into a pool by reuse identifier and asks the data source for the rows that came in, which
// normally dequeues pooled cells again. Row heights come from the delegate or `rowHeight`; rows of
// `automaticDimension` count as `estimatedRowHeight` until their cell is made and measured at the
// table's width. When the width changes, such rows are measured again: those on screen at once,
// the others as they come on screen (until then they keep their last height), and the row at the
// top of the visible area stays there as far as the new content height allows. Fixed heights and
// a change of height alone measure nothing.
//
// Ownership: the table owns every cell and header or footer view it was handed (Qt parenting);
// section headers and footers come from the delegate as `std::unique_ptr`, so a delegate cannot
// keep one it gave away, and the table deletes them when it reloads. The data source and delegate
// are observed, never owned, and must outlive the table or be cleared first.
//
// Invariants (`isConsistent` checks them, tests call it at the end): outside a batch update the
// table's rows match the data source's counts; the row tops of the content run upward without
// gaps and the content height is their end; every on-screen cell is a shown subview that lies
// within its row's range and is in no pool; every pooled cell is hidden; selected rows exist.

#include <cassert>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QPointer>

#include "platform/foundation/assert.h"
#include "platform/ui/forward.h"
#include "platform/ui/index_path.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/swipe_action.h"
#include "platform/ui/table_section_rows.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"

namespace platform::ui {

class TableView : public ScrollView {
public:
  enum class Style : std::uint8_t { plain, grouped };
  /// How changed rows come and go; every kind but `none` fades them over the row animation time.
  enum class RowAnimation : std::uint8_t { none, fade, automatic, top, bottom, left, right, middle };
  /// Where `scrollToRow` puts the row: `none` scrolls the least distance that shows it.
  enum class ScrollPosition : std::uint8_t { none, top, middle, bottom };
  /// Makes a cell for a reuse identifier: a class's constructor or a layout builder.
  using CellBuilder = std::function<TableViewCell*(const std::string& reuseIdentifier)>;

  /// A height that the row's (or header's) content decides.
  static constexpr double automaticDimension = -1;
  static constexpr double rowAnimationSeconds = 0.3;

  explicit TableView(graphics::Rect frame = {}, Style style = Style::plain);
  ~TableView() override;

  Style style() const { return style_; }
  TableViewDataSource* dataSource() const { return dataSource_; }
  /// Rows are read at the next layout pass or `reloadData`.
  void setDataSource(TableViewDataSource* dataSource);
  TableViewDelegate* delegate() const { return delegate_; }
  /// Also the scroll view's delegate.
  void setDelegate(TableViewDelegate* delegate);

  /// 44 points by default.
  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double height) { rowHeight_ = height; }
  double estimatedRowHeight() const { return estimatedRowHeight_; }
  void setEstimatedRowHeight(double height) { estimatedRowHeight_ = height; }
  /// `automaticDimension` by default: 28 points with a title or view in a plain table, 38 with and
  /// 18 without in a grouped one, 0 for a plain section with neither.
  double sectionHeaderHeight() const { return sectionHeaderHeight_; }
  void setSectionHeaderHeight(double height) { sectionHeaderHeight_ = height; }
  double sectionFooterHeight() const { return sectionFooterHeight_; }
  void setSectionFooterHeight(double height) { sectionFooterHeight_ = height; }

  // Cells.
  /// Registers a cell class constructed with its reuse identifier.
  template <class Cell>
  void registerClass(const std::string& identifier) {
    registerNib([](const std::string& reuse) -> TableViewCell* { return new Cell(reuse); }, identifier);
  }
  /// Registers a function that makes the cell with its subviews and outlets.
  void registerNib(CellBuilder builder, const std::string& identifier);
  /// Registers a bundle's nib whose root is the cell; the cell takes `identifier` as its reuse
  /// identifier.
  void registerNib(const Nib& nib, const std::string& identifier);
  /// Makes cells of `identifier` ahead of need until the table holds `count` of them, pooled or on
  /// screen, so that the first rows of that kind do not wait for cells to be built. `dress`, where
  /// given, fills each new cell as a typical row before it is laid out, so that a first row finds
  /// its parts measured and placed for contents of its kind.
  void prepareCells(const std::string& identifier, std::size_t count,
                    const std::function<void(TableViewCell&)>& dress = {});
  /// As above, each new cell dressed as the class registered for `identifier`; a cell of another
  /// class is a bug, stopped in every build.
  template <class Cell>
  void prepareCells(const std::string& identifier, std::size_t count,
                    const std::function<void(Cell&)>& dress) {
    static_assert(std::is_base_of_v<TableViewCell, Cell>, "tables prepare table cells only");
    prepareCells(identifier, count, [&dress](TableViewCell& made) { dress(registeredClass<Cell>(&made)); });
  }
  /// A pooled cell of `identifier` (after `prepareForReuse`), else a new one from its registration;
  /// null when neither exists.
  TableViewCell* dequeueReusableCell(const std::string& identifier);
  /// As above, but never null: an unregistered identifier gives a plain cell.
  TableViewCell* dequeueReusableCell(const std::string& identifier, IndexPath indexPath);
  /// The cell of `identifier` as the class registered for it; a cell of another class is a bug,
  /// stopped in every build.
  template <class Cell>
  Cell& dequeue(const std::string& identifier, IndexPath indexPath) {
    static_assert(std::is_base_of_v<TableViewCell, Cell>, "dequeue gives table cells only");
    return registeredClass<Cell>(dequeueReusableCell(identifier, indexPath));
  }

  /// A view above the first section that scrolls with the rows, at the height of its frame;
  /// the table owns it (a new one deletes the old).
  View* tableHeaderView() const { return tableHeaderView_; }
  void setTableHeaderView(std::unique_ptr<View> view);
  /// Likewise below the last section.
  View* tableFooterView() const { return tableFooterView_; }
  void setTableFooterView(std::unique_ptr<View> view);

  // Rows.
  std::int64_t numberOfSections() const { return static_cast<std::int64_t>(sections_.size()); }
  std::int64_t numberOfRowsInSection(std::int64_t section) const;
  /// The cell of an on-screen row; null for a row off screen or out of range.
  TableViewCell* cellForRow(IndexPath indexPath) const;
  /// The cell of an on-screen row as `Cell`; null off screen or for a cell of another class.
  template <class Cell>
  Cell* visibleCell(IndexPath indexPath) const {
    static_assert(std::is_base_of_v<TableViewCell, Cell>, "rows show table cells only");
    return dynamic_cast<Cell*>(cellForRow(indexPath));
  }
  std::vector<TableViewCell*> visibleCells() const;
  std::vector<IndexPath> indexPathsForVisibleRows() const;
  std::optional<IndexPath> indexPathForCell(const TableViewCell* cell) const;
  /// The row at a point of the content.
  std::optional<IndexPath> indexPathForRowAt(graphics::Point point) const;
  graphics::Rect rectForRow(IndexPath indexPath) const;
  /// The header (or footer) view of a section: the delegate's, or one showing the title.
  View* headerViewForSection(std::int64_t section) const;
  View* footerViewForSection(std::int64_t section) const;

  /// Reads every count, height and on-screen row again.
  void reloadData();
  void reloadSections(const std::vector<std::int64_t>& sections, RowAnimation animation);
  void reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation);
  /// Rows to insert are given in their new positions, rows to delete in their old ones. Outside a
  /// batch each call is a batch of its own.
  void insertRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation);
  void deleteRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation);
  /// Runs `updates` (inserts, deletes, reloads) as one change checked against the data source's
  /// new counts; `completion` runs when the rows' animations end.
  void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = {});
  void beginUpdates();
  void endUpdates();
  /// Moves a row whose data the caller has already moved (within its section).
  void moveRow(IndexPath from, IndexPath to);

  // Selection.
  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
  bool allowsSelectionDuringEditing() const { return allowsSelectionDuringEditing_; }
  void setAllowsSelectionDuringEditing(bool allows) { allowsSelectionDuringEditing_ = allows; }
  std::optional<IndexPath> indexPathForSelectedRow() const;
  std::vector<IndexPath> indexPathsForSelectedRows() const { return {selected_.begin(), selected_.end()}; }
  /// Selects by code (the delegate is not told); none clears the selection.
  void selectRow(std::optional<IndexPath> indexPath, bool animated, ScrollPosition position);
  void deselectRow(IndexPath indexPath, bool animated);

  void scrollToRow(IndexPath indexPath, ScrollPosition position, bool animated);

  // Editing: reorder handles on the rows the data source lets move; no delete controls.
  bool isEditing() const { return editing_; }
  void setEditing(bool editing, bool animated = false);

  /// The row whose swipe actions are open.
  std::optional<IndexPath> indexPathForSwipedRow() const {
    return swiped_ ? std::optional(swiped_->row) : std::nullopt;
  }
  /// Slides an open row back.
  void closeSwipeActions();
  /// Opens `indexPath`'s swipe actions as a full swipe to them would (any other open row closes);
  /// false when the row is off screen or offers none. A context-menu request over a row (right
  /// click, the menu key, a long press) opens them, so a mouse reaches the same actions.
  bool openSwipeActions(IndexPath indexPath);

  bool isConsistent() const;
  void layoutSubviews() override;

protected:
  void didChangeContentOffset() override;

private:
  // A cell made from a registration, as the class registered for it.
  template <class Cell>
  static Cell& registeredClass(TableViewCell* made) {
    auto* cell = dynamic_cast<Cell*>(made);
    if (cell == nullptr)
      foundation::unreachable("the cell registered for this identifier is of another class");
    return *cell;
  }
  friend class TableViewCell;
  class SwipePan;
  using RowSizing = TableRowSizing;
  struct RowSize {
    double height = 0;
    RowSizing sizing = RowSizing::fixed;
  };
  struct Section {
    double top = 0;
    double headerHeight = 0;
    double footerHeight = 0;
    TableSectionRows rows;
    View* header = nullptr;
    View* footer = nullptr;
  };
  struct Batch {
    std::map<std::int64_t, std::set<std::int64_t>> deleted;  // old rows
    std::map<std::int64_t, std::set<std::int64_t>> inserted; // new rows
    std::set<IndexPath> reloaded;                            // old rows
    std::set<std::int64_t> reloadedSections;
    RowAnimation animation = RowAnimation::none;
    std::vector<std::function<void(bool)>> completions;
  };
  struct Swipe {
    IndexPath row;
    SwipeActionsConfiguration configuration;
    double startOffset = 0;
  };
  /// The row at the top of the visible area and how far that top lies into it (negative: above it).
  struct TopRow {
    IndexPath row;
    double into = 0;
    double height = 0;
  };
  struct Reorder {
    IndexPath from;
    IndexPath to;
    double grabOffset = 0; // finger to the top of the row
  };

  /// Reads the section's rows and its header and footer into `section`, whose rows' memory it reuses.
  void buildSection(std::int64_t index, Section& section);
  RowSize rowSizeFor(IndexPath indexPath);
  /// A row of `height`, which may be `automaticDimension`.
  RowSize rowSizeOf(double height) const;
  double headerHeightFor(std::int64_t section, const View* view, bool hasTitle, bool footer) const;
  View* makeSupplementary(std::int64_t section, bool footer, bool& hasTitle);
  void replaceTableView(QPointer<View>& slot, std::unique_ptr<View> view);
  double tableHeaderHeight() const;
  void dropSupplementaries(Section& section);
  void recomputeTops();
  /// Measures the automatic rows again at the new width, keeping the top row in place.
  void relayoutForWidth();
  std::optional<TopRow> topRow() const;
  /// The content offset that puts `top` back where it was, as far as the content allows.
  double offsetKeeping(const TopRow& top) const;
  void tile();
  /// Brings the on-screen cells in line with the rows; `animated` glides moved rows and fades in new ones.
  void tileAnimated(bool animated);
  /// Gives the cell its row's frame; `tileAnimated` lays the rows out once all are placed.
  void placeCell(IndexPath indexPath, TableViewCell& cell, bool animated);
  TableViewCell* makeCell(IndexPath indexPath);
  /// Measures an automatic row, or takes the height a row of the same content measured to.
  bool measure(IndexPath indexPath, TableViewCell& cell);
  double measureAnew(IndexPath indexPath, TableViewCell& cell);
  void rememberMeasuredHeight(const std::string& key, double height);
  /// Pools `cell`; `row` is the row it showed, which a later dequeue for that row prefers.
  void enqueue(TableViewCell* cell, std::optional<IndexPath> row = std::nullopt);
  /// The pooled cell of `identifier` that last showed `row`, taken from the pool; null for none.
  TableViewCell* takeCellLastShownAt(const std::string& identifier, IndexPath row);
  /// Adds a cell it was handed or made as a subview, kept in the table's layout while pooled.
  void adopt(TableViewCell* cell);
  /// Cells enqueued within its scope are hidden at its end unless a row took them back.
  class DeferredHiding {
  public:
    explicit DeferredHiding(TableView& table)
        : table_(table), outer_(std::exchange(table.deferHiding_, true)) {}
    ~DeferredHiding() {
      table_.deferHiding_ = outer_;
      if (!outer_) table_.hideCellsLeftOver();
    }
    DeferredHiding(const DeferredHiding&) = delete;
    DeferredHiding& operator=(const DeferredHiding&) = delete;

  private:
    TableView& table_;
    bool outer_;
  };
  void hideCellsLeftOver();
  void takeFromPool(TableViewCell* cell);
  void recycleAllCells();
  std::pair<std::int64_t, std::int64_t> rowsInRange(const Section& section, double top, double bottom) const;
  void applyBatch(Batch batch);
  bool batchMatchesDataSource(const Batch& batch) const;
  /// Fades a cell out, then pools it as the cell that showed `row`.
  void animateOut(TableViewCell* cell, std::optional<IndexPath> row);
  void applyMove(IndexPath from, IndexPath to);
  void dressCell(IndexPath indexPath, TableViewCell& cell);

  // Input.
  void tapped();
  bool touchBelongsToControl(graphics::Point point, const TableViewCell& cell);
  void accessoryTapped(TableViewCell& cell);
  void swipePanned();
  std::optional<SwipeActionsConfiguration> swipeConfigurationAt(IndexPath indexPath);
  void swipeActionTapped(TableViewCell& cell, std::size_t index);
  double actionsWidth() const;
  void reorderPanned(TableViewCell& cell, PanGestureRecognizer& pan);

  Style style_;
  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* delegate_ = nullptr;
  double rowHeight_ = 44;
  double estimatedRowHeight_ = 44;
  double sectionHeaderHeight_ = automaticDimension;
  double sectionFooterHeight_ = automaticDimension;
  std::vector<Section> sections_;
  QPointer<View> tableHeaderView_;
  QPointer<View> tableFooterView_;
  std::map<IndexPath, TableViewCell*> visible_;
  std::map<std::string, std::vector<TableViewCell*>> pool_;
  /// The row each pooled cell last showed: a reload that shows the same rows again gives each its
  /// own cell back, already placed and laid out, instead of moving every cell to another row.
  std::unordered_map<const TableViewCell*, IndexPath> pooledRows_;
  std::map<std::string, CellBuilder> builders_;
  /// Heights automatic rows measured to, by what their height is made from (see `measure`).
  std::unordered_map<std::string, double> measuredHeights_;
  std::vector<TableViewCell*> leaving_;               // fading out after a delete or reload
  std::vector<QPointer<TableViewCell>> awaitingHide_; // pooled while hiding is deferred
  bool deferHiding_ = false;
  std::set<IndexPath> selected_;
  std::optional<Batch> batch_;
  int batchDepth_ = 0;
  std::optional<Swipe> swiped_;
  std::optional<Reorder> reorder_;
  std::shared_ptr<TapGestureRecognizer> tap_;
  std::shared_ptr<SwipePan> swipePan_;
  double laidOutWidth_ = -1;
  bool loaded_ = false;
  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  bool allowsSelectionDuringEditing_ = false;
  bool editing_ = false;
};

} // namespace platform::ui
