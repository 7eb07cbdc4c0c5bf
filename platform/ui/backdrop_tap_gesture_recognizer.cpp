#include "platform/ui/backdrop_tap_gesture_recognizer.h"

#include <Qt>

#include "platform/ui/text_input_session.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

// Depth first, back to front: a later find lies in front of an earlier one.
void findFrontMost(View& view, std::shared_ptr<BackdropTapGestureRecognizer>& found) {
  if (view.isHidden() || !view.isUserInteractionEnabled()) return;
  for (const auto& recognizer : view.gestureRecognizers())
    if (auto backdrop = std::dynamic_pointer_cast<BackdropTapGestureRecognizer>(recognizer);
        backdrop && backdrop->isEnabled())
      found = std::move(backdrop);
  for (View* subview : view.subviews())
    findFrontMost(*subview, found);
}

} // namespace

BackdropTapGestureRecognizer::BackdropTapGestureRecognizer(Action tap, PrimaryAction primary)
    : TapGestureRecognizer(std::move(tap)), primary_(std::move(primary)) {}

std::shared_ptr<BackdropTapGestureRecognizer> BackdropTapGestureRecognizer::frontMost(View& root) {
  std::shared_ptr<BackdropTapGestureRecognizer> found;
  findFrontMost(root, found);
  return found;
}

bool BackdropTapGestureRecognizer::answerKey(View& root, int key) {
  // Held here: the answer may close the alert and free its views with their recognizers.
  const std::shared_ptr<BackdropTapGestureRecognizer> backdrop = frontMost(root);
  if (!backdrop) return false;
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // A second Return a moment after the first must not answer again, nor fall through to the screen.
  if (backdrop->leaving_) return key == Qt::Key_Escape || enter;
  if (key == Qt::Key_Escape) {
    const EscapeAction escape = backdrop->escape_; // a copy: the alert may go with it
    if (!escape || !escape()) backdrop->tapByKey();
    return true;
  }
  // Enter in a text input is the input's own (a field's return, a new line).
  if (enter && backdrop->primary_ && !TextInputSession::current()) {
    const PrimaryAction primary = backdrop->primary_; // a copy: the press may replace it
    primary();
    return true;
  }
  return false;
}

void BackdropTapGestureRecognizer::tapByKey() {
  if (state() != State::possible) return; // a tap of the pointer is under way
  if (View* on = view()) setPointerLocation(on->convertPoint(on->bounds().center(), nullptr));
  setState(State::ended);
  resetIfDone();
}

} // namespace platform::ui
