#include "app/web/mm_line_view.h"

#include "platform/foundation/log.h"

namespace velmora {

MMLineView::MMLineView(platform::graphics::Rect frame) : View(frame) {
  setUp();
}

void MMLineView::setUp() {
  contentView = &add<platform::ui::View>();
  tapTarget_ = &contentView->add<platform::ui::Button>();
  tapTarget_->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                        [this](platform::ui::Control&) { pressed(); });
  longPress = std::make_shared<platform::ui::LongPressGestureRecognizer>(
      [this](platform::ui::GestureRecognizer& sender) { longPressing(sender); });
  longPress->setMinimumPressDuration(kHold);
  addGestureRecognizer(longPress);
  layoutSubviews();
}

void MMLineView::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(bounds());
  tapTarget_->setFrame(bounds());
}

void MMLineView::pressed() {
  if (delegate != nullptr) delegate->linePressed(*this);
}

void MMLineView::longPressing(platform::ui::GestureRecognizer& sender) {
  using State = platform::ui::GestureRecognizer::State;
  if (sender.state() == State::began) platform::foundation::log("--- longPressingLineBegin ---");
  if (sender.state() == State::ended) platform::foundation::log("--- longPressingLineEnd ---");
}

} // namespace velmora
