#pragma once

// A slider whose thumb carries a short text (its level) over a 12-point track, the thumb drawn in
// a chosen colour.

#include <string>

#include "platform/graphics/color.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace vle {

class ThumbTextSlider : public platform::ui::Slider {
public:
  explicit ThumbTextSlider(platform::graphics::Rect frame = {});

  platform::ui::Label* thumbTextLabel = nullptr; // owned through Qt parenting
  std::string level = "19";
  platform::graphics::Color customSliderTint{0, 0, 1};
  std::string thumbAsset = "sliderThumb56";

  /// The library's thumb image in `customSliderTint`; none (the default thumb) when it is missing.
  void awakeFromNib() override;
  platform::graphics::Rect trackRect(const platform::graphics::Rect& bounds) const override;
  /// Puts the level on the thumb, its font 0.375 of the thumb's height.
  void layoutSubviews() override;
};

} // namespace vle
