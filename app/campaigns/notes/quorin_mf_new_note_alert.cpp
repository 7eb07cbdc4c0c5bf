/*
 * Runs the modal card where a note's name, icon and colour are chosen, and hands the result to a
 * completion as one journal entry. The alert is data source and delegate of both strips: a tap
 * updates an index and a list of flags, and a reload redraws the cells from those flags. `save`
 * reads the indices and the name, calls the completion and then `dismiss`, which slides the card
 * out and deletes the alert. The flags must be filled before the strips reload, since the cell
 * code indexes them without a check.
 */
#include "app/campaigns/notes/quorin_mf_new_note_alert.h"

#include "alert/quorin_alert.h"
#include "app/ui/cells/qmf_color_picker_cell.h"
#include "app/ui/cells/qmf_icon_picker_cell.h"
#include "framework/kit/view_transition_singleton.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

#include <algorithm>
#include <string>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::graphics::Rect;
using quorin::DuDIvozar;
using quorin::ZiVUzeri;

constexpr double kShowBackdrop = 0.2;
constexpr double kShowContent = 0.33;
constexpr double kNewNoteKeyboardMove = 0.2;
constexpr Color kLockedName = Color::fromRgb255(195, 195, 195);

std::int64_t numberOfColors() {
  return std::ssize(DuDIvozar::constants::all());
}

std::int64_t numberOfIcons() {
  return std::ssize(ZiVUzeri::constants::classIcons());
}

// For {true, false} the text is "[true, false]", and for an empty list "[]".
std::string flags(const std::vector<bool>& states) {
  std::string text = "[";
  for (std::size_t index = 0; index < states.size(); ++index)
    text += std::string(index == 0 ? "" : ", ") + (states[index] ? "true" : "false");
  return text + "]";
}

// An index kept inside a list of `count` entries, so that a stored choice out of range cannot
// break the strips.
std::int64_t within(std::int64_t index, std::int64_t count) {
  // With 10 entries, 12 becomes 9 and -3 becomes 0. With none, the upper bound would be -1, below
  // the lower one, which std::clamp does not allow; the max lifts it to 0.
  return std::clamp<std::int64_t>(index, 0, std::max<std::int64_t>(count - 1, 0));
}

} // namespace

// The order matters: the states come first because the strips' cells read them, both subviews
// exist before `setUpDelegates` dereferences them, and the strips reload once they have a data
// source. `view` is added after the backdrop and so lies over it.
QuorinMFNewNoteAlert::QuorinMFNewNoteAlert(Completion answer) : View(Rect({}, {})) {
  setFrame(Rect({0, 0}, windowSize()));
  setUpStates();
  completion = std::move(answer);
  backgroundView = &add<platform::ui::View>();
  backgroundView->setFrame(bounds());
  backgroundView->setBackgroundColor(Color::black());
  backgroundView->setAlpha(0.6);
  view = &add<QuorinMFNewNoteAlertView>(Rect({0, frame().height()}, frame().size));
  view->setBackgroundColor(Color::clear());
  setUpDelegates();
  view->iconCV->reloadData();
  view->colorCV->reloadData();
}

// The delegated constructor has already chosen entry 0 in both lists and wired the strips, so here
// the choice is moved, the name locked and the strips reloaded to show it.
QuorinMFNewNoteAlert::QuorinMFNewNoteAlert(const QMFJournalEntry& entry, Completion answer)
    : QuorinMFNewNoteAlert(std::move(answer)) {
  // Holding a value here is what puts `save` in update mode.
  previous = entry;
  colorStates.assign(colorStates.size(), false);
  iconStates.assign(iconStates.size(), false);
  colorIndex = within(entry.colorInt, numberOfColors());
  iconIndex = within(entry.iconIndex, numberOfIcons());
  // An empty list leaves the index at 0 with no flag to set, hence the check.
  if (!colorStates.empty()) colorStates[static_cast<std::size_t>(colorIndex)] = true;
  if (!iconStates.empty()) iconStates[static_cast<std::size_t>(iconIndex)] = true;
  view->colorCV->scrollToItem({.section = 0, .row = colorIndex},
                              platform::ui::CollectionView::ScrollPosition::centeredHorizontally, false);
  view->iconCV->scrollToItem({.section = 0, .row = iconIndex},
                             platform::ui::CollectionView::ScrollPosition::centeredHorizontally, false);
  view->nameTF->setText(entry.name);
  view->nameTF->setEnabled(false);
  view->nameTF->setTextColor(kLockedName);
  view->doneButton->setTitle("Update");
  // A new note keeps the card's own button colour until a colour is tapped; here the stored one
  // shows at once.
  view->doneButton->setBackgroundColor(DuDIvozar::actions().colorFrom(colorIndex));
  view->iconCV->reloadData();
  view->colorCV->reloadData();
}

QuorinMFNewNoteAlert::~QuorinMFNewNoteAlert() {
  log("deinit QuorinMFNewNoteAlert");
}

// Without a key window the size is zero; `show` and `layoutSubviews` later take the frame from the
// superview instead.
platform::graphics::Size QuorinMFNewNoteAlert::windowSize() const {
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  return window != nullptr ? window->bounds().size : platform::graphics::Size{};
}

// Sizes each list from the catalogue it mirrors, one flag per entry, so a strip's row can index
// both. The flag on entry 0 matches the initial 0 of `colorIndex` and `iconIndex`. Calling front()
// on an empty vector is undefined, hence the checks.
void QuorinMFNewNoteAlert::setUpStates() {
  colorStates.assign(static_cast<std::size_t>(numberOfColors()), false);
  iconStates.assign(static_cast<std::size_t>(numberOfIcons()), false);
  if (!colorStates.empty()) colorStates.front() = true;
  if (!iconStates.empty()) iconStates.front() = true;
  log("colorStates : " + flags(colorStates));
  log("iconstates : " + flags(iconStates));
}

void QuorinMFNewNoteAlert::setUpDelegates() {
  view->nameTF->setDelegate(this);
  // One object serves both strips, so the callbacks tell them apart by comparing addresses with
  // `colorCV` and `iconCV`.
  for (platform::ui::CollectionView* strip : {view->colorCV, view->iconCV}) {
    strip->setDataSource(this);
    strip->setDelegate(this);
  }
  view->doneButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                              [this](platform::ui::Control&) { save(); });
  // Enter saves, as the Done button does.
  backgroundView->addGestureRecognizer(std::make_shared<platform::ui::BackdropTapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); }, [this] { save(); }));
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  // The notification callbacks hold a QPointer rather than `this`: it turns null when the alert is
  // destroyed, and they test it before use.
  const QPointer<QuorinMFNewNoteAlert> self(this);
  const auto alive = platform::foundation::WeakOwner::whileAlive([self] { return !self.isNull(); });
  observers_.push_back(center.observe(
      quorin::ViewTransitionSingleton::shared().notification, nullptr,
      [self](const auto&) {
        // The layout runs on a later turn of the main queue, when the alert may be gone, so the
        // pointer is tested inside the queued call.
        platform::services::MainQueue::main().async([self] {
          if (self) self->layoutSubviews();
        });
      },
      alive));
  observers_.push_back(center.observe(
      platform::ui::KeyboardNotifications::willShowNotification, nullptr,
      [self](const platform::foundation::Notification& notification) {
        if (self) self->keyboardWillShow(notification);
      },
      alive));
  observers_.push_back(center.observe(
      platform::ui::KeyboardNotifications::willHideNotification, nullptr,
      [self](const auto&) {
        if (self) self->keyboardWillHide();
      },
      alive));
  // `view` has a background of its own that covers this backdrop; through this pointer its taps
  // reach `dismiss`.
  view->delegate = this;
}

void QuorinMFNewNoteAlert::layoutSubviews() {
  View::layoutSubviews();
  if (superview() == nullptr) return;
  // The alert follows the window: it, its backdrop and its card fill it.
  setFrame(superview()->bounds());
  // The backdrop is placed first because the card view takes its centre from it.
  backgroundView->setFrame(bounds());
  view->setBounds(Rect({0, 0}, bounds().size));
  view->setCenter(backgroundView->center());
}

// Adds the alert to the last controller in the chain of presented ones, so that it lies over a
// screen presented on the root. Calling it again on the same host adds nothing: it brings the
// alert forward and replays the entrance. With no host and no superview it returns with nothing
// shown.
void QuorinMFNewNoteAlert::show() {
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  platform::ui::ViewController* host = window != nullptr ? window->rootViewController() : nullptr;
  while (host != nullptr && host->presentedViewController() != nullptr)
    host = host->presentedViewController();
  if (host != nullptr && superview() != host->view()) host->view()->addSubview(this);
  if (superview() == nullptr) return;
  superview()->bringSubviewToFront(this);
  setFrame(superview()->bounds());
  backgroundView->setFrame(bounds());
  backgroundView->setAlpha(0);
  view->setAlpha(0);
  // The card starts 5 points low and rises while it fades in: in an alert 800 points high its
  // centre goes from y 405 to 400.
  view->setCenter({bounds().center().x, bounds().center().y + 5});
  const QPointer<QuorinMFNewNoteAlert> self(this);
  View::animate(kShowBackdrop, [self] {
    if (self) self->backgroundView->setAlpha(kBackdropAlpha);
  });
  View::animate(kShowContent, [self] {
    if (!self) return;
    self->view->setAlpha(1);
    self->view->setCenter(self->bounds().center());
  });
  platform::ui::KeyViewLoop::beginEditingAtOpening(*view);
}

// Ends by deleting the alert, so the object must have been made with new, and pointers to it must
// not be used once it has closed.
void QuorinMFNewNoteAlert::dismiss() {
  endEditing();
  const QPointer<QuorinMFNewNoteAlert> self(this);
  View::animate(kShowContent, [self] {
    if (self) self->backgroundView->setAlpha(0);
  });
  // The target centre puts the view's top edge on the alert's bottom edge: with both 800 high it
  // is 800 + 400 = 1200, and a view shortened to 500 by the keyboard goes to 1050.
  View::animateSpring(
      kShowContent, 0, 1, 10, {},
      [self] {
        if (self)
          self->view->setCenter(
              {self->bounds().center().x, self->bounds().height() + self->view->bounds().height() / 2});
      },
      [self](bool) {
        // If `dismiss` ran twice, the second completion finds no superview and stops, so one
        // deletion is queued.
        if (!self || self->superview() == nullptr) return;
        self->removeFromSuperview();
        // Freed on a later turn, once the animation that called this is done with it.
        platform::services::MainQueue::main().async([self] { delete self.data(); });
      });
}

void QuorinMFNewNoteAlert::didTappedOnBackgroundView() {
  dismiss();
}

// In update mode the name comes from `previous`, not from the field. Both answers are new entries
// that list the icon before the colour; both are integers, so swapping them would compile
// unnoticed. Without a completion the call returns and the alert stays open.
void QuorinMFNewNoteAlert::save() {
  if (!completion) return;
  if (previous) {
    completion({previous->name, iconIndex, colorIndex, ""});
    return dismiss();
  }
  const std::string name = view->nameTF->text();
  // An empty name leaves the alert open with its choices intact, and the completion is not called.
  if (name.empty()) {
    auto alert = quorin_alert::QuorinAlert::message("Name", "Please give your note a name before saving!");
    QuorinAlert::present(std::move(alert));
    return;
  }
  completion({name, iconIndex, colorIndex, ""});
  dismiss();
}

// Shortens the card view to the space above the keyboard; constraints centre the card in that
// view, so it moves up. In a window 844 points high with a 336-point keyboard the height becomes
// 508, and the middle goes from 422 to 254. A notification without a frame counts as height 0.
void QuorinMFNewNoteAlert::keyboardWillShow(const platform::foundation::Notification& notification) {
  const double keyboard =
      platform::ui::KeyboardNotifications::frameEnd(notification).value_or(Rect{}).height();
  const QPointer<QuorinMFNewNoteAlert> self(this);
  View::animate(kNewNoteKeyboardMove, 0.1, {}, [self, keyboard] {
    if (!self) return;
    Rect frame = self->view->frame();
    frame.size.height = std::max(0.0, self->windowSize().height - keyboard);
    self->view->setFrame(frame);
  });
}

// Sets the height alone, as `keyboardWillShow` does, so the view's origin is kept and the card
// returns to the middle.
void QuorinMFNewNoteAlert::keyboardWillHide() {
  const QPointer<QuorinMFNewNoteAlert> self(this);
  View::animate(kNewNoteKeyboardMove, 0, {}, [self] {
    if (!self) return;
    Rect frame = self->view->frame();
    frame.size.height = self->windowSize().height;
    self->view->setFrame(frame);
  });
}

std::int64_t QuorinMFNewNoteAlert::numberOfItemsInSection(platform::ui::CollectionView& collection,
                                                          std::int64_t) {
  if (&collection == view->colorCV) return numberOfColors();
  if (&collection == view->iconCV) return numberOfIcons();
  return 0;
}

platform::ui::CollectionViewCell*
QuorinMFNewNoteAlert::cellForItemAt(platform::ui::CollectionView& collection,
                                    platform::ui::IndexPath indexPath) {
  // The row indexes both the icon list and its flags, which `setUpStates` gave the same length.
  const auto item = static_cast<std::size_t>(indexPath.row);
  if (&collection == view->iconCV) {
    auto& cell = collection.dequeue<QMFIconPickerCell>(QMFIconPickerCell::kReuseIdentifier, indexPath);
    cell.icon->setImage(ZiVUzeri::constants::classIcons()[item].icon());
    // The alpha is written for chosen and unchosen cells alike because cells are reused: one
    // dimmed earlier would otherwise stay dim.
    cell.icon->setAlpha(iconStates[item] ? 1 : kIconAlphaOff);
    return &cell;
  }
  auto& cell = collection.dequeue<QMFColorPickerCell>(QMFColorPickerCell::kReuseIdentifier, indexPath);
  // A strip that is neither of the two gets a clear cell here, before the colour flags are
  // indexed.
  if (&collection != view->colorCV) {
    cell.setBackgroundColor(Color::clear());
    return &cell;
  }
  cell.setBackgroundColor(DuDIvozar::actions().colorFrom(indexPath.row));
  cell.setAlpha(colorStates[item] ? 1 : kColorAlphaOff);
  return &cell;
}

// Clears the list and sets one flag, so a single entry is chosen: {true, false, false} with index
// 2 becomes {false, false, true}. The index is not checked and must be below the list's size.
void QuorinMFNewNoteAlert::choose(std::vector<bool>& states, std::int64_t index) {
  states.assign(states.size(), false);
  states[static_cast<std::size_t>(index)] = true;
}

// Flags and index have to change together, since the cells draw from the flags while `save` sends
// the index.
void QuorinMFNewNoteAlert::didSelectItemAt(platform::ui::CollectionView& collection,
                                           platform::ui::IndexPath indexPath) {
  if (&collection == view->iconCV) {
    choose(iconStates, indexPath.row);
    iconIndex = indexPath.row;
    // The whole strip reloads because two cells change: the one chosen before dims and the new one
    // lights up.
    return view->iconCV->reloadData();
  }
  if (&collection != view->colorCV) return log("error");
  colorIndex = indexPath.row;
  choose(colorStates, indexPath.row);
  view->doneButton->setBackgroundColor(DuDIvozar::actions().colorFrom(colorIndex));
  view->colorCV->reloadData();
}

// Ending the edit loses no text, because `save` reads the name from the field itself.
bool QuorinMFNewNoteAlert::textFieldShouldReturn(platform::ui::TextField&) {
  endEditing();
  return true;
}

} // namespace velmora
