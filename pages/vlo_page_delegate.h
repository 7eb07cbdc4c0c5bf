#pragma once

#include "pages/vlo_page_button.h"

namespace vlo {

class VLOPage;

/// What a page reports to the paged form that holds it.
class VLOPageDelegate {
public:
  virtual ~VLOPageDelegate() = default;
  /// A bottom button was pressed.
  virtual void pageButtonPressedWith(VLOPage& page, VLOPageButton type) = 0;
  /// The title or subtitle was pressed; the page itself never sends it.
  virtual void titleSubtitlePressedwith(VLOPage& page) = 0;
  /// The status button was pressed; the argument is the page.
  virtual void statusPressedFor(VLOPage& pane) = 0;
  virtual void VLOPaneMoveLeft() = 0;
  virtual void VLOPaneMoveRight() = 0;
};

} // namespace vlo
