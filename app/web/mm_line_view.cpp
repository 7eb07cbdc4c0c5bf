/*
 * Puts a tap and a half-second hold on the line view itself; a tap is handed to the delegate,
 * while a hold writes to the log and changes nothing.
 */
#include "app/web/mm_line_view.h"

#include "platform/foundation/log.h"

namespace velmora {

MMLineView::MMLineView(platform::graphics::Rect frame) : View(frame) {
  setUp();
}

void MMLineView::setUp() {
  // The view is its own content, so anything set through contentView lands on the line itself.
  contentView = this;
  tap = std::make_shared<platform::ui::TapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { pressed(); });
  addGestureRecognizer(tap);
  longPress = std::make_shared<platform::ui::LongPressGestureRecognizer>(
      [this](platform::ui::GestureRecognizer& sender) { longPressing(sender); });
  longPress->setMinimumPressDuration(kHold);
  addGestureRecognizer(longPress);
}

void MMLineView::pressed() {
  // Without a delegate the tap is dropped.
  if (delegate != nullptr) delegate->linePressed(*this);
}

void MMLineView::longPressing(platform::ui::GestureRecognizer& sender) {
  using State = platform::ui::GestureRecognizer::State;
  if (sender.state() == State::began) platform::foundation::log("--- longPressingLineBegin ---");
  if (sender.state() == State::ended) platform::foundation::log("--- longPressingLineEnd ---");
}

} // namespace velmora
