#include "platform/ui/table_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <typeinfo>

#include <QPainter>
#include <QPointer>
#include <QtGlobal>

#include "platform/graphics/font.h"
#include "platform/ui/accessible_view.h"
#include "platform/ui/animator.h"
#include "platform/ui/appearance.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_engine.h"
#include "platform/ui/nib.h"
#include "platform/ui/pan_gesture_recognizer.h"
#include "platform/ui/tap_gesture_recognizer.h"

namespace platform::ui {

using graphics::Color;
using graphics::Point;
using graphics::Rect;

namespace {

constexpr Color kGroupedBackground = Color::fromRgb255(242, 242, 247);
constexpr Color kPlainHeaderBackground = Color::fromRgb255(247, 247, 247);
constexpr Color kSectionTitleColor = Color::fromRgb255(109, 109, 114);
constexpr double kPlainTitledHeight = 28;
constexpr double kGroupedTitledHeight = 38;
constexpr double kGroupedUntitledHeight = 18;
constexpr double kTitleInset = 16;
// Swiping a row further than this fraction of its width runs its first action.
constexpr double kFullSwipeFraction = 0.6;
constexpr double kSwipeHysteresis = 10;
// Measuring automatic rows can move rows into or out of view; a few passes settle it.
constexpr int kTilePasses = 4;
// How far apart, relative to the content's height, a row's top may lie from the rows above it added up.
constexpr double kTopRounding = 1e-12;

/// A section header or footer made from the data source's title.
class SectionTitleView : public View {
public:
  SectionTitleView(std::string title, TableView::Style style, bool footer)
      : title_(QString::fromStdString(title)), style_(style), footer_(footer) {
    if (style == TableView::Style::plain && !footer) setBackgroundColor(kPlainHeaderBackground);
  }

protected:
  void draw(QPainter& painter, const Rect& rect) override {
    const bool plainHeader = style_ == TableView::Style::plain && !footer_;
    painter.setFont(graphics::Font::system(plainHeader ? 15 : 13, plainHeader ? graphics::FontWeight::semibold
                                                                              : graphics::FontWeight::regular)
                        .qFont());
    painter.setPen(plainHeader ? Color::black().toQColor() : kSectionTitleColor.toQColor());
    const Qt::Alignment vertical =
        plainHeader ? Qt::AlignVCenter : (footer_ ? Qt::AlignTop : Qt::AlignBottom);
    const QRectF box = rect.insetBy({6, kTitleInset, 6, kTitleInset}).toQt();
    painter.drawText(box, int(Qt::AlignLeft | vertical | Qt::TextWordWrap), title_);
  }

private:
  QString title_;
  TableView::Style style_;
  bool footer_;
};

// What an automatic row's measured height is made from: the cell's class, the width and height it
// is measured at, the appearance, and for each view of its content its class, visibility,
// placement, priorities, margins, intrinsic size (a plain label's text, font and line count) and
// the constraints that mention it. Rows with equal keys measure to the same height. None when the
// content holds what the key cannot see: a view other than a plain label whose size follows its
// width, attributed text, or a constraint reaching out of the content.
class RowMeasureKey {
public:
  static std::optional<std::string> of(const TableViewCell& cell, double width, double height,
                                       double trailingReserve) {
    RowMeasureKey key;
    key.add(typeid(cell));
    key.add(cell.reuseIdentifier());
    key.add(width), key.add(height), key.add(trailingReserve);
    key.add(static_cast<double>(Appearance::current().style()));
    const View& content = *cell.contentView();
    key.numberSubtree(content);
    if (!key.addSubtree(content, true)) return std::nullopt;
    return std::move(key.bytes_);
  }

private:
  void add(double value) {
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes_.append(raw, sizeof raw);
  }
  void add(std::string_view text) {
    add(static_cast<double>(text.size()));
    bytes_.append(text);
  }
  // A class's name is one string in the program, so its place names the class in fewer bytes (a
  // class named twice only keys twice).
  void add(const std::type_info& type) {
    add(static_cast<double>(reinterpret_cast<std::uintptr_t>(type.name())));
  }
  void add(graphics::Size size) { add(size.width), add(size.height); }
  void add(graphics::EdgeInsets insets) {
    add(insets.top), add(insets.left), add(insets.bottom), add(insets.right);
  }
  // Views are named by the order of a walk, so that the cells of one class compare.
  void numberSubtree(const View& view) {
    numbers_.emplace(&view, static_cast<double>(numbers_.size()));
    for (const View* subview : view.subviews())
      numberSubtree(*subview);
  }

  /// Whether a constraint mentions the view or one below it; none when the key cannot be made.
  std::optional<bool> addSubtree(const View& view, bool root) {
    add(typeid(view));
    add(view.isHidden() ? 1.0 : 0.0);
    add(view.translatesAutoresizingMaskIntoConstraints() ? 1.0 : 0.0);
    for (const LayoutAxis axis : {LayoutAxis::horizontal, LayoutAxis::vertical})
      add(view.contentHuggingPriority(axis)), add(view.contentCompressionResistancePriority(axis));
    add(view.layoutMargins());
    if (!addIntrinsicSize(view)) return std::nullopt;
    const std::vector<std::shared_ptr<LayoutConstraint>> constraints =
        LayoutEngine::shared().constraintsOf(&view);
    for (const std::shared_ptr<LayoutConstraint>& constraint : constraints)
      if (!addConstraint(*constraint, numbers_.at(&view))) return std::nullopt;
    bool mentioned = !constraints.empty();
    for (const View* subview : view.subviews()) {
      const std::optional<bool> below = addSubtree(*subview, false);
      if (!below) return std::nullopt;
      mentioned |= *below;
    }
    // A view placed by code counts where constraints reach it or its subviews (a button's title
    // placed by the button does not); the content's own frame is the row's, keyed above.
    if (!root && mentioned && view.translatesAutoresizingMaskIntoConstraints()) {
      const graphics::Rect frame = view.frame();
      add(frame.minX()), add(frame.minY()), add(frame.size);
    }
    return mentioned;
  }

  bool addIntrinsicSize(const View& view) {
    if (typeid(view) == typeid(Label)) {
      const auto& label = static_cast<const Label&>(view);
      if (label.attributedText()) return false;
      add(label.text());
      add(label.font().fontName()), add(label.font().pointSize());
      add(label.font().qFont().key().toStdString());
      add(static_cast<double>(label.numberOfLines()));
      return true;
    }
    if (view.intrinsicContentSizeDependsOnWidth()) return false;
    add(view.intrinsicContentSize());
    return true;
  }

  /// Each constraint is keyed once, at the first of its views that the walk meets.
  bool addConstraint(const LayoutConstraint& constraint, double walking) {
    double first = walking;
    for (const LayoutConstraint::Term& term : constraint.terms()) {
      const auto found = numbers_.find(term.anchor.view());
      if (found == numbers_.end()) return false;
      first = std::min(first, found->second);
    }
    if (first != walking) return true;
    add(static_cast<double>(constraint.relation()));
    add(constraint.constant());
    add(constraint.priority());
    for (const LayoutConstraint::Term& term : constraint.terms()) {
      add(numbers_.at(term.anchor.view()));
      add(static_cast<double>(term.anchor.attribute()));
      add(term.anchor.isMarginsGuide() ? 1.0 : 0.0);
      add(term.coefficient);
    }
    return true;
  }

  std::string bytes_;
  std::unordered_map<const View*, double> numbers_;
};

template <class Map, class Key>
const typename Map::mapped_type* lookUp(const Map& map, const Key& key) {
  auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

} // namespace

/// Drags a row sideways to reveal its swipe actions; fails for mostly vertical moves, rows
/// without actions, and rightward moves on a closed row.
class TableView::SwipePan : public PanGestureRecognizer {
public:
  explicit SwipePan(TableView& table) : table_(table) {}
  Point startPoint() const { return startPoint_; }

protected:
  void touchesBegan(const std::vector<Touch>& touches) override {
    if (!isActive()) startPoint_ = locationIn(&table_);
    PanGestureRecognizer::touchesBegan(touches);
  }
  void touchesMoved(const std::vector<Touch>& touches) override {
    if (state() == State::possible && refuses()) return setState(State::failed);
    PanGestureRecognizer::touchesMoved(touches);
  }

private:
  bool refuses() {
    const Point moved = translationIn(nullptr);
    if (std::hypot(moved.x, moved.y) <= kSwipeHysteresis) return false;
    if (std::abs(moved.y) >= std::abs(moved.x) || table_.editing_) return true;
    const auto row = table_.indexPathForRowAt(startPoint_);
    if (!row) return true;
    if (table_.swiped_ && table_.swiped_->row == *row) return false; // an open row slides either way
    return moved.x > 0 || !table_.swipeConfigurationAt(*row);
  }

  TableView& table_;
  Point startPoint_;
};

TableView::TableView(Rect frame, Style style) : ScrollView(frame), style_(style) {
  setAlwaysBounceVertical(true);
  if (style == Style::grouped) setBackgroundColor(kGroupedBackground);
  tap_ = std::make_shared<TapGestureRecognizer>([this](GestureRecognizer&) { tapped(); });
  tap_->setCancelsTouchesInView(false); // controls inside rows still get their touches
  addGestureRecognizer(tap_);
  swipePan_ = std::make_shared<SwipePan>(*this);
  swipePan_->setAction([this](GestureRecognizer&) { swipePanned(); });
  addGestureRecognizer(swipePan_);
  setContextMenuHandler([this](View&, Point location) {
    const auto row = indexPathForRowAt(location);
    return row && openSwipeActions(*row);
  });
}

TableView::~TableView() = default;

void TableView::setDataSource(TableViewDataSource* dataSource) {
  dataSource_ = dataSource;
  loaded_ = false;
  setNeedsLayout();
}

void TableView::setDelegate(TableViewDelegate* delegate) {
  delegate_ = delegate;
  ScrollView::setDelegate(delegate);
}

// Cells and their pools.

void TableView::registerNib(CellBuilder builder, const std::string& identifier) {
  builders_[identifier] = std::move(builder);
}

void TableView::registerNib(const Nib& nib, const std::string& identifier) {
  registerNib(
      [nib](const std::string& reuse) -> TableViewCell* {
        std::unique_ptr<View> root = nib.instantiate();
        // A nib without a cell: keep the row usable.
        if (dynamic_cast<TableViewCell*>(root.get()) == nullptr) return new TableViewCell(reuse);
        auto* cell = static_cast<TableViewCell*>(root.release());
        cell->reuseIdentifier_ = reuse;
        return cell;
      },
      identifier);
}

void TableView::prepareCells(const std::string& identifier, std::size_t count,
                             const std::function<void(TableViewCell&)>& dress) {
  const CellBuilder* builder = lookUp(builders_, identifier);
  if (builder == nullptr) return;
  std::vector<TableViewCell*>& pooled = pool_[identifier];
  std::size_t held = pooled.size();
  for (const auto& [indexPath, cell] : visible_)
    held += cell->reuseIdentifier() == identifier ? 1 : 0;
  // Laid out at the table's width and row height before they are pooled, so that the first rows
  // shown only move into place and take their contents (a table without a width yet waits).
  const Rect row{0, 0, bounds().width(), rowHeight_ > 0 ? rowHeight_ : estimatedRowHeight_};
  for (; held < count; ++held) {
    TableViewCell* cell = (*builder)(identifier);
    adopt(cell);
    if (dress) dress(*cell);
    if (row.width() > 0) {
      cell->setFrame(row);
      cell->layoutIfNeeded();
    }
    makeAccessibleObjectsAhead(*cell);
    cell->setHidden(true);
    pooled.push_back(cell);
  }
}

TableViewCell* TableView::dequeueReusableCell(const std::string& identifier) {
  if (auto pooled = pool_.find(identifier); pooled != pool_.end() && !pooled->second.empty()) {
    TableViewCell* cell = pooled->second.back();
    pooled->second.pop_back();
    pooledRows_.erase(cell);
    cell->prepareForReuse();
    return cell;
  }
  if (const CellBuilder* builder = lookUp(builders_, identifier)) return (*builder)(identifier);
  return nullptr;
}

TableViewCell* TableView::dequeueReusableCell(const std::string& identifier, IndexPath indexPath) {
  if (TableViewCell* cell = takeCellLastShownAt(identifier, indexPath)) return cell;
  if (TableViewCell* cell = dequeueReusableCell(identifier)) return cell;
  return new TableViewCell(identifier); // an unregistered identifier: a plain cell keeps the row usable
}

TableViewCell* TableView::takeCellLastShownAt(const std::string& identifier, IndexPath row) {
  const auto pooled = pool_.find(identifier);
  if (pooled == pool_.end()) return nullptr;
  std::vector<TableViewCell*>& cells = pooled->second;
  const auto found = std::find_if(cells.rbegin(), cells.rend(), [&](const TableViewCell* cell) {
    const auto shown = pooledRows_.find(cell);
    return shown != pooledRows_.end() && shown->second == row;
  });
  if (found == cells.rend()) return nullptr;
  TableViewCell* cell = *found;
  cells.erase(std::next(found).base());
  pooledRows_.erase(cell);
  cell->prepareForReuse();
  return cell;
}

void TableView::adopt(TableViewCell* cell) {
  // Pooled and taken again on every reload: moved out of sight and back instead of Qt's hide and show.
  cell->setKeepsWidgetShownWhileHidden(true);
  addSubview(cell); // owned by the table, as every cell it shows
  LayoutEngine::shared().keepInTreeWhileHidden(cell);
}

void TableView::enqueue(TableViewCell* cell, std::optional<IndexPath> row) {
  if (cell->reuseIdentifier().empty()) {
    // Nothing can dequeue it again.
    cell->setHidden(true);
    cell->removeFromSuperview();
    cell->deleteLater();
    return;
  }
  if (deferHiding_) {
    // Most go straight back to the rows reloaded with them: hiding and showing them again would
    // take their constraints out of the window's layout and put them back.
    awaitingHide_.emplace_back(cell);
  } else {
    cell->setHidden(true);
  }
  pool_[cell->reuseIdentifier()].push_back(cell);
  if (row)
    pooledRows_[cell] = *row;
  else
    pooledRows_.erase(cell);
}

void TableView::takeFromPool(TableViewCell* cell) {
  if (auto pooled = pool_.find(cell->reuseIdentifier()); pooled != pool_.end())
    std::erase(pooled->second, cell);
  pooledRows_.erase(cell);
  if (std::erase(leaving_, cell) > 0) {
    Animator::shared().removeAllAnimations(*cell);
    cell->setAlpha(1);
  }
}

void TableView::hideCellsLeftOver() {
  for (const QPointer<TableViewCell>& cell : std::exchange(awaitingHide_, {}))
    if (cell && !indexPathForCell(cell)) cell->setHidden(true);
}

void TableView::recycleAllCells() {
  for (const auto& [indexPath, cell] : visible_)
    enqueue(cell, indexPath);
  visible_.clear();
  for (TableViewCell* cell : std::exchange(leaving_, {})) {
    Animator::shared().removeAllAnimations(*cell);
    cell->setAlpha(1);
    enqueue(cell);
  }
}

void TableView::animateOut(TableViewCell* cell, std::optional<IndexPath> row) {
  leaving_.push_back(cell);
  QPointer<TableView> self(this);
  QPointer<TableViewCell> leaving(cell);
  View::animate(
      rowAnimationSeconds, [cell] { cell->setAlpha(0); },
      [self, leaving, row](bool) {
        if (!self || !leaving || std::erase(self->leaving_, leaving.data()) == 0) return;
        leaving->setAlpha(1);
        self->enqueue(leaving, row);
      });
}

// The model of sections and rows.

TableView::RowSize TableView::rowSizeFor(IndexPath indexPath) {
  return rowSizeOf(
      (delegate_ ? delegate_->heightForRowAt(*this, indexPath) : std::nullopt).value_or(rowHeight_));
}

TableView::RowSize TableView::rowSizeOf(double height) const {
  if (height < 0) return {estimatedRowHeight_, RowSizing::estimated};
  return {height, RowSizing::fixed};
}

View* TableView::makeSupplementary(std::int64_t section, bool footer, bool& hasTitle) {
  hasTitle = false;
  View* view = nullptr;
  if (delegate_)
    view = (footer ? delegate_->viewForFooterInSection(*this, section)
                   : delegate_->viewForHeaderInSection(*this, section))
               .release();
  if (!view) {
    const auto title = footer ? dataSource_->titleForFooterInSection(*this, section)
                              : dataSource_->titleForHeaderInSection(*this, section);
    if (title) view = new SectionTitleView(*title, style_, footer), hasTitle = true;
  }
  if (view) addSubview(view); // owned by the table
  return view;
}

double TableView::headerHeightFor(std::int64_t section, const View* view, bool hasTitle, bool footer) const {
  std::optional<double> given;
  if (delegate_) {
    auto* self = const_cast<TableView*>(this); // the delegate takes a mutable table
    given = footer ? delegate_->heightForFooterInSection(*self, section)
                   : delegate_->heightForHeaderInSection(*self, section);
  }
  const double height = given.value_or(footer ? sectionFooterHeight_ : sectionHeaderHeight_);
  if (height >= 0) return height;
  if (view && !hasTitle && view->bounds().height() > 0) return view->bounds().height();
  if (style_ == Style::grouped) return view ? kGroupedTitledHeight : kGroupedUntitledHeight;
  return view ? kPlainTitledHeight : 0;
}

void TableView::buildSection(std::int64_t index, Section& section) {
  const std::int64_t rows = std::max<std::int64_t>(0, dataSource_->numberOfRowsInSection(*this, index));
  // Rows of one shared height are not asked one by one; without a delegate every row has the
  // table's height.
  const std::optional<double> shared =
      delegate_ ? delegate_->heightForRowsInSection(*this, index) : std::optional<double>(rowHeight_);
  if (shared) {
    const RowSize size = rowSizeOf(*shared);
    section.rows.assignAlike(static_cast<std::size_t>(rows), size.height, size.sizing);
  } else {
    std::vector<double> heights(static_cast<std::size_t>(rows));
    std::vector<RowSizing> sizing(static_cast<std::size_t>(rows));
    for (std::int64_t row = 0; row < rows; ++row) {
      const RowSize size = rowSizeFor({index, row});
      heights[row] = size.height;
      sizing[row] = size.sizing;
    }
    section.rows.assign(std::move(heights), std::move(sizing));
  }
  bool titled = false;
  section.header = makeSupplementary(index, false, titled);
  section.headerHeight = headerHeightFor(index, section.header, titled, false);
  section.footer = makeSupplementary(index, true, titled);
  section.footerHeight = headerHeightFor(index, section.footer, titled, true);
}

void TableView::dropSupplementaries(Section& section) {
  delete section.header; // subviews of the table: deleting them leaves the tree
  delete section.footer;
  section.header = section.footer = nullptr;
}

void TableView::setTableHeaderView(std::unique_ptr<View> view) {
  replaceTableView(tableHeaderView_, std::move(view));
}

void TableView::setTableFooterView(std::unique_ptr<View> view) {
  replaceTableView(tableFooterView_, std::move(view));
}

void TableView::replaceTableView(QPointer<View>& slot, std::unique_ptr<View> view) {
  delete slot.data();
  slot = view.release();
  if (slot) addSubview(slot);
  if (!loaded_) return setNeedsLayout();
  recomputeTops();
  tile();
}

double TableView::tableHeaderHeight() const {
  return tableHeaderView_ ? tableHeaderView_->bounds().height() : 0;
}

void TableView::recomputeTops() {
  double y = tableHeaderHeight();
  for (Section& section : sections_) {
    section.top = y;
    y = section.rows.placeFrom(y + section.headerHeight) + section.footerHeight;
  }
  if (tableFooterView_) y += tableFooterView_->bounds().height();
  setContentSize({bounds().width(), y});
}

void TableView::reloadData() {
  closeSwipeActions();
  reorder_.reset();
  const DeferredHiding deferred(*this);
  recycleAllCells();
  // The last first: each leaves at the end of the subviews, and of the events Qt has posted to them.
  std::for_each(sections_.rbegin(), sections_.rend(),
                [this](Section& section) { dropSupplementaries(section); });
  selected_.clear();
  loaded_ = true;
  laidOutWidth_ = bounds().width();
  const std::int64_t count =
      dataSource_ ? std::max<std::int64_t>(0, dataSource_->numberOfSections(*this)) : 0;
  // The sections' rows keep their memory for the next reload, as a search reloads at each keystroke.
  sections_.resize(static_cast<std::size_t>(count));
  for (std::int64_t section = 0; section < count; ++section)
    buildSection(section, sections_[section]);
  recomputeTops();
  const Point offset = contentOffset();
  const Point highest = maximumContentOffset();
  if (offset.y > highest.y) return setContentOffset({offset.x, highest.y}); // tiles too
  tile();
}

std::int64_t TableView::numberOfRowsInSection(std::int64_t section) const {
  if (section < 0 || section >= numberOfSections()) return 0;
  return static_cast<std::int64_t>(sections_[section].rows.size());
}

// Placing rows.

std::pair<std::int64_t, std::int64_t> TableView::rowsInRange(const Section& section, double top,
                                                             double bottom) const {
  const TableSectionRows& rows = section.rows;
  const std::size_t first = std::max<std::size_t>(rows.rowsStartingAtOrAbove(top), 1) - 1;
  const std::size_t last = std::max(first, rows.rowsStartingAbove(bottom));
  std::size_t begin = first;
  // A row that ends exactly where the range starts is not in it.
  if (begin < rows.size() && rows.top(begin) + rows.height(begin) <= top && rows.height(begin) > 0) ++begin;
  return {static_cast<std::int64_t>(begin), static_cast<std::int64_t>(last)};
}

bool TableView::measure(IndexPath indexPath, TableViewCell& cell) {
  Section& section = sections_[indexPath.section];
  const auto row = static_cast<std::size_t>(indexPath.row);
  const double width = bounds().width();
  const std::optional<std::string> key =
      RowMeasureKey::of(cell, width, section.rows.height(row), cell.trailingReserve());
  double height = 0;
  if (const double* known = key ? lookUp(measuredHeights_, *key) : nullptr) {
    height = *known;
  } else {
    height = measureAnew(indexPath, cell);
    if (key) rememberMeasuredHeight(*key, height);
  }
  section.rows.setSizing(row, RowSizing::measured);
  if (height == section.rows.height(row)) return false;
  section.rows.setHeight(row, height);
  return true;
}

double TableView::measureAnew(IndexPath indexPath, TableViewCell& cell) {
  const double width = bounds().width();
  cell.setFrame(rectForRow(indexPath));
  // Wrapped text breaks its lines at its current width: give it the row's width before measuring.
  cell.layoutIfNeeded();
  const double height = cell.sizeThatFits({width, 0}).height;
  return height > 0 ? height : estimatedRowHeight_; // nothing to measure by
}

void TableView::rememberMeasuredHeight(const std::string& key, double height) {
  // Rows of a few contents at a few widths come back on every reload; a table of many different
  // rows starts over now and then rather than keep them all.
  constexpr std::size_t kMeasuredHeightsKept = 64;
  if (measuredHeights_.size() >= kMeasuredHeightsKept) measuredHeights_.clear();
  measuredHeights_.emplace(key, height);
}

void TableView::dressCell(IndexPath indexPath, TableViewCell& cell) {
  cell.setSelected(selected_.contains(indexPath), false);
  cell.setEditing(editing_, false);
  cell.setShowsReorderControl(editing_ && dataSource_ && dataSource_->canMoveRowAt(*this, indexPath));
}

TableViewCell* TableView::makeCell(IndexPath indexPath) {
  TableViewCell* cell = dataSource_->cellForRowAt(*this, indexPath);
  if (!cell) cell = new TableViewCell; // the data source failed to give one; keep the row usable
  takeFromPool(cell);
  if (cell->superview() != this) adopt(cell); // owned by the table from now on
  // At its row before it shows: a hidden widget moves without repainting where it was.
  if (const Rect row = rectForRow(indexPath); cell->frame() != row) cell->setFrame(row);
  cell->setHidden(false);
  dressCell(indexPath, *cell);
  return cell;
}

void TableView::placeCell(IndexPath indexPath, TableViewCell& cell, bool animated) {
  const Rect frame = rectForRow(indexPath);
  if (cell.frame() != frame) {
    if (animated) {
      View::animate(rowAnimationSeconds, [&cell, frame] { cell.setFrame(frame); });
    } else {
      cell.setFrame(frame);
    }
  }
}

void TableView::tile() {
  tileAnimated(false);
}

void TableView::tileAnimated(bool animated) {
  if (!loaded_ || !dataSource_) return;
  std::vector<TableViewCell*> made;
  const bool measurable = bounds().width() > 0;
  for (int pass = 0; pass < kTilePasses; ++pass) {
    const Rect visible = bounds();
    std::set<IndexPath> wanted;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
      const Section& section = sections_[s];
      if (section.top >= visible.maxY()) break;
      const auto [first, last] = rowsInRange(section, visible.minY(), visible.maxY());
      for (std::int64_t row = first; row < last; ++row)
        wanted.insert({static_cast<std::int64_t>(s), row});
    }
    for (auto it = visible_.begin(); it != visible_.end();) {
      const bool dragged = reorder_ && reorder_->from == it->first;
      if (wanted.contains(it->first) || dragged) {
        ++it;
        continue;
      }
      if (swiped_ && swiped_->row == it->first) swiped_.reset();
      std::erase(made, it->second);
      enqueue(it->second, it->first);
      it = visible_.erase(it);
    }
    bool moved = false;
    for (const IndexPath& indexPath : wanted) {
      TableViewCell* cell = cellForRow(indexPath);
      if (!cell) {
        cell = makeCell(indexPath);
        visible_[indexPath] = cell;
        made.push_back(cell);
      }
      // New rows, and rows on screen whose width changed since they were measured; a table
      // without a width yet (laid out before its superview) waits for one.
      if (measurable && sections_[indexPath.section].rows.sizing(static_cast<std::size_t>(indexPath.row)) ==
                            RowSizing::estimated)
        moved |= measure(indexPath, *cell);
    }
    if (!moved) break;
    recomputeTops();
  }
  std::vector<QPointer<TableViewCell>> placed;
  for (const auto& [indexPath, cell] : visible_) {
    if (reorder_ && reorder_->from == indexPath) continue;
    const bool fresh = std::find(made.begin(), made.end(), cell) != made.end();
    placeCell(indexPath, *cell, animated && !fresh);
    placed.emplace_back(cell);
    if (fresh && animated) {
      cell->setAlpha(0);
      View::animate(rowAnimationSeconds, [cell] { cell->setAlpha(1); });
    }
  }
  // A row on screen is laid out now, not at the next turn, so that touches find its content; all
  // rows placed first, so that their tree is solved once for them all.
  for (const QPointer<TableViewCell>& cell : placed)
    if (cell && cell->needsLayout()) cell->layoutIfNeeded();
  const double width = bounds().width();
  for (const Section& section : sections_) {
    if (section.header) section.header->setFrame({0, section.top, width, section.headerHeight});
    const double end = section.rows.end();
    if (section.footer) section.footer->setFrame({0, end, width, section.footerHeight});
  }
  if (tableHeaderView_) tableHeaderView_->setFrame({0, 0, width, tableHeaderHeight()});
  if (tableFooterView_) {
    const double height = tableFooterView_->bounds().height();
    tableFooterView_->setFrame({0, contentSize().height - height, width, height});
  }
}

void TableView::layoutSubviews() {
  ScrollView::layoutSubviews();
  if (!loaded_) return reloadData();
  if (bounds().width() != laidOutWidth_) return relayoutForWidth();
  tile();
}

void TableView::relayoutForWidth() {
  laidOutWidth_ = bounds().width();
  const std::optional<TopRow> top = topRow(); // before any height changes
  bool remeasure = false;
  for (Section& section : sections_)
    remeasure |= section.rows.forgetMeasures();
  recomputeTops(); // the content takes the new width
  tile();          // measures the rows on screen
  if (!remeasure || !top) return;
  // The top row moves when it changes height or when rows above it come on screen and are
  // measured (under a bar, or at the end of a content that shrank): put it back.
  for (int pass = 0; pass < kTilePasses; ++pass) {
    const double y = offsetKeeping(*top);
    if (y == contentOffset().y) break;
    setContentOffset({contentOffset().x, y}); // tiles, measuring the rows that came on screen
  }
}

std::optional<TableView::TopRow> TableView::topRow() const {
  const double y = bounds().minY() + contentInset().top;
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const Section& section = sections_[s];
    const TableSectionRows& rows = section.rows;
    if (rows.empty() || rows.end() <= y) continue;
    // The row that holds y, else (y in a header above it) the section's first row.
    const std::size_t row = std::max<std::size_t>(rows.rowsStartingAtOrAbove(y), 1) - 1;
    return TopRow{
        {static_cast<std::int64_t>(s), static_cast<std::int64_t>(row)}, y - rows.top(row), rows.height(row)};
  }
  return std::nullopt;
}

double TableView::offsetKeeping(const TopRow& top) const {
  const Rect row = rectForRow(top.row);
  // Inside the row, the same share of it stays above the top; a header above it stays as it was.
  const double into = top.into > 0 && top.height > 0 ? top.into * row.height() / top.height : top.into;
  return std::clamp(row.minY() + into - contentInset().top, minimumContentOffset().y,
                    maximumContentOffset().y);
}

void TableView::didChangeContentOffset() {
  closeSwipeActions();
  tile();
}

// Finding rows.

TableViewCell* TableView::cellForRow(IndexPath indexPath) const {
  const auto found = visible_.find(indexPath);
  return found == visible_.end() ? nullptr : found->second;
}

std::vector<TableViewCell*> TableView::visibleCells() const {
  std::vector<TableViewCell*> cells;
  for (const auto& [indexPath, cell] : visible_)
    cells.push_back(cell);
  return cells;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
  std::vector<IndexPath> rows;
  for (const auto& [indexPath, cell] : visible_)
    rows.push_back(indexPath);
  return rows;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) const {
  for (const auto& [indexPath, shown] : visible_)
    if (shown == cell) return indexPath;
  return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathForRowAt(Point point) const {
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const TableSectionRows& rows = sections_[s].rows;
    if (rows.empty() || point.y < rows.top(0) || point.y >= rows.end()) continue;
    return IndexPath{static_cast<std::int64_t>(s),
                     static_cast<std::int64_t>(rows.rowsStartingAtOrAbove(point.y)) - 1};
  }
  return std::nullopt;
}

Rect TableView::rectForRow(IndexPath indexPath) const {
  if (indexPath.row < 0 || indexPath.row >= numberOfRowsInSection(indexPath.section)) return {};
  const TableSectionRows& rows = sections_[indexPath.section].rows;
  const auto row = static_cast<std::size_t>(indexPath.row);
  return {0, rows.top(row), bounds().width(), rows.height(row)};
}

View* TableView::headerViewForSection(std::int64_t section) const {
  return section >= 0 && section < numberOfSections() ? sections_[section].header : nullptr;
}

View* TableView::footerViewForSection(std::int64_t section) const {
  return section >= 0 && section < numberOfSections() ? sections_[section].footer : nullptr;
}

// Changes.

void TableView::beginUpdates() {
  if (batchDepth_++ == 0) batch_ = Batch{};
}

void TableView::endUpdates() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  Batch batch = std::move(*batch_);
  batch_.reset();
  applyBatch(std::move(batch));
}

void TableView::performBatchUpdates(const std::function<void()>& updates,
                                    std::function<void(bool)> completion) {
  beginUpdates();
  if (updates) updates();
  if (completion) batch_->completions.push_back(std::move(completion));
  endUpdates();
}

void TableView::insertRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation) {
  performBatchUpdates([&] {
    for (const IndexPath& indexPath : indexPaths)
      batch_->inserted[indexPath.section].insert(indexPath.row);
    if (animation != RowAnimation::none) batch_->animation = animation;
  });
}

void TableView::deleteRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation) {
  performBatchUpdates([&] {
    for (const IndexPath& indexPath : indexPaths)
      batch_->deleted[indexPath.section].insert(indexPath.row);
    if (animation != RowAnimation::none) batch_->animation = animation;
  });
}

void TableView::reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation) {
  performBatchUpdates([&] {
    batch_->reloaded.insert(indexPaths.begin(), indexPaths.end());
    if (animation != RowAnimation::none) batch_->animation = animation;
  });
}

void TableView::reloadSections(const std::vector<std::int64_t>& sections, RowAnimation animation) {
  performBatchUpdates([&] {
    batch_->reloadedSections.insert(sections.begin(), sections.end());
    if (animation != RowAnimation::none) batch_->animation = animation;
  });
}

bool TableView::batchMatchesDataSource(const Batch& batch) const {
  auto& table = *const_cast<TableView*>(this); // the data source takes a mutable table
  if (dataSource_->numberOfSections(table) != numberOfSections()) return false;
  static const std::set<std::int64_t> kNone;
  for (std::int64_t s = 0; s < numberOfSections(); ++s) {
    if (batch.reloadedSections.contains(s)) continue;
    const auto* deleted = lookUp(batch.deleted, s);
    const auto* inserted = lookUp(batch.inserted, s);
    const auto& gone = deleted ? *deleted : kNone;
    const auto& added = inserted ? *inserted : kNone;
    const std::int64_t before = numberOfRowsInSection(s);
    const std::int64_t after = dataSource_->numberOfRowsInSection(table, s);
    if (before - static_cast<std::int64_t>(gone.size()) + static_cast<std::int64_t>(added.size()) != after)
      return false;
    if (!gone.empty() && (*gone.begin() < 0 || *gone.rbegin() >= before)) return false;
    if (!added.empty() && (*added.begin() < 0 || *added.rbegin() >= after)) return false;
  }
  auto outside = [&](std::int64_t section) { return section < 0 || section >= numberOfSections(); };
  for (const auto& [section, rows] : batch.deleted)
    if (outside(section)) return false;
  for (const auto& [section, rows] : batch.inserted)
    if (outside(section)) return false;
  for (const IndexPath& row : batch.reloaded)
    if (outside(row.section) || row.row < 0 || row.row >= numberOfRowsInSection(row.section)) return false;
  return std::none_of(batch.reloadedSections.begin(), batch.reloadedSections.end(), outside);
}

void TableView::applyBatch(Batch batch) {
  const auto complete = [completions = std::move(batch.completions)](double delay) {
    if (completions.empty()) return;
    Animator::shared().schedule(delay, [completions] {
      for (const auto& completion : completions)
        completion(true);
    });
  };
  if (!loaded_ || !dataSource_) return complete(0); // read at the first layout anyway
  closeSwipeActions();
  reorder_.reset();
  if (!batchMatchesDataSource(batch)) {
    // The data source's counts do not follow the changes it announced: show what it holds now.
    qWarning("TableView: the rows after a batch update do not match the data source; reloading");
    reloadData();
    return complete(0);
  }
  const bool animated = batch.animation != RowAnimation::none;
  const DeferredHiding deferred(*this);
  auto retire = [&](TableViewCell* cell, std::optional<IndexPath> row) {
    animated ? animateOut(cell, row) : enqueue(cell, row);
  };
  std::map<IndexPath, TableViewCell*> before = std::exchange(visible_, {});
  const std::set<IndexPath> selectedBefore = std::exchange(selected_, {});
  static const std::set<std::int64_t> kNone;
  for (std::int64_t s = 0; s < numberOfSections(); ++s) {
    Section& section = sections_[s];
    if (batch.reloadedSections.contains(s)) {
      dropSupplementaries(section);
      buildSection(s, section);
      for (auto& [indexPath, cell] : before)
        if (indexPath.section == s) retire(std::exchange(cell, nullptr), indexPath);
      continue;
    }
    const auto* deleted = lookUp(batch.deleted, s);
    const auto* inserted = lookUp(batch.inserted, s);
    const auto& gone = deleted ? *deleted : kNone;
    const auto& added = inserted ? *inserted : kNone;
    const auto oldCount = static_cast<std::int64_t>(section.rows.size());
    const std::int64_t newCount =
        oldCount - static_cast<std::int64_t>(gone.size()) + static_cast<std::int64_t>(added.size());
    std::vector<std::int64_t> newRowOf(static_cast<std::size_t>(oldCount), -1);
    std::vector<double> heights(static_cast<std::size_t>(newCount));
    std::vector<RowSizing> sizing(static_cast<std::size_t>(newCount));
    std::int64_t old = 0;
    for (std::int64_t row = 0; row < newCount; ++row) {
      const bool fresh = added.contains(row);
      if (!fresh) {
        while (gone.contains(old))
          ++old;
        newRowOf[old] = row;
      }
      const bool kept = !fresh && !batch.reloaded.contains({s, old});
      const auto at = static_cast<std::size_t>(old);
      const RowSize size =
          kept ? RowSize{section.rows.height(at), section.rows.sizing(at)} : rowSizeFor({s, row});
      heights[row] = size.height;
      sizing[row] = size.sizing;
      if (!fresh) ++old;
    }
    section.rows.assign(std::move(heights), std::move(sizing));
    for (auto& [indexPath, cell] : before) {
      if (indexPath.section != s || !cell) continue;
      const std::int64_t row = newRowOf[indexPath.row];
      if (row < 0 || batch.reloaded.contains(indexPath)) {
        // A reloaded row's cell is the one to give that row back; a deleted row's shows nothing.
        retire(std::exchange(cell, nullptr), row < 0 ? std::nullopt : std::optional(IndexPath{s, row}));
        continue;
      }
      visible_[{s, row}] = cell;
    }
    for (const IndexPath& indexPath : selectedBefore)
      if (indexPath.section == s && newRowOf[indexPath.row] >= 0)
        selected_.insert({s, newRowOf[indexPath.row]});
  }
  recomputeTops();
  tileAnimated(animated);
  for (auto& [indexPath, cell] : visible_)
    dressCell(indexPath, *cell);
  complete(animated ? rowAnimationSeconds : 0);
}

void TableView::applyMove(IndexPath from, IndexPath to) {
  const auto shifted = [from, to](IndexPath at) -> IndexPath {
    if (at == from) return to;
    if (at.section == from.section && at.row > from.row) --at.row;
    if (at.section == to.section && at.row >= to.row) ++at.row;
    return at;
  };
  Section& source = sections_[from.section];
  const auto fromRow = static_cast<std::size_t>(from.row);
  const double height = source.rows.height(fromRow);
  const RowSizing sizing = source.rows.sizing(fromRow);
  source.rows.erase(fromRow);
  sections_[to.section].rows.insert(static_cast<std::size_t>(to.row), height, sizing);
  std::map<IndexPath, TableViewCell*> moved;
  for (const auto& [indexPath, cell] : visible_)
    moved[shifted(indexPath)] = cell;
  visible_ = std::move(moved);
  std::set<IndexPath> selected;
  for (const IndexPath& indexPath : selected_)
    selected.insert(shifted(indexPath));
  selected_ = std::move(selected);
  recomputeTops();
  tile();
}

void TableView::moveRow(IndexPath from, IndexPath to) {
  const auto inside = [this](IndexPath at, std::int64_t extra) {
    return at.section >= 0 && at.section < numberOfSections() && at.row >= 0 &&
           at.row < numberOfRowsInSection(at.section) + extra;
  };
  if (!inside(from, 0) || !inside(to, from.section == to.section ? 0 : 1) || from == to) return;
  closeSwipeActions();
  applyMove(from, to);
}

// Selection and scrolling.

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
  if (selected_.empty()) return std::nullopt;
  return *selected_.begin();
}

void TableView::selectRow(std::optional<IndexPath> indexPath, bool animated, ScrollPosition position) {
  if (!indexPath || !allowsMultipleSelection_) {
    for (const IndexPath& selected : std::set<IndexPath>(selected_))
      if (selected != indexPath) deselectRow(selected, animated);
  }
  if (!indexPath || indexPath->row < 0 || indexPath->row >= numberOfRowsInSection(indexPath->section)) return;
  selected_.insert(*indexPath);
  if (TableViewCell* cell = cellForRow(*indexPath)) cell->setSelected(true, animated);
  if (position != ScrollPosition::none) scrollToRow(*indexPath, position, animated);
}

void TableView::deselectRow(IndexPath indexPath, bool animated) {
  selected_.erase(indexPath);
  if (TableViewCell* cell = cellForRow(indexPath)) cell->setSelected(false, animated);
}

void TableView::scrollToRow(IndexPath indexPath, ScrollPosition position, bool animated) {
  const Rect row = rectForRow(indexPath);
  if (row.isEmpty() && indexPath.row >= numberOfRowsInSection(indexPath.section)) return;
  const double height = bounds().height();
  double y = 0;
  switch (position) {
  case ScrollPosition::none:
    return scrollRectToVisible(row, animated);
  case ScrollPosition::top:
    y = row.minY();
    break;
  case ScrollPosition::middle:
    y = row.midY() - height / 2;
    break;
  case ScrollPosition::bottom:
    y = row.maxY() - height;
    break;
  }
  y = std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
  setContentOffset({contentOffset().x, y}, animated);
}

void TableView::setEditing(bool editing, bool) {
  editing_ = editing;
  closeSwipeActions();
  for (const auto& [indexPath, cell] : visible_)
    dressCell(indexPath, *cell);
}

// Input.

bool TableView::touchBelongsToControl(Point point, const TableViewCell& cell) {
  // An enabled control inside the row, or a view with its own recognizers (the detail mark), handles the
  // touch.
  for (View* view = hitTest(point); view && view != &cell && view != cell.contentView();
       view = view->superview())
    if (auto* control = dynamic_cast<Control*>(view);
        (control && control->isEnabled()) || !view->gestureRecognizers().empty())
      return true;
  return false;
}

void TableView::tapped() {
  if (tap_->state() != GestureRecognizer::State::ended) return;
  const Point point = tap_->locationIn(this);
  if (swiped_) return closeSwipeActions(); // a tap while a row is open only closes it
  const auto indexPath = indexPathForRowAt(point);
  if (!indexPath || !allowsSelection_ || (editing_ && !allowsSelectionDuringEditing_)) return;
  if (const TableViewCell* cell = cellForRow(*indexPath); cell && touchBelongsToControl(point, *cell)) return;
  if (allowsMultipleSelection_ && selected_.contains(*indexPath)) {
    deselectRow(*indexPath, false);
    if (delegate_) delegate_->didDeselectRowAt(*this, *indexPath);
    return;
  }
  if (!allowsMultipleSelection_) {
    for (const IndexPath& other : std::set<IndexPath>(selected_)) {
      if (other == *indexPath) continue;
      deselectRow(other, false);
      if (delegate_) delegate_->didDeselectRowAt(*this, other);
    }
  }
  selected_.insert(*indexPath);
  if (TableViewCell* cell = cellForRow(*indexPath)) cell->setSelected(true, false);
  if (delegate_) delegate_->didSelectRowAt(*this, *indexPath);
}

void TableView::accessoryTapped(TableViewCell& cell) {
  const auto indexPath = indexPathForCell(&cell);
  if (indexPath && delegate_) delegate_->accessoryButtonTappedForRowWith(*this, *indexPath);
}

std::optional<SwipeActionsConfiguration> TableView::swipeConfigurationAt(IndexPath indexPath) {
  if (!dataSource_ || !delegate_ || editing_ || !dataSource_->canEditRowAt(*this, indexPath))
    return std::nullopt;
  auto configuration = delegate_->trailingSwipeActionsConfigurationForRowAt(*this, indexPath);
  if (!configuration || configuration->actions.empty()) return std::nullopt;
  return configuration;
}

double TableView::actionsWidth() const {
  const TableViewCell* cell = swiped_ ? cellForRow(swiped_->row) : nullptr;
  if (!cell) return 0;
  double width = 0;
  for (double action : cell->actionWidths_)
    width += action;
  return width;
}

void TableView::swipePanned() {
  const GestureRecognizer::State state = swipePan_->state();
  if (state == GestureRecognizer::State::began) {
    const auto row = indexPathForRowAt(swipePan_->startPoint());
    if (swiped_ && (!row || swiped_->row != *row)) closeSwipeActions();
    if (!row) return;
    if (!swiped_) {
      auto configuration = swipeConfigurationAt(*row);
      if (!configuration) return;
      swiped_ = Swipe{*row, std::move(*configuration), 0};
    }
    const TableViewCell* cell = cellForRow(*row);
    swiped_->startOffset = cell ? cell->swipeOffset() : 0;
    return;
  }
  if (!swiped_) return;
  TableViewCell* cell = cellForRow(swiped_->row);
  if (!cell) return;
  const double width = bounds().width();
  const auto& actions = swiped_->configuration.actions;
  if (state == GestureRecognizer::State::changed) {
    const double offset = std::clamp(swiped_->startOffset - swipePan_->translationIn(this).x, 0.0, width);
    cell->setSwipe(actions, offset);
    return;
  }
  if (state != GestureRecognizer::State::ended) return closeSwipeActions();
  const double offset = cell->swipeOffset();
  if (swiped_->configuration.performsFirstActionWithFullSwipe && offset > width * kFullSwipeFraction) {
    cell->setSwipe(actions, width);
    return swipeActionTapped(*cell, 0);
  }
  const double open = actionsWidth();
  if (offset > open / 2) return cell->setSwipe(actions, open);
  closeSwipeActions();
}

void TableView::swipeActionTapped(TableViewCell& cell, std::size_t index) {
  if (!swiped_ || index >= swiped_->configuration.actions.size() || index >= cell.actionViews_.size()) return;
  const std::shared_ptr<SwipeAction> action = swiped_->configuration.actions[index]; // kept while it runs
  const IndexPath row = swiped_->row;
  QPointer<TableView> self(this);
  action->perform(*cell.actionViews_[index], [self, row](bool performed) {
    if (!self || !performed || !self->swiped_ || self->swiped_->row != row) return;
    self->closeSwipeActions();
  });
}

bool TableView::openSwipeActions(IndexPath indexPath) {
  if (swiped_ && swiped_->row == indexPath) return true;
  closeSwipeActions();
  TableViewCell* cell = cellForRow(indexPath);
  auto configuration = cell ? swipeConfigurationAt(indexPath) : std::nullopt;
  if (!configuration) return false;
  swiped_ = Swipe{indexPath, std::move(*configuration), 0};
  const auto& actions = swiped_->configuration.actions;
  cell->setSwipe(actions, bounds().width()); // makes the buttons, whose widths give the open offset
  cell->setSwipe(actions, actionsWidth());
  return true;
}

void TableView::closeSwipeActions() {
  if (!swiped_) return;
  if (TableViewCell* cell = cellForRow(swiped_->row)) cell->setSwipe({}, 0);
  swiped_.reset();
}

void TableView::reorderPanned(TableViewCell& cell, PanGestureRecognizer& pan) {
  const GestureRecognizer::State state = pan.state();
  if (state == GestureRecognizer::State::began) {
    const auto row = indexPathForCell(&cell);
    if (!row) return;
    // Measured from where the finger went down, so the row stays under it from the start.
    const double downY = pan.locationIn(this).y - pan.translationIn(this).y;
    reorder_ = Reorder{*row, *row, downY - cell.frame().minY()};
    bringSubviewToFront(&cell);
    return;
  }
  if (!reorder_) return;
  const IndexPath from = reorder_->from;
  const TableSectionRows& rows = sections_[from.section].rows;
  const double height = rows.height(static_cast<std::size_t>(from.row));
  if (state == GestureRecognizer::State::changed) {
    const double low = rows.top(0);
    const double high = rows.end() - height;
    const double top = std::clamp(pan.locationIn(this).y - reorder_->grabOffset, low, std::max(low, high));
    cell.setFrame({0, top, bounds().width(), height});
    // The row goes below every other row whose middle it passed.
    const double middle = top + height / 2;
    std::int64_t target = 0;
    for (std::size_t row = 0; row < rows.size(); ++row)
      if (static_cast<std::int64_t>(row) != from.row && rows.top(row) + rows.height(row) / 2 < middle)
        ++target;
    reorder_->to = {from.section, target};
    // The rows in between make room.
    for (const auto& [indexPath, other] : visible_) {
      if (indexPath.section != from.section || indexPath == from) continue;
      Rect frame = rectForRow(indexPath);
      if (indexPath.row > from.row && indexPath.row <= target) frame = frame.offsetBy(0, -height);
      if (indexPath.row < from.row && indexPath.row >= target) frame = frame.offsetBy(0, height);
      other->setFrame(frame);
    }
    return;
  }
  const Reorder done = *reorder_;
  reorder_.reset();
  if (state == GestureRecognizer::State::ended && done.to != done.from) {
    applyMove(done.from, done.to);
    if (dataSource_) dataSource_->moveRowAt(*this, done.from, done.to);
    return;
  }
  tile();
}

bool TableView::isConsistent() const {
  auto& table = *const_cast<TableView*>(this); // the data source takes a mutable table
  if (loaded_ && dataSource_ && batchDepth_ == 0) {
    if (dataSource_->numberOfSections(table) != numberOfSections()) return false;
    for (std::int64_t s = 0; s < numberOfSections(); ++s)
      if (dataSource_->numberOfRowsInSection(table, s) != numberOfRowsInSection(s)) return false;
  }
  double y = tableHeaderHeight();
  for (const Section& section : sections_) {
    if (section.top != y) return false;
    y += section.headerHeight;
    const TableSectionRows& rows = section.rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      // Rows of one height place each top from the first: a rounding apart from adding them up.
      if (std::abs(rows.top(row) - y) > kTopRounding * std::max(1.0, std::abs(y)) || rows.height(row) < 0)
        return false;
      y += rows.height(row);
    }
    y = rows.empty() ? y : rows.end();
    y += section.footerHeight;
  }
  if (tableFooterView_) y += tableFooterView_->bounds().height();
  if (contentSize().height != y) return false;
  const auto pooled = [this](const TableViewCell* cell) {
    return std::any_of(pool_.begin(), pool_.end(), [cell](const auto& entry) {
      return std::find(entry.second.begin(), entry.second.end(), cell) != entry.second.end();
    });
  };
  for (const auto& [indexPath, cell] : visible_) {
    if (indexPath.row < 0 || indexPath.row >= numberOfRowsInSection(indexPath.section)) return false;
    if (cell->superview() != this || cell->isHidden() || pooled(cell)) return false;
  }
  for (const auto& [identifier, cells] : pool_)
    for (const TableViewCell* cell : cells)
      if (!cell->isHidden() || cell->superview() != this || cell->reuseIdentifier() != identifier)
        return false;
  return std::all_of(selected_.begin(), selected_.end(), [this](const IndexPath& indexPath) {
    return indexPath.row >= 0 && indexPath.row < numberOfRowsInSection(indexPath.section);
  });
}

} // namespace platform::ui
