#pragma once

// The program's own rounded views and buttons, placed by nibs as cards, swatches and round
// buttons. Each has no state: every layout pass re-applies its look from its current height, so
// the radius follows rotation, split screen and constraint changes. They share the kit's styling
// (framework/kit/kit_style.h) and differ from the kit's views only in the rows below.

#include "framework/kit/quorin_round_image_view.h"
#include "framework/kit/quorin_views.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/view.h"

namespace velmora {

/// Capsule with a firm black shadow (offset (0, 2), opacity 0.5, radius 2); it ends every pass
/// unclipped so the shadow shows.
class RoundedShadowButton : public platform::ui::Button {
public:
  using Button::Button;
  void layoutSubviews() override;
};

/// Capsule that clips its picture: a square one is a circle.
class RoundedImageView : public quorin::QuorinRoundImageView {
public:
  using QuorinRoundImageView::QuorinRoundImageView;
};

/// Capsule that clips.
class RoundedCornerButton : public platform::ui::Button {
public:
  using Button::Button;
  void layoutSubviews() override;
};

/// Capsule; clipping stays as the nib set it.
class RoundBackgroundView : public platform::ui::View {
public:
  using View::View;
  void layoutSubviews() override;
};

/// Capsule; clipping stays as the nib set it.
class RoundedButton : public platform::ui::Button {
public:
  using Button::Button;
  void layoutSubviews() override;
};

/// Capsule with one shadow shape layer kept at the back of its layer (black, offset (2, 2),
/// opacity 0.3, radius 2). The shape has no outline, so it casts nothing visible; each pass
/// replaces it rather than adding another.
class RoundedView : public platform::ui::View {
public:
  using View::View;
  void layoutSubviews() override;
};

/// A third of the height on the top corners only; clips.
class TopRoundedView : public quorin::QuorinTopRoundedView {
public:
  using QuorinTopRoundedView::QuorinTopRoundedView;
  void layoutSubviews() override;
};

/// Capsule; clipping stays as the nib set it.
class RoundedLabel : public platform::ui::Label {
public:
  using Label::Label;
  void layoutSubviews() override;
};

} // namespace velmora
