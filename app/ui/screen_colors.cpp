/*
 * Asks for the current look on every call and stores nothing, so a colour fetched earlier does not
 * follow a later switch.
 */
#include "app/ui/screen_colors.h"

#include "framework/utility/quorin.h"

namespace velmora::screen_colors {

using platform::graphics::Color;

bool isDark() {
  return quorin::Quorin::actions().isDarkMode();
}

Color surface() {
  return isDark() ? kDarkSurface : Color::white();
}

Color textColor() {
  return isDark() ? Color::white() : Color::black();
}

} // namespace velmora::screen_colors
