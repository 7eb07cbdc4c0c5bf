/*
 * Gives each button its look in `layoutSubviews`: the base class lays out first, then
 * `applyKitStyle` applies a constant style.
 */
#include "kit/quorin_buttons.h"

#include <QColor>

#include "kit/kit_style.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

using platform::graphics::Color;

constexpr KitStyle kSixthShadow{KitCornerRadius::sixth, true, KitShadow::standard};
// Asks for `none` rather than `unchanged`, so that clearing `hasShadow` takes away the shadow of
// an earlier pass.
constexpr KitStyle kCapsuleNoShadow{KitCornerRadius::capsule, true, KitShadow::none};

constexpr double kLightShadowOpacity = 0.15;

// Hue 0.15, saturation 0, brightness 0.8: a neutral grey.
Color lightGrey() {
  return Color::fromQColor(QColor::fromHsvF(0.15F, 0.0F, 0.8F));
}

} // namespace

void QuorinLtGryButton::layoutSubviews() {
  Button::layoutSubviews();
  applyKitStyle(*this, kSixthShadow);
  setBackgroundColor(lightGrey());
  // Comes after the shared style, whose standard shadow would otherwise have the last word on
  // opacity.
  layer().setShadowOpacity(kLightShadowOpacity);
}

void QuorinButton::layoutSubviews() {
  Button::layoutSubviews();
  applyKitStyle(*this, kCapsuleShadow);
}

void QuorinRoundButton::layoutSubviews() {
  Button::layoutSubviews();
  // `hasShadow` is a plain field read here, so a change shows at the next layout pass.
  applyKitStyle(*this, hasShadow ? kCapsuleShadow : kCapsuleNoShadow);
}

void QuorinStdGryButton::layoutSubviews() {
  Button::layoutSubviews();
  applyKitStyle(*this, kSixthShadow);
}

void QuorinSoftRoundShadowButton::layoutSubviews() {
  Button::layoutSubviews();
  applyKitStyle(*this, kSoftShadow);
}

} // namespace VELMORA_KIT_NAMESPACE
