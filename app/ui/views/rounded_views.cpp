/*
 * Gives buttons, views and a label rounded corners, set again in every layout pass because the
 * radius follows the size. Each class runs its base layout first and then puts its own look on
 * top, for all but TopRoundedView through applyKitStyle and one of two capsule styles.
 */
#include "app/ui/views/rounded_views.h"

#include <memory>

#include "app/ui/views/view_extensions.h"
#include "framework/kit/kit_style.h"
#include "platform/ui/shape_layer.h"

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::KitCornerRadius;
using quorin::KitShadow;
using quorin::KitStyle;

constexpr KitStyle kCapsule{KitCornerRadius::capsule, false, KitShadow::unchanged};
constexpr KitStyle kClippedCapsule{KitCornerRadius::capsule, true, KitShadow::unchanged};
constexpr double kTopRoundedShare = 1.0 / 3.0;

} // namespace

void RoundedShadowButton::layoutSubviews() {
  Button::layoutSubviews();
  quorin::applyKitStyle(*this, kClippedCapsule);
  auto& look = layer();
  look.setShadowColor(Color::black());
  look.setShadowOffset({0, 2});
  look.setShadowOpacity(0.5);
  look.setShadowRadius(2);
  // Must follow applyKitStyle: the clipping of kClippedCapsule would cut off the shadow.
  look.setMasksToBounds(false);
}

void RoundedCornerButton::layoutSubviews() {
  Button::layoutSubviews();
  quorin::applyKitStyle(*this, kClippedCapsule);
}

void RoundBackgroundView::layoutSubviews() {
  View::layoutSubviews();
  quorin::applyKitStyle(*this, kCapsule);
}

void RoundedButton::layoutSubviews() {
  Button::layoutSubviews();
  quorin::applyKitStyle(*this, kCapsule);
}

void RoundedView::layoutSubviews() {
  View::layoutSubviews();
  quorin::applyKitStyle(*this, kCapsule);
  // Clears the layer added by the previous pass; without this, each pass would stack another one.
  removeShapeLayers(*this);
  auto shadow = std::make_shared<platform::ui::ShapeLayer>();
  shadow->setShadowColor(Color::black());
  shadow->setShadowOffset({2, 2});
  shadow->setShadowOpacity(0.3);
  shadow->setShadowRadius(2);
  layer().insertSublayer(std::move(shadow), 0);
}

void TopRoundedView::layoutSubviews() {
  QuorinTopRoundedView::layoutSubviews(); // top corners only, clipping
  // Replaces the base class's radius, so it has to come second; a height of 90 gives 30.
  layer().setCornerRadius(frame().height() * kTopRoundedShare);
}

void RoundedLabel::layoutSubviews() {
  Label::layoutSubviews();
  quorin::applyKitStyle(*this, kCapsule);
}

} // namespace velmora
