#pragma once

// The colours, font and grid choice the character web's alerts share.

#include "platform/graphics/color.h"

#include <cstdint>
#include <vector>

namespace velmora::web_look {

inline constexpr const char* kFont = "Montserrat-Regular";
inline constexpr platform::graphics::Color kPurple = platform::graphics::Color::fromRgb255(112, 45, 158);
inline constexpr platform::graphics::Color kLightGrey = platform::graphics::Color::fromRgb255(240, 240, 240);
inline constexpr double kButtonHeight = 50;

/// Makes `index` the one undimmed entry of a grid's states; the entry chosen before dims again.
inline void choose(std::vector<bool>& states, std::int64_t& selected, std::int64_t index) {
  if (selected >= 0) states[static_cast<std::size_t>(selected)] = true;
  selected = index;
  states[static_cast<std::size_t>(index)] = false;
}

} // namespace velmora::web_look
