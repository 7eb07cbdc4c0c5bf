// Appearance and colours, and the helpers over platform types.

#include "pages/vlo.h"

#include <cmath>

#include "kit/dark_appearance.h"
#include "platform/foundation/text.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/shape_layer.h"
#include "platform/ui/view.h"

namespace vlo {

using platform::graphics::Color;

namespace {

// A component × 255 truncated toward zero; none when it is not a number that fits.
std::optional<std::int64_t> component255(double component) {
  const double scaled = std::trunc(component * 255);
  constexpr double kLimit = 9.2e18; // inside the 64-bit range with room to spare
  if (!std::isfinite(scaled) || std::abs(scaled) > kLimit) return std::nullopt;
  return static_cast<std::int64_t>(scaled);
}

} // namespace

// The kit built into this library holds the one light-or-dark rule that every library follows.
bool VLO::actions::isDarkMode() const {
  return usesDarkAppearance();
}

std::optional<VLO::ColorComponents> VLO::actions::rgbFor(const Color& color) const {
  const auto red = component255(color.red());
  const auto green = component255(color.green());
  const auto blue = component255(color.blue());
  const auto alpha = component255(color.alpha());
  if (!red || !green || !blue || !alpha) return std::nullopt;
  return ColorComponents{*red, *green, *blue, *alpha, {*red, *green, *blue}};
}

std::optional<Color> VLO::actions::interpolate(const Color& color1, const Color& color2,
                                               double percent) const {
  if (!(percent >= 0 && percent <= 1)) return std::nullopt;
  const auto first = rgbFor(color1);
  const auto second = rgbFor(color2);
  if (!first || !second) return std::nullopt;
  const auto mix = [percent](std::int64_t from, std::int64_t to) {
    return ((1 - percent) * static_cast<double>(from) + percent * static_cast<double>(to)) / 255;
  };
  return Color(mix(first->red, second->red), mix(first->green, second->green), mix(first->blue, second->blue),
               1.0);
}

bool isBlank(std::string_view text) {
  return platform::foundation::trimmingWhitespace(text).empty();
}

void removeShapeLayers(platform::ui::View& view) {
  view.layer().removeSublayers<platform::ui::ShapeLayer>();
}

void setAppearance(platform::ui::NavigationBar& bar, const Color& backgroundColor,
                   std::optional<Color> titleColor) {
  platform::ui::NavigationBarAppearance appearance;
  if (backgroundColor == Color::clear()) {
    appearance.configureWithTransparentBackground();
  } else {
    appearance.configureWithOpaqueBackground();
    appearance.backgroundColor = backgroundColor;
    appearance.shadowColor = backgroundColor;
  }
  const Color title = titleColor.value_or(Color::white());
  appearance.titleColor = title;
  appearance.largeTitleColor = title;
  bar.setTranslucent(true);
  bar.setStandardAppearance(appearance);
  bar.setScrollEdgeAppearance(appearance);
  bar.setCompactAppearance(appearance);
}

} // namespace vlo
