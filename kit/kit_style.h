#pragma once

// The few looks the kit's views and controls share, applied on every layout pass from the view's
// current height. Built into each library inside that library's namespace (see velmora_add_kit).

#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

enum class KitCornerRadius : std::uint8_t {
  unchanged,
  /// Half the height.
  capsule,
  /// A sixth of the height, at most 12.
  soft,
  /// A sixth of the height, without a cap.
  sixth,
};

enum class KitShadow : std::uint8_t { unchanged, standard, none };

/// One row of a kit look: radius, whether the view clips, and its shadow.
struct KitStyle {
  KitCornerRadius radius = KitCornerRadius::unchanged;
  bool clips = false;
  KitShadow shadow = KitShadow::unchanged;
};

/// The shadowed looks that several kinds of view and control share.
inline constexpr KitStyle kCapsuleShadow{KitCornerRadius::capsule, true, KitShadow::standard};
inline constexpr KitStyle kSoftShadow{KitCornerRadius::soft, true, KitShadow::standard};

/// The corner radius `radius` gives for a view `height` points high; 0 for `unchanged`.
double kitCornerRadius(KitCornerRadius radius, double height);

/// Offset (0, 3), radius 3, opacity 0.3, black; the layer then stops clipping so the shadow shows.
void applyStandardShadow(platform::ui::Layer& layer);

/// Applies `style` to `view` from its current frame: radius, clipping, then the shadow. The
/// standard shadow switches clipping off again, since both are the same layer property.
void applyKitStyle(platform::ui::View& view, const KitStyle& style);

} // namespace VELMORA_KIT_NAMESPACE
