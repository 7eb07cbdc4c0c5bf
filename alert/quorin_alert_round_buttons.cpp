/*
 * Rounds each button into a capsule on every layout pass, because the radius follows the current
 * frame height; one look adds a shadow, the other clips.
 */
#include "alert/quorin_alert_round_buttons.h"

#include "alert/kit/kit_style.h"

namespace quorin_alert {

void QuorinAlertRoundShadowButton::layoutSubviews() {
  Button::layoutSubviews();
  layer().setCornerRadius(kitCornerRadius(KitCornerRadius::capsule, frame().height()));
  applyStandardShadow(layer());
}

void QuorinAlertRoundButton::layoutSubviews() {
  Button::layoutSubviews();
  layer().setCornerRadius(kitCornerRadius(KitCornerRadius::capsule, frame().height()));
  setClipsToBounds(true);
}

} // namespace quorin_alert
