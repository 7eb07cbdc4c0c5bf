#pragma once

// The small full-window question "Delete <name>?" with a red "Yes" and a grey "No" over a dimmed
// screen. "Yes" and "No" answer the delegate; a tap on the dimmed screen closes it without an
// answer. Used by the character web (tokens, connections) and the campaign screen (campaigns).

#include "platform/foundation/notification_center.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/view.h"

#include <string>

namespace velmora {

class CWConfirmationAlertDelegate {
public:
  virtual ~CWConfirmationAlertDelegate() = default;
  /// True for "Yes", false for "No".
  virtual void confirmationResult(bool confirmed) = 0;
};

class CWConfirmationAlert : public platform::ui::View {
public:
  static constexpr double kBuiltAlpha = 0.6;
  static constexpr double kShownAlpha = 0.66;

  explicit CWConfirmationAlert(const std::string& name);
  ~CWConfirmationAlert() override;

  /// A new alert over the key window's root screen, owned by that screen's view until it leaves.
  static CWConfirmationAlert& make(const std::string& name);

  platform::ui::View* backgroundView = nullptr;
  platform::ui::View* dialogView = nullptr;
  /// Observed, never owned.
  CWConfirmationAlertDelegate* transferDelegate = nullptr;

  void show(bool animated);
  void dismiss(bool animated);
  void buttonPressed(std::int64_t tag);
  void didTappedOnBackgroundView();

private:
  void fitToWindow();
  platform::graphics::Point belowScreen() const;

  platform::ui::Label* message_ = nullptr;
  platform::foundation::Observation transitionObserver_;
  double dialogWidth_ = 0;
};

} // namespace velmora
