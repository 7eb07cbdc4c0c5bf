/*
 * Lays a custom corner radius over the base class's layout.
 */
#include "app/ui/views/quorin_dark_mode_view.h"

namespace velmora {

void QuorinDarkModeView::layoutSubviews() {
  quorin::QuorinDarkModeView::layoutSubviews();
  // A radius of 0 counts as set.
  if (isCustomRadius && customRadius) layer().setCornerRadius(*customRadius);
}

} // namespace velmora
