#pragma once

#include "pages/vlo_pane_movement_delegate.h"

namespace vlo {

/// How the text field, number field and text box panes report editing to the page that holds
/// them: the page shows or hides its editing banner, and passes moves on to the paged form.
class VLOPaneEditingDelegate : public VLOPaneMovementDelegate {
public:
  virtual void paneDidBeginEditing() {}
  virtual void paneDidEndEditing() {}
};

} // namespace vlo
