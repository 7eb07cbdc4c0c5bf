#pragma once

// An image view cut to a circle: its corner radius becomes half its height at every layout pass
// and it clips to its bounds (character pictures).

#include "platform/ui/image_view.h"

namespace VELMORA_KIT_NAMESPACE {

class QuorinRoundImageView : public platform::ui::ImageView {
public:
  using ImageView::ImageView;
  void layoutSubviews() override;
};

} // namespace VELMORA_KIT_NAMESPACE
