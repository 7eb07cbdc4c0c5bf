#pragma once

// A stack of controllers under a navigation bar. The top controller's view fills the space below
// the bar; pushing slides the new controller in from the trailing edge and popping slides the top
// one out, with the appearance callbacks of both and the bar showing the new top's navigation
// item. The stack is the controller's children, bottom first; the controller owns them. What a
// slide takes off the stack it still owns until the frame that ends the slide has been drawn, and
// lets go of then on the main queue's idle turns, one a turn: a large screen freed in that frame
// would hold it back.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/forward.h"
#include "platform/ui/view_controller.h"

namespace platform::ui {

class NavigationController : public ViewController {
public:
  /// Seconds that a push or pop slide takes.
  static constexpr double transitionDuration = 0.35;

  NavigationController();
  explicit NavigationController(std::shared_ptr<ViewController> root);
  ~NavigationController() override;

  /// The stack, bottom (root) first.
  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
  /// Replaces the stack; the new top shows (sliding in when animated and it is new).
  void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);
  void pushViewController(std::shared_ptr<ViewController> controller, bool animated);
  /// Pops the top controller and gives it; none when only the root is left.
  std::shared_ptr<ViewController> popViewController(bool animated);
  /// Pops down to the root; gives the popped controllers, bottom first.
  std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
  /// Pops down to `controller`; gives the popped controllers (none when it is not in the stack).
  std::vector<std::shared_ptr<ViewController>> popToViewController(const ViewController* controller,
                                                                   bool animated);

  ViewController* topViewController() const;
  /// What is on screen: the controller presented over this one, else the top controller.
  ViewController* visibleViewController() const;

  NavigationBar& navigationBar();
  bool isNavigationBarHidden() const { return barHidden_; }
  void setNavigationBarHidden(bool hidden, bool animated);

  /// The frame of the top controller's view in this controller's view.
  graphics::Rect contentFrame();

protected:
  void loadView() override;

private:
  friend class NavigationView;
  void replaceStack(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);
  void showTop(const std::shared_ptr<ViewController>& from, bool animated, std::function<void()> containment);
  void finishPendingTransition();
  /// Lets go of what the slides that ended took off the stack once the next frame is drawn.
  void letGoOfTheLeftAfterTheFrame();
  void letGoOfOneLeftWhenIdle();
  void updateBar();
  void layoutContent();
  void placeBar();
  /// The bar's height for the top controller's item.
  double barHeight() const;

  std::vector<std::shared_ptr<ViewController>> stack_;
  QPointer<NavigationBar> bar_;
  bool barHidden_ = false;
  std::function<void()> pendingFinish_;
  /// Taken off the stack by the slide that runs; then, once it ended, until let go.
  std::vector<std::shared_ptr<ViewController>> leaving_;
  std::vector<std::shared_ptr<ViewController>> left_;
  std::uint64_t transitionId_ = 0;
};

} // namespace platform::ui
