/*
 * Draws one button per row and turns taps into state changes, counts and delegate calls. The table
 * pulls cells from this view and reports a chosen row to `didSelectRowAt`, which hands it to
 * `tapRow`. That method checks the range once, then picks a path by the row's state; the helpers
 * behind it index `states` and `counts` directly and lean on that check. Quotas are worked out
 * afresh from those two vectors at each tap, so there is no separate total to keep in step.
 */
#include "alert/quorin_alert_button_list_view.h"

#include <algorithm>
#include <numeric>

#include "alert/alert_app_base_color.h"
#include "alert/kit/library_nib.h"
#include "alert/quorin_alert_button_cell.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"

namespace quorin_alert {

using platform::ui::IndexPath;
using platform::ui::TableView;
using State = QuorinAlertButtonCellState;

namespace {

constexpr std::string_view kButtonListViewNibName = "QuorinAlertButtonListView";

// Builds the view tree in code and fills the owner's outlets. `root` stays valid after the return
// because moving the `unique_ptr` hands over ownership without moving the view itself.
std::unique_ptr<platform::ui::View> buildListNib(const platform::ui::NibOwner& owner) {
  auto owned = std::make_unique<platform::ui::View>();
  auto* root = owned.get();
  auto* view = owner.as<QuorinAlertButtonListView>();
  // With an owner of another type the bare view is returned and no outlet is set.
  if (!platform::foundation::check(view != nullptr, "the button list's nib is loaded for a button list"))
    return owned;
  view->list = &root->add<TableView>();
  view->list->setBackgroundColor(platform::graphics::Color::clear());
  view->contentView = root;
  return owned;
}

} // namespace

QuorinAlertButtonListView::QuorinAlertButtonListView(platform::graphics::Rect frame) : View(frame) {
  commonInit();
}

// Unhooks the table from this object first: its data source and delegate pointers refer to this
// view, whose derived part is gone once this destructor ends.
QuorinAlertButtonListView::~QuorinAlertButtonListView() {
  delegate = nullptr;
  list->setDataSource(nullptr);
  list->setDelegate(nullptr);
}

void QuorinAlertButtonListView::commonInit() {
  // Must come first, since it sets `list`, which the next lines dereference. The cell nib is
  // registered before the data source is attached, so `cellForRowAt` can dequeue by identifier.
  loadContentView(*this, kButtonListViewNibName, buildListNib);
  list->registerNib(QuorinAlertButtonCell::nib(), cellIdentifier);
  list->setDelegate(this);
  list->setDataSource(this);
}

std::int64_t QuorinAlertButtonListView::rowCount() const {
  const auto count = isViewingStringContent ? stringContent.size() : numberContent.size();
  return static_cast<std::int64_t>(count);
}

std::int64_t QuorinAlertButtonListView::selectedCount() const {
  return std::ranges::count(states, State::selected);
}

void QuorinAlertButtonListView::resetSelection() {
  std::ranges::replace(states, State::selected, State::deselected);
  std::ranges::fill(counts, 0);
}

void QuorinAlertButtonListView::layoutSubviews() {
  View::layoutSubviews();
  // The content view is sized first because the table takes its frame from the content view's
  // bounds.
  contentView->setFrame(bounds());
  list->setFrame(contentView->bounds());
  list->flashScrollIndicators();
}

std::int64_t QuorinAlertButtonListView::numberOfRowsInSection(TableView&, std::int64_t) {
  return rowCount();
}

std::optional<double> QuorinAlertButtonListView::heightForRowAt(TableView&, IndexPath) {
  return rowHeight;
}

platform::ui::TableViewCell* QuorinAlertButtonListView::cellForRowAt(TableView& tableView,
                                                                     IndexPath indexPath) {
  auto& cell = tableView.dequeue<QuorinAlertButtonCell>(cellIdentifier, indexPath);
  const auto row = static_cast<std::size_t>(indexPath.row);
  // Read for every cell, so a missing stored colour logs once per row.
  const auto baseColour = alertAppBaseColor();
  const auto rowColour =
      row < activeColors.size() ? activeColors[row] : baseColour.value_or(kAlertDefaultColor);
  // Short `states`, `counts` or `activeColors` fall back to defaults here, but the title below has
  // no fallback: it relies on the table asking only for rows under `rowCount()`.
  const auto state = row < states.size() ? states[row] : State::deselected;
  const auto count = showMultiplier && row < counts.size() ? counts[row] : 0;
  cell.setUp(state, theme == QuorinAlertTheme::dark, count, !showMultiplier, rowColour);
  cell.button->setTitle(isViewingStringContent ? stringContent[row]
                                               : platform::foundation::decimalText(numberContent[row]));
  return &cell;
}

void QuorinAlertButtonListView::didSelectRowAt(TableView& tableView, IndexPath indexPath) {
  // The table's own selection is dropped at once; whether a row is chosen is held in `states`
  // alone.
  tableView.deselectRow(indexPath, false);
  tapRow(indexPath.row);
}

std::int64_t QuorinAlertButtonListView::countSum() const {
  return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

void QuorinAlertButtonListView::tell(std::int64_t row, State from, State to) {
  if (delegate) delegate->pressed(row, from, to);
}

void QuorinAlertButtonListView::tellUnchanged(std::int64_t row) {
  const State state = states[static_cast<std::size_t>(row)];
  tell(row, state, state);
}

// The delegate is called before the new state is stored, so a delegate that reads `states` during
// the call still sees the old one.
void QuorinAlertButtonListView::moveRow(std::int64_t row, State to) {
  if (!automaticallyChangesState) {
    tellUnchanged(row);
    return;
  }
  auto& state = states[static_cast<std::size_t>(row)];
  tell(row, state, to);
  state = to;
}

void QuorinAlertButtonListView::addToCount(std::int64_t row) {
  if (trackingCount) ++counts[static_cast<std::size_t>(row)];
}

void QuorinAlertButtonListView::clearCount(std::int64_t row) {
  if (trackingCount) counts[static_cast<std::size_t>(row)] = 0;
}

// The count goes to 0 even when `automaticallyChangesState` is false and the row keeps its state.
void QuorinAlertButtonListView::deselectAndReset(std::int64_t row) {
  moveRow(row, State::deselected);
  clearCount(row);
  reloadRow(row);
}

void QuorinAlertButtonListView::reloadRow(std::int64_t row) {
  list->reloadRows({IndexPath{0, row}}, TableView::RowAnimation::automatic);
}

void QuorinAlertButtonListView::tapRow(std::int64_t row) {
  const auto rows = rowCount();
  if (row < 0 || row >= rows || states.size() < static_cast<std::size_t>(rows) ||
      counts.size() < static_cast<std::size_t>(rows)) {
    platform::foundation::log("button list - invalid index");
    return;
  }
  switch (states[static_cast<std::size_t>(row)]) {
  case State::disabled:
  case State::constant:
    tellUnchanged(row);
    return;
  case State::deselected:
    if (canSelectMultipleAtOnce) return tapDeselectedInMultiple(row);
    // Constant rows are not in `selectedCount()`, so a list whose only chosen row is constant
    // takes the single path. Their counts still weigh on `maxCount`, though: with counts {0, 2, 0}
    // and a maximum of 1, tapping row 2 is refused.
    if (selectedCount() > 0) return tapDeselectedReplacing(row);
    return tapDeselectedInSingle(row);
  case State::selected:
    if (canSelectSameButtonMultipleTimes) return tapSelectedAgain(row);
    moveRow(row, State::deselected);
    clearCount(row);
    reloadRow(row);
    return;
  }
  platform::foundation::unreachable("every row state is handled");
}

void QuorinAlertButtonListView::tapDeselectedInMultiple(std::int64_t row) {
  // The total is tested before the number of rows, and the two refusals differ: this one is silent
  // towards the delegate, the next reports an unchanged state.
  if (wouldExceedMaxCount()) {
    platform::foundation::log("would exceed max count quota");
    return;
  }
  if (maxMultipleSelectedCount < selectedCount() + 1) {
    platform::foundation::log("would exceed unique selected quota");
    tellUnchanged(row);
    return;
  }
  moveRow(row, State::selected);
  reloadRow(row);
  addToCount(row);
}

void QuorinAlertButtonListView::tapDeselectedReplacing(std::int64_t row) {
  if (!shouldReplaceSelected) {
    platform::foundation::log("contains selected and should not replace");
    if (wouldExceedMaxCount()) {
      platform::foundation::log("would exceed max count quota");
      return;
    }
    tellUnchanged(row);
    return;
  }
  if (automaticallyChangesState) {
    // Only the newly tapped row is reported; the row that loses its selection gets no call of its
    // own.
    tell(row, State::deselected, State::selected);
    // Clearing has to precede the two steps that mark the new row, or it would wipe them. From
    // counts {1, 0, 0}, a tap on row 1 gives {0, 0, 0} and then {0, 1, 0}.
    resetSelection();
    states[static_cast<std::size_t>(row)] = State::selected;
  } else {
    tellUnchanged(row);
  }
  addToCount(row);
  // The whole table is reloaded because the previously selected row changes its look as well.
  list->reloadData();
}

void QuorinAlertButtonListView::tapDeselectedInSingle(std::int64_t row) {
  if (wouldExceedMaxCount()) {
    platform::foundation::log("would exceed max count quota");
    return;
  }
  moveRow(row, State::selected);
  addToCount(row);
  reloadRow(row);
}

void QuorinAlertButtonListView::tapSelectedAgain(std::int64_t row) {
  const auto count = counts[static_cast<std::size_t>(row)];
  // With a limit of 2, a count of 1 passes (2 < 2 is false) and rises to 2; the next tap finds 2 <
  // 3 and starts the row over at 0.
  if (maxSameButtonSelectionCount < count + 1) {
    platform::foundation::log("would exceed quota, reset");
    deselectAndReset(row);
    return;
  }
  if (wouldExceedMaxCount()) {
    platform::foundation::log("would exceed max quota, deselect");
    deselectAndReset(row);
    return;
  }
  tellUnchanged(row);
  addToCount(row);
  reloadRow(row);
}

} // namespace quorin_alert
