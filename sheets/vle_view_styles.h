#pragma once

// The six panel styles of the sheet library: each re-applies its corner rounding and shadow on
// every layout pass from its current frame, and carries no colour of its own (the element view
// that owns a panel colours it). Layouts place them as backers, bubbles and panels.

#include "platform/graphics/geometry.h"
#include "platform/ui/layer.h"
#include "platform/ui/view.h"

namespace vle {

/// One style: its corner rounding, which corners it rounds and whether it casts the shared shadow
/// (offset (0, 3), radius 3, opacity 0.3, black). Shadowed styles end a pass without clipping so
/// that the shadow shows; unshadowed rounded styles clip their subviews to the outline.
struct VLEViewStyle {
  enum class Radius : std::uint8_t {
    /// Left as it is (a layout may round the view itself).
    unchanged,
    /// Half the frame's height: a capsule, or a circle when square.
    halfHeight,
    /// 8 points.
    soft,
  };
  Radius radius = Radius::unchanged;
  platform::ui::Corners corners = platform::ui::kAllCorners;
  bool shadow = false;
};

class VLEStyledView : public platform::ui::View {
public:
  void layoutSubviews() override;
  const VLEViewStyle& style() const { return style_; }

protected:
  VLEStyledView(const VLEViewStyle& style, platform::graphics::Rect frame);

private:
  VLEViewStyle style_;
};

/// Capsule with the shared shadow.
class VLEView : public VLEStyledView {
public:
  explicit VLEView(platform::graphics::Rect frame = {});
};

/// The shared shadow only; the radius stays as the layout set it.
class VLEShadowView : public VLEStyledView {
public:
  explicit VLEShadowView(platform::graphics::Rect frame = {});
};

/// Capsule (or circle) without shadow, clipping its subviews.
class VLERoundView : public VLEStyledView {
public:
  explicit VLERoundView(platform::graphics::Rect frame = {});
};

/// Radius 8 with the shared shadow.
class VLESoftRoundView : public VLEStyledView {
public:
  explicit VLESoftRoundView(platform::graphics::Rect frame = {});
};

/// Radius 8 on the two top corners only, with the shared shadow.
class VLETopSoftRoundView : public VLEStyledView {
public:
  explicit VLETopSoftRoundView(platform::graphics::Rect frame = {});
};

/// Radius 8 without shadow, clipping its subviews.
class VLESoftRoundNoShadowView : public VLEStyledView {
public:
  explicit VLESoftRoundNoShadowView(platform::graphics::Rect frame = {});
};

} // namespace vle
