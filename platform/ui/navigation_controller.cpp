#include "platform/ui/navigation_controller.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/device.h"
#include "platform/ui/exit_presses.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/view.h"
#include "platform/ui/window.h"

namespace platform::ui {

/// The navigation controller's root view: places the bar and the top controller's view.
class NavigationView : public View {
public:
  NavigationView(NavigationController& controller, graphics::Rect frame)
      : View(frame), controller_(controller) {}

protected:
  void layoutSubviews() override {
    View::layoutSubviews();
    controller_.layoutContent();
  }

private:
  NavigationController& controller_;
};

namespace {

bool contains(const std::vector<std::shared_ptr<ViewController>>& stack, const ViewController* controller) {
  return std::ranges::any_of(stack, [controller](const auto& entry) { return entry.get() == controller; });
}

} // namespace

NavigationController::NavigationController() = default;

NavigationController::NavigationController(std::shared_ptr<ViewController> root) {
  if (root) replaceStack({std::move(root)}, false);
}

NavigationController::~NavigationController() {
  finishPendingTransition();
  if (bar_) bar_->show(nullptr, std::nullopt, {});
}

void NavigationController::loadView() {
  setView(new NavigationView(*this, graphics::Rect{{}, Device::current().screenBounds().size}));
  bar_ = new NavigationBar();
  bar_->setHidden(barHidden_);
  viewIfLoaded()->addSubview(bar_);
  layoutContent();
  showTop(nullptr, false, {});
}

NavigationBar& NavigationController::navigationBar() {
  loadViewIfNeeded();
  return *bar_;
}

ViewController* NavigationController::topViewController() const {
  return stack_.empty() ? nullptr : stack_.back().get();
}

ViewController* NavigationController::visibleViewController() const {
  if (ViewController* presented = presentedViewController()) return presented;
  return topViewController();
}

void NavigationController::placeBar() {
  View* root = viewIfLoaded();
  if (!bar_ || !root) return;
  bar_->setFrame({root->bounds().minX(), root->bounds().minY(), root->bounds().width(), barHeight()});
}

double NavigationController::barHeight() const {
  ViewController* top = topViewController();
  return NavigationBar::heightFor(top ? &top->navigationItem() : nullptr);
}

graphics::Rect NavigationController::contentFrame() {
  const graphics::Rect area = view()->bounds();
  if (barHidden_) return area;
  return {area.minX(), area.minY() + barHeight(), area.width(), std::max(0.0, area.height() - barHeight())};
}

void NavigationController::layoutContent() {
  View* root = viewIfLoaded();
  if (!root) return;
  placeBar();
  if (pendingFinish_) return; // the slide places the views until it ends
  if (ViewController* top = topViewController(); top && top->viewIfLoaded())
    top->viewIfLoaded()->setFrame(contentFrame());
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
  barHidden_ = hidden;
  if (!bar_) return;
  bar_->setHidden(hidden);
  if (!animated) {
    layoutContent();
    return;
  }
  View::animate(transitionDuration, [this] { layoutContent(); });
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
  std::erase(controllers, nullptr);
  replaceStack(std::move(controllers), animated);
}

void NavigationController::pushViewController(std::shared_ptr<ViewController> controller, bool animated) {
  if (!controller || controller.get() == this) return;
  if (contains(stack_, controller.get())) {
    foundation::log("Pushing the same view controller instance more than once is not supported");
    return;
  }
  auto stack = stack_;
  stack.push_back(std::move(controller));
  replaceStack(std::move(stack), animated);
  if (isViewLoaded()) ExitPresses::noteOpened(*view());
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
  if (stack_.size() <= 1) return nullptr;
  auto popped = stack_.back();
  replaceStack({stack_.begin(), stack_.end() - 1}, animated);
  return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
  if (stack_.empty()) return {};
  return popToViewController(stack_.front().get(), animated);
}

std::vector<std::shared_ptr<ViewController>>
NavigationController::popToViewController(const ViewController* controller, bool animated) {
  auto found =
      std::ranges::find_if(stack_, [controller](const auto& entry) { return entry.get() == controller; });
  if (found == stack_.end()) return {};
  std::vector<std::shared_ptr<ViewController>> popped(found + 1, stack_.end());
  if (popped.empty()) return {};
  replaceStack({stack_.begin(), found + 1}, animated);
  return popped;
}

void NavigationController::replaceStack(std::vector<std::shared_ptr<ViewController>> controllers,
                                        bool animated) {
  finishPendingTransition();
  std::shared_ptr<ViewController> oldTop = stack_.empty() ? nullptr : stack_.back();
  std::vector<std::shared_ptr<ViewController>> removed;
  for (const auto& entry : stack_)
    if (!contains(controllers, entry.get())) removed.push_back(entry);
  std::vector<std::shared_ptr<ViewController>> added;
  for (const auto& entry : controllers)
    if (!contains(stack_, entry.get())) added.push_back(entry);

  for (const auto& entry : removed)
    entry->willMoveToParent(nullptr);
  for (const auto& entry : added)
    addChild(entry);
  stack_ = std::move(controllers);

  auto containment = [this, removed, added] {
    for (const auto& entry : removed)
      entry->removeFromParent();
    for (const auto& entry : added)
      entry->didMoveToParent(this);
  };
  showTop(oldTop, animated, std::move(containment));
  if (pendingFinish_) leaving_.insert(leaving_.end(), removed.begin(), removed.end());
}

void NavigationController::showTop(const std::shared_ptr<ViewController>& from, bool animated,
                                   std::function<void()> containment) {
  std::shared_ptr<ViewController> to = stack_.empty() ? nullptr : stack_.back();
  View* root = viewIfLoaded();
  if (!root || from == to) {
    updateBar();
    if (containment) containment();
    return;
  }
  const bool onScreen = appearanceState() == AppearanceState::appeared;
  const bool live = onScreen || appearanceState() == AppearanceState::appearing;
  const bool forward = !from || contains(stack_, from.get());
  View* fromView = from ? from->viewIfLoaded() : nullptr;
  if (fromView && !fromView->isDescendantOf(root)) fromView = nullptr;
  if (fromView) fromView->endEditing(); // typing must not go on into a screen that leaves
  const bool slide = animated && onScreen && fromView && to;

  View* toView = to ? to->view() : nullptr;
  const graphics::Rect frame = contentFrame();
  if (toView) {
    toView->setFrame(frame);
    if (forward || !fromView)
      root->insertSubviewBelow(toView, bar_);
    else
      root->insertSubviewBelow(toView, fromView);
  }
  if (live) {
    if (from) from->beginAppearanceTransition(false, slide);
    if (to) to->beginAppearanceTransition(true, slide);
  }
  updateBar();

  pendingFinish_ = [this, from, to, forward, live, containment = std::move(containment)] {
    View* gone = from ? from->viewIfLoaded() : nullptr;
    if (gone && gone->superview() == viewIfLoaded()) gone->removeFromSuperview();
    if (to && to->viewIfLoaded()) to->viewIfLoaded()->setFrame(contentFrame());
    if (from) from->endAppearanceTransition();
    if (to && appearanceState() == AppearanceState::appeared) to->endAppearanceTransition();
    if (containment) containment();
    if (live) KeyFocus::screenShown(gone, to ? to->viewIfLoaded() : nullptr, forward);
  };
  if (!slide) {
    finishPendingTransition();
    return;
  }
  const double width = frame.width();
  toView->setFrame(frame.offsetBy(forward ? width : -width / 3, 0));
  const std::uint64_t id = ++transitionId_;
  std::weak_ptr<ViewController> self = weak_from_this();
  View::animate(
      transitionDuration,
      [&] {
        toView->setFrame(frame);
        fromView->setFrame(frame.offsetBy(forward ? -width / 3 : width, 0));
      },
      [self, id](bool) {
        auto alive = std::static_pointer_cast<NavigationController>(self.lock());
        if (alive && alive->transitionId_ == id) alive->finishPendingTransition();
      });
}

void NavigationController::finishPendingTransition() {
  if (!pendingFinish_) return;
  auto finish = std::move(pendingFinish_);
  pendingFinish_ = nullptr;
  finish();
  if (leaving_.empty()) return;
  left_.insert(left_.end(), std::make_move_iterator(leaving_.begin()),
               std::make_move_iterator(leaving_.end()));
  leaving_.clear();
  letGoOfTheLeftAfterTheFrame();
}

// Drawn by the window, or a frame from now should no window draw it.
void NavigationController::letGoOfTheLeftAfterTheFrame() {
  if (weak_from_this().expired()) return; // going itself: they go with it
  auto once = std::make_shared<bool>(false);
  const auto letGo = [self = weak_from_this(), once] {
    if (std::exchange(*once, true)) return;
    if (auto alive = std::static_pointer_cast<NavigationController>(self.lock()))
      alive->letGoOfOneLeftWhenIdle();
  };
  if (View* root = viewIfLoaded())
    if (Window* window = windowOf(*root)) window->afterNextFrame(letGo);
  services::MainQueue::main().asyncAfter(Animator::kFrameSeconds, letGo);
}

void NavigationController::letGoOfOneLeftWhenIdle() {
  services::MainQueue::main().whenIdle([self = weak_from_this()] {
    auto alive = std::static_pointer_cast<NavigationController>(self.lock());
    if (!alive || alive->left_.empty()) return;
    alive->left_.erase(alive->left_.begin());
    if (!alive->left_.empty()) alive->letGoOfOneLeftWhenIdle();
  });
}

void NavigationController::updateBar() {
  if (!bar_) return;
  ViewController* top = topViewController();
  std::optional<std::string> backTitle;
  if (stack_.size() > 1) {
    NavigationItem& previous = stack_[stack_.size() - 2]->navigationItem();
    if (auto back = previous.backBarButtonItem(); back && back->title())
      backTitle = *back->title();
    else
      backTitle = previous.title().empty() ? std::string("Back") : previous.title();
  }
  std::weak_ptr<ViewController> self = weak_from_this();
  bar_->show(top ? &top->navigationItem() : nullptr, backTitle, [self] {
    if (auto alive = std::static_pointer_cast<NavigationController>(self.lock()))
      alive->popViewController(true);
  });
  placeBar();
}

} // namespace platform::ui
