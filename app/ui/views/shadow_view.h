#pragma once

// A plain card with rounded corners and a soft drop shadow behind the content of a row (the
// DM-screen option rows). The shadow follows an explicit outline, recomputed from the bounds on
// every layout pass, so a resized card never casts the old shape.

#include "platform/ui/view.h"

namespace velmora {

class ShadowView : public platform::ui::View {
public:
  using View::View;
  void layoutSubviews() override;

  /// Corner radius 10 and the standard shadow along a rounded outline of radius 8.
  virtual void applyShadow();
};

} // namespace velmora
