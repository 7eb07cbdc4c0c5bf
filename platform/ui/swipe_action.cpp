#include "platform/ui/swipe_action.h"

namespace platform::ui {

SwipeAction::SwipeAction(Style style, std::string title, Handler handler)
    : style_(style), title_(std::move(title)), handler_(std::move(handler)) {}

graphics::Color SwipeAction::backgroundColor() const {
  if (backgroundColor_) return *backgroundColor_;
  return style_ == Style::destructive ? graphics::Color::fromRgb255(255, 59, 48)
                                      : graphics::Color::fromRgb255(199, 199, 204);
}

void SwipeAction::perform(View& sourceView, Completion completion) {
  if (handler_) handler_(*this, sourceView, std::move(completion));
}

} // namespace platform::ui
