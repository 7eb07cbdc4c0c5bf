#pragma once

// The page control's slider: a standard slider whose thumb carries a number, the one-based
// position of the page on screen. The paged form sets `level`, the colours and the text colour
// while the user swipes and then places the number to show them.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/ui/slider.h"

namespace platform::ui {
class Label;
}

namespace vlo {

class VLOThumbSlider : public platform::ui::Slider {
public:
  explicit VLOThumbSlider(platform::graphics::Rect frame = {});

  /// The number on the thumb, owned by the slider and drawn over the thumb.
  platform::ui::Label* thumbTextLabel = nullptr;
  std::int64_t level = 19;
  platform::graphics::Color thumbTextColor = platform::graphics::Color::white();

  /// The standard track moved up by 4 points and 8 points high; x and width stay.
  platform::graphics::Rect trackRect(const platform::graphics::Rect& bounds) const override;
  /// Lays the slider out and places the number.
  void layoutSubviews() override;
  /// Places the number over the thumb in the bold face at 3/8 of the thumb's height, in the
  /// slider's bounds as they are: on every scroll step the form moves the thumb without the layout
  /// solving the whole screen mid-step.
  void placeThumbText();

private:
  /// The number's font for the family and size it was made for: the form places the number on
  /// every scroll step, and finding a face by name is slow.
  struct NumberFont {
    std::string family;
    double size = 0;
    platform::graphics::Font font;
  };
  std::optional<NumberFont> numberFont_;
};

} // namespace vlo
