/*
 * Reapplies the corner radius, clipping and shared shadow to the button's layer on every layout
 * pass.
 */
#include "sheets/vle_soft_round_button.h"

#include "sheets/kit/kit_style.h"

namespace vle {

namespace {
constexpr double kButtonSoftRadius = 8;
}

void VLESoftRoundButton::layoutSubviews() {
  Button::layoutSubviews();
  layer().setCornerRadius(kButtonSoftRadius);
  setClipsToBounds(true);
  applyStandardShadow(layer());
}

} // namespace vle
