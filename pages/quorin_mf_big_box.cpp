/*
 * Passes a tap on the box's cover to an optional delegate, handing over the box itself.
 */
#include "pages/quorin_mf_big_box.h"

namespace vlo {

QuorinMFBigBox::QuorinMFBigBox() : TitledBox(platform::graphics::Rect()) {}

void QuorinMFBigBox::coverPressed() {
  if (delegate != nullptr) delegate->bigBoxCoverPressed(*this);
}

} // namespace vlo
