#pragma once

// The tinted image buttons of a navigation bar.

#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/bar_button_item.h"

#include <memory>

namespace velmora {

/// A plain item that draws `image` as a template in `tintColor` and runs `action` on a tap.
std::shared_ptr<platform::ui::BarButtonItem> makeBarButtonItem(const platform::graphics::Image& image,
                                                               platform::ui::BarButtonItem::Action action,
                                                               const platform::graphics::Color& tintColor);

} // namespace velmora
