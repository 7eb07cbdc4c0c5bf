/*
 * Paints the background at construction, then again with radius and shadow on every layout pass.
 * The two colours are plain fields, so a new value also waits for the next pass.
 */
#include "kit/quorin_dark_mode_view.h"

#include "kit/dark_appearance.h"
#include "kit/kit_style.h"

namespace VELMORA_KIT_NAMESPACE {

QuorinDarkModeView::QuorinDarkModeView(platform::graphics::Rect frame) : View(frame) {
  applyBackground();
}

void QuorinDarkModeView::layoutSubviews() {
  View::layoutSubviews();
  layer().setCornerRadius(kitCornerRadius(KitCornerRadius::capsule, frame().height()));
  setClipsToBounds(true);
  applyBackground();
  applyStandardShadow(layer());
}

void QuorinDarkModeView::applyBackground() {
  setBackgroundColor(usesDarkAppearance() ? darkModeBackgroundColor : standardBackgroundColor);
}

} // namespace VELMORA_KIT_NAMESPACE
