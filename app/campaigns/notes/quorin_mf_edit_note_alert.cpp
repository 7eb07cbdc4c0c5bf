/*
 * Keeps one note's editor in step with the stored note and the window around it. Construction
 * fills the widgets from the note and remembers the title and text as the widgets then hold them;
 * saving compares against that copy and writes just the parts that differ. The child view reports
 * taps through the delegate methods, which save, tell the opener and fade the editor out.
 * Animations, notifications and main queue blocks hold a QPointer, so they do nothing once the
 * editor is gone. Without a note the editor can still be shown, but it fills in and stores
 * nothing.
 */
#include "app/campaigns/notes/quorin_mf_edit_note_alert.h"

#include "app/campaigns/notes/note_text_editing.h"
#include "app/campaigns/notes/quorin_mf_new_note_alert.h"
#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/universal/notes/note_rich_text.h"
#include "framework/kit/view_transition_singleton.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::graphics::Rect;

constexpr double kShow = 0.2;
constexpr double kDismiss = 0.2;
constexpr double kKeyboardMove = 0.2;
constexpr double kKeyboardShowDelay = 0.1;
constexpr double kKeyboardHideDelay = 0.2;
// How far below its resting place, in points, the editor starts when shown and ends when closed.
constexpr double kDrop = 5;

} // namespace

QuorinMFEditNoteAlert::QuorinMFEditNoteAlert(VLCDNote* note, Completion completion)
    : View(Rect({}, {})), note_(note), completion_(std::move(completion)) {
  setFrame(Rect({0, 0}, windowSize()));
  backgroundView = &add<platform::ui::View>();
  backgroundView->setFrame(bounds());
  backgroundView->setBackgroundColor(Color::black());
  backgroundView->setAlpha(0.6);
  // One window height down, so it is out of sight until `show` sets its frame.
  view = &add<QuorinMFEditNoteAlertView>(Rect({0, frame().height()}, frame().size));
  view->setBackgroundColor(Color::clear());
  view->delegate = this;
  fill();
  backgroundView->addGestureRecognizer(std::make_shared<platform::ui::BackdropTapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); }));
  observe();
  // Must come after `fill`, which puts the text in. A note with no stored text shows "error", so
  // it does not count as empty and leaves the keyboard down.
  if (view->tv->text().empty()) {
    const QPointer<QuorinMFEditNoteAlert> self(this);
    platform::services::MainQueue::main().asyncAfter(kKeyboardDelay, [self] {
      if (self) self->view->tv->becomeFirstResponder();
    });
  }
}

QuorinMFEditNoteAlert::~QuorinMFEditNoteAlert() {
  log("deinit QuorinMFEditNoteAlert");
}

platform::graphics::Size QuorinMFEditNoteAlert::windowSize() const {
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  return window != nullptr ? window->bounds().size : platform::graphics::Size{};
}

// Rich text wins over plain text. The plain content is read only when `attributedText` yields
// nothing.
void QuorinMFEditNoteAlert::fill() {
  if (note_ == nullptr) return;
  view->title->setText(note_->title().value_or("error"));
  if (auto attributed = attributedText(note_->attributedContent())) {
    view->tv->setAttributedText(*attributed);
    // Stored runs may carry the text colour of the other appearance, which would vanish against
    // the background.
    view->applyTextColor(note_text::appearanceTextColor());
  } else {
    view->tv->setText(note_->content().value_or("error"));
    view->tv->setTextColor(note_text::appearanceTextColor());
  }
  paint(note_->color(), note_->icon());
  // Read back from the widgets after recolouring, so neither the colour change nor anything the
  // text view alters on the way in looks like an edit to `saveNote`.
  shownTitle_ = view->title->text();
  shownContent_ = view->tv->attributedText();
}

void QuorinMFEditNoteAlert::paint(std::int64_t colorIndex, std::int64_t iconIndex) {
  const Color color = quorin::DuDIvozar::actions().colorFrom(colorIndex);
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{
           view->backer2, view->backer1, view->cancelButton, view->deleteButton})
    part->setBackgroundColor(color);
  // A position without an icon gives an empty image, which also clears the one shown before.
  const auto icon = quorin::ZiVUzeri::actions().getIconFromClassIndex(iconIndex);
  view->icon->setImage(icon ? icon->icon() : platform::graphics::Image());
}

void QuorinMFEditNoteAlert::observe() {
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  const QPointer<QuorinMFEditNoteAlert> self(this);
  const auto alive = platform::foundation::WeakOwner::whileAlive([self] { return !self.isNull(); });
  if (hasKeyboard) {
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
  }
  observers_.push_back(center.observe(
      quorin::ViewTransitionSingleton::shared().notification, nullptr,
      [self](const auto&) {
        // Put off to a later main queue turn, so the layout does not run inside the notification
        // itself.
        platform::services::MainQueue::main().async([self] {
          if (self) self->layoutSubviews();
        });
      },
      alive));
}

void QuorinMFEditNoteAlert::show() {
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  platform::ui::ViewController* host = window != nullptr ? window->rootViewController() : nullptr;
  // Climbs to the top-most presented screen; added to a lower one, the editor would lie behind it.
  while (host != nullptr && host->presentedViewController() != nullptr)
    host = host->presentedViewController();
  if (host != nullptr && superview() != host->view()) host->view()->addSubview(this);
  // With no window there is no host, and the editor stays unshown.
  if (superview() == nullptr) return;
  superview()->bringSubviewToFront(this);
  setFrame(superview()->bounds());
  backgroundView->setFrame(bounds());
  view->setFrame(bounds());
  // Starting values of the fade. The backdrop goes from 0 to `kBackdropAlpha`, so the 0.6 from
  // construction is never what the animation ends on.
  backgroundView->setAlpha(0);
  view->setAlpha(0);
  view->setCenter({bounds().center().x, bounds().center().y + kDrop});
  const QPointer<QuorinMFEditNoteAlert> self(this);
  View::animate(kShow, [self] {
    if (!self) return;
    self->backgroundView->setAlpha(kBackdropAlpha);
    self->view->setAlpha(1);
    self->view->setCenter(self->bounds().center());
  });
}

void QuorinMFEditNoteAlert::layoutSubviews() {
  View::layoutSubviews();
  if (superview() == nullptr) return;
  setFrame(superview()->bounds());
  backgroundView->setFrame(bounds());
  view->setBounds(Rect({0, 0}, bounds().size));
  view->setCenter(backgroundView->center());
}

// Runs on close, on delete and whenever the title loses focus, so a call with nothing changed must
// cost no store edit.
void QuorinMFEditNoteAlert::saveNote() {
  if (note_ == nullptr) return;
  // Has to precede the reading of `content`, or background colours would be compared and stored
  // with the text.
  view->removeSearchHighlight();
  // What still reads as it was filled in is not written: a title or a text the note lacks, shown
  // as "error", stays none.
  const std::string title = view->title->text();
  const platform::foundation::AttributedString content = view->tv->attributedText();
  // An emptied title is not written: clearing "Goblins" leaves "Goblins" in the note, while
  // changing it to "Orcs" stores "Orcs".
  const bool retitled = !title.empty() && title != shownTitle_;
  const bool rewritten = content != shownContent_;
  if (!retitled && !rewritten) return;
  StoreEdit edit("saving a note");
  if (retitled) edit.change(note_->setTitle(title));
  // Plain and rich text are written together in one edit, so the two forms of the note stay in
  // agreement.
  if (rewritten) {
    edit.change(note_->setContent(view->tv->text()));
    edit.change(note_->setAttributedContent(storedRichText(content)));
  }
  // After a failed commit the remembered values stay old, so the next save sees the same
  // difference and tries again.
  if (!edit.commit()) return;
  shownTitle_ = title;
  shownContent_ = content;
}

void QuorinMFEditNoteAlert::completion(bool isDeleted) {
  // The opener still asks whether to delete: what was written must survive a "No".
  if (isDeleted) saveNote();
  // A second tap during the fade-out may come through here again; the opener is still told once.
  if (closing_) return;
  closing_ = true;
  if (completion_) completion_(isDeleted);
}

void QuorinMFEditNoteAlert::dismiss() {
  endEditing();
  const QPointer<QuorinMFEditNoteAlert> self(this);
  View::animateSpring(
      kDismiss, 0, 1, 10, {},
      [self] {
        if (!self) return;
        self->view->setCenter({self->bounds().center().x, self->bounds().center().y + kDrop});
        self->setAlpha(0);
      },
      [self](bool) {
        // Two dismissals can overlap. The one that finishes second finds no superview and does not
        // queue another delete.
        if (!self || self->superview() == nullptr) return;
        self->removeFromSuperview();
        // Freed on a later turn, once the animation that called this is done with it.
        platform::services::MainQueue::main().async([self] { delete self.data(); });
      });
}

void QuorinMFEditNoteAlert::didTappedOnBackgroundView() {
  view->closeButtonPressed(*view->cancelButton);
}

// `entry` preselects the choice. The dialog can outlast the editor, so its answer is dropped when
// the editor is gone.
void QuorinMFEditNoteAlert::showIconAndColorChoice(const QMFJournalEntry& entry) {
  endEditing();
  const QPointer<QuorinMFEditNoteAlert> self(this);
  auto choice = std::make_unique<QuorinMFNewNoteAlert>(entry, [self](const QMFJournalEntry& chosen) {
    if (self) self->applyIconAndColor(chosen);
  });
  QuorinMFNewNoteAlert::present(std::move(choice));
}

// Takes just the two positions from `entry`; its name and content are ignored, so unsaved typing
// in the editor is unaffected.
void QuorinMFEditNoteAlert::applyIconAndColor(const QMFJournalEntry& entry) {
  if (note_ == nullptr) return;
  StoreEdit edit("changing a note's icon");
  edit.change(note_->setIcon(entry.iconIndex));
  edit.change(note_->setColor(entry.colorInt));
  edit.commit();
  paint(entry.colorInt, entry.iconIndex);
}

// Shortens the editor from below and keeps its top edge: with a window 800 high and a keyboard of
// 300 it becomes 500 high. A notification without a frame counts as height 0 and gives the full
// window height, and a keyboard taller than the window gives 0, not a negative height.
void QuorinMFEditNoteAlert::keyboardWillShow(const platform::foundation::Notification& notification) {
  const double keyboard =
      platform::ui::KeyboardNotifications::frameEnd(notification).value_or(Rect{}).height();
  const QPointer<QuorinMFEditNoteAlert> self(this);
  View::animate(kKeyboardMove, kKeyboardShowDelay, {}, [self, keyboard] {
    if (!self) return;
    Rect frame = self->view->frame();
    frame.size.height = std::max(0.0, self->windowSize().height - keyboard);
    self->view->setFrame(frame);
  });
}

// Restores the full height, centred on the backdrop: 800 high with its centre at 400 puts the top
// at 0.
void QuorinMFEditNoteAlert::keyboardWillHide() {
  const QPointer<QuorinMFEditNoteAlert> self(this);
  View::animate(kKeyboardMove, kKeyboardHideDelay, {}, [self] {
    if (!self) return;
    const double height = self->bounds().height();
    self->view->setFrame(
        Rect(0, self->backgroundView->center().y - height / 2, self->bounds().width(), height));
  });
}

} // namespace velmora
