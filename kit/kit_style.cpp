/*
 * Turns a style row into layer settings, taking the radius from the height of the frame at the
 * time of the call, so a view needs its frame first and must be styled again after a resize.
 */
#include "kit/kit_style.h"

#include <algorithm>

namespace VELMORA_KIT_NAMESPACE {

namespace {

constexpr double kSoftRadiusCap = 12;
constexpr double kSixth = 6;

// Masking is switched on here, so a style with `KitShadow::none` clips the view even when its
// `clips` is false.
void removeShadow(platform::ui::Layer& layer) {
  layer.setShadowOffset({0, 0});
  layer.setShadowRadius(0);
  layer.setShadowOpacity(0);
  layer.setShadowColor(platform::graphics::Color::clear());
  layer.setMasksToBounds(true);
}

} // namespace

double kitCornerRadius(KitCornerRadius radius, double height) {
  switch (radius) {
  case KitCornerRadius::unchanged:
    return 0;
  case KitCornerRadius::capsule:
    return height * 0.5;
  case KitCornerRadius::soft:
    // Height 60 gives 10; from 72 upwards the cap holds, so 90 gives 12 and not 15.
    return std::min(height / kSixth, kSoftRadiusCap);
  case KitCornerRadius::sixth:
    return height / kSixth;
  }
  return 0;
}

void applyStandardShadow(platform::ui::Layer& layer) {
  layer.setShadowOffset({0, 3});
  layer.setShadowRadius(3);
  layer.setShadowOpacity(0.3);
  layer.setShadowColor(platform::graphics::Color::black());
  layer.setMasksToBounds(false);
}

void applyKitStyle(platform::ui::View& view, const KitStyle& style) {
  auto& layer = view.layer();
  if (style.radius != KitCornerRadius::unchanged) {
    layer.setCornerRadius(kitCornerRadius(style.radius, view.frame().height()));
  }
  // The standard shadow shows outside the outline and so takes the clip off again: setting it first
  // would clip the view anew twice at every layout pass.
  if (style.clips && style.shadow != KitShadow::standard) view.setClipsToBounds(true);
  switch (style.shadow) {
  case KitShadow::unchanged:
    return;
  case KitShadow::standard:
    applyStandardShadow(layer);
    return;
  case KitShadow::none:
    removeShadow(layer);
    return;
  }
}

} // namespace VELMORA_KIT_NAMESPACE
