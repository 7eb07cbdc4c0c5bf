/*
 * Puts the kit's capsule corners and clipping back on at each layout pass.
 */
#include "sheets/vle_round_button.h"

#include "sheets/kit/kit_style.h"

namespace vle {

void VLERoundButton::layoutSubviews() {
  Button::layoutSubviews();
  applyKitStyle(*this, {.radius = KitCornerRadius::capsule, .clips = true});
}

} // namespace vle
