#include "platform/ui/sublayer.h"

#include "platform/ui/layer.h"

namespace platform::ui {

void Sublayer::setFrame(graphics::Rect frame) {
  frame_ = frame;
  changed();
}

void Sublayer::removeFromSuperlayer() {
  if (superlayer_) superlayer_->removeSublayer(this);
}

void Sublayer::changed() {
  if (superlayer_) superlayer_->changed();
}

} // namespace platform::ui
