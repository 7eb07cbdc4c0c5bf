/*
 * Shows columns of rows as wheels that turn behind a fixed middle band; a wheel is a clipping view
 * whose bounds origin is its scroll position. A new data source or delegate only marks the picker
 * stale, and the next layout or query loads the columns, places them and has `tile` make views for
 * the rows in sight. Views that leave are hidden and kept as spares for later rows. Dragging,
 * tapping, the mouse wheel and `selectRow` all end in `settle`, which records the row and brings
 * it to the middle. The delegate hears of the user's choices, not of `selectRow`.
 */
#include "platform/ui/picker_view.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include "platform/ui/appearance.h"
#include "platform/ui/label.h"
#include "platform/ui/pan_gesture_recognizer.h"
#include "platform/ui/tap_gesture_recognizer.h"

namespace platform::ui {

using graphics::Point;
using graphics::Rect;
using graphics::Size;

namespace {

constexpr double kTitlePointSize = 21;
constexpr double kSettleDuration = 0.25;
const graphics::Color kSelectionLineColor = graphics::Color::fromRgb255(198, 198, 200);
// A grey that shows on light and dark backgrounds alike behind the selected row.
constexpr graphics::Color kSelectionBandColor = graphics::Color::fromRgb255(120, 120, 128, 0.16);
constexpr double kSelectionBandInset = 8;
constexpr double kSelectionBandRadius = 8;

Label* makeTitleLabel() {
  auto* label = new Label;
  label->setFont(graphics::Font::system(kTitlePointSize));
  label->setTextAlignment(TextAlignment::center);
  label->setTextColor(Appearance::current().isDark() ? graphics::Color::white() : graphics::Color::black());
  return label;
}

} // namespace

std::optional<std::string> PickerViewDelegate::titleForRow(PickerView&, std::int64_t, std::int64_t) {
  return std::nullopt;
}
// A null view makes `makeRow` fall back to a label with the text of `titleForRow`.
View* PickerViewDelegate::viewForRow(PickerView&, std::int64_t, std::int64_t, View*) {
  return nullptr;
}
std::optional<double> PickerViewDelegate::rowHeightForComponent(PickerView&, std::int64_t) {
  return std::nullopt;
}
std::optional<double> PickerViewDelegate::widthForComponent(PickerView&, std::int64_t) {
  return std::nullopt;
}
void PickerViewDelegate::didSelectRow(PickerView&, std::int64_t, std::int64_t) {}

PickerView::PickerView(Rect frame) : View(frame), topLine_(new View), bottomLine_(new View) {
  for (View* line : {topLine_, bottomLine_}) {
    line->setBackgroundColor(kSelectionLineColor);
    // The lines lie above the wheels and must not take the touches meant for them.
    line->setUserInteractionEnabled(false);
    addSubview(line);
  }
  addGestureRecognizer(std::make_shared<PanGestureRecognizer>(
      [this](GestureRecognizer& recognizer) { handlePan(static_cast<PanGestureRecognizer&>(recognizer)); }));
  addGestureRecognizer(std::make_shared<TapGestureRecognizer>([this](GestureRecognizer& recognizer) {
    if (recognizer.state() == GestureRecognizer::State::ended) handleTap(recognizer.locationIn(this));
  }));
}

PickerView::~PickerView() = default;

void PickerView::setDataSource(PickerViewDataSource* dataSource) {
  dataSource_ = dataSource;
  needsReload_ = true;
  setNeedsLayout();
}

void PickerView::setDelegate(PickerViewDelegate* delegate) {
  delegate_ = delegate;
  needsReload_ = true;
  setNeedsLayout();
}

// Lets const queries answer from loaded columns, even before the first layout. Such a query can
// therefore call the data source and the delegate.
void PickerView::reloadIfNeeded() const {
  if (needsReload_) const_cast<PickerView*>(this)->reloadAllComponents();
}

std::int64_t PickerView::numberOfComponents() const {
  reloadIfNeeded();
  return static_cast<std::int64_t>(columns_.size());
}

bool PickerView::isValid(std::int64_t component) const {
  return component >= 0 && component < numberOfComponents();
}

std::int64_t PickerView::numberOfRowsInComponent(std::int64_t component) const {
  return isValid(component) ? columns_[static_cast<std::size_t>(component)].rows : 0;
}

Size PickerView::rowSizeForComponent(std::int64_t component) const {
  if (!isValid(component)) return {};
  const Column& column = columns_[static_cast<std::size_t>(component)];
  return {column.width, column.rowHeight};
}

std::int64_t PickerView::selectedRowInComponent(std::int64_t component) const {
  return isValid(component) ? columns_[static_cast<std::size_t>(component)].selected : -1;
}

View* PickerView::viewForRow(std::int64_t row, std::int64_t component) const {
  if (!isValid(component)) return nullptr;
  const Column& column = columns_[static_cast<std::size_t>(component)];
  auto it = column.visible.find(row);
  return it == column.visible.end() ? nullptr : it->second.view;
}

void PickerView::reloadAllComponents() {
  // Cleared before anything else: `numberOfComponents` below, and a delegate that queries the
  // picker while it loads, would otherwise start the reload again without end.
  needsReload_ = false;
  const std::int64_t count =
      dataSource_ ? std::max<std::int64_t>(0, dataSource_->numberOfComponentsInPickerView(*this)) : 0;
  while (numberOfComponents() > count) {
    delete columns_.back().wheel; // takes its row views with it
    columns_.pop_back();
  }
  while (numberOfComponents() < count) {
    Column column;
    column.wheel = new View;
    column.wheel->setClipsToBounds(true);
    // Keeps both lines above every wheel, whenever a column is added.
    insertSubviewBelow(column.wheel, topLine_);
    columns_.push_back(std::move(column));
  }
  for (std::int64_t component = 0; component < count; ++component)
    loadColumn(component);
  placeColumns();
}

void PickerView::reloadComponent(std::int64_t component) {
  if (!isValid(component)) return;
  loadColumn(component);
  placeColumns();
}

// Takes the new row count and height but makes no row views; `placeColumns` must follow to fill
// the wheel. The rows shown are recycled first, so that each is asked for again and no old content
// stays.
void PickerView::loadColumn(std::int64_t component) {
  Column& column = columns_[static_cast<std::size_t>(component)];
  while (!column.visible.empty())
    recycle(column, column.visible.begin()->first);
  column.rows =
      dataSource_ ? std::max<std::int64_t>(0, dataSource_->numberOfRowsInComponent(*this, component)) : 0;
  column.rowHeight = askedRowHeight(component);
  // The selection survives a reload where it can: row 5 of a column that now has 3 rows becomes 2.
  // An empty column has -1, which turns into 0 once it has rows.
  column.selected = column.rows == 0 ? -1 : std::clamp<std::int64_t>(column.selected, 0, column.rows - 1);
}

double PickerView::askedRowHeight(std::int64_t component) {
  const std::optional<double> height =
      delegate_ ? delegate_->rowHeightForComponent(*this, component) : std::nullopt;
  // Zero and negative heights are refused because `tile`, `handlePan` and `handleTap` divide by
  // the row height.
  return height && *height > 0 ? *height : defaultRowHeight;
}

// The bounds origin that puts the middle of `row` at the middle of the picker. With rows of 40 in
// a height of 200, row 0 gives 20 - 100 = -80 and row 3 gives 140 - 100 = 40, so negative offsets
// are normal.
double PickerView::offsetForRow(const Column& column, double row) const {
  return row * column.rowHeight + column.rowHeight / 2 - bounds().height() / 2;
}

void PickerView::placeColumns() {
  const double share = columns_.empty() ? 0 : bounds().width() / static_cast<double>(columns_.size());
  double total = 0;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const std::optional<double> width =
        delegate_ ? delegate_->widthForComponent(*this, static_cast<std::int64_t>(i)) : std::nullopt;
    // A width of 0 is accepted, unlike a height of 0. In a picker 300 wide with two columns, one
    // asking for 100 and one for nothing, the second gets 150 and the pair starts at x = 25.
    columns_[i].width = width && *width >= 0 ? *width : share;
    // Heights may follow the picker's size, which a delegate asked early could not know yet.
    columns_[i].rowHeight = askedRowHeight(static_cast<std::int64_t>(i));
    total += columns_[i].width;
  }
  // Components narrower than the picker together sit in its middle.
  double x = std::max(0.0, (bounds().width() - total) / 2);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    Column& column = columns_[i];
    column.wheel->setFrame(Rect(x, 0, column.width, bounds().height()));
    const double offset =
        offsetForRow(column, static_cast<double>(std::max<std::int64_t>(column.selected, 0)));
    column.wheel->setBounds(Rect(0, offset, column.width, bounds().height()));
    // `tile` sets frames only for rows it adds, so rows already shown are moved here to the new
    // width and height.
    for (auto& [row, shown] : column.visible)
      shown.view->setFrame(
          Rect(0, static_cast<double>(row) * column.rowHeight, column.width, column.rowHeight));
    tile(static_cast<std::int64_t>(i), offset, offset);
    x += column.width;
  }
  // The first column's row height sets the band for all columns; `selectionBand` uses the same
  // rule, so the lines and the band stay together.
  const double band = columns_.empty() ? defaultRowHeight : columns_.front().rowHeight;
  const double middle = bounds().height() / 2;
  topLine_->setFrame(Rect(0, middle - band / 2 - selectionLineHeight, bounds().width(), selectionLineHeight));
  bottomLine_->setFrame(Rect(0, middle + band / 2, bounds().width(), selectionLineHeight));
}

graphics::Rect PickerView::selectionBand() const {
  const double band = columns_.empty() ? defaultRowHeight : columns_.front().rowHeight;
  return {kSelectionBandInset, bounds().height() / 2 - band / 2,
          std::max(0.0, bounds().width() - 2 * kSelectionBandInset), band};
}

// The band is painted by the picker itself and so lies behind the wheels, which are its subviews.
void PickerView::draw(QPainter& painter, const Rect& rect) {
  View::draw(painter, rect);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kSelectionBandColor.toQColor());
  painter.drawRoundedRect(selectionBand().toQt(), kSelectionBandRadius, kSelectionBandRadius);
  painter.restore();
}

void PickerView::layoutSubviews() {
  View::layoutSubviews();
  if (needsReload_)
    reloadAllComponents();
  else
    placeColumns();
}

// Gives views to the rows seen anywhere between the two offsets and recycles the others; equal
// offsets mean a wheel at rest. With rows of 40 in a height of 200, offset 40 covers 40 to 240:
// first is 1 and last is ceil(6) - 1 = 5, since row 6 only starts at the edge. From -80 to 40 it
// covers rows 0 to 5.
void PickerView::tile(std::int64_t component, double fromOffset, double toOffset) {
  Column& column = columns_[static_cast<std::size_t>(component)];
  const double top = std::min(fromOffset, toOffset);
  const double bottom = std::max(fromOffset, toOffset) + bounds().height();
  std::int64_t first = 0;
  // An empty range: in a column without rows every view leaves and none is made.
  std::int64_t last = -1;
  if (column.rows > 0 && bottom > top) {
    first = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(top / column.rowHeight)), 0,
                                     column.rows - 1);
    last = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::ceil(bottom / column.rowHeight)) - 1, 0,
                                    column.rows - 1);
  }
  // Collected first, because `recycle` erases from the map this loop walks.
  std::vector<std::int64_t> leaving;
  for (const auto& [row, shown] : column.visible)
    if (row < first || row > last) leaving.push_back(row);
  for (std::int64_t row : leaving)
    recycle(column, row);
  for (std::int64_t row = first; row <= last; ++row) {
    if (column.visible.contains(row)) continue;
    Column::Row shown = makeRow(column, component, row);
    column.wheel->addSubview(shown.view);
    shown.view->setHidden(false);
    shown.view->setFrame(
        Rect(0, static_cast<double>(row) * column.rowHeight, column.width, column.rowHeight));
    column.visible[row] = shown;
  }
}

PickerView::Column::Row PickerView::makeRow(Column& column, std::int64_t component, std::int64_t row) {
  auto takeSpare = [](std::vector<View*>& spare) -> View* {
    if (spare.empty()) return nullptr;
    View* view = spare.back();
    spare.pop_back();
    return view;
  };
  if (delegate_) {
    View* reusing = takeSpare(column.spareViews);
    View* view = delegate_->viewForRow(*this, row, component, reusing);
    // The delegate may hand back the spare, another view or none. A spare it does not return is
    // deleted here, so it must not hold on to one.
    if (reusing && view != reusing) delete reusing;
    if (view) return {view, false};
  }
  // The cast holds because `recycle` puts only rows marked `isTitle` here, and those are labels
  // made below.
  auto* title = static_cast<Label*>(takeSpare(column.spareTitles));
  if (!title) title = makeTitleLabel();
  const std::optional<std::string> text =
      delegate_ ? delegate_->titleForRow(*this, row, component) : std::nullopt;
  title->setText(text.value_or(""));
  return {title, true};
}

void PickerView::recycle(Column& column, std::int64_t row) {
  auto it = column.visible.find(row);
  if (it == column.visible.end()) return;
  // The view stays a hidden child of its wheel, so deleting the wheel also frees the spares.
  it->second.view->setHidden(true);
  (it->second.isTitle ? column.spareTitles : column.spareViews).push_back(it->second.view);
  column.visible.erase(it);
}

void PickerView::selectRow(std::int64_t row, std::int64_t component, bool animated) {
  if (!isValid(component)) return;
  const Column& column = columns_[static_cast<std::size_t>(component)];
  if (column.rows == 0) return;
  // A row out of range goes to the nearest one: with 10 rows, 99 selects 9 and -3 selects 0.
  settle(component, std::clamp<std::int64_t>(row, 0, column.rows - 1), animated, false);
}

void PickerView::settle(std::int64_t component, std::int64_t row, bool animated, bool tellDelegate) {
  Column& column = columns_[static_cast<std::size_t>(component)];
  // Set before the wheel moves, so queries give the new row while the animation still runs.
  column.selected = row;
  const double from = column.wheel->bounds().origin.y;
  const double to = offsetForRow(column, static_cast<double>(row));
  const Rect target(0, to, column.width, bounds().height());
  if (animated) {
    // Rows between the two positions pass through the middle band, so they need views until
    // the wheel has come to rest.
    tile(component, from, to);
    QPointer<View> wheel = column.wheel;
    QPointer<PickerView> self = this;
    View::animate(
        kSettleDuration, [&] { column.wheel->setBounds(target); },
        [self, wheel, component](bool) {
          // By the end of the animation the picker or the wheel may be deleted, or a reload may
          // have left fewer columns.
          if (!self || !wheel || !self->isValid(component)) return;
          // Reads where the wheel is now, not `target`: a later drag or selection may have moved
          // it on.
          const double offset = wheel->bounds().origin.y;
          self->tile(component, offset, offset);
        });
  } else {
    column.wheel->setBounds(target);
    tile(component, to, to);
  }
  // Told at once, not when the wheel rests. It comes last because the delegate may reload the
  // picker, after which `column` may no longer be valid.
  if (tellDelegate && delegate_) delegate_->didSelectRow(*this, row, component);
}

std::optional<std::int64_t> PickerView::componentAt(Point point) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].wheel->frame().contains(point)) return static_cast<std::int64_t>(i);
  return std::nullopt;
}

void PickerView::handlePan(PanGestureRecognizer& pan) {
  using State = GestureRecognizer::State;
  if (pan.state() == State::began) {
    // The wheel under the point where the finger went down, which the pan may have left by now.
    dragged_ = componentAt(pan.locationIn(this) - pan.translationIn(this));
    if (dragged_ && columns_[static_cast<std::size_t>(*dragged_)].rows == 0) dragged_.reset();
    if (dragged_) dragStartOffset_ = columns_[static_cast<std::size_t>(*dragged_)].wheel->bounds().origin.y;
  }
  if (!dragged_ || !isValid(*dragged_)) return;
  const std::int64_t component = *dragged_;
  Column& column = columns_[static_cast<std::size_t>(component)];
  const double lowest = offsetForRow(column, 0);
  const double highest = offsetForRow(column, static_cast<double>(column.rows - 1));
  // A finger moving up raises the offset, and the wheel stops with its first or last row in the
  // band. Starting at 40 (row 3 in rows of 40, height 200), 50 points up give 90; on release (90 +
  // 80) / 40 = 4.25 settles on row 4.
  const double offset = std::clamp(dragStartOffset_ - pan.translationIn(this).y, lowest, highest);
  switch (pan.state()) {
  case State::began:
  case State::changed: {
    const double previous = column.wheel->bounds().origin.y;
    column.wheel->setBounds(Rect(0, offset, column.width, bounds().height()));
    tile(component, previous, offset);
    tile(component, offset, offset);
    return;
  }
  case State::ended: {
    const auto row = static_cast<std::int64_t>(std::lround((offset - lowest) / column.rowHeight));
    dragged_.reset();
    // The delegate is told even when the wheel comes back to the row it left, unlike after a tap
    // or a turn of the mouse wheel.
    settle(component, std::clamp<std::int64_t>(row, 0, column.rows - 1), true, true);
    return;
  }
  case State::cancelled:
  case State::failed:
  case State::possible:
    dragged_.reset();
    // A drag does not change `selected` until it ends, so the wheel returns to the row from
    // before.
    settle(component, column.selected, true, false);
    return;
  }
}

void PickerView::wheelEvent(QWheelEvent* event) {
  const std::optional<std::int64_t> component =
      componentAt(Point::fromQt(toWidget().inverted().map(event->position())));
  // An ignored event goes on to the parent, which may scroll instead.
  if (!component || dragged_ || columns_[static_cast<std::size_t>(*component)].rows == 0)
    return event->ignore();
  const Column& column = columns_[static_cast<std::size_t>(*component)];
  wheelNotches_ += event->angleDelta().y() / 120.0;
  // Small deltas add up until they make a whole notch: two of 60 move one row. Cutting toward zero
  // treats both directions alike, and the remainder waits for the next event.
  const auto notches = static_cast<std::int64_t>(std::trunc(wheelNotches_));
  wheelNotches_ -= static_cast<double>(notches);
  // Turning the wheel toward the user (a negative delta) moves on to later rows, as scrolling down.
  const std::int64_t row = std::clamp<std::int64_t>(column.selected - notches, 0, column.rows - 1);
  // Accepted even at the first or last row, so that a scrolling parent does not take over there.
  event->accept();
  if (row != column.selected) settle(*component, row, true, true);
}

void PickerView::handleTap(Point location) {
  const std::optional<std::int64_t> component = componentAt(location);
  if (!component) return;
  const Column& column = columns_[static_cast<std::size_t>(*component)];
  // In the wheel's coordinates the scroll position is already counted in: at offset 40, a tap at y
  // 130 lands at 170, which is row 4 in rows of 40.
  const Point inWheel = convertPoint(location, column.wheel);
  // Rounding down keeps a tap above the first row out: y -10 gives -1, where cutting toward zero
  // would select row 0.
  const auto row = static_cast<std::int64_t>(std::floor(inWheel.y / column.rowHeight));
  if (row < 0 || row >= column.rows || row == column.selected) return;
  settle(*component, row, true, true);
}

} // namespace platform::ui
