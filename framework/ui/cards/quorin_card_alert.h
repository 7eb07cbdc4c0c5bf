#pragma once

// The modal that shows one content card above the current screen: it dims the screen, fades the
// card in with a small rise, offers up to six primary and six secondary action buttons and
// optional card-stack buttons, reports taps through completions and a delegate, and fades out
// when closed. It shows the vertical card on a tall or split window and the horizontal card
// otherwise, and switches when the window changes size.
//
// Ownership: the caller owns the alert (a screen keeps it, or a `std::unique_ptr`), so a closed
// alert can be shown again. While shown it is a subview of its host view and leaves it when it
// closes or is destroyed; it must be closed or destroyed before the host view is. A caller that
// keeps nothing hands the alert over with `present`: the host owns it, and it frees itself once
// closed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/cards/quorin_card_alert_view.h"
#include "platform/foundation/notification_center.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/view.h"

namespace platform::ui {
class ViewController;
} // namespace platform::ui

namespace quorin {

/// Told about card-stack buttons.
class QuorinCardAlertDelegate {
public:
  virtual ~QuorinCardAlertDelegate() = default;
  virtual void cardAlertStackButtonPressed(std::int64_t /*index*/) {}
};

/// True only on an iPad whose delegate window differs in size from its screen (split view or
/// slide over).
bool isSplitScreen();

class QuorinCardAlert : public platform::ui::View, public QuorinCardAlertViewDelegate {
public:
  using ActionCompletion = std::function<void(const QuorinCardActions&)>;
  using IndexCompletion = std::function<void(std::int64_t)>;

  static constexpr double kBackgroundAlpha = 0.6;
  /// Presentation: the backdrop's alpha and fade, the card's rise and fade, the close spring.
  static constexpr double kShownBackgroundAlpha = 0.66;
  static constexpr double kBackgroundFadeIn = 0.2;
  static constexpr double kCardEntrance = 0.33;
  static constexpr double kEntranceDrop = 5;
  static constexpr double kCloseDuration = 0.33;
  static constexpr double kCloseDamping = 1.0;
  static constexpr double kCloseVelocity = 10;
  /// Card-stack buttons: height and side insets.
  static constexpr double kStackButtonHeight = 36;
  static constexpr double kStackButtonInset = 16;

  /// Framed like the top-most screen (else the delegate window at the origin, else empty).
  QuorinCardAlert();
  explicit QuorinCardAlert(platform::graphics::Rect frame);
  ~QuorinCardAlert() override;

  // The alert's subviews own them.
  platform::ui::View* backgroundView = nullptr;
  QuorinCardAlertView* view = nullptr;
  ActionCompletion completion;
  ActionCompletion secondaryCompletion;
  IndexCompletion indexCompletion;
  /// Owned: the alert keeps its delegate alive.
  std::shared_ptr<QuorinCardAlertDelegate> delegate;

  /// One button per name and colour in both cards' stacks, titled `title`; when the lists differ
  /// in length or are empty both stacks are hidden and `completion` is not kept.
  void setUpCardStackButtonsWith(const std::string& title, const std::vector<std::string>& names,
                                 const std::vector<platform::graphics::Color>& colors,
                                 IndexCompletion completion);
  void cardStackButtonPressed(platform::ui::Button& sender);
  void setButton(ActionCompletion newCompletion);
  void setButton(const std::vector<QuorinCardActions>& actions, ActionCompletion newCompletion);
  void setButtonSecondary(const std::vector<QuorinCardActions>& secondaryActions,
                          ActionCompletion newCompletion);
  void setActionButtons(const std::vector<QuorinCardActions>& actions);
  void setSecondaryActionButtons(const std::vector<QuorinCardActions>& secondaryActions);
  /// Closes without calling a completion.
  void didTappedOnBackgroundView();

  /// Over the top-most screen of the key window (else the delegate window's root screen).
  void show();
  /// Over `controller`'s view; without one, as `show()`.
  void showUsing(platform::ui::ViewController* controller);
  /// Fades out and leaves the host.
  void dismiss();
  /// Shows `alert` as `showUsing` does and gives it to its host; it frees itself once closed.
  static QuorinCardAlert& present(std::unique_ptr<QuorinCardAlert> alert,
                                  platform::ui::ViewController* controller = nullptr);
  /// Makes an alert as `QuorinCardAlert()` does and keeps it for the next `made()`: the views of a
  /// card are the dearest part of the gesture that opens one.
  static void makeSpare();
  /// The card of the alert `makeSpare` keeps, while one is kept; else null.
  static QuorinCardAlertView* spareCard();
  /// The kept alert when it was made for the window and appearance of now (and another kept for the
  /// next one, made when the main queue is idle), else a new one: as `QuorinCardAlert()` makes it.
  static std::unique_ptr<QuorinCardAlert> made();

  void actionPressed(const QuorinCardActions& type) override;
  void secondaryActionPressed(const QuorinCardActions& type) override;
  /// Target of the size-change notification: re-lays the alert out on a later turn.
  void ViewDidTransitionRectToSize();

private:
  void setUpAlert();
  void addTransitionObserver();
  void removeTransitionObserver();
  void presentOn(platform::ui::View* host, platform::graphics::Rect frame, bool coverBackground);
  void closeAlert();
  void relayoutForSize();
  void applyLayoutMode();

  platform::foundation::Observation transitionObserver_;
  bool freesItselfWhenClosed_ = false;
};

} // namespace quorin
