/*
 * Remakes the gradient and the capsule radius at layout. If the switch is off or a colour is
 * missing, existing gradient layers stay.
 */
#include "kit/quorin_round_gradient_view.h"

#include "kit/gradient_operations.h"
#include "kit/kit_style.h"

namespace VELMORA_KIT_NAMESPACE {

void QuorinRoundGradientView::layoutSubviews() {
  View::layoutSubviews();
  setClipsToBounds(true);
  if (color1 && color2 && useCachedColor) {
    // Without this, every layout pass would stack another gradient on the last.
    removeGradientLayers(*this);
    addGradient(*this, std::vector{*color1, *color2});
  }
  layer().setCornerRadius(kitCornerRadius(KitCornerRadius::capsule, frame().height()));
}

} // namespace VELMORA_KIT_NAMESPACE
