/*
 * Sets the corner radius from the current frame at each layout; a custom radius needs both flag
 * and value.
 */
#include "sheets/vle_button.h"

#include "sheets/kit/kit_style.h"

namespace vle {

void VLEButton::layoutSubviews() {
  Button::layoutSubviews();
  const bool custom = isCustomRadius && userCornerRadius.has_value();
  layer().setCornerRadius(custom ? *userCornerRadius : frame().height() / 2);
  setClipsToBounds(true);
  applyStandardShadow(layer());
}

} // namespace vle
