#pragma once

// The kit's plain surfaces: capsule and soft rounded views, the standard drop shadow, and the
// top-rounded card. They have no behaviour beyond their look, which each layout pass re-applies
// from the view's current height (the gradient and dark-mode surfaces have headers of their own).

#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

/// Top corners rounded by a quarter of the height; the bottom corners stay square.
class QuorinTopRoundedView : public platform::ui::View {
public:
  using View::View;
  void layoutSubviews() override;
};

/// Soft radius with the standard shadow.
class QuorinStdGryView : public platform::ui::View {
public:
  using View::View;
  void layoutSubviews() override;
};

/// Capsule with the standard shadow.
class QuorinView : public platform::ui::View {
public:
  using View::View;
  void layoutSubviews() override;
};

/// The standard shadow only; radius and clipping stay as they were set.
class QuorinShadowView : public platform::ui::View {
public:
  using View::View;
  void layoutSubviews() override;
};

/// Capsule, clipping, no shadow.
class QuorinRoundView : public platform::ui::View {
public:
  using View::View;
  void layoutSubviews() override;
};

/// Soft radius, clipping, no shadow.
class QuorinSoftRoundView : public platform::ui::View {
public:
  using View::View;
  void layoutSubviews() override;
};

/// Soft radius with the standard shadow.
class QuorinSoftRoundShadowView : public platform::ui::View {
public:
  using View::View;
  void layoutSubviews() override;
};

} // namespace VELMORA_KIT_NAMESPACE
