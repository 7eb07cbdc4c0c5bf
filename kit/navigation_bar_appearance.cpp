/*
 * Builds one appearance from a background and an optional title colour and gives it to the bar for
 * three of its states, so the colours stay the same as the bar changes between them.
 */
#include "kit/navigation_bar_appearance.h"

#include "platform/ui/navigation_bar.h"

namespace VELMORA_KIT_NAMESPACE {

using platform::graphics::Color;

void setAppearance(platform::ui::NavigationBar& bar, const Color& backgroundColor,
                   std::optional<Color> titleColor) {
  platform::ui::NavigationBarAppearance appearance;
  if (backgroundColor == Color::clear()) {
    appearance.configureWithTransparentBackground();
  } else {
    appearance.configureWithOpaqueBackground();
    appearance.backgroundColor = backgroundColor;
    // With the shadow in the bar's own colour, no separate line stands out beneath it.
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

} // namespace VELMORA_KIT_NAMESPACE
