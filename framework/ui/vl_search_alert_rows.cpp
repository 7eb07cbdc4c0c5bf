// The search alert's table: filtering, rows, how a row is dressed and what a tap does in each
// selection mode.

#include <algorithm>

#include "framework/kit/kit_colors.h"
#include "framework/ui/quorin_exp_search_cell.h"
#include "framework/ui/quorin_search_cell.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::ui::IndexPath;
using platform::ui::TableView;
using RowAnimation = platform::ui::TableView::RowAnimation;

// Row and option buttons get one handler each however often they are set up.
constexpr platform::ui::ControlEvents kRowTouchUpInside =
    platform::ui::ControlEvents{} | platform::ui::ControlEvent::touchUpInside;
// Least contrast white must have against a bubble's colour to stay its title colour. A yellow of
// 255, 230, 0 falls short and gets a black title, while a dark blue keeps white.
constexpr double kBubbleContrast = 1.5;
// Least contrast of a row's detail button against the dark body, as for any control's outline.
constexpr double kDetailContrast = 3;

} // namespace

platform::ui::TableViewCell*
VLSearchAlertDelegate::VLSearchAlertEmptyCell(VLSearchAlert&, TableView& tableView, IndexPath indexPath) {
  return registeredEmptyCell(tableView, indexPath);
}

// Static so that it works with no delegate object at hand: cellForRowAt calls it directly when the
// weak delegate has expired.
platform::ui::TableViewCell* VLSearchAlertDelegate::registeredEmptyCell(TableView& tableView,
                                                                        IndexPath indexPath) {
  return tableView.dequeueReusableCell("emptyCell", indexPath);
}

// Read from the search field on each call, so no separate flag has to be kept in step with the
// text.
bool VLSearchAlert::isFiltering() const {
  return !view->searchBar->text().empty();
}

// Without a registered emptyCell, a search with no match leaves the table at zero rows.
bool VLSearchAlert::showsEmptyRow() const {
  return isFiltering() && filteredItems_.empty() && emptyCell;
}

const std::vector<VLSearchAlert::VLSearchAlertItem>& VLSearchAlert::rows() const {
  return isFiltering() ? filteredItems_ : items_;
}

// The pointer goes into the live list and lasts until that list changes. A caller that still needs
// the item after running host code copies it first. A row outside the list gives null.
const VLSearchAlert::VLSearchAlertItem* VLSearchAlert::itemOfRow(std::int64_t row) const {
  const auto& list = rows();
  if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(row)];
}

// Finds an entry by the index it carries, not by its position, because moveRowAt changes positions
// and leaves the index alone. An item without an index is turned away first; otherwise it would
// compare equal to the first entry that also has none.
VLSearchAlert::VLSearchAlertItem* VLSearchAlert::entryOf(std::vector<VLSearchAlertItem>& list,
                                                         const VLSearchAlertItem& item) {
  if (!item.index) return nullptr;
  const auto found = std::ranges::find(list, item.index, &VLSearchAlertItem::index);
  return found == list.end() ? nullptr : &*found;
}

// filteredItems_ holds copies, so during a search the change has to be made twice: in items_ to
// last, and in the match to show in its row. Outside a search the old matches are not shown, and
// textDidChange rebuilds them before they are used again.
void VLSearchAlert::changeEntry(const VLSearchAlertItem& item,
                                const std::function<void(VLSearchAlertItem&)>& change) {
  if (VLSearchAlertItem* entry = entryOf(items_, item)) change(*entry);
  if (!isFiltering()) return;
  if (VLSearchAlertItem* match = entryOf(filteredItems_, item)) change(*match);
}

// Filtering.

void VLSearchAlert::textDidChange(platform::ui::SearchBar&, const std::string& searchText) {
  filteredItems_.clear();
  if (!searchText.empty()) {
    // Only the typed text is lowercased here, so searchName and searchSubtitle must already hold
    // lowercase text for "OR" to find "Orc".
    const std::string needle = platform::foundation::lowercased(searchText);
    for (const auto& item : items_) {
      const bool matches = item.searchName.find(needle) != std::string::npos ||
                           (item.searchSubtitle && item.searchSubtitle->find(needle) != std::string::npos);
      // The copy keeps its index, which lets a tap on a match report the item's place in the full
      // list.
      if (matches) filteredItems_.push_back(item);
    }
  }
  view->table->reloadData();
}

void VLSearchAlert::searchBarSearchButtonClicked(platform::ui::SearchBar&) {
  endEditing();
}

// Rows.

std::int64_t VLSearchAlert::numberOfRowsInSection(TableView&, std::int64_t) {
  if (!isFiltering()) return static_cast<std::int64_t>(items_.size());
  if (showsEmptyRow()) return 1;
  return static_cast<std::int64_t>(filteredItems_.size());
}

std::optional<double> VLSearchAlert::heightForRowAt(TableView&, IndexPath) {
  if (hasExpandedCells_ || showsEmptyRow()) return TableView::automaticDimension;
  return kRowHeight;
}

platform::ui::TableViewCell* VLSearchAlert::cellForRowAt(TableView& tableView, IndexPath indexPath) {
  const VLSearchAlertItem* item = itemOfRow(indexPath.row);
  if (showsEmptyRow() || item == nullptr) {
    // Without a delegate the registered empty row shows, as the delegate's default would give.
    if (auto host = delegate.lock()) return host->VLSearchAlertEmptyCell(*this, tableView, indexPath);
    return VLSearchAlertDelegate::registeredEmptyCell(tableView, indexPath);
  }
  auto& cell =
      tableView.dequeue<QuorinSearchAlertCell>(hasExpandedCells_ ? "expTileCell" : "tileCell", indexPath);
  dress(cell, indexPath.row, *item);
  return &cell;
}

// Cells are reused, so each property is set on every pass, including the empty texts; one left out
// would keep the value of the row shown before.
void VLSearchAlert::dress(QuorinSearchAlertCell& cell, std::int64_t row, const VLSearchAlertItem& item) {
  cell.title->setText(item.name);
  cell.subtitle->setText(item.subtitle.value_or(""));
  cell.bubble->setTitle(item.short_.value_or(""));
  cell.set(item.num);
  View& content = *cell.contentView();
  // Removed before the branch, so a reused cell whose new row has no count also loses the handler
  // of its former row.
  cell.numButton->removeTarget(this, kRowTouchUpInside);
  if (!item.num) {
    // An absent state does not compare equal to false, so a row without a state stays bright
    // unless toggleOnNumZero is set.
    const bool dimmed = toggleOnNumZero || item.state == false;
    content.setAlpha(dimmed ? kDimmedAlpha : 1);
  } else {
    // The tag is the row in the shown list; numPressed looks the item up again with itemOfRow.
    cell.numButton->setTag(row);
    cell.numButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                              [this](platform::ui::Control& sender) { numPressed(sender); });
    // A reused cell may still be dimmed for the row it showed before.
    content.setAlpha(toggleOnNumZero && *item.num == 0 ? kDimmedAlpha : 1);
  }
  cell.bubble->removeTarget(this, kRowTouchUpInside);
  cell.bubble->setUserInteractionEnabled(static_cast<bool>(shortCompletion));
  if (shortCompletion) {
    cell.bubble->setTag(row);
    cell.bubble->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                           [this](platform::ui::Control& sender) { bubblePressed(sender); });
  }
  const Color color = item.color.value_or(alertColor);
  // The button is tinted with the row's colour, so a clear colour would leave it invisible; such a
  // row gets none.
  const bool showsDetail = detailCompletion && color != Color::clear();
  cell.setAccessoryType(showsDetail ? platform::ui::TableViewCell::AccessoryType::detailButton
                                    : platform::ui::TableViewCell::AccessoryType::none);
  cell.bubble->setBackgroundColor(color);
  cell.bubble->setTitleColor(Color::contrastRatio(color, Color::white()) >= kBubbleContrast ? Color::white()
                                                                                            : Color::black());
  const bool dark = Quorin::actions().isDarkMode();
  // On the dark body a row colour too dark to show the detail button (the body's own grey, the
  // purples) gives a white one, as the body's other controls are.
  const bool faint = dark && Color::contrastRatio(color, kDarkSurfaceColor) < kDetailContrast;
  cell.setTintColor(faint ? Color::white() : color);
  cell.actionButton->setHidden(true);
}

// Taps.

void VLSearchAlert::didSelectRowAt(TableView&, IndexPath indexPath) {
  if (showsEmptyRow()) return;
  const VLSearchAlertItem* item = itemOfRow(indexPath.row);
  if (item == nullptr) return;
  // A copy, because indexCompletion runs host code that may change the lists and leave the pointer
  // dangling.
  const VLSearchAlertItem tapped = *item;
  if (!canSelectMultiple_) {
    if (indexCompletion) indexCompletion(tapped.index.value_or(indexPath.row));
    animateOut();
    return;
  }
  selectMultiple(indexPath.row, tapped);
}

// The completion runs before the entry changes. New values are worked out from the copy taken at
// the tap, so they do not depend on what the completion did to the entry.
void VLSearchAlert::selectMultiple(std::int64_t row, const VLSearchAlertItem& tapped) {
  if (dismissKeyboardOnPress) endEditing();
  if (indexCompletion) indexCompletion(tapped.index.value_or(row));
  const IndexPath path{0, row};
  if (canChangeState && tapped.state) {
    changeEntry(tapped, [&tapped](VLSearchAlertItem& entry) { entry.state = !*tapped.state; });
    view->table->reloadRows({path}, RowAnimation::automatic);
  }
  if (automaticNumericChangeState && tapped.num) {
    changeEntry(tapped, [&tapped](VLSearchAlertItem& entry) {
      // A count of 3 goes to 0, the next tap makes it 1, and the one after that 0 again.
      entry.num = *tapped.num != 0 ? 0 : 1;
      // Puts back the state that the step above may just have flipped: with both switches on, a
      // tap changes the count and leaves the state as it was.
      entry.state = tapped.state;
    });
    view->table->reloadRows({path}, RowAnimation::automatic);
  }
}

void VLSearchAlert::numPressed(platform::ui::Control& sender) {
  endEditing();
  const VLSearchAlertItem* item = itemOfRow(sender.tag());
  auto host = delegate.lock();
  if (item == nullptr || !item->num || !host) return;
  // The answer may come after the alert is gone; the QPointer is null by then and the answer is
  // dropped.
  QPointer<VLSearchAlert> self = this;
  const VLSearchAlertItem pressed = *item;
  host->VLSearchAlertEditNum(*this, *item->num, [self, pressed](std::int64_t value) {
    // Applied on a later turn of the main queue, even when the host answers from inside its own
    // call.
    platform::services::MainQueue::main().async([self, pressed, value] {
      if (!self) return;
      // Only the count changes: taps made while the editor was open keep their effect.
      self->changeEntry(pressed, [value](VLSearchAlertItem& entry) { entry.num = value; });
      self->view->table->reloadData();
    });
  });
}

void VLSearchAlert::bubblePressed(platform::ui::Control& sender) {
  // Checked again at the press, since the completion can be cleared after the row was dressed.
  if (!shortCompletion) return;
  if (const VLSearchAlertItem* item = itemOfRow(sender.tag()))
    shortCompletion(item->index.value_or(sender.tag()));
}

void VLSearchAlert::accessoryButtonTappedForRowWith(TableView&, IndexPath indexPath) {
  if (canMoveItems_ || showsEmptyRow() || !detailCompletion) return;
  if (const VLSearchAlertItem* item = itemOfRow(indexPath.row))
    detailCompletion(item->index.value_or(indexPath.row));
}

// Reordering.

bool VLSearchAlert::canMoveRowAt(TableView&, IndexPath) {
  // Rows of a filtered list do not match positions in items_, so a move there would shift the
  // wrong item.
  return !isFiltering();
}

void VLSearchAlert::moveRowAt(TableView& tableView, IndexPath source, IndexPath destination) {
  const auto from = static_cast<std::size_t>(source.row);
  const auto to = static_cast<std::size_t>(destination.row);
  // A negative row turns into a huge unsigned value and is refused by the same comparison.
  // Reloading then shows the list's own order again.
  if (isFiltering() || from >= items_.size() || to >= items_.size()) {
    tableView.reloadData();
    return;
  }
  VLSearchAlertItem moved = std::move(items_[from]);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from));
  // The destination counts places after the removal: moving row 0 to 2 in A, B, C first leaves B,
  // C and then gives B, C, A. As the target was below the old size, it is at most the end of the
  // shortened list.
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
  if (reorderCompletion) reorderCompletion(source.row, destination.row);
}

} // namespace quorin
