#pragma once

// A picture clipped to a circle (a capsule when not square), re-rounded on every layout pass.

#include "platform/ui/image_view.h"

namespace vle {

class VLERoundImageView : public platform::ui::ImageView {
public:
  using ImageView::ImageView;

  void layoutSubviews() override {
    ImageView::layoutSubviews();
    layer().setCornerRadius(frame().height() / 2);
    setClipsToBounds(true);
  }
};

} // namespace vle
