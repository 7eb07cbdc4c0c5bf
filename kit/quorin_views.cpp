/*
 * Lets the base class lay out each surface, then re-applies its look. Most pass a constant style
 * to `applyKitStyle`; the top-rounded card sets its layer directly, as it rounds only some
 * corners.
 */
#include "kit/quorin_views.h"

#include "kit/kit_style.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

constexpr double kTopRoundedShare = 0.25;

// `unchanged` leaves a property as the view's user set it, so this style can be combined with a
// radius chosen elsewhere.
constexpr KitStyle kShadowOnly{KitCornerRadius::unchanged, false, KitShadow::standard};
constexpr KitStyle kCapsule{KitCornerRadius::capsule, true, KitShadow::unchanged};
constexpr KitStyle kSoft{KitCornerRadius::soft, true, KitShadow::unchanged};

} // namespace

void QuorinTopRoundedView::layoutSubviews() {
  View::layoutSubviews();
  using platform::ui::Corner;
  // A card 200 points high gets a radius of 50, which the corner mask below limits to the top
  // edge.
  layer().setCornerRadius(frame().height() * kTopRoundedShare);
  layer().setMaskedCorners(Corner::minXMinY | Corner::maxXMinY);
  setClipsToBounds(true);
}

void QuorinStdGryView::layoutSubviews() {
  View::layoutSubviews();
  applyKitStyle(*this, kSoftShadow);
}

void QuorinView::layoutSubviews() {
  View::layoutSubviews();
  applyKitStyle(*this, kCapsuleShadow);
}

void QuorinShadowView::layoutSubviews() {
  View::layoutSubviews();
  applyKitStyle(*this, kShadowOnly);
}

void QuorinRoundView::layoutSubviews() {
  View::layoutSubviews();
  applyKitStyle(*this, kCapsule);
}

void QuorinSoftRoundView::layoutSubviews() {
  View::layoutSubviews();
  applyKitStyle(*this, kSoft);
}

void QuorinSoftRoundShadowView::layoutSubviews() {
  View::layoutSubviews();
  applyKitStyle(*this, kSoftShadow);
}

} // namespace VELMORA_KIT_NAMESPACE
