#include "pages/text_pane_support.h"

#include "pages/vlo.h"
#include "pages/vlo_pane.h"
#include "pages/vlo_pane_editing_delegate.h"
#include "platform/foundation/log.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/device.h"

namespace vlo {

namespace {
constexpr double kKeyboardMoveDuration = 0.2;
constexpr double kKeyboardMoveDelay = 0.1;
} // namespace

void movePane(VLOPane& pane, PaneMove move) {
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
  if (!text || isBlank(*text)) return std::nullopt;
  return text;
}

std::optional<platform::graphics::Rect> pageAreaFrame(const VLOPane& pane) {
  const platform::ui::View* area = pane.superview();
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

} // namespace vlo
