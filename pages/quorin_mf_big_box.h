#pragma once

// The paged form's character-sheet box (title over text, tapped through its cover): the review
// pane places one per reviewed entry and hears its taps.

#include "pages/kit/tiles/titled_box.h"

namespace vlo {

class QuorinMFBigBox;

class QuorinMFBigBoxDelegate {
public:
  virtual ~QuorinMFBigBoxDelegate() = default;
  virtual void bigBoxCoverPressed(QuorinMFBigBox& /*box*/) {}
};

class QuorinMFBigBox : public TitledBox {
public:
  /// A zero frame; colours by `VLO::actions().isDarkMode()`.
  QuorinMFBigBox();

  /// Observed, not owned.
  QuorinMFBigBoxDelegate* delegate = nullptr;

  /// Reports the tap to the delegate; nothing without one.
  void coverPressed() override;
};

} // namespace vlo
