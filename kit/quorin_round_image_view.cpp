/*
 * Re-applies the clipping capsule after each base layout and leaves the shadow settings alone.
 */
#include "kit/quorin_round_image_view.h"

#include "kit/kit_style.h"

namespace VELMORA_KIT_NAMESPACE {

void QuorinRoundImageView::layoutSubviews() {
  ImageView::layoutSubviews();
  applyKitStyle(*this, KitStyle{KitCornerRadius::capsule, true, KitShadow::unchanged});
}

} // namespace VELMORA_KIT_NAMESPACE
