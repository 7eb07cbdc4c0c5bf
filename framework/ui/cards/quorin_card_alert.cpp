/*
 * Builds a dimming backdrop with a card view above it, animates both in and out, and passes taps
 * on to the completions, the delegate or the closing code. `show`, `showUsing` and `present` all
 * end in `presentOn`; dismissal, close taps and `dismiss` actions end in `closeAlert`, which fades
 * the alert and takes it out of its host. A size-change notification leads, on a later main-queue
 * turn, to `relayoutForSize`, which chooses the layout again. A spare alert made ahead is shared
 * through `spare()` and handed out by `made`. Callbacks that use the alert hold it weakly.
 */
#include "framework/ui/cards/quorin_card_alert.h"

#include <QPointer>

#include <utility>

#include "framework/kit/alert_host.h"
#include "framework/kit/dark_appearance.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/kit/view_transition_singleton.h"
#include "framework/ui/cards/card_palette.h"
#include "framework/ui/vl_search_modal.h"
#include "platform/services/main_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/device.h"
#include "platform/ui/hand_to_host.h"
#include "platform/ui/presentation.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::Application;
using platform::ui::View;
using platform::ui::ViewController;
using platform::ui::Window;

// In seconds: after a size change the card waits 0.1, then takes 0.2 to move to the backdrop's
// centre.
constexpr double kRelayoutDuration = 0.2;
constexpr double kRelayoutDelay = 0.1;

// The alert `makeSpare` made, with the appearance it was made in; never torn down, as a view must
// not outlive the application object.
struct Spare {
  // Null until `makeSpare` runs, and again from the moment `made` takes it until a replacement is
  // made.
  QuorinCardAlert* alert = nullptr;
  Rect frame;
  bool dark = false;
};

Spare& spare() {
  static auto* kept = new Spare;
  return *kept;
}

bool lyingFlat() {
  Application* application = Application::shared();
  // Face up or face down tells nothing of portrait or landscape, so `relayoutForSize` leaves the
  // layout alone then; without an application object it goes ahead.
  if (application == nullptr) return false;
  const auto orientation = application->deviceOrientation();
  return orientation == platform::ui::DeviceOrientation::faceUp ||
         orientation == platform::ui::DeviceOrientation::faceDown;
}

} // namespace

bool isSplitScreen() {
  const platform::ui::Device& device = platform::ui::Device::current();
  Window* window = delegateWindow();
  if (device.model() != "iPad" || window == nullptr) return false;
  return window->frame().size != device.screenBounds().size;
}

QuorinCardAlert::QuorinCardAlert() : QuorinCardAlert(alertHostRect()) {}

QuorinCardAlert::QuorinCardAlert(Rect frame) : View(frame) {
  setUpAlert();
}

QuorinCardAlert::~QuorinCardAlert() {
  removeTransitionObserver();
}

void QuorinCardAlert::setUpAlert() {
  auto& background = add<View>(frame());
  background.setBackgroundColor(Color::black());
  background.setAlpha(kBackgroundAlpha);
  backgroundView = &background;
  // The card starts one full height below the alert's top, outside its bounds; `presentOn` brings
  // it to the top.
  auto& content = add<QuorinCardAlertView>(Rect{{0, frame().height()}, frame().size});
  content.setBackgroundColor(Color::clear());
  content.delegate = this;
  view = &content;
  QPointer<QuorinCardAlert> self = this;
  const auto closeTap = [self](auto&) {
    if (self) self->didTappedOnBackgroundView();
  };
  backgroundView->addGestureRecognizer(
      std::make_shared<platform::ui::BackdropTapGestureRecognizer>(closeTap));
  // The card view lies over the backdrop, so the vertical card, its content view and its scroll
  // view get close taps of their own; the horizontal card gets none here.
  view->changeVertical([closeTap](QuorinCardVertView& card) {
    card.addGestureRecognizer(std::make_shared<platform::ui::TapGestureRecognizer>(closeTap));
  });
  for (View* target : {view->vertContentView, static_cast<View*>(view->vertScrollview)})
    target->addGestureRecognizer(std::make_shared<platform::ui::TapGestureRecognizer>(closeTap));
  addTransitionObserver();
  applyLayoutMode();
  layOutCardNow(*view);
  view->configureActionButtons({QuorinCardActions::dismiss});
}

void QuorinCardAlert::addTransitionObserver() {
  QPointer<QuorinCardAlert> self = this;
  transitionObserver_ = platform::foundation::NotificationCenter::defaultCenter().observe(
      ViewTransitionSingleton::shared().notification, nullptr,
      [self](const platform::foundation::Notification&) {
        if (self) self->ViewDidTransitionRectToSize();
      },
      platform::foundation::WeakOwner::whileAlive([self] { return !self.isNull(); }));
}

void QuorinCardAlert::removeTransitionObserver() {
  transitionObserver_.reset();
}

void QuorinCardAlert::applyLayoutMode() {
  const Size window = delegateWindowSize();
  // A split window takes the vertical card whatever its shape: 900 by 820 on an 1180 by 820 iPad
  // is wider than tall, yet vertical. Unsplit, a square window takes the horizontal one, as the
  // comparison is strict.
  if (isSplitScreen() || window.width < window.height)
    view->switchToVertical();
  else
    view->switchToHorizontal();
}

void QuorinCardAlert::setUpCardStackButtonsWith(const std::string& title,
                                                const std::vector<std::string>& names,
                                                const std::vector<Color>& colors,
                                                IndexCompletion newCompletion) {
  // `fill` reads `colors` at the positions of `names`, so unequal lengths are refused before any
  // indexing: two names with three colours add no button.
  const bool usable = !names.empty() && names.size() == colors.size();
  QPointer<QuorinCardAlert> self = this;
  // Runs once per card, giving each name two buttons with the same tag, so a tap reports the same
  // index from either layout.
  const auto fill = [self, usable, title, names, colors](auto& card) {
    card.cardStack->setHidden(!usable);
    if (!usable) return;
    card.cardStackTitle->setText(title);
    for (std::size_t index = 0; index < names.size(); ++index) {
      auto& button = card.cardStack->template add<QuorinButton>();
      button.setTitle(names[index]);
      button.setTag(static_cast<std::int64_t>(index));
      button.setBackgroundColor(colors[index]);
      button.setTitleColor(Color::white());
      button.titleLabel()->setFont(kCardStackButtonFace.font());
      button.setContentEdgeInsets({0, kStackButtonInset, 0, kStackButtonInset});
      button.addTarget(self.data(), platform::ui::ControlEvent::touchUpInside,
                       [self, &button](platform::ui::Control&) {
                         if (self) self->cardStackButtonPressed(button);
                       });
      button.setTranslatesAutoresizingMaskIntoConstraints(false);
      button.heightAnchor().constraintEqualToConstant(kStackButtonHeight)->setActive(true);
      card.cardStack->addArrangedSubview(&button);
    }
  };
  view->changeVertical(fill);
  view->changeHorizontal(fill);
  if (!usable) return;
  indexCompletion = std::move(newCompletion);
}

// The delegate hears before the completion; either may be unset, and the alert stays open.
void QuorinCardAlert::cardStackButtonPressed(platform::ui::Button& sender) {
  if (delegate) delegate->cardAlertStackButtonPressed(sender.tag());
  if (indexCompletion) indexCompletion(sender.tag());
}

void QuorinCardAlert::setButton(ActionCompletion newCompletion) {
  completion = std::move(newCompletion);
}

void QuorinCardAlert::setButton(const std::vector<QuorinCardActions>& actions,
                                ActionCompletion newCompletion) {
  view->configureActionButtons(actions);
  completion = std::move(newCompletion);
}

void QuorinCardAlert::setButtonSecondary(const std::vector<QuorinCardActions>& secondaryActions,
                                         ActionCompletion newCompletion) {
  view->configureSecondaryActionButtons(secondaryActions);
  secondaryCompletion = std::move(newCompletion);
}

void QuorinCardAlert::setActionButtons(const std::vector<QuorinCardActions>& actions) {
  view->configureActionButtons(actions);
}

void QuorinCardAlert::setSecondaryActionButtons(const std::vector<QuorinCardActions>& secondaryActions) {
  view->configureSecondaryActionButtons(secondaryActions);
}

void QuorinCardAlert::didTappedOnBackgroundView() {
  removeTransitionObserver();
  closeAlert();
}

// The completion runs before closing starts. Actions other than `dismiss` leave the alert open, so
// closing after `roll`, say, is up to the caller.
void QuorinCardAlert::actionPressed(const QuorinCardActions& type) {
  if (completion) completion(type);
  if (type.value() != QuorinCardActions::dismiss) return;
  removeTransitionObserver();
  closeAlert();
}

void QuorinCardAlert::secondaryActionPressed(const QuorinCardActions& type) {
  // One tap reaches one completion: the main one answers just when no secondary one is set.
  if (secondaryCompletion)
    secondaryCompletion(type);
  else if (completion)
    completion(type);
  if (type.value() != QuorinCardActions::dismiss) return;
  removeTransitionObserver();
  closeAlert();
}

void QuorinCardAlert::show() {
  ViewController* host = searchModalHost();
  if (host == nullptr) {
    // With no screen to host it, the alert gets an empty frame and its animations, but no
    // superview.
    presentOn(nullptr, {}, true);
    return;
  }
  presentOn(host->view(), host->view()->bounds(), true);
}

void QuorinCardAlert::showUsing(ViewController* controller) {
  if (controller == nullptr) {
    show();
    return;
  }
  presentOn(controller->view(), controller->view()->bounds(), false);
}

void QuorinCardAlert::presentOn(View* host, Rect hostFrame, bool coverBackground) {
  setFrame(hostFrame);
  if (coverBackground) backgroundView->setFrame(hostFrame);
  // A closed alert ends fully transparent and leaving; showing it again must make it visible.
  setAlpha(1);
  setLeaving(false);
  backgroundView->setAlpha(0);
  view->setAlpha(0);
  // The card fills its host, whatever size it was made at: a card made before its window had a
  // size would otherwise show its buttons outside itself, where no tap reaches them.
  view->setFrame(Rect{{0, 0}, hostFrame.size});
  // Taken after the frame is set, as that moves the centre. Over a host of 1180 by 820 with its
  // origin at zero, the card rests at (590, 410) and starts at (590, 415).
  const Point resting = center();
  view->setCenter({resting.x, resting.y + kEntranceDrop});
  if (host != nullptr) {
    // Nothing of it shows yet: its first frame fades in over the screen as it was, not repainted.
    host->addSubviewOverLastFrame(this);
    host->bringSubviewToFront(this);
  }
  // The host filled the cards after creation.
  view->fitCards();
  // The frame that answers the gesture already shows the card's first step.
  constexpr platform::ui::AnimationOptions kEntrance{.fromFirstStep = true};
  QPointer<QuorinCardAlert> self = this;
  View::animate(kBackgroundFadeIn, 0, kEntrance, [self] {
    if (self) self->backgroundView->setAlpha(kShownBackgroundAlpha);
  });
  View::animate(kCardEntrance, 0, kEntrance, [self, resting] {
    if (!self) return;
    self->view->setAlpha(1);
    self->view->setCenter(resting);
  });
}

void QuorinCardAlert::dismiss() {
  closeAlert();
}

QuorinCardAlert& QuorinCardAlert::present(std::unique_ptr<QuorinCardAlert> alert,
                                          ViewController* controller) {
  return platform::ui::handToHost(std::move(alert), [controller](QuorinCardAlert& shown) {
    // Set before showing, so that `closeAlert` finds it however soon the alert closes. The
    // returned reference is good until the alert frees itself.
    shown.freesItselfWhenClosed_ = true;
    shown.showUsing(controller);
  });
}

void QuorinCardAlert::makeSpare() {
  Spare& kept = spare();
  // One spare at a time. Its appearance and frame are noted so that `made` can tell whether it
  // still matches.
  if (kept.alert != nullptr) return;
  kept.dark = usesDarkAppearance();
  kept.alert = new QuorinCardAlert;
  kept.frame = kept.alert->frame();
}

QuorinCardAlertView* QuorinCardAlert::spareCard() {
  return spare().alert == nullptr ? nullptr : spare().alert->view;
}

std::unique_ptr<QuorinCardAlert> QuorinCardAlert::made() {
  Spare& kept = spare();
  // Emptying the slot makes `taken` the sole owner, which also frees an alert that no longer fits,
  // and lets the idle `makeSpare` fill the slot again.
  std::unique_ptr<QuorinCardAlert> taken(std::exchange(kept.alert, nullptr));
  // No replacement is queued here: spares start with a first call of `makeSpare`.
  if (taken == nullptr) return std::make_unique<QuorinCardAlert>();
  platform::services::MainQueue::main().whenIdle([] { makeSpare(); });
  // Re-laid out for a window that changed since, it is no longer as a new one would be.
  if (taken->frame() != kept.frame || kept.frame != alertHostRect() || kept.dark != usesDarkAppearance())
    return std::make_unique<QuorinCardAlert>();
  return taken;
}

void QuorinCardAlert::closeAlert() {
  setLeaving(true);
  QPointer<QuorinCardAlert> self = this;
  View::animateSpring(
      kCloseDuration, 0, kCloseDamping, kCloseVelocity, {},
      [self] {
        if (self) self->setAlpha(0);
      },
      [self](bool) {
        // The alert leaves its host whatever the flag says. If the alert is destroyed before the
        // queued deletion runs, the weak pointer is null and deleting null does nothing.
        if (!self) return;
        self->removeFromSuperview();
        // Nobody else holds a presented alert: freed on a later turn, once the animation is done with it.
        if (self->freesItselfWhenClosed_)
          platform::services::MainQueue::main().async([self] { delete self.data(); });
      });
}

void QuorinCardAlert::ViewDidTransitionRectToSize() {
  QPointer<QuorinCardAlert> self = this;
  // The window's size is read on that later turn, not when the notification arrives.
  platform::services::MainQueue::main().async([self] {
    if (self) self->relayoutForSize();
  });
}

void QuorinCardAlert::relayoutForSize() {
  const Size window = delegateWindowSize();
  if (lyingFlat()) return;
  // Sizes change at once and origins are kept; just the move to the centre is animated.
  setFrame(Rect{frame().origin, window});
  const Size size = frame().size;
  backgroundView->setFrame(Rect{backgroundView->frame().origin, size});
  view->setFrame(Rect{view->frame().origin, size});
  QPointer<QuorinCardAlert> self = this;
  View::animate(
      kRelayoutDuration, kRelayoutDelay, {},
      [self] {
        if (self) self->view->setCenter(self->backgroundView->center());
      },
      [self](bool) {
        if (self) self->view->layoutIfNeeded();
      });
  // Runs while the move above is still waiting out its delay, so the card for the new shape is
  // laid out before it moves.
  applyLayoutMode();
  layOutCardNow(*view);
}

} // namespace quorin
