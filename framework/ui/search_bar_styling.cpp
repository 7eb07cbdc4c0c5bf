/*
 * Colours one search bar's field and icon, and sets the text defaults that search bars share. The
 * two functions that take a bar leave it unchanged when the part they need is missing.
 */
#include "framework/ui/search_bar_styling.h"

#include "platform/foundation/log.h"
#include "platform/ui/image_view.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/text_field.h"

namespace quorin {

namespace graphics = platform::graphics;

void setSearchFieldBackgroundColor(platform::ui::SearchBar& bar, const graphics::Color& color) {
  if (auto* field = bar.searchTextField()) field->setBackgroundColor(color);
}

void setSearchIconColor(platform::ui::SearchBar& bar, const graphics::Color& color) {
  auto* icon = bar.searchIconView();
  if (icon == nullptr || !icon->image()) return;
  // The tint colours a template image only, so the image is swapped for its template form first.
  icon->setImage(icon->image()->withRenderingMode(graphics::RenderingMode::alwaysTemplate));
  icon->setTintColor(color);
}

void setSearchTextAppearance(const std::optional<graphics::Font>& font,
                             const std::optional<graphics::Color>& color) {
  if (!font) {
    platform::foundation::log("fontname/pointsize nil");
    return;
  }
  platform::ui::SearchBar::setDefaultTextAttributes(*font, color.value_or(graphics::Color::black()));
}

} // namespace quorin
