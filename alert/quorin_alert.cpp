/*
 * Drives one alert from its setup to its answer. Callers fill the body through the set functions,
 * which hand content to the module of the alert's kind; show or showUsing then lays the alert over
 * a host view and animates it in. Buttons, backdrop taps, drags, the toolbar and a timer all end
 * in dismiss. The ways out that give an answer run dismissActions first, which picks the
 * completion from completionType_ and the kind. Keyboard and rotation events move the body in
 * between. Delayed work holds a QPointer, because the alert deletes itself once its exit has
 * ended.
 */
#include "alert/quorin_alert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <QPointer>

#include "alert/alert_app_base_color.h"
#include "alert/kit/alert_host.h"
#include "alert/kit/dark_appearance.h"
#include "alert/kit/library_nib.h"
#include "alert/kit/view_transition_singleton.h"
#include "alert/quorin_alert_content_views.h"
#include "alert/quorin_alert_picker_view.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/input_accessory_bar.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/pan_gesture_recognizer.h"
#include "platform/ui/presentation.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace quorin_alert {

namespace {

using platform::foundation::AttributedString;
using platform::foundation::log;
using platform::graphics::Color;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::services::MainQueue;
using platform::ui::AnimationCurve;
using platform::ui::View;

constexpr double kPaddedInset = 24;
// With the keyboard up, the body's top edge lies at one of these two insets plus kPaddedInset: 44
// + 24 = 68 with a notch, 20 + 24 = 44 without.
constexpr double kNotchTopInset = 44;
constexpr double kPlainTopInset = 20;
constexpr double kNumberPadWidth = 280;
constexpr double kKeyboardMoveDuration = 0.5;
constexpr double kKeyboardMoveDelay = 0.1;
constexpr double kKeyboardHideDuration = 0.1;
constexpr double kRecentreDuration = 0.2;
constexpr double kRecentreDelay = 0.1;
constexpr double kDragDismissDelay = 0.25;
constexpr double kDragRestoreDelay = 1.0;
constexpr double kSnapSettleDelay = 0.5;
constexpr double kSnapDuration = 0.5;
constexpr double kSnapDamping = 0.3;
constexpr double kFadeDuration = 0.2;
// A moment after a long subtitle shows, its scroll bar flashes so the user sees that it scrolls.
constexpr double kLongSubtitleFlashDelay = 0.5;
constexpr double kRecentreAfterUpdate = 0.1;
constexpr double kMessageFontSize = 14;
constexpr double kMessageWidthShare = 0.75;
constexpr double kMessageHeadingAndGaps = 91;
constexpr double kMessageBottom = 16;
// A text less than kMessageShortText high gets this fixed height on top of the button area. A text
// 20 high would need 20 + 91 + 16 = 127 and gets 141 instead, so very short messages share one
// size.
constexpr double kMessageShortHeight = 141;
constexpr double kMessageShortText = 35;

double screenHeight() {
  return platform::ui::Device::current().screenBounds().height();
}

Color backdropColor(QuorinAlertShape shape) {
  return shape == QuorinAlertShape::full ? Color::clear() : Color::black();
}

// A device lying face up or down says nothing about which way the screen is turned.
bool isLyingFlat() {
  // Without an application object the device counts as upright, so a turn of the screen is still
  // handled.
  const platform::ui::Application* application = platform::ui::Application::shared();
  if (application == nullptr) return false;
  const auto orientation = application->deviceOrientation();
  return orientation == platform::ui::DeviceOrientation::faceUp ||
         orientation == platform::ui::DeviceOrientation::faceDown;
}

// One entry per row: 1 for a selected row, 0 for every other state.
std::vector<std::int64_t> selectedFlags(const std::vector<QuorinAlertButtonCellState>& states) {
  std::vector<std::int64_t> flags;
  for (const auto state : states)
    flags.push_back(state == QuorinAlertButtonCellState::selected ? 1 : 0);
  return flags;
}

constexpr double kPickerRowHeight = 50;
constexpr double kPickerFontSize = 24;
constexpr double kPickerCompactFontSize = 17;
// From this many wheels on, a square alert shows its rows in the compact font.
constexpr std::size_t kCompactComponentCount = 3;

bool isOnlySpacesAndTabs(const std::string& text) {
  // An empty text passes as well, since all_of holds for an empty range. Line breaks do not pass,
  // so a text of one "\n" counts as content.
  return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t'; });
}

// Reads the text the way the number entry does: optional sign and digits; a decimal in the C
// locale, never infinite, NaN or hexadecimal.
std::optional<std::int64_t> readInteger(const std::string& text) {
  return platform::foundation::parseInteger(text);
}

std::optional<double> readDecimal(const std::string& text) {
  return platform::foundation::parseDecimal(text);
}

} // namespace

// The stored colour is read once, at construction; kAlertDefaultColor steps in when no complete
// one is stored.
QuorinAlert::QuorinAlert(Rect frame) : View(frame), color(alertAppBaseColor().value_or(kAlertDefaultColor)) {
  // Added before the body, so that it lies behind it.
  backgroundView = &add<View>();
  view = &add<QuorinAlertView>();
}

QuorinAlert::~QuorinAlert() {
  // 0 stands for no pending timer. The timer's block checks for a deleted alert itself, so
  // cancelling here just keeps it from waiting in the queue for nothing.
  if (dismissTimer_ != 0) MainQueue::main().cancel(dismissTimer_);
}

void QuorinAlert::setShouldDarkenAlertBackground(bool darken) {
  shouldDarkenAlertBackground_ = darken;
  // set(QuorinAlertShape) writes the same background colour, so the later of the two calls decides
  // what the backdrop looks like.
  backgroundView->setBackgroundColor(darken ? Color::black() : Color::clear());
}

platform::ui::TextField* QuorinAlert::textField() const {
  // Null when the body has no text field module; the other methods use this to tell whether there
  // is a field to read or write.
  return view->textfieldModule == nullptr ? nullptr : view->textfieldModule->textfield;
}

platform::ui::TextView* QuorinAlert::textView() const {
  return view->textviewModule == nullptr ? nullptr : view->textviewModule->textview;
}

// Presentation.

void QuorinAlert::show() {
  platform::ui::ViewController* host = nullptr;
  if (platform::ui::Window* window = platform::ui::Window::keyWindow();
      window != nullptr && window->rootViewController() != nullptr) {
    host = window->rootViewController();
    // Climbs to the topmost presented controller, because an alert added to one further down would
    // lie hidden under the controllers above it.
    while (host->presentedViewController() != nullptr)
      host = host->presentedViewController();
  }
  if (host != nullptr) {
    showUsing(host);
    return;
  }
  // With no window to cover, the alert gets an empty frame and joins no view. Passing the screen's
  // own height as the host height makes the upward shift come out as 0.
  presentOn(nullptr, screenHeight(), true);
}

void QuorinAlert::showUsing(platform::ui::ViewController* controller) {
  // show calls back with a controller that is not null, so the two methods cannot call each other
  // without end.
  if (controller == nullptr) {
    show();
    return;
  }
  presentOn(controller->view(), controller->view()->frame().height(), shiftsBody(*controller));
}

bool QuorinAlert::shiftsBody(platform::ui::ViewController& host) {
  // A popover without an arrow stands centred on its own, so the body stays on its centre.
  const platform::ui::PopoverPresentationController* popover = host.popoverPresentationController();
  return popover == nullptr || popover->arrowDirection() != platform::ui::PopoverArrowDirection::unknown;
}

void QuorinAlert::presentOn(View* hostView, double hostHeight, bool shifts) {
  // The alert covers its host in the host's own coordinates: a sheet's view stands away from the
  // window's corner, and its frame would push the alert off the sheet by that offset.
  const Rect hostArea = hostView == nullptr ? Rect() : hostView->bounds();
  // Compared before setFrame changes bounds(); afterwards the sizes would match and the body would
  // not be fitted to its new host.
  const bool hostSizeDiffers = hostView != nullptr && hostArea.size != bounds().size;
  setFrame(hostArea);
  if (hostSizeDiffers) fitBodyTo(hostArea.size);
  backgroundView->setAlpha(0);
  backgroundView->setFrame(Rect(Point{}, hostArea.size));
  view->setAlpha(0);
  // Taken after the frame is set, so it is the centre of the area the alert now covers. The body
  // starts kEntranceDrop below this point and rises to it while it fades in.
  const Point resting = center();
  view->setCenter({resting.x, resting.y + kEntranceDrop});
  if (hostView != nullptr) {
    hostView->addSubview(this);
    hostView->bringSubviewToFront(this);
  }
  // Moves the body up by half the height the host lacks. A host 700 high on a screen 800 high
  // gives -50; if the host reaches down to the screen's lower edge, that puts the body on the
  // middle of the screen rather than of the host.
  const double shift = shifts ? -(screenHeight() - hostHeight) / 2 : 0;
  QPointer<QuorinAlert> self = this;
  View::animate(kBackdropFadeIn, [self] {
    if (self) self->backgroundView->setAlpha(kBackdropAlpha);
  });
  View::animate(kBodyEntrance, [self, resting, shift] {
    if (!self) return;
    self->view->setAlpha(1);
    self->view->setCenter({resting.x, resting.y + shift});
  });
  platform::ui::KeyViewLoop::beginEditingAtOpening(*view);
}

void QuorinAlert::fitBodyTo(Size host) {
  // Stored first, because placeSubtitle measures a message against hostSize, and keyboardWillHide
  // later restores the body's height from it.
  view->hostSize = host;
  // A body without a shape has no size that could follow from the host, so it is left as it is.
  if (!view->shape) return;
  view->set(*view->shape);
  view->layoutIfNeeded();
  // A message body takes its height from its text, measured again for the new width.
  if (titleContent && subTitleContent) {
    set(*titleContent);
    setSubtitleText(*subTitleContent);
  }
}

void QuorinAlert::dismiss() {
  // One exit: a later call (the caller's or the timer's) finds the alert already leaving.
  if (dismissing_) return;
  // Raised before any of the work below, so whatever that work sets off, such as the end of
  // editing, finds the alert already closing.
  dismissing_ = true;
  setLeaving(true);
  // Keys that come while it leaves (a second Return) find it has answered.
  for (const auto& recognizer : backgroundView->gestureRecognizers())
    if (auto backdrop = std::dynamic_pointer_cast<platform::ui::BackdropTapGestureRecognizer>(recognizer))
      backdrop->setLeaving();
  if (dismissTimer_ != 0) {
    MainQueue::main().cancel(dismissTimer_);
    dismissTimer_ = 0;
  }
  QPointer<QuorinAlert> self = this;
  View::animate(kExitDuration, [self] {
    if (self) self->backgroundView->setAlpha(0);
  });
  // Half the body's height below the alert's lower edge, so the body ends just out of view: with
  // an alert 800 high and a body 300 high the centre goes to 950 and the top edge to 800.
  const Point below{center().x, frame().height() + view->frame().height() / 2};
  View::animateSpring(
      kExitDuration, 0, kExitDamping, kExitVelocity, {},
      [self, below] {
        if (self) self->view->setCenter(below);
      },
      [self](bool) {
        if (!self) return;
        // Only an alert that still has a superview is removed and deleted here. Code that takes
        // the alert out of its host during the exit also takes over its deletion.
        if (self->superview() == nullptr) return;
        self->removeFromSuperview();
        // Freed on a later turn, once the animation that called this is done with it.
        MainQueue::main().async([self] { delete self.data(); });
      });
}

void QuorinAlert::set(QuorinAlertShape shape) {
  backgroundView->setBackgroundColor(backdropColor(shape));
  // The backdrop stays invisible until presentOn fades it in, so the shape is to be set before the
  // alert is shown.
  backgroundView->setAlpha(0);
  view->set(shape);
}

void QuorinAlert::didTappedOnBackgroundView() {
  // With allowBackgroundDismiss off, as setDismissTimer leaves it, a tap beside the alert does
  // nothing.
  if (allowBackgroundDismiss) dismissWithActions();
}

bool QuorinAlert::hasNumberField() const {
  return view->textfieldModule != nullptr && view->textfieldModule->isNumberfield && textField() != nullptr;
}

// The pad has no return key, and a prompt whose close hands its text over would otherwise be left
// with only its buttons once editing has ended: Enter is its bar's Done in both.
bool QuorinAlert::confirmsWithReturn() const {
  if (hasNumberField()) return true;
  // These are the conditions under which dismissActions would hand the text to stringCompletion.
  // If one of them fails, Return just ends the editing, because closing would deliver nothing.
  const bool text = (view->type == QuorinAlertType::textfield && textField() != nullptr) ||
                    (view->type == QuorinAlertType::textview && textView() != nullptr);
  return text && performDismissActions && completionType_ == QuorinAlertCompletionType::string &&
         stringCompletion;
}

bool QuorinAlert::confirmsWheelBeside() const {
  return view->type == QuorinAlertType::picker && picker() != nullptr && performDismissActions &&
         allowBackgroundDismiss;
}

// A tap beside a number field's or a wheel's alert hands its entry over; Esc is the way out without
// it, where the alert may be left without a choice at all.
bool QuorinAlert::escapePressed() {
  if (confirmsWheelBeside()) {
    // This way out passes over dismissActions, which drops the observer elsewhere, so it is
    // dropped here. Otherwise a turn of the screen during the exit would pull the body back to the
    // centre.
    removeTransitionObserver();
    dismiss();
    return true;
  }
  // False tells the caller that the key was not used here.
  if (!hasNumberField()) return false;
  // An alert that may not be left without an answer uses the key up: true is returned and nothing
  // closes.
  if (!allowBackgroundDismiss) return true;
  endEditing();
  removeTransitionObserver();
  dismiss();
  return true;
}

void QuorinAlert::dismissWithActions() {
  // The answer has to come first: dismiss raises dismissing_, and with that flag up dismissActions
  // returns without calling a completion.
  dismissActions();
  dismiss();
}

// Springs the body to the target and raises snapped_, which makes pan ignore the finger meanwhile.
// Nothing here lowers the flag again: the caller does so after a delay, or closes the alert.
void QuorinAlert::snapBack(Point target) {
  snapped_ = true;
  QPointer<QuorinAlert> self = this;
  View::animateSpring(kSnapDuration, 0, kSnapDamping, 0, {}, [self, target] {
    if (self) self->view->setCenter(target);
  });
}

void QuorinAlert::pan(platform::ui::PanGestureRecognizer& sender) {
  using State = platform::ui::GestureRecognizer::State;
  if (snapped_) return;
  // With the keyboard up, a drag only ends the editing. The body follows the finger again once
  // keyboardWillHide has cleared the flag.
  if (isKeyboardShowing_) {
    endEditing();
    return;
  }
  const Point translation = sender.translationIn(this);
  const Point resting = backgroundView->center();
  const Point bodyCenter = view->center();
  // Straight-line distance from the resting point, so a drag counts the same in each direction: 30
  // across and 40 down make 50.
  const double distance = std::hypot(bodyCenter.x - resting.x, bodyCenter.y - resting.y);
  const Size screen = platform::ui::Device::current().screenBounds().size;
  // Half the shorter side of the screen, whichever way it is turned: 195 on a screen of 390 by
  // 844.
  const double limit = std::min(screen.width, screen.height) / 2;
  QPointer<QuorinAlert> self = this;
  if (sender.state() == State::changed) {
    if (distance <= limit) {
      view->setCenter({bodyCenter.x + translation.x, bodyCenter.y + translation.y});
      // Set back to zero so that the next event reports just the movement since this one.
      // Otherwise each event would add the whole distance again and the body would run ahead of
      // the finger.
      sender.setTranslation({0, 0}, this);
      return;
    }
    // Touches are switched off so that no button on the body can be pressed while it springs back.
    view->setUserInteractionEnabled(false);
    snapBack(resting);
    if (allowBackgroundDismiss) {
      // The answer and the exit wait 0.25 seconds, so the start of the spring is seen before the
      // body slides away.
      MainQueue::main().asyncAfter(kDragDismissDelay, [self] {
        if (self) self->dismissWithActions();
      });
    } else {
      // This alert may not be closed by a drag, so it stays. After one second, twice the length of
      // the spring, both touches and drags work again.
      MainQueue::main().asyncAfter(kDragRestoreDelay, [self] {
        if (!self) return;
        self->view->setUserInteractionEnabled(true);
        self->snapped_ = false;
      });
    }
    return;
  }
  // Other states, such as the beginning of a drag, move nothing.
  if (sender.state() != State::ended) return;
  if (distance > limit) {
    if (allowBackgroundDismiss) dismissWithActions();
    return;
  }
  snapBack(resting);
  // Let go within the limit, the body returns to its place, and drags are taken again after 0.5
  // seconds, which is as long as the spring lasts.
  MainQueue::main().asyncAfter(kSnapSettleDelay, [self] {
    if (self) self->snapped_ = false;
  });
}

void QuorinAlert::setDismissTimer(double value) {
  // While a timer decides when the alert goes, taps on the backdrop and drags no longer close it.
  allowBackgroundDismiss = false;
  // A second call replaces the earlier timer instead of adding another.
  if (dismissTimer_ != 0) MainQueue::main().cancel(dismissTimer_);
  QPointer<QuorinAlert> self = this;
  // Running out of time gives no answer: the block goes straight to dismiss, so no completion is
  // called, and it has to drop the observer itself.
  dismissTimer_ = MainQueue::main().asyncAfter(value, [self] {
    if (!self) return;
    // The timer has fired, so its id is cleared before dismiss, which would otherwise try to
    // cancel it.
    self->dismissTimer_ = 0;
    self->removeTransitionObserver();
    self->dismiss();
  });
}

void QuorinAlert::addTransitionObserver() {
  QPointer<QuorinAlert> self = this;
  // The returned handle is kept because giving it up in removeTransitionObserver is what ends the
  // watching.
  transitionObserver_ = platform::foundation::NotificationCenter::defaultCenter().observe(
      ViewTransitionSingleton::shared().notification, nullptr,
      [self](const platform::foundation::Notification&) {
        if (self) self->ViewDidTransitionRectToSize();
      },
      platform::foundation::WeakOwner::whileAlive([self] { return !self.isNull(); }));
}

void QuorinAlert::removeTransitionObserver() {
  transitionObserver_.reset();
}

void QuorinAlert::ViewDidTransitionRectToSize() {
  QPointer<QuorinAlert> self = this;
  // Runs on a later turn of the main queue rather than inside the notification, so the host's size
  // is read after the work in progress has finished.
  MainQueue::main().async([self] {
    if (!self) return;
    if (isLyingFlat()) {
      log("dont do anything");
      return;
    }
    QuorinAlert& alert = *self;
    const Size host = alertHostRect().size;
    alert.setFrame(Rect(alert.frame().origin, host));
    alert.layoutIfNeeded();
    alert.backgroundView->setFrame(Rect(alert.backgroundView->frame().origin, host));
    alert.backgroundView->layoutIfNeeded();
    if (!alert.view->shape || !alert.view->type) return;
    const Size body = quorin_alert::size(*alert.view->shape, host);
    const Point backdropCenter = alert.backgroundView->center();
    const platform::ui::AnimationOptions options{};
    // The animation captures self and not the reference alert, which would dangle if the alert
    // were deleted before the delayed block runs.
    auto recentre = [self](Point target) {
      View::animate(kRecentreDuration, kRecentreDelay, {}, [self, target] {
        if (!self) return;
        self->view->setCenter(target);
        self->view->layoutIfNeeded();
      });
    };
    // A square body keeps its size while the keyboard is up and is only moved, its top edge to 24
    // + 44 = 68.
    if (alert.view->shape == QuorinAlertShape::square && alert.isKeyboardShowing_) {
      View::animate(kKeyboardMoveDuration, kKeyboardMoveDelay, options, [self] {
        if (!self) return;
        const Rect frame = self->view->frame();
        self->view->setFrame(
            Rect(frame.minX(), kPaddedInset + kNotchTopInset, frame.width(), frame.height()));
      });
      recentre({backdropCenter.x, alert.view->center().y});
      return;
    }
    // The new size goes in before the body is centred, so that the centre set below belongs to the
    // final frame.
    alert.view->setFrame(Rect(alert.view->frame().origin, body));
    alert.view->layoutIfNeeded();
    if (alert.view->shape != QuorinAlertShape::square && alert.isKeyboardShowing_) {
      // Without a known keyboard height the free space cannot be worked out, so the body is not
      // centred.
      if (!alert.keyboardHeightCache_) return;
      // The middle of the space above the keyboard: a host 800 high and a keyboard 300 high give
      // 250.
      recentre({backdropCenter.x, (host.height - *alert.keyboardHeightCache_) / 2});
      return;
    }
    recentre(backdropCenter);
  });
}

void QuorinAlert::setTextFieldEntryToNumbers() {
  if (view->textfieldModule == nullptr) return;
  view->textfieldModule->isNumberfield = true;
  installToolbar();
  QPointer<QuorinAlert> self = this;
  // Removed before it is added: setNumberPad and both setters for a previous number come through
  // here, and without this each call would add one more handler that builds its own pad.
  textField()->removeTarget(
      this, static_cast<platform::ui::ControlEvents>(platform::ui::ControlEvent::editingDidBegin));
  textField()->addTarget(this, platform::ui::ControlEvent::editingDidBegin,
                         [self](platform::ui::Control& sender) {
                           if (self) self->numPadEditing(static_cast<platform::ui::TextField&>(sender));
                         });
}

// The number pad's size in the window: no wider than a hand's pad, so that it can sit beside the
// alert rather than over its buttons.
Size QuorinAlert::numberPadSize() {
  platform::ui::Application* application = platform::ui::Application::shared();
  platform::ui::Window* window = application == nullptr ? nullptr : application->delegate().window();
  // Without a window the area is empty and the pad's size comes out as 0 by 0.
  const Size area = window == nullptr ? Size{} : window->frame().size;
  // The height is five sixteenths of the window's, so 250 in a window 800 high. The width stops at
  // 280 and shrinks with a narrower window.
  return {std::min(area.width, kNumberPadWidth), area.height * 5 * 0.0625};
}

void QuorinAlert::numPadEditing(platform::ui::TextField& sender) {
  const Size size = numberPadSize();
  // A new pad is made each time editing begins, so it takes the window's present size and the
  // present settings for decimals and negatives.
  auto* pad = new QuorinAlertNumberPad(Rect(0, 0, size.width, size.height));
  pad->setNumberPad(allowDecimals, allowNegatives);
  pad->layoutIfNeeded();
  // The pad does not write to the field itself: it reports its keys to the alert, which passes
  // them on to activeTextField_.
  pad->delegate = this;
  sender.setInputView(pad);
  sender.setInputPanelKeepsClearOf(view);
  activeTextField_ = &sender;
}

void QuorinAlert::startEditing() {
  // Both the kind and the view are checked, so for the other kinds, or before the module exists,
  // the call does nothing.
  if (view->type == QuorinAlertType::textview && textView() != nullptr) {
    textView()->becomeFirstResponder();
  } else if (view->type == QuorinAlertType::textfield && textField() != nullptr) {
    textField()->becomeFirstResponder();
  }
}

void QuorinAlert::layoutSubviews() {
  View::layoutSubviews();
  if (view->type != QuorinAlertType::picker) return;
  QPointer<QuorinAlert> self = this;
  // The reload waits until this layout is over, because widthForComponent takes its width from the
  // picker's frame and would otherwise work with the old one.
  MainQueue::main().async([self] {
    if (!self || self->picker() == nullptr) return;
    self->picker()->reloadAllComponents();
  });
}

// Results.

void QuorinAlert::dismissActions() {
  // An alert answers once: one already leaving has answered, or was closed without an answer.
  if (dismissing_) return;
  // Dropped even when performDismissActions is off, since the alert is about to leave either way.
  removeTransitionObserver();
  if (!performDismissActions) return;
  // The plain completion runs in addition to the typed one below, and before it, also when no
  // result type has been set.
  if (completion) completion();
  if (!completionType_ || !view->type) return;
  const QuorinAlertType kind = *view->type;
  switch (*completionType_) {
  case QuorinAlertCompletionType::number: {
    if (kind != QuorinAlertType::textfield) {
      // Collections and button lists have no text to read. They answer with the selected index, or
      // with nullopt when nothing is selected.
      if (numCompletion && (kind == QuorinAlertType::collection || kind == QuorinAlertType::buttonList)) {
        numCompletion(getIntResult());
      }
      return;
    }
    // Blanks and line breaks around the number are cut off here, whereas getIntResult and
    // getDoubleResult hand the field's text to the parser as it stands.
    const std::string text = platform::foundation::trimmingWhitespaceAndNewlines(
        textField() == nullptr ? "" : textField()->text());
    // Both number setters choose the same completion type, so this order decides: with both
    // completions set, only the integer one is called. Text that does not parse is reported as
    // nullopt, not as 0.
    if (numCompletion) {
      numCompletion(readInteger(text));
    } else if (doubleCompletion) {
      doubleCompletion(readDecimal(text));
    }
    return;
  }
  case QuorinAlertCompletionType::string: {
    if (!stringCompletion) return;
    if (kind == QuorinAlertType::textview && textView() != nullptr) stringCompletion(textView()->text());
    if (kind == QuorinAlertType::textfield && textField() != nullptr) stringCompletion(textField()->text());
    return;
  }
  case QuorinAlertCompletionType::numberArray: {
    if (!intArrayCompletion) return;
    if (kind == QuorinAlertType::buttonList && buttonList() != nullptr) {
      // A counting list answers with its counts, any other with one flag per row: selected,
      // deselected, selected gives 1, 0, 1.
      intArrayCompletion(buttonList()->trackingCount ? buttonList()->counts
                                                     : selectedFlags(buttonList()->states));
    } else if (kind == QuorinAlertType::picker && picker() != nullptr) {
      intArrayCompletion(selectedPickerRows());
    }
    return;
  }
  // No typed result is delivered for these types; the plain completion above has run all the same.
  case QuorinAlertCompletionType::stringArray:
  case QuorinAlertCompletionType::multiArray:
  case QuorinAlertCompletionType::boolArray:
    return;
  }
}

std::optional<std::vector<bool>> QuorinAlert::getBoolArrayResult() const {
  if (view->type != QuorinAlertType::buttonList || buttonList() == nullptr) return std::nullopt;
  std::vector<bool> on;
  for (const auto state : buttonList()->states) {
    // A constant row is reported as on too, so this list can hold more true entries than
    // selectedFlags has ones for the same rows.
    on.push_back(state == QuorinAlertButtonCellState::selected ||
                 state == QuorinAlertButtonCellState::constant);
  }
  return on;
}

std::optional<std::int64_t> QuorinAlert::getIntResult() const {
  if (view->type == QuorinAlertType::collection) {
    if (view->collectionModule == nullptr) return std::nullopt;
    return view->collectionModule->selected;
  }
  if (view->type == QuorinAlertType::buttonList && buttonList() != nullptr) {
    const auto& states = buttonList()->states;
    // Just the first selected row is reported, even in a list that allows several: with rows 1 and
    // 3 selected the result is 1.
    const auto found = std::ranges::find(states, QuorinAlertButtonCellState::selected);
    if (found == states.end()) return std::nullopt;
    return static_cast<std::int64_t>(found - states.begin());
  }
  if (view->type != QuorinAlertType::textfield || textField() == nullptr) return std::nullopt;
  return readInteger(textField()->text());
}

std::optional<double> QuorinAlert::getDoubleResult() const {
  if (view->type != QuorinAlertType::textfield || textField() == nullptr) return std::nullopt;
  return readDecimal(textField()->text());
}

std::optional<std::vector<std::int64_t>> QuorinAlert::getIntArrayResult() const {
  // The counts are returned whether or not the list is counting. This differs from dismissActions,
  // which sends selection flags when trackingCount is off.
  if (view->type == QuorinAlertType::buttonList && buttonList() != nullptr) return buttonList()->counts;
  if (view->type != QuorinAlertType::picker) return std::nullopt;
  auto rows = picker() == nullptr ? std::vector<std::int64_t>() : selectedPickerRows();
  // An empty list means there is no picker or no component, and the caller gets nullopt rather
  // than an empty choice.
  if (rows.empty()) {
    log("no results/components in picker");
    return std::nullopt;
  }
  return rows;
}

std::optional<std::string> QuorinAlert::getStringResult() const {
  if (view->type == QuorinAlertType::textfield && textField() != nullptr) return textField()->text();
  if (view->type == QuorinAlertType::textview && textView() != nullptr) return textView()->text();
  return std::nullopt;
}

platform::ui::PickerView* QuorinAlert::picker() const {
  return view->pickerModule == nullptr ? nullptr : view->pickerModule->pickerview;
}

std::size_t QuorinAlert::shownComponentCount() const {
  // Strings and numbers are kept in separate members, and pickerShowingStrings says which of the
  // two the wheels show. Everything that counts or bounds the wheels goes through here, so it
  // follows the same choice.
  return pickerShowingStrings ? stringComponents.size() : numberComponents.size();
}

std::vector<std::int64_t> QuorinAlert::selectedPickerRows() const {
  // The picker must exist: it is used here directly, and callers check picker() beforehand.
  std::vector<std::int64_t> rows;
  for (std::size_t component = 0; component < shownComponentCount(); ++component) {
    rows.push_back(picker()->selectedRowInComponent(static_cast<std::int64_t>(component)));
  }
  return rows;
}

std::optional<std::string> QuorinAlert::pickerTitle(std::int64_t row, std::int64_t component) const {
  // Negative positions are turned away before the casts, which would make them huge. Wheels may
  // differ in length, so the row is checked against its own wheel; viewForRow shows "ERR" for a
  // missing title.
  if (row < 0 || component < 0) return std::nullopt;
  const auto c = static_cast<std::size_t>(component);
  const auto r = static_cast<std::size_t>(row);
  if (pickerShowingStrings) {
    if (c >= stringComponents.size() || r >= stringComponents[c].size()) return std::nullopt;
    return stringComponents[c][r];
  }
  if (c >= numberComponents.size() || r >= numberComponents[c].size()) return std::nullopt;
  return std::to_string(numberComponents[c][r]);
}

// Title, subtitle and theme.

void QuorinAlert::set(const std::string& title) {
  // Remembered so that the heading can be set again when the host's size or the button style
  // changes.
  titleContent = title;
  view->title->setText(title);
}

void QuorinAlert::setSubtitle(platform::ui::TextAlignment alignment) {
  view->subtitle->setTextAlignment(alignment);
  view->longSubtitle->setTextAlignment(alignment);
}

// Writes to whichever subtitle view is visible and measures nothing, so the body keeps its height.
// subTitleContent keeps its earlier value as well, and that is the text a later setButton or
// fitBodyTo puts back.
void QuorinAlert::fastSet(const std::string& subtitle) {
  if (!view->subtitle->isHidden()) {
    view->subtitle->setText(subtitle);
  } else if (!view->longSubtitle->isHidden()) {
    view->longSubtitle->setText(subtitle);
  } else {
    log("fastSet(subtitle:) failed, both hidden");
  }
}

void QuorinAlert::setSubtitleText(const std::string& subtitle) {
  subTitleContent = subtitle;
  placeSubtitle(subtitle, std::nullopt);
  view->layoutIfNeeded();
  view->layoutSubviews();
}

void QuorinAlert::set(const AttributedString& attributedSubtitle) {
  // What is remembered is the plain text, so a subtitle placed again by setButton or fitBodyTo
  // comes back without its runs.
  subTitleContent = attributedSubtitle.string();
  placeSubtitle(attributedSubtitle.string(), attributedSubtitle);
  view->layoutIfNeeded();
  view->layoutSubviews();
}

namespace {

// The styled text when there is one, so both subtitle views keep the caller's runs.
void showText(platform::ui::Label& label, const std::string& text,
              const std::optional<AttributedString>& styled) {
  if (styled) {
    label.setAttributedText(*styled);
  } else {
    label.setText(text);
  }
}

void showText(platform::ui::TextView& textView, const std::string& text,
              const std::optional<AttributedString>& styled) {
  if (styled) {
    textView.setAttributedText(*styled);
  } else {
    textView.setText(text);
  }
}

} // namespace

// Shows the subtitle in one of two views. A message body is measured and takes the height its text
// needs; if the shape has no room for that, it keeps the shape's height and shows the text in the
// scrolling view. The other kinds use the plain label and keep their frame.
void QuorinAlert::placeSubtitle(const std::string& text, const std::optional<AttributedString>& styled) {
  QuorinAlertView& body = *view;
  // The measurement needs the kind, the shape and the button style. While one is unknown the text
  // goes into the plain label, and setButton places it again once the style is set.
  if (!body.type || !body.shape || !body.buttonStyle || body.type != QuorinAlertType::message) {
    showText(*body.subtitle, text, styled);
    body.longSubtitle->setHidden(true);
    body.subtitle->setHidden(false);
    return;
  }
  body.titleSubtitleButton->setHidden(true);
  const Size shapeSize = quorin_alert::size(*body.shape, body.hostSize);
  const double buttonArea =
      body.buttonStyle == QuorinAlertButtonStyle::none ? 0 : QuorinAlertView::kButtonAreaHeight;
  // This label is never shown and serves only for measuring. Its width is three quarters of the
  // shape's, so 225 in a shape 300 wide.
  platform::ui::Label measure(Rect(8, 5, kMessageWidthShare * shapeSize.width, 0));
  measure.setFont(platform::ui::FontLibrary::font("Montserrat-Light", kMessageFontSize));
  // One line more than the shape has room for tells a text that does not fit as well as all its
  // lines would, and a long text is never broken to its end here.
  const double room = shapeSize.height - buttonArea - kMessageHeadingAndGaps - kMessageBottom;
  measure.setNumberOfLines(
      static_cast<std::int64_t>(std::max(0.0, std::floor(room / measure.font().lineHeight()))) + 1);
  measure.setText(text);
  const double textHeight = measure.sizeThatFits({kMessageWidthShare * shapeSize.width, 1e9}).height;
  const double needed = buttonArea + (textHeight + kMessageHeadingAndGaps) + kMessageBottom;
  const Rect frame = body.frame();
  // A text 200 high without buttons needs 200 + 91 + 16 = 307. A shape 300 high is too low and the
  // text scrolls; in a shape 400 high the body shrinks to 307.
  if (shapeSize.height < needed) {
    body.contentContainerHeight = 0;
    body.setFrame(Rect(frame.minX(), frame.minY(), frame.width(), shapeSize.height));
    showText(*body.longSubtitle, text, styled);
    body.longSubtitle->setHidden(false);
    body.subtitle->setHidden(true);
    body.subtitle->setText("");
    // Holds the text view itself in a QPointer, because the alert may be gone before the delay is
    // over.
    MainQueue::main().asyncAfter(kLongSubtitleFlashDelay, [longText = QPointer(body.longSubtitle)] {
      if (longText) longText->flashScrollIndicators();
    });
    return;
  }
  showText(*body.subtitle, text, styled);
  body.longSubtitle->setHidden(true);
  body.longSubtitle->setText("");
  body.subtitle->setHidden(false);
  body.subtitle->setNumberOfLines(0);
  const double height = textHeight < kMessageShortText ? buttonArea + kMessageShortHeight : needed;
  body.setFrame(Rect(frame.minX(), frame.minY(), frame.width(), height));
}

void QuorinAlert::recentreOnBackdrop() {
  QPointer<QuorinAlert> self = this;
  // placeSubtitle changes the body's height but keeps its top edge, which moves the centre:
  // growing from 200 to 300 lowers it by 50. This animation brings it back to the middle of the
  // backdrop.
  View::animate(
      kRecentreAfterUpdate, [self] { self->view->setCenter(self->backgroundView->center()); },
      [self](bool) {
        if (self) self->view->layoutIfNeeded();
      });
}

void QuorinAlert::updateSubtitle(const std::string& subtitle) {
  QPointer<QuorinAlert> self = this;
  const platform::ui::AnimationOptions linear{AnimationCurve::linear};
  View::animate(kFadeDuration, 0, linear, [self] {
    self->view->subtitle->setAlpha(0);
    self->view->longSubtitle->setAlpha(0);
  });
  // The text and the frame change at once, while the fade-out has only begun; crossFadeHeading
  // instead waits until its fade-out has ended.
  setSubtitleText(subtitle);
  View::animate(kFadeDuration, [self] { self->view->subtitle->setAlpha(1); });
  View::animate(kFadeDuration, 0, linear, [self] { self->view->longSubtitle->setAlpha(1); });
  recentreOnBackdrop();
}

void QuorinAlert::update(const std::string& title, const std::string& subtitle) {
  crossFadeHeading(title, [subtitle](QuorinAlert& alert) { alert.setSubtitleText(subtitle); });
}

void QuorinAlert::update(const std::string& title, const AttributedString& attributedSubtitle) {
  crossFadeHeading(title, [attributedSubtitle](QuorinAlert& alert) { alert.set(attributedSubtitle); });
}

// Serves both update overloads, which differ in how they put the new subtitle in place. The
// function is given the alert as an argument instead of capturing it, so it holds no pointer that
// could outlive the alert.
void QuorinAlert::crossFadeHeading(const std::string& title,
                                   std::function<void(QuorinAlert&)> placeNewSubtitle) {
  QPointer<QuorinAlert> self = this;
  const platform::ui::AnimationOptions linear{AnimationCurve::linear};
  View::animate(kFadeDuration, 0, linear, [self] {
    self->view->subtitle->setAlpha(0);
    self->view->longSubtitle->setAlpha(0);
  });
  // The swap hangs on the completion of the title's fade-out, so the old texts are out of sight
  // before the new ones are placed.
  View::animate(
      kFadeDuration, 0, linear, [self] { self->view->title->setAlpha(0); },
      [self, title, placeNewSubtitle = std::move(placeNewSubtitle), linear](bool) {
        if (!self) return;
        self->set(title);
        placeNewSubtitle(*self);
        View::animate(kFadeDuration, [self] {
          self->view->title->setAlpha(1);
          self->view->subtitle->setAlpha(1);
        });
        View::animate(kFadeDuration, 0, linear, [self] { self->view->longSubtitle->setAlpha(1); });
        self->recentreOnBackdrop();
      });
}

void QuorinAlert::updateTitle(const std::string& title) {
  QPointer<QuorinAlert> self = this;
  View::animate(
      kFadeDuration, 0, {AnimationCurve::linear}, [self] { self->view->title->setAlpha(0); },
      [self, title](bool) {
        if (!self) return;
        // Set between the two fades, while the title is invisible, so the change of text is not
        // seen.
        self->set(title);
        View::animate(kFadeDuration, [self] { self->view->title->setAlpha(1); });
        self->recentreOnBackdrop();
      });
}

void QuorinAlert::set(const std::string& title, const std::string& subtitle) {
  set(title);
  setSubtitleText(subtitle);
}

void QuorinAlert::set(const std::string& title, const AttributedString& attributedSubtitle) {
  set(title);
  set(attributedSubtitle);
}

void QuorinAlert::set(QuorinAlertTheme newTheme) {
  // The body and the buttons get the theme separately, with the colour as it is now. A colour
  // assigned afterwards needs another call to reach them.
  view->set(newTheme, color);
  view->buttons->set(newTheme, color);
}

void QuorinAlert::setButton(QuorinAlertButtonStyle style) {
  view->set(style);
  // The button area takes part of a message body's height, so the texts have to be measured again
  // for the new style. Until both have been given there is nothing to place.
  if (!titleContent || !subTitleContent) return;
  set(*titleContent);
  setSubtitleText(*subTitleContent);
}

// Content configuration.

void QuorinAlert::set(Completion newCompletion) {
  completion = std::move(newCompletion);
}

void QuorinAlert::setImageButton(std::optional<platform::graphics::Image> image) {
  if (view->imageButtonModule != nullptr) view->imageButtonModule->image->setImage(std::move(image));
}

void QuorinAlert::updateImageButton(std::optional<platform::graphics::Image> image) {
  // The animation touches the module and not the alert, so it is the module whose life is watched.
  QPointer<QuorinAlertImageButtonView> module = view->imageButtonModule;
  if (module.isNull()) return;
  View::animate(
      kFadeDuration, 0, {AnimationCurve::linear}, [module] { module->image->setAlpha(0); },
      [module, image](bool) {
        if (module) module->fadeIn(image);
      });
}

void QuorinAlert::setCollection(NumCompletion newCompletion) {
  completionType_ = QuorinAlertCompletionType::number;
  numCompletion = std::move(newCompletion);
}

void QuorinAlert::setCollection(std::int64_t selected) {
  if (view->collectionModule != nullptr) view->collectionModule->setSelected(selected);
}

void QuorinAlert::setCollection(QuorinAlertCollectionType type) {
  if (view->collectionModule != nullptr) view->collectionModule->set(std::move(type));
}

void QuorinAlert::setCollection(std::shared_ptr<QuorinAlertCollectionViewDelegate> delegate) {
  if (view->collectionModule != nullptr) view->collectionModule->delegate = std::move(delegate);
}

void QuorinAlert::QuorinAlertCollectionViewDidSelect(std::int64_t index, const QuorinAlertCollectionType&) {
  // Each selection is reported at once. If the alert stays open on presses, the completion can run
  // several times, and once more with the final selection when the alert closes through
  // dismissActions.
  if (completionType_ == QuorinAlertCompletionType::number && numCompletion) numCompletion(index);
  if (!dismissOnButtonPressed) return;
  // Closes with dismiss alone: dismissWithActions would give the index just reported to
  // numCompletion a second time.
  removeTransitionObserver();
  dismiss();
}

void QuorinAlert::setButton(QuorinAlertButtonDelegate* delegate) {
  view->buttons->delegate = delegate;
}

void QuorinAlert::setButton(ButtonCompletion newCompletion) {
  view->buttons->completion = std::move(newCompletion);
}

void QuorinAlert::setButton(QuorinAlertButtonStyle type, const std::vector<std::string>& titles,
                            const std::vector<platform::graphics::Image>& icons,
                            ButtonCompletion newCompletion) {
  // The alert makes itself the delegate, so presses arrive in pressed(QuorinAlertButton). A
  // delegate set earlier is replaced.
  view->buttons->delegate = this;
  set(theme);
  view->set(type);
  view->buttons->set(type);
  view->buttons->set(type, titles, icons);
  // An empty completion leaves the one set earlier in place instead of clearing it.
  if (newCompletion) view->buttons->completion = std::move(newCompletion);
  if (!titleContent || !subTitleContent) return;
  set(*titleContent);
  setSubtitleText(*subTitleContent);
}

void QuorinAlert::setButton(QuorinAlertButtonStyle type, const std::vector<std::string>& titles,
                            const std::vector<platform::graphics::Image>& icons) {
  view->buttons->delegate = this;
  // Buttons given to a body without a button area would stay hidden; it opens one for them.
  if (!view->buttonStyle || *view->buttonStyle == QuorinAlertButtonStyle::none) setButton(type);
  // A button area that is already open keeps the size it has; only the buttons in it change, so
  // the texts are not placed again.
  view->buttons->set(type);
  view->buttons->set(type, titles, icons);
}

void QuorinAlert::setPicker(std::function<void(std::optional<std::vector<std::int64_t>>)> newCompletion) {
  completionType_ = QuorinAlertCompletionType::numberArray;
  // The wrapper passes the rows on to a function that takes an optional, which here holds a value
  // each time. An empty function stays empty, so the check of intArrayCompletion in dismissActions
  // still recognises that nobody is listening.
  intArrayCompletion = newCompletion
                           ? IntArrayCompletion([newCompletion](const std::vector<std::int64_t>& rows) {
                               newCompletion(rows);
                             })
                           : IntArrayCompletion();
}

void QuorinAlert::setButtonList(std::function<void(std::optional<std::vector<std::int64_t>>)> newCompletion) {
  // Button lists and pickers share intArrayCompletion, and dismissActions chooses by kind what
  // goes into it. Setting one therefore replaces the other.
  setPicker(std::move(newCompletion));
}

void QuorinAlert::setPicker(const std::vector<std::int64_t>& previous) {
  // There must be one row for each wheel, so the components have to be given before the rows to
  // select. A list of another length is ignored as a whole.
  if (previous.size() != shownComponentCount()) {
    log("counts dont match for strings");
    return;
  }
  QPointer<QuorinAlert> self = this;
  // The rows are copied into the block, since the caller's vector may be gone when it runs on a
  // later turn.
  MainQueue::main().async([self, previous] {
    if (!self || self->picker() == nullptr) return;
    for (std::size_t component = 0; component < previous.size(); ++component) {
      self->picker()->selectRow(previous[component], static_cast<std::int64_t>(component), false);
    }
  });
}

void QuorinAlert::setPicker(std::vector<std::vector<std::string>> strings,
                            std::optional<std::vector<double>> breakdown) {
  pickerShowingStrings = true;
  // When no breakdown is passed, one given earlier stays in force.
  if (breakdown) pickerBreakdown = std::move(*breakdown);
  if (picker() != nullptr) {
    picker()->setDelegate(this);
    picker()->setDataSource(this);
  }
  stringComponents = std::move(strings);
}

void QuorinAlert::setPicker(std::vector<std::vector<std::int64_t>> numbers,
                            std::optional<std::vector<double>> breakdown) {
  pickerShowingStrings = false;
  numberComponents = std::move(numbers);
  if (breakdown) pickerBreakdown = std::move(*breakdown);
  if (picker() == nullptr) return;
  picker()->setDelegate(this);
  picker()->setDataSource(this);
}

std::int64_t QuorinAlert::numberOfComponentsInPickerView(platform::ui::PickerView&) {
  return static_cast<std::int64_t>(shownComponentCount());
}

std::int64_t QuorinAlert::numberOfRowsInComponent(platform::ui::PickerView&, std::int64_t component) {
  // Guards the indexing below: a wheel that does not exist has no rows.
  if (component < 0 || static_cast<std::size_t>(component) >= shownComponentCount()) return 0;
  const auto c = static_cast<std::size_t>(component);
  return static_cast<std::int64_t>(pickerShowingStrings ? stringComponents[c].size()
                                                        : numberComponents[c].size());
}

std::optional<std::string> QuorinAlert::titleForRow(platform::ui::PickerView&, std::int64_t row,
                                                    std::int64_t component) {
  return pickerTitle(row, component);
}

View* QuorinAlert::viewForRow(platform::ui::PickerView&, std::int64_t row, std::int64_t component,
                              View* reusing) {
  platform::ui::Label* label = nullptr;
  if (reusing != nullptr) {
    // Clear, so the row's text reads against the wheel in either appearance.
    reusing->setBackgroundColor(Color::clear());
    // A view handed back for reuse that is not a label gives null here, and a new label is made
    // below.
    label = dynamic_cast<platform::ui::Label*>(reusing);
  }
  if (label == nullptr) {
    label = new platform::ui::Label();
    // Three or more wheels in a square alert leave little width for each, so the font drops from
    // 24 to 17. It is chosen when the label is made; a reused label keeps the font it has.
    const bool compact =
        view->shape == QuorinAlertShape::square && shownComponentCount() >= kCompactComponentCount;
    label->setFont(platform::ui::FontLibrary::font("Montserrat-Medium",
                                                   compact ? kPickerCompactFontSize : kPickerFontSize));
    label->setTextAlignment(platform::ui::TextAlignment::center);
  }
  // Set on reused labels as well, so they follow a change between light and dark.
  label->setTextColor(usesDarkAppearance() ? Color::white() : Color::black());
  label->setText(pickerTitle(row, component).value_or("ERR"));
  return label;
}

std::optional<double> QuorinAlert::rowHeightForComponent(platform::ui::PickerView&, std::int64_t) {
  return kPickerRowHeight;
}

std::optional<double> QuorinAlert::widthForComponent(platform::ui::PickerView& pickerView,
                                                     std::int64_t component) {
  const double width = pickerView.frame().width();
  if (!pickerBreakdown.empty()) {
    // The breakdown holds each wheel's share of the width: 0.25 and 0.75 on a picker 200 wide give
    // 50 and 150. A wheel beyond its end gets no width.
    if (component < 0 || static_cast<std::size_t>(component) >= pickerBreakdown.size()) return 0.0;
    return width * pickerBreakdown[static_cast<std::size_t>(component)];
  }
  const auto count = shownComponentCount();
  // Equal shares, so 100 each for three wheels on 300. With no wheels the full width is returned,
  // which avoids dividing by zero.
  return count == 0 ? width : width / static_cast<double>(count);
}

void QuorinAlert::setButtonList(QuorinAlertButtonCellState state, std::int64_t index) {
  if (buttonList() == nullptr) return;
  auto& states = buttonList()->states;
  if (index < 0 || static_cast<std::size_t>(index) >= states.size()) {
    log("button list - invalid index");
    return;
  }
  // Changes the state alone; the row's entry in counts stays as it was.
  states[static_cast<std::size_t>(index)] = state;
  buttonList()->list->reloadRows({{0, index}}, platform::ui::TableView::RowAnimation::automatic);
}

void QuorinAlert::setButtonListIsCounting(bool isCounting) {
  if (buttonList() != nullptr) buttonList()->trackingCount = isCounting;
}

void QuorinAlert::setButtonListShowMultiplier(bool showMultiplier) {
  if (buttonList() != nullptr) buttonList()->showMultiplier = showMultiplier;
}

void QuorinAlert::setButtonListAutomaticallyTogglesState(bool toggles) {
  if (buttonList() != nullptr) buttonList()->automaticallyChangesState = toggles;
}

void QuorinAlert::setButtonList(QuorinAlertButtonListDelegate* delegate) {
  if (buttonList() != nullptr) buttonList()->delegate = delegate;
}

void QuorinAlert::setButtonList(const std::vector<std::string>& strings,
                                std::optional<std::vector<std::int64_t>> counts) {
  auto* list = buttonList();
  if (list == nullptr) return;
  list->isViewingStringContent = true;
  list->stringContent = strings;
  list->states.clear();
  if (counts) {
    // The states follow from the counts: 0, 2, 1 gives deselected, selected, selected. There is
    // one state per count, so the caller has to pass as many counts as strings.
    for (const auto count : *counts) {
      list->states.push_back(count > 0 ? QuorinAlertButtonCellState::selected
                                       : QuorinAlertButtonCellState::deselected);
    }
    list->counts = std::move(*counts);
  } else {
    list->states.assign(strings.size(), QuorinAlertButtonCellState::deselected);
    list->counts.assign(strings.size(), 0);
  }
  list->list->reloadData();
}

void QuorinAlert::setButtonList(bool canSelectMultiple, std::int64_t numberOfSelections) {
  if (buttonList() == nullptr) return;
  buttonList()->canSelectMultipleAtOnce = canSelectMultiple;
  buttonList()->maxMultipleSelectedCount = numberOfSelections;
}

void QuorinAlert::setButtonListCanSelectSame(bool canSelectSame, std::int64_t numberOfTimes) {
  if (buttonList() == nullptr) return;
  buttonList()->canSelectSameButtonMultipleTimes = canSelectSame;
  buttonList()->maxSameButtonSelectionCount = numberOfTimes;
}

void QuorinAlert::setButtonListMaxCount(std::int64_t maxCount) {
  if (buttonList() != nullptr) buttonList()->maxCount = maxCount;
}

void QuorinAlert::setButtonList(const std::vector<double>& numbers) {
  auto* list = buttonList();
  if (list == nullptr) return;
  list->isViewingStringContent = false;
  list->numberContent = numbers;
  list->states.assign(numbers.size(), QuorinAlertButtonCellState::deselected);
  list->counts.assign(numbers.size(), 0);
  list->list->reloadData();
}

void QuorinAlert::setButtonList(const std::vector<bool>& active) {
  auto* list = buttonList();
  // A shorter list sets just the first rows and leaves the rest; a longer one is ignored as a
  // whole, because it would write past the end of the states.
  if (list == nullptr || list->states.size() < active.size()) return;
  for (std::size_t row = 0; row < active.size(); ++row) {
    list->states[row] =
        active[row] ? QuorinAlertButtonCellState::selected : QuorinAlertButtonCellState::deselected;
  }
  list->list->reloadSections({0}, platform::ui::TableView::RowAnimation::automatic);
}

void QuorinAlert::setButtonList(const std::vector<QuorinAlertButtonCellState>& states) {
  auto* list = buttonList();
  // The size is checked before the copy, which has no bound of its own on the target. A shorter
  // list leaves the remaining rows unchanged.
  if (list == nullptr || states.empty() || states.size() > list->states.size()) return;
  std::ranges::copy(states, list->states.begin());
}

void QuorinAlert::setButtonListIndexToTop(std::int64_t index) {
  if (buttonList() != nullptr)
    buttonList()->list->scrollToRow({0, index}, platform::ui::TableView::ScrollPosition::top, false);
}

void QuorinAlert::setButtonListIndexToMiddle(std::int64_t index) {
  if (buttonList() != nullptr) {
    buttonList()->list->scrollToRow({0, index}, platform::ui::TableView::ScrollPosition::middle, false);
  }
}

void QuorinAlert::setButtonList(const std::vector<Color>& activeColors, std::optional<Color> inactive) {
  auto* list = buttonList();
  if (list == nullptr) return;
  list->activeColors = activeColors;
  // Without a new inactive colour the present one is kept, while the active colours are replaced
  // in either case.
  if (inactive) list->inactiveColor = inactive;
  list->list->reloadData();
}

// Returns the whole list once the index is known to fit its states, and null if it does not.
// Callers still check the row against the strings or numbers they write to, whose length is
// separate from that of the states.
QuorinAlertButtonListView* QuorinAlert::buttonListRow(std::int64_t index) const {
  auto* list = buttonList();
  if (list == nullptr) return nullptr;
  if (index < 0 || static_cast<std::size_t>(index) >= list->states.size()) {
    log("button list - not a valid index (" + std::to_string(index) + ")");
    return nullptr;
  }
  return list;
}

void QuorinAlert::setButtonList(const std::string& string, std::int64_t forIndex) {
  auto* list = buttonListRow(forIndex);
  if (list == nullptr) return;
  const auto row = static_cast<std::size_t>(forIndex);
  // Text is accepted only by a list that shows strings; the overload for numbers makes the
  // opposite check, so neither writes to content that is not on display.
  if (!list->isViewingStringContent || row >= list->stringContent.size()) return;
  list->stringContent[row] = string;
  list->list->reloadRows({{0, forIndex}}, platform::ui::TableView::RowAnimation::automatic);
}

void QuorinAlert::setButtonList(double number, std::int64_t forIndex) {
  auto* list = buttonListRow(forIndex);
  if (list == nullptr) return;
  const auto row = static_cast<std::size_t>(forIndex);
  if (list->isViewingStringContent || row >= list->numberContent.size()) return;
  list->numberContent[row] = number;
  list->list->reloadRows({{0, forIndex}}, platform::ui::TableView::RowAnimation::automatic);
}

void QuorinAlert::pressed(std::int64_t index, QuorinAlertButtonCellState,
                          std::optional<QuorinAlertButtonCellState>) {
  // Until a result type has been set, a press on a row neither reports nor closes.
  if (!completionType_) return;
  if (completionType_ == QuorinAlertCompletionType::number && numCompletion) numCompletion(index);
  if (!dismissOnButtonPressed) return;
  // Goes round dismissActions as a collection does, since the index has been reported above.
  removeTransitionObserver();
  dismiss();
}

// An alert that stays on presses leaves its buttons to their completion: a button with none would
// be dead, the alert left open with Escape its only way out.
void QuorinAlert::pressed(QuorinAlertButton) {
  if (dismissOnButtonPressed || !view->buttons->completion) dismissWithActions();
}

// Text entry.

void QuorinAlert::setNumberPad(bool decimals, bool negatives) {
  // The two settings are stored here and read when editing next begins; a pad already on screen
  // keeps the keys it has.
  allowDecimals = decimals;
  allowNegatives = negatives;
  setTextFieldEntryToNumbers();
}

void QuorinAlert::setTextfield(std::optional<std::string> previousString) {
  if (textField() != nullptr && previousString) textField()->setText(*previousString);
}

void QuorinAlert::setTextview(std::optional<std::string> previousString) {
  if (textView() != nullptr && previousString) textView()->setText(*previousString);
}

void QuorinAlert::setTextfieldPreviousNum(std::optional<std::int64_t> previousNum) {
  setTextFieldEntryToNumbers();
  if (textField() == nullptr) return;
  // No previous number empties the field, while 0 is written out as "0".
  textField()->setText(previousNum ? std::to_string(*previousNum) : "");
}

void QuorinAlert::setTextfieldPreviousDouble(std::optional<double> previousDouble) {
  setTextFieldEntryToNumbers();
  if (textField() == nullptr) return;
  // A previous value of 0 shows as an empty field here, unlike in setTextfieldPreviousNum.
  const bool empty = !previousDouble || *previousDouble == 0;
  textField()->setText(empty ? "" : platform::foundation::decimalText(*previousDouble));
}

void QuorinAlert::setTextfield(std::function<void(std::optional<std::string>)> newCompletion) {
  completionType_ = QuorinAlertCompletionType::string;
  // The stored function is not empty even if the one passed in is, so from here on the tests of
  // stringCompletion hold; the check for an empty function is made inside, at the call.
  stringCompletion = [newCompletion](const std::string& text) {
    if (newCompletion) newCompletion(text);
  };
}

void QuorinAlert::setTextview(std::function<void(std::optional<std::string>)> newCompletion) {
  setTextfield(std::move(newCompletion));
}

void QuorinAlert::setTextfieldNumCompletion(NumCompletion newCompletion) {
  completionType_ = QuorinAlertCompletionType::number;
  numCompletion = std::move(newCompletion);
}

void QuorinAlert::setTextfieldDoubleCompletion(DoubleCompletion newCompletion) {
  completionType_ = QuorinAlertCompletionType::number;
  doubleCompletion = std::move(newCompletion);
}

void QuorinAlert::keyboardWillShow(const platform::foundation::Notification& notification) {
  // Raised even when the notification carries no frame, because pan and the handling of a turn
  // depend on it.
  isKeyboardShowing_ = true;
  const auto keyboard = platform::ui::KeyboardNotifications::frameEnd(notification);
  if (!keyboard) return;
  // A number field's pad is its keyboard, however high the one announced (none on a desktop): the
  // card leaves room for the pad and its bar, so that the pad never lands over the card's buttons.
  double keyboardHeight = keyboard->height();
  if (hasNumberField()) {
    const View* bar = textField()->inputAccessoryView();
    // The larger of the two counts: with no announced height, a pad 250 high and a bar 44 high
    // reserve 294.
    keyboardHeight = std::max(keyboardHeight, numberPadSize().height + (bar ? bar->bounds().height() : 0));
  }
  keyboardHeightCache_ = keyboardHeight;
  const double available = alertHostRect().height() - keyboardHeight;
  if (!view->shape) return;
  const double top = (isPhoneWithNotch() ? kNotchTopInset : kPlainTopInset) + kPaddedInset;
  Rect target = view->frame();
  switch (*view->shape) {
  case QuorinAlertShape::full:
    target.size.height = available;
    break;
  case QuorinAlertShape::padded:
    target.origin.y = top;
    // Leaves kPaddedInset free above the keyboard. With a host 800 high, a keyboard 300 high and
    // no notch, 500 - 20 - 48 = 432; from its top at 44 the body reaches down to 476, which is 24
    // above the keyboard.
    target.size.height = available - (top - kPaddedInset) - 2 * kPaddedInset;
    break;
  case QuorinAlertShape::square:
    target.origin.y = top;
    // A square body elsewhere keeps its height and only moves up; here it is also fitted to the
    // free space, by the same sum as a padded one.
    if (!isPhoneWithNotch() && platform::ui::Device::current().model() == "iPad") {
      target.size.height = available - (top - kPaddedInset) - 2 * kPaddedInset;
    }
    break;
  }
  // A keyboard that leaves too little space would otherwise give the body a negative height.
  target.size.height = std::max(0.0, target.size.height);
  QPointer<QuorinAlert> self = this;
  View::animate(
      kKeyboardMoveDuration, kKeyboardMoveDelay, {}, [self, target] { self->view->setFrame(target); },
      [self](bool) {
        if (self) self->view->layoutIfNeeded();
      });
}

void QuorinAlert::keyboardWillHide() {
  isKeyboardShowing_ = false;
  // Its editing ends as it leaves, as a click on a button closes it: the body keeps sliding away
  // (moving it would end the exit at once), and a body without a shape has answered already.
  if (isLeaving()) return;
  if (!view->shape) {
    dismissWithActions();
    return;
  }
  // Worked out afresh from the shape, because keyboardWillShow may have shortened the frame.
  const double height = quorin_alert::size(*view->shape, view->hostSize).height;
  Rect target = view->frame();
  target.size.height = height;
  // Sets the top edge so that the body is centred on the backdrop: a centre at 400 and a height of
  // 300 give 250. A full body was not moved for the keyboard, so its top stays.
  if (view->shape != QuorinAlertShape::full) target.origin.y = backgroundView->center().y - height / 2;
  QPointer<QuorinAlert> self = this;
  View::animate(
      kKeyboardHideDuration, [self, target] { self->view->setFrame(target); },
      [self](bool) {
        if (self) self->view->layoutIfNeeded();
      });
}

void QuorinAlert::toolbarPastePressed() {
  log("toolbarPastePressed");
  const auto pasted = platform::services::Pasteboard::general().string();
  // Nothing on the pasteboard, an empty text and a text of blanks all leave the entry untouched.
  if (!pasted || pasted->empty() || isOnlySpacesAndTabs(*pasted)) return;
  // A number field takes no paste, so letters cannot get into it this way.
  if (view->type == QuorinAlertType::textfield && textField() != nullptr &&
      !view->textfieldModule->isNumberfield) {
    textField()->insertText(*pasted);
  } else if (view->type == QuorinAlertType::textview && textView() != nullptr) {
    textView()->insertText(*pasted);
  }
}

void QuorinAlert::toolbarClearPressed() {
  if (view->type == QuorinAlertType::textfield && textField() != nullptr) textField()->setText("");
  if (view->type == QuorinAlertType::textview && textView() != nullptr) textView()->setText("");
}

void QuorinAlert::toolbarDonePressed() {
  // For a body without a shape, the end of editing can already answer and close through
  // keyboardWillHide. The call below then finds dismissing_ raised and does nothing, so the answer
  // is still given once.
  endEditing();
  if (shouldToolbarDoneDismissAlert) dismissWithActions();
}

void QuorinAlert::numberPadPressed(std::int64_t num) {
  // No field is being edited while the pointer is null, and the key is dropped.
  if (activeTextField_ != nullptr) activeTextField_->insertText(std::to_string(num));
}

void QuorinAlert::sendDeleteButtonPressed() {
  if (activeTextField_ != nullptr) activeTextField_->deleteBackward();
}

void QuorinAlert::sendPlusMinusButtonPressed() {
  if (activeTextField_ == nullptr) return;
  const std::string text = activeTextField_->text();
  if (text.empty()) return;
  // A lone minus sign is no number yet, so pressing the key again takes it away.
  if (text == "-") {
    activeTextField_->setText("");
    return;
  }
  if (allowDecimals) {
    // With decimals allowed the value is read and written as a double, so 2.5 turns into -2.5 and
    // the fraction is kept.
    const double value = readDecimal(text).value_or(0);
    activeTextField_->setText(platform::foundation::decimalText(-value));
    return;
  }
  const auto value = readInteger(text);
  if (!value) {
    // Text that cannot be read as an integer has no sign to turn, so the entry starts again from
    // 0.
    activeTextField_->setText("0");
    return;
  }
  // The most negative integer has no negation that fits: the text stays as it is.
  if (*value == std::numeric_limits<std::int64_t>::min()) return;
  activeTextField_->setText(std::to_string(-*value));
}

void QuorinAlert::sendDecimalButtonPressed() {
  // An empty field takes no point, so an entry made on the pad cannot begin with one; the next
  // check turns away a second point, as in 1.5.
  if (activeTextField_ == nullptr || activeTextField_->text().empty()) return;
  if (activeTextField_->text().find('.') != std::string::npos) {
    log("they already have a decimal");
    return;
  }
  activeTextField_->insertText(".");
}

bool QuorinAlert::textFieldShouldReturn(platform::ui::TextField&) {
  if (confirmsWithReturn()) {
    // Return takes the same path as the bar's Done, so shouldToolbarDoneDismissAlert also decides
    // here whether the alert closes.
    toolbarDonePressed();
    return true;
  }
  // In the other cases Return puts the keyboard away and leaves the alert open for its buttons.
  endEditing();
  return true;
}

void QuorinAlert::textFieldDidBeginEditing(platform::ui::TextField& field) {
  activeTextField_ = &field;
}

void QuorinAlert::textFieldDidEndEditing(platform::ui::TextField&) {
  // Cleared so that keys arriving from the pad after editing has ended change nothing; the pad's
  // key handlers all check this pointer first.
  activeTextField_ = nullptr;
}

} // namespace quorin_alert
