#pragma once

// The two button looks of the alert: bottom buttons are capsules with a drop shadow, list rows
// capsules that clip.

#include "platform/ui/button.h"

namespace quorin_alert {

class QuorinAlertRoundShadowButton : public platform::ui::Button {
public:
  using Button::Button;
  void layoutSubviews() override;
};

class QuorinAlertRoundButton : public platform::ui::Button {
public:
  using Button::Button;
  void layoutSubviews() override;
};

} // namespace quorin_alert
