#pragma once

// The framework's loading overlay: the kit's loading cover with the product logo in its done
// state, a loading flag for hosts that fade it out themselves, and centring by constraints.

#include "framework/kit/loading/loading_cover.h"

namespace quorin {

class VLLoading : public LoadingCover {
public:
  using LoadingCover::LoadingCover;

  /// Ties the overlay's centre to `view`'s with constraints (it then keeps its 200 × 150 size by
  /// constraints too). `view` must share a superview chain with the overlay.
  void centerOn(platform::ui::View& view);
  /// True from a start until a stop or dismiss; the done state leaves it as it is.
  bool isLoading() const { return loading(); }
};

} // namespace quorin
