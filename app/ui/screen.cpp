/*
 * Holds the parts of a screen that do not depend on its controller class: finding where to
 * present, passing on size changes, postponing work and walking back.
 */
#include "app/ui/screen.h"

#include "framework/kit/view_transition_singleton.h"
#include "platform/services/main_queue.h"
#include "platform/ui/storyboard_ids.h"
#include "platform/ui/window.h"

namespace velmora {

platform::ui::ViewController& topMostController(platform::ui::ViewController& from) {
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  platform::ui::ViewController* top = window ? window->rootViewController() : nullptr;
  if (top == nullptr) top = &from;
  // If the root presents a sheet and the sheet presents a card, the loop ends on the card.
  while (platform::ui::ViewController* presented = top->presentedViewController())
    top = presented;
  return *top;
}

void broadcastSizeChange(platform::graphics::Size size) {
  quorin::ViewTransitionSingleton::shared().post(size);
}

// The queue keeps only a weak reference, so waiting work does not prolong the owner's life; an
// owner that is already empty drops the work.
void laterWhileAlive(std::weak_ptr<platform::ui::ViewController> owner, std::function<void()> work) {
  platform::services::MainQueue::main().async([owner = std::move(owner), work = std::move(work)] {
    if (owner.lock()) work();
  });
}

bool unwindToConductor(platform::ui::ViewController& source, std::optional<DnDLocation> conductor) {
  if (!conductor) return false;
  const auto segue = conductor->unwindSegue();
  if (!segue) return false;
  source.performSegue(platform::ui::SegueId<platform::ui::ViewController>{*segue});
  return true;
}

} // namespace velmora
