/*
 * Carries the behaviour text panes share: messages to the page through the pane's editing
 * delegate, pasting, colours and movement with the keyboard. Calls that reach the page tolerate a
 * pane without a delegate.
 */
#include "pages/text_pane_support.h"

#include <QPointer>

#include "pages/vlo.h"
#include "pages/vlo_pane.h"
#include "pages/vlo_pane_editing_delegate.h"
#include "platform/foundation/log.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/device.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"

namespace vlo {

namespace {
constexpr double kKeyboardMoveDuration = 0.2;
constexpr double kKeyboardMoveDelay = 0.1;
} // namespace

void movePane(VLOPane& pane, PaneMove move) {
  // Logged before the delegate check, so a press leaves a trace even when there is no page to
  // move.
  platform::foundation::log(move == PaneMove::left ? "move left" : "move right");
  VLOPaneEditingDelegate* page = pane.editingDelegate();
  if (page == nullptr) return;
  if (move == PaneMove::left)
    page->VLOPaneMoveLeft();
  else
    page->VLOPaneMoveRight();
}

void reportEditing(VLOPane& pane, bool began) {
  VLOPaneEditingDelegate* page = pane.editingDelegate();
  if (page == nullptr) return;
  if (began)
    page->paneDidBeginEditing();
  else
    page->paneDidEndEditing();
}

std::optional<std::string> pastableText() {
  auto text = platform::services::Pasteboard::general().string();
  // Only spaces and tabs count as blank, so a lone line break can still be pasted. Accepted text
  // is returned untrimmed.
  if (!text || isBlank(*text)) return std::nullopt;
  return text;
}

void pasteInto(platform::ui::TextInput& input) {
  platform::foundation::log("toolbarPastePressed");
  if (const auto text = pastableText()) input.insertText(*text);
}

std::optional<platform::graphics::Rect> pageAreaFrame(const VLOPane& pane) {
  const platform::ui::View* area = pane.superview();
  // Both are required: a delegate alone gives no area to measure, and a superview alone does not
  // make it a page's area.
  if (pane.editingDelegate() == nullptr || area == nullptr) return std::nullopt;
  return area->frame();
}

double screenHeight() {
  return platform::ui::Device::current().screenBounds().height();
}

void animateKeyboardMove(const std::function<void()>& changes) {
  platform::ui::View::animate(kKeyboardMoveDuration, kKeyboardMoveDelay, platform::ui::AnimationOptions{},
                              changes);
}

template <class TextInput>
void colorPaneInput(TextInput& input, platform::graphics::Color lightBackground) {
  const bool dark = VLO::actions{}.isDarkMode();
  const platform::graphics::Color ink =
      dark ? platform::graphics::Color::white() : platform::graphics::Color::black();
  input.setBackgroundColor(dark ? darkPanelColor() : lightBackground);
  input.setTextColor(ink);
  input.setTintColor(ink);
}

// The template's body is visible only in this source file, so another input type needs its own
// instantiation here or its callers will not link.
template void colorPaneInput(platform::ui::TextField&, platform::graphics::Color);
template void colorPaneInput(platform::ui::TextView&, platform::graphics::Color);

void moveWithKeyboard(platform::ui::View& control, bool leaveConstraints,
                      const std::function<void(platform::graphics::Rect&)>& change) {
  // Set before the frame is read, so that `change` starts from the frame as it stands under the
  // new setting.
  control.setTranslatesAutoresizingMaskIntoConstraints(leaveConstraints);
  platform::graphics::Rect target = control.frame();
  // `change` edits a copy; the control itself moves only when the animation block sets the
  // finished frame.
  change(target);
  // The guarded pointer turns null if the control is destroyed first, and `target` is captured by
  // value, so the block does not rely on this call's locals.
  QPointer<platform::ui::View> moved = &control;
  animateKeyboardMove([moved, target] {
    if (moved) moved->setFrame(target);
  });
}

} // namespace vlo
