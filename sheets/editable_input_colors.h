#pragma once

// The colours both editable elements give their text input for the sheet's appearance.

#include "platform/graphics/color.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/vle_actions.h"

namespace vle {

/// The panel of the current appearance behind `input`, with white (dark) or black (light) text
/// and cursor; returns whether the appearance is dark.
template <class TextInput>
bool colorEditableInput(TextInput& input) {
  const bool dark = VLEActions().isDarkMode();
  const platform::graphics::Color ink =
      dark ? platform::graphics::Color::white() : platform::graphics::Color::black();
  input.setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
  input.setTextColor(ink);
  input.setTintColor(ink);
  return dark;
}

} // namespace vle
