#pragma once

// The kit's five button looks. Each layout pass re-applies radius, clipping, background and
// shadow from the button's current height.

#include "platform/ui/button.h"

namespace VELMORA_KIT_NAMESPACE {

/// A sixth of the height (no cap), a neutral grey background and a light shadow.
class QuorinLtGryButton : public platform::ui::Button {
public:
  using Button::Button;
  void layoutSubviews() override;
};

/// Capsule with the standard shadow.
class QuorinButton : public platform::ui::Button {
public:
  using Button::Button;
  void layoutSubviews() override;
};

/// Capsule that clips, with the standard shadow only when `hasShadow` is set.
class QuorinRoundButton : public platform::ui::Button {
public:
  using Button::Button;
  void layoutSubviews() override;

  bool hasShadow = false;
};

/// A sixth of the height (no cap) with the standard shadow.
class QuorinStdGryButton : public platform::ui::Button {
public:
  using Button::Button;
  void layoutSubviews() override;
};

/// Soft radius with the standard shadow.
class QuorinSoftRoundShadowButton : public platform::ui::Button {
public:
  using Button::Button;
  void layoutSubviews() override;
};

} // namespace VELMORA_KIT_NAMESPACE
