#include "app/ui/list_search_bar.h"

#include "app/ui/screen_colors.h"
#include "framework/ui/search_bar_styling.h"
#include "platform/graphics/image.h"
#include "platform/ui/font_library.h"
#include "platform/ui/search_bar.h"

namespace velmora {
namespace {

using platform::graphics::Color;

constexpr Color kSearchFieldLight = Color::fromRgb255(240, 240, 240);
constexpr Color kDarkGray = Color::fromRgb255(85, 85, 85);
constexpr Color kLightGray = Color::fromRgb255(170, 170, 170);
constexpr double kSearchTextSize = 17;

} // namespace

void styleListSearchBar(platform::ui::SearchBar& bar, Color lightBarTint) {
  const bool dark = screen_colors::isDark();
  const Color raised = screen_colors::kDarkSurface.lightened(30);
  bar.setTranslucent(true);
  bar.setBackgroundImage(
      platform::graphics::Image::filled(dark ? screen_colors::kDarkSurface : kListSearchBarLight));
  bar.setTintColor(dark ? Color::white() : kDarkGray);
  bar.setBarTintColor(dark ? raised : lightBarTint);
  quorin::setSearchIconColor(bar, dark ? Color::white() : kLightGray);
  quorin::setSearchTextAppearance(platform::ui::FontLibrary::font("Montserrat-SemiBold", kSearchTextSize),
                                  dark ? Color::white() : Color::black());
  quorin::setSearchFieldBackgroundColor(bar, dark ? raised : kSearchFieldLight);
}

} // namespace velmora
