/*
 * Clears borders and hides hairlines once the base class has sized the subviews; one that has
 * since grown past a point is shown again.
 */
#include "kit/quorin_picker_view.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

constexpr double kHairlineHeight = 1;

} // namespace

void QuorinPickerView::layoutSubviews() {
  PickerView::layoutSubviews();
  layer().setBorderWidth(0);
  for (auto* subview : subviews()) {
    subview->layer().setBorderWidth(0);
    subview->setHidden(subview->frame().height() <= kHairlineHeight);
  }
}

} // namespace VELMORA_KIT_NAMESPACE
