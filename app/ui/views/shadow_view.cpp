/*
 * Restyles a card on each layout pass: layoutSubviews runs the base layout first and then the
 * virtual applyShadow, which rebuilds the shadow outline from the bounds of that moment.
 */
#include "app/ui/views/shadow_view.h"

#include "framework/kit/kit_style.h"

namespace velmora {

namespace {

constexpr double kShadowViewCornerRadius = 10;
constexpr double kShadowCornerRadius = 8;

} // namespace

void ShadowView::layoutSubviews() {
  View::layoutSubviews();
  applyShadow();
}

void ShadowView::applyShadow() {
  layer().setCornerRadius(kShadowViewCornerRadius);
  quorin::applyStandardShadow(layer());
  layer().setShadowPath(
      platform::ui::roundedRectPath(bounds(), kShadowCornerRadius, platform::ui::kAllCorners));
}

} // namespace velmora
