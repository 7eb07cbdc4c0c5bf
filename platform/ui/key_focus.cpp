#include "platform/ui/key_focus.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/application_watcher.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/layout_attributes.h"
#include "platform/ui/operation.h"
#include "platform/ui/page_control.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/segmented_control.h"
#include "platform/ui/slider.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_input_session.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

// A slider's arrow step, as a part of its range.
constexpr double kSliderSteps = 10;
// Where on a page control a tap turns back or on: just inside its ends.
constexpr double kPageControlEdge = 2;

enum class Arrow : std::uint8_t { up, down, left, right };

struct ArrowRow {
  int key;
  Arrow arrow;
};
constexpr ArrowRow kArrows[] = {{Qt::Key_Up, Arrow::up},
                                {Qt::Key_Down, Arrow::down},
                                {Qt::Key_Left, Arrow::left},
                                {Qt::Key_Right, Arrow::right}};

bool isForward(Arrow arrow) {
  return arrow == Arrow::down || arrow == Arrow::right;
}

// The shown window whose native window is `handle`.
Window* shownWindowOf(const QObject& handle) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() != &handle) continue;
    for (QObject* child : top->children())
      if (auto* window = dynamic_cast<Window*>(child)) return window;
  }
  return nullptr;
}

// Every row of a table or item of a grid, in order.
std::vector<IndexPath> rowsOf(View& list) {
  std::vector<IndexPath> rows;
  auto* table = dynamic_cast<TableView*>(&list);
  auto* grid = dynamic_cast<CollectionView*>(&list);
  const std::int64_t sections = table ? table->numberOfSections() : grid ? grid->numberOfSections() : 0;
  for (std::int64_t section = 0; section < sections; ++section) {
    const std::int64_t count =
        table ? table->numberOfRowsInSection(section) : grid->numberOfItemsInSection(section);
    for (std::int64_t row = 0; row < count; ++row)
      rows.push_back({.section = section, .row = row});
  }
  return rows;
}

// Where a row lies in the list's bounds.
graphics::Rect rectOf(View& list, IndexPath row) {
  if (auto* table = dynamic_cast<TableView*>(&list)) return table->rectForRow(row);
  if (auto* grid = dynamic_cast<CollectionView*>(&list))
    if (const auto attributes = grid->layoutAttributesForItem(row)) return attributes->frame();
  return {};
}

// The row an arrow goes to from `from`: the next or the one before in a table; in a grid the next or
// the one before along its line, or the nearest in the line above or below.
std::optional<IndexPath> rowAfter(View& list, std::optional<IndexPath> from, Arrow arrow) {
  const std::vector<IndexPath> rows = rowsOf(list);
  if (rows.empty()) return std::nullopt;
  if (!from) return isForward(arrow) ? rows.front() : rows.back();
  const auto at = std::ranges::find(rows, *from);
  if (at == rows.end()) return rows.front();
  const bool grid = dynamic_cast<CollectionView*>(&list) != nullptr;
  if (!grid || arrow == Arrow::left || arrow == Arrow::right) {
    if (!grid && (arrow == Arrow::left || arrow == Arrow::right)) return std::nullopt;
    if (isForward(arrow)) return std::next(at) == rows.end() ? *at : *std::next(at);
    return at == rows.begin() ? *at : *std::prev(at);
  }
  const graphics::Rect here = rectOf(list, *from);
  std::optional<IndexPath> best;
  double bestDistance = 0;
  for (const IndexPath row : rows) {
    const graphics::Rect there = rectOf(list, row);
    const bool beyond = arrow == Arrow::down ? there.minY() >= here.maxY() : there.maxY() <= here.minY();
    if (!beyond) continue;
    const double distance =
        std::abs(there.midY() - here.midY()) * 1000 + std::abs(there.midX() - here.midX());
    if (!best || distance < bestDistance) {
      best = row;
      bestDistance = distance;
    }
  }
  return best.value_or(*from);
}

void showRow(View& list, IndexPath row) {
  if (auto* table = dynamic_cast<TableView*>(&list))
    table->scrollToRow(row, TableView::ScrollPosition::none, false);
  if (auto* grid = dynamic_cast<CollectionView*>(&list))
    grid->scrollToItem(row, CollectionView::ScrollPosition::centeredVertically, false);
  list.layoutIfNeeded();
}

View* cellOf(View& list, IndexPath row) {
  if (auto* table = dynamic_cast<TableView*>(&list)) return table->cellForRow(row);
  if (auto* grid = dynamic_cast<CollectionView*>(&list)) return grid->cellForItem(row);
  return nullptr;
}

bool isListOrGrid(const View& view) {
  return dynamic_cast<const TableView*>(&view) != nullptr ||
         dynamic_cast<const CollectionView*>(&view) != nullptr;
}

// The shown search field of what is on top of `window`.
TextField* searchFieldOf(View& window) {
  for (View* stop : KeyViewLoop::stops(window))
    for (View* up = stop; up != nullptr; up = up->superview())
      if (auto* bar = dynamic_cast<SearchBar*>(up); bar != nullptr && bar->searchTextField() == stop)
        return bar->searchTextField();
  return nullptr;
}

class FocusWatcher final : public ApplicationWatcher<FocusWatcher> {
public:
  FocusWatcher() = default;
  ~FocusWatcher() override { Animator::shared().unwatchFrames(frameWatch_); }
  FocusWatcher(const FocusWatcher&) = delete;
  FocusWatcher& operator=(const FocusWatcher&) = delete;

  View* focused() const { return focused_; }
  std::optional<IndexPath> row() const { return focused_ ? row_ : std::nullopt; }
  bool showsRing() const { return ring_ && ring_->superview() != nullptr && !ring_->isHidden(); }

  void focus(View& stop) {
    if (focused_ != &stop) {
      row_.reset();
      component_ = 0;
      rowHome_ = {};
    }
    focused_ = &stop;
    ringGoneWithItsStop_ = false;
    showInItsScrollViews(stop);
    // A stop that goes without a key (a prompt its own field's Return closes) gives the focus back
    // to what opened its modal, the ring with it, rather than leave the ring where it was.
    QObject::disconnect(gone_);
    gone_ = QObject::connect(&stop, &QObject::destroyed, this,
                             [this] { services::MainQueue::main().async([this] { focusGone(); }); });
    showRing();
  }

  void screenShown(View* gone, View* shown, bool forward) {
    std::erase_if(pushedFrom_, [](const PushedFrom& from) { return !from.screen; });
    if (forward) {
      if (gone == nullptr || shown == nullptr || !focused_ || !showsRing()) return;
      pushedFrom_.push_back({gone, focused_, row_});
      focusFirstOf(*shown);
      return;
    }
    // Popped to `shown` (one screen or several): back to what pushed the screen above it.
    const auto found =
        std::ranges::find(pushedFrom_, shown, [](const PushedFrom& from) { return from.screen.data(); });
    if (found == pushedFrom_.end() || shown == nullptr) return;
    const PushedFrom back = *found;
    pushedFrom_.erase(found, pushedFrom_.end());
    // The back button a key pressed may go with its screen before the pop ends, the ring with it.
    const bool keysLed = showsRing() || ringGoneWithItsStop_;
    if (!keysLed || !back.opener || back.opener->rootView() != shown->rootView() || !isOnView(*back.opener))
      return;
    focus(*back.opener);
    row_ = back.row;
    showRing();
  }

  // An input that begins editing of itself (a creator's name on its first page, a picker's search
  // field at opening) while the keys lead takes the ring: the typing goes there.
  void editingBegan(View& input) {
    if (focused_ == &input || !(showsRing() || ringGoneWithItsStop_)) return;
    focus(input);
  }

protected:
  // Read where the window system hands events to a window, before any widget of it sees them.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded) {
      childAdded(*watched, *static_cast<QChildEvent*>(event)->child());
      return false;
    }
    // Whatever moved the focused control since (a layout, a list that glides) is drawn now: the ring
    // goes along in the same picture.
    if (event->type() == QEvent::UpdateRequest) {
      if (ring_ && watched == ring_->window()) goAlong();
      return false;
    }
    if (!watched->isWindowType()) return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
      if (ring_) ring_->setHidden(true);
      ringGoneWithItsStop_ = false;
      return false;
    }
    // The wheel scrolls what it turns over once this filter has let it by: the ring goes along then.
    if (event->type() == QEvent::Wheel && showsRing()) {
      services::MainQueue::main().async([this] { goAlong(); });
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    // A text input that edits keeps its keys (Return, Tab, the arrows, letters). Asked first: finding
    // the window walks every widget of the program, a tenth of a millisecond in each letter typed.
    if (TextInputSession::current() != nullptr) return false;
    Window* window = shownWindowOf(*watched);
    if (window == nullptr) return false;
    return key(*window, static_cast<const QKeyEvent&>(*event));
  }

private:
  // A modal a key opened, and what had the focus then.
  struct Opened {
    QPointer<View> modal;
    QPointer<View> opener;
    std::optional<IndexPath> row;
  };

  bool key(Window& window, const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (event.key() == Qt::Key_F && modifiers == Qt::ControlModifier) return search(window);
    if (modifiers != Qt::NoModifier) return false;
    switch (event.key()) {
    case Qt::Key_Tab:
      // Some senders (a test's key click) give Shift+Tab as Tab with Shift held, not as Backtab.
      return tab(window, !(event.modifiers() & Qt::ShiftModifier));
    case Qt::Key_Backtab:
      return tab(window, false);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return press(window);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return scroll(event.key());
    case Qt::Key_Escape:
      // The window closes the modal on top or goes back; the focus follows once it has.
      afterAnswer(window, nullptr);
      return false;
    default:
      break;
    }
    const auto* arrow = std::ranges::find(kArrows, event.key(), &ArrowRow::key);
    return arrow != std::end(kArrows) && move(arrow->arrow);
  }

  // The focus on a stop of what is on top: none when it was left behind (under a modal, on a
  // screen gone).
  View* focusedOnTop(View& window) const {
    if (!focused_) return nullptr;
    const std::vector<View*> stops = KeyViewLoop::stops(window);
    const std::vector<View*> controls = rowControls();
    const bool inRow = rowHome_.list && std::ranges::find(stops, rowHome_.list.data()) != stops.end() &&
                       std::ranges::find(controls, focused_.data()) != controls.end();
    return inRow || std::ranges::find(stops, focused_.data()) != stops.end() ? focused_.data() : nullptr;
  }

  // The controls in the row the arrows picked of a focused list (a row's buttons), in reading order.
  std::vector<View*> rowControls() const {
    View* cell = rowHome_.list ? cellOf(*rowHome_.list, rowHome_.row) : nullptr;
    return cell != nullptr ? KeyViewLoop::stopsUnder(*cell) : std::vector<View*>{};
  }

  // Tab from a list whose row the arrows picked goes through the row's controls before it leaves the
  // list; Shift+Tab from the first goes back to the row. False when the focus is not there.
  bool tabInRow(bool forward) {
    if (focused_ && isListOrGrid(*focused_) && row_) rowHome_ = {focused_, *row_};
    const std::vector<View*> controls = rowControls();
    if (controls.empty() || !focused_) return false;
    const auto at = std::ranges::find(controls, focused_.data());
    if (focused_ == rowHome_.list) {
      if (!forward) return false;
      focusInRow(*controls.front());
      return true;
    }
    if (at == controls.end()) return false;
    const std::ptrdiff_t next = std::distance(controls.begin(), at) + (forward ? 1 : -1);
    if (next >= 0 && next < std::ssize(controls)) {
      focusInRow(*controls[static_cast<std::size_t>(next)]);
      return true;
    }
    // Out of the row: back onto the list, at its row, and on from there forward.
    const RowHome home = rowHome_;
    focus(*home.list);
    row_ = home.row;
    showRing();
    return !forward;
  }

  void focusInRow(View& control) {
    const RowHome home = rowHome_;
    focus(control);
    rowHome_ = home;
  }

  bool tab(Window& window, bool forward) {
    if (tabInRow(forward)) return true;
    const std::vector<View*> stops = KeyViewLoop::stops(window);
    if (stops.empty()) return true;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    const auto at = std::ranges::find(stops, focusedOnTop(window));
    View* target = at == stops.end()
                       ? (forward ? stops.front() : stops.back())
                       : stops[static_cast<std::size_t>(
                             (std::distance(stops.begin(), at) + (forward ? 1 : count - 1)) % count)];
    focus(*target);
    if (KeyViewLoop::canTakeEditing(*target)) KeyViewLoop::beginEditing(*target);
    return true;
  }

  // Space and Return: what a tap on the focused control does, through the window's touch path.
  bool press(Window& window) {
    View* stop = focusedOnTop(window);
    if (stop == nullptr || !showsRing()) return false;
    QPointer<View> before = &KeyViewLoop::onTop(window);
    QPointer<View> opener = stop;
    if (isListOrGrid(*stop)) {
      if (!row_) return true;
      showRow(*stop, *row_);
      if (View* cell = cellOf(*stop, *row_)) tapThrough(*cell);
    } else if (KeyViewLoop::canTakeEditing(*stop)) {
      KeyViewLoop::beginEditing(*stop);
    } else if (dynamic_cast<PickerView*>(stop) != nullptr) {
      confirmModalOf(window, *stop);
    } else if (operationOf(*stop) != Operation::adjust) {
      tapThrough(*stop);
    }
    afterAnswer(window, before, opener);
    return true;
  }

  // Once what a key did has happened: a modal it opened takes the focus to its first stop; a modal
  // that left gives it back to the control that opened it.
  void afterAnswer(Window& window, QPointer<View> before, QPointer<View> opener = nullptr) {
    services::MainQueue::main().async([this, shown = QPointer<Window>(&window), before, opener, row = row_] {
      if (!shown) return;
      View& top = KeyViewLoop::onTop(*shown);
      if (before && &top != before.data() && &top != shown.data() && !frontModalLeaves(*shown))
        return takeFocus(top, opener, row);
      giveBack();
    });
  }

  // A modal that comes in later than a key's answer (once the list that was picked from has left,
  // on a timer) takes the focus as one a key opened, while the keys lead.
  void childAdded(QObject& parent, QObject& child) {
    if (!focused_ || !showsRing()) return;
    auto* added = dynamic_cast<View*>(&child);
    if (added == nullptr) return;
    View* modal = holdsBackdrop(*added) ? dynamic_cast<View*>(&parent) : nullptr;
    for (View* subview : added->subviews())
      if (holdsBackdrop(*subview)) modal = added;
    if (modal == nullptr) return;
    services::MainQueue::main().async([this, comes = QPointer<View>(modal), opener = focused_, row = row_] {
      if (comes && !comes->isLeaving() && &KeyViewLoop::onTop(*comes) == comes.data())
        takeFocus(*comes, opener, row);
    });
  }

  static bool holdsBackdrop(const View& view) {
    return std::ranges::any_of(view.gestureRecognizers(), [](const auto& recognizer) {
      return dynamic_cast<const BackdropTapGestureRecognizer*>(recognizer.get()) != nullptr;
    });
  }

  void takeFocus(View& modal, QPointer<View> opener, std::optional<IndexPath> row) {
    if (std::ranges::find(opened_, &modal, [](const Opened& opened) { return opened.modal.data(); }) !=
        opened_.end())
      return;
    opened_.push_back({&modal, opener, row});
    // A modal that goes later than the key's answer (a sheet that closes once its editing has
    // ended) gives the focus back once it has gone.
    connect(&modal, &QObject::destroyed, this,
            [this] { services::MainQueue::main().async([this] { giveBack(); }); });
    modal.layoutIfNeeded();
    if (View* editing = editingOn(modal)) return focus(*editing);
    const std::vector<View*> stops = KeyViewLoop::stops(modal);
    if (!stops.empty()) focus(*stops.front());
  }

  // The input that edits on `screen`, else its first stop, else the first of its window (its navigation
  // bar's).
  void focusFirstOf(View& screen) {
    screen.layoutIfNeeded();
    if (View* editing = editingOn(screen)) return focus(*editing);
    const std::vector<View*> stops = KeyViewLoop::stops(screen);
    if (stops.empty()) return;
    const auto own =
        std::ranges::find_if(stops, [&screen](const View* stop) { return stop->isDescendantOf(&screen); });
    View& first = own != stops.end() ? **own : *stops.front();
    focus(first);
    if (KeyViewLoop::canTakeEditing(first)) KeyViewLoop::beginEditing(first);
  }

  // A control the keys reach shows: a scroll view it lies in (a review page's card) scrolls it into
  // view. A paged one is left alone: its pages turn by their own control.
  static void showInItsScrollViews(View& stop) {
    for (View* up = stop.superview(); up != nullptr; up = up->superview())
      if (auto* scroll = dynamic_cast<ScrollView*>(up); scroll != nullptr && !scroll->isPagingEnabled())
        scroll->scrollRectToVisible(stop.convertRect(stop.bounds(), scroll), false);
  }

  // A wheel takes no tap of its own: Space and Return on it confirm the modal it turns in, as Return
  // over that modal does.
  static void confirmModalOf(Window& window, View& wheel) {
    View& root = *window.rootView();
    const std::shared_ptr<BackdropTapGestureRecognizer> backdrop =
        BackdropTapGestureRecognizer::frontMost(root);
    const View* modal = backdrop && backdrop->view() != nullptr ? backdrop->view()->superview() : nullptr;
    if (modal != nullptr && wheel.isDescendantOf(modal))
      BackdropTapGestureRecognizer::answerKey(root, Qt::Key_Return);
  }

  // The input editing now, when it lies on `top`.
  static View* editingOn(View& top) {
    View* editing = TextInputSession::current();
    return editing != nullptr && editing->isDescendantOf(&top) ? editing : nullptr;
  }

  // A modal that leaves (its exit animation) is passed over as the one on top: what shows as on top
  // is then what lies under it, not a modal the key opened.
  static bool frontModalLeaves(Window& window) {
    const std::shared_ptr<BackdropTapGestureRecognizer> backdrop =
        BackdropTapGestureRecognizer::frontMost(*window.rootView());
    const View* modal = backdrop && backdrop->view() != nullptr ? backdrop->view()->superview() : nullptr;
    return modal != nullptr && modal->isLeaving();
  }

  void focusGone() {
    if (focused_) return;
    giveBack();
    if (focused_ || !ring_) return;
    ring_->setHidden(true);
    ringGoneWithItsStop_ = true;
  }

  void giveBack() {
    std::optional<Opened> back;
    while (!opened_.empty() && (!opened_.back().modal || opened_.back().modal->isLeaving())) {
      back = opened_.back();
      opened_.pop_back();
    }
    if (!back || !back->opener || !isOnView(*back->opener)) return;
    const bool keysLed = showsRing() || ringGoneWithItsStop_;
    focus(*back->opener);
    // A list gets back the row that opened the modal.
    row_ = back->row;
    showRing();
    // A modal the pointer closed gives the focus back unringed: the ring shows once a key moves it.
    if (!keysLed) ring_->setHidden(true);
  }

  bool move(Arrow arrow) {
    View* stop = focused_;
    if (stop == nullptr || !showsRing() || !isOnView(*stop)) return false;
    if (isListOrGrid(*stop)) {
      const std::optional<IndexPath> next = rowAfter(*stop, row_, arrow);
      if (!next) return false;
      row_ = next;
      showRow(*stop, *next);
      showRing();
      return true;
    }
    if (auto* segments = dynamic_cast<SegmentedControl*>(stop);
        segments != nullptr && stepSegment(*segments, arrow))
      return true;
    if (auto* slider = dynamic_cast<Slider*>(stop)) {
      const double step = (slider->maximumValue() - slider->minimumValue()) / kSliderSteps;
      slider->setValue(
          std::clamp(slider->value() + (isForward(arrow) == (arrow != Arrow::down) ? step : -step),
                     slider->minimumValue(), slider->maximumValue()));
      slider->sendActions(ControlEvent::valueChanged);
      return true;
    }
    if (auto* pages = dynamic_cast<PageControl*>(stop)) {
      const graphics::Rect bounds = pages->bounds();
      tapThrough(*pages, graphics::Point{isForward(arrow) ? bounds.maxX() - kPageControlEdge
                                                          : bounds.minX() + kPageControlEdge,
                                         bounds.midY()});
      return true;
    }
    if (auto* picker = dynamic_cast<PickerView*>(stop); picker != nullptr && picker->numberOfComponents() > 0)
      return turnWheel(*picker, arrow);
    return enterList(*stop, arrow);
  }

  // Down on a control just above a list (a menu's title over its rows) goes into the list at its
  // first row; Up on one just below it, at its last.
  bool enterList(View& from, Arrow arrow) {
    if (arrow != Arrow::up && arrow != Arrow::down) return false;
    const std::vector<View*> stops = KeyViewLoop::stops(from);
    const auto at = std::ranges::find(stops, &from);
    if (at == stops.end() || (arrow == Arrow::down ? std::next(at) == stops.end() : at == stops.begin()))
      return false;
    View& beside = arrow == Arrow::down ? **std::next(at) : **std::prev(at);
    if (!isListOrGrid(beside)) return false;
    focus(beside);
    return move(arrow);
  }

  // Up and Down turn the wheel the arrows are on by a row; Left and Right go to the wheel beside it
  // (one that turns: a ":" between the hours and the minutes is passed over), or turn a picker of one.
  bool turnWheel(PickerView& picker, Arrow arrow) {
    const std::int64_t wheels = picker.numberOfComponents();
    const bool across = arrow == Arrow::left || arrow == Arrow::right;
    component_ = std::clamp<std::int64_t>(component_, 0, wheels - 1);
    if (across && wheels > 1) {
      for (std::int64_t next = component_ + (isForward(arrow) ? 1 : -1); next >= 0 && next < wheels;
           next += isForward(arrow) ? 1 : -1)
        if (picker.numberOfRowsInComponent(next) > 1) {
          component_ = next;
          break;
        }
      return true;
    }
    const std::int64_t row =
        std::clamp<std::int64_t>(picker.selectedRowInComponent(component_) + (isForward(arrow) ? 1 : -1), 0,
                                 picker.numberOfRowsInComponent(component_) - 1);
    picker.selectRow(row, component_, true);
    if (picker.delegate() != nullptr) picker.delegate()->didSelectRow(picker, row, component_);
    return true;
  }

  static bool stepSegment(SegmentedControl& segments, Arrow arrow) {
    if (arrow == Arrow::up || arrow == Arrow::down) return false;
    const std::int64_t step = isForward(arrow) ? 1 : -1;
    for (std::int64_t index = segments.selectedSegmentIndex() + step;
         index >= 0 && index < segments.numberOfSegments(); index += step) {
      if (!segments.isEnabledForSegment(index)) continue;
      tapThrough(segments, segments.segmentRect(index).center());
      return true;
    }
    return true;
  }

  bool scroll(int key) {
    auto* list = dynamic_cast<ScrollView*>(focused_.data());
    if (list == nullptr || !showsRing() || !isListOrGrid(*list)) return false;
    const double page = list->bounds().height();
    const double last = std::max(0.0, list->contentSize().height - page);
    const double now = list->contentOffset().y;
    const double to = key == Qt::Key_Home     ? 0
                      : key == Qt::Key_End    ? last
                      : key == Qt::Key_PageUp ? std::max(0.0, now - page)
                                              : std::min(last, now + page);
    list->setContentOffset({list->contentOffset().x, to}, false);
    showRing();
    return true;
  }

  bool search(Window& window) {
    TextField* field = searchFieldOf(window);
    if (field == nullptr) return false;
    focus(*field);
    KeyViewLoop::beginEditing(*field);
    return true;
  }

  void showRing() {
    if (!focused_) return;
    placeRing();
  }

  void placeRing() {
    if (!ring_) ring_ = new FocusRing;
    ringArea_ = ringArea();
    ring_->surround(*focused_->rootView(), ringArea_, focused_->tintColor());
  }

  // The ring where its control has moved: called at every frame the animations step (a page turned
  // after "Jump to…" carries the page control's thumb along, a modal leaves) and every picture its
  // window draws, so that it asks for no frame of its own.
  void goAlong() {
    if (!focused_ || !showsRing()) return;
    if (const graphics::Rect area = ringArea(); area != ringArea_) {
      ringArea_ = area;
      ring_->surround(*focused_->rootView(), area, focused_->tintColor());
    }
  }

  // Where the ring goes, in window coordinates: round the focused control; a row of a list, round as
  // much of it as the list shows; a row out of sight, round the list.
  graphics::Rect ringArea() const {
    graphics::Rect area = focused_->convertRect(focused_->bounds(), nullptr);
    if (row_ && isListOrGrid(*focused_)) {
      const QRectF shown =
          focused_->convertRect(rectOf(*focused_, *row_), nullptr).toQt().intersected(area.toQt());
      if (!shown.isEmpty()) area = graphics::Rect::fromQt(shown);
    }
    return area;
  }

  // The list and row whose controls the focus is in.
  struct RowHome {
    QPointer<View> list;
    IndexPath row;
  };

  // A screen that pushed another while the ring showed, and what had the focus on it.
  struct PushedFrom {
    QPointer<View> screen;
    QPointer<View> opener;
    std::optional<IndexPath> row;
  };

  QPointer<View> focused_;
  QMetaObject::Connection gone_;
  // The ring hid because its stop went, not because the mouse took over.
  bool ringGoneWithItsStop_ = false;
  std::optional<IndexPath> row_;
  // The wheel of a focused picker that Up and Down turn.
  std::int64_t component_ = 0;
  QPointer<FocusRing> ring_;
  // Where the ring was put.
  graphics::Rect ringArea_;
  std::uint64_t frameWatch_ = Animator::shared().watchFrames([this] { goAlong(); });
  std::vector<Opened> opened_;
  std::vector<PushedFrom> pushedFrom_;
  RowHome rowHome_;
};

} // namespace

void KeyFocus::watch() {
  FocusWatcher::shared().watch();
}

View* KeyFocus::focused() {
  return FocusWatcher::shared().focused();
}

std::optional<IndexPath> KeyFocus::focusedRow() {
  return FocusWatcher::shared().row();
}

bool KeyFocus::showsRing() {
  return FocusWatcher::shared().showsRing();
}

void KeyFocus::focus(View& stop) {
  FocusWatcher::shared().focus(stop);
}

void KeyFocus::screenShown(View* gone, View* shown, bool forward) {
  FocusWatcher::shared().screenShown(gone, shown, forward);
}

void KeyFocus::editingBegan(View& input) {
  FocusWatcher::shared().editingBegan(input);
}

} // namespace platform::ui
