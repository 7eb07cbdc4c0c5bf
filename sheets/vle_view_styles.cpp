/*
 * Panel views that differ in data alone: each constructor hands a constant style to the shared
 * base, whose layout pass turns it into radius, corner mask, shadow and clipping. A new style
 * needs a constant and a constructor, not another layout routine.
 */
#include "sheets/vle_view_styles.h"

#include "sheets/kit/kit_style.h"

namespace vle {

using platform::graphics::Rect;
using platform::ui::Corner;
using Radius = VLEViewStyle::Radius;

namespace {

constexpr double kSoftRadius = 8;

constexpr VLEViewStyle kViewStylesCapsule{Radius::halfHeight, platform::ui::kAllCorners, true};
constexpr VLEViewStyle kViewStylesShadowOnly{Radius::unchanged, platform::ui::kAllCorners, true};
constexpr VLEViewStyle kRound{Radius::halfHeight, platform::ui::kAllCorners, false};
constexpr VLEViewStyle kSoftRound{Radius::soft, platform::ui::kAllCorners, true};
constexpr VLEViewStyle kTopSoftRound{Radius::soft, Corner::minXMinY | Corner::maxXMinY, true};
constexpr VLEViewStyle kSoftRoundNoShadow{Radius::soft, platform::ui::kAllCorners, false};

} // namespace

VLEStyledView::VLEStyledView(const VLEViewStyle& style, Rect frame) : View(frame), style_(style) {}

void VLEStyledView::layoutSubviews() {
  View::layoutSubviews();
  auto& shape = layer();
  switch (style_.radius) {
  case Radius::unchanged:
    break;
  case Radius::halfHeight:
    // Taken from the frame at this pass, so a view resized from 40 to 30 high goes from radius 20
    // to 15.
    shape.setCornerRadius(frame().height() / 2);
    break;
  case Radius::soft:
    shape.setCornerRadius(kSoftRadius);
    break;
  }
  // Styles that round all corners leave the layer's mask untouched.
  if (style_.corners != platform::ui::kAllCorners) shape.setMaskedCorners(style_.corners);
  // Clipping to the bounds would cut off a shadow, which falls outside them, so a style gets one
  // or the other. A style with neither shadow nor rounding would keep its clipping as set.
  if (style_.shadow)
    applyStandardShadow(shape);
  else if (style_.radius != Radius::unchanged)
    setClipsToBounds(true);
}

VLEView::VLEView(Rect frame) : VLEStyledView(kViewStylesCapsule, frame) {}
VLEShadowView::VLEShadowView(Rect frame) : VLEStyledView(kViewStylesShadowOnly, frame) {}
VLERoundView::VLERoundView(Rect frame) : VLEStyledView(kRound, frame) {}
VLESoftRoundView::VLESoftRoundView(Rect frame) : VLEStyledView(kSoftRound, frame) {}
VLETopSoftRoundView::VLETopSoftRoundView(Rect frame) : VLEStyledView(kTopSoftRound, frame) {}
VLESoftRoundNoShadowView::VLESoftRoundNoShadowView(Rect frame) : VLEStyledView(kSoftRoundNoShadow, frame) {}

} // namespace vle
