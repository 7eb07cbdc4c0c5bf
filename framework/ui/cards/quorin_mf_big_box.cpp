/*
 * Remembers which kind a box stands for and turns a press into two delegate calls.
 */
#include "framework/ui/cards/quorin_mf_big_box.h"

namespace quorin {

QuorinMFBigBox::QuorinMFBigBox(platform::graphics::Rect frame) : TitledBox(frame) {}

void QuorinMFBigBox::setUpFor(const std::string& titleText, const std::string& contentText,
                              QuorinMFBoxType newType) {
  type = newType;
  setUpFor(titleText, contentText);
}

void QuorinMFBigBox::coverPressed() {
  if (delegate == nullptr) return;
  delegate->bigBoxCoverPressed(type);
  // Checked again because the first call may have cleared the delegate.
  if (delegate != nullptr) delegate->bigBoxCoverPressed(*this);
}

} // namespace quorin
