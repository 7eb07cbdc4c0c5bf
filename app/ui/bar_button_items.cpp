/*
 * Builds a bar button from an image switched to template rendering, whatever mode it came with, so
 * that the tint set afterwards colours its shape; the caller shares ownership of the returned
 * item.
 */
#include "app/ui/bar_button_items.h"

#include <utility>

namespace velmora {

std::shared_ptr<platform::ui::BarButtonItem> makeBarButtonItem(const platform::graphics::Image& image,
                                                               platform::ui::BarButtonItem::Action action,
                                                               const platform::graphics::Color& tintColor) {
  using platform::ui::BarButtonItem;
  auto item = std::make_shared<BarButtonItem>(
      image.withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate), BarButtonItem::Style::plain,
      std::move(action));
  item->setTintColor(tintColor);
  return item;
}

} // namespace velmora
