#include "platform/ui/presentation.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/ui/view.h"
#include "platform/ui/view_controller.h"

namespace platform::ui {

void SheetPresentationController::setDetents(std::vector<SheetDetent> detents) {
  detents_ = detents.empty() ? std::vector<SheetDetent>{SheetDetent::large} : std::move(detents);
}

graphics::Rect SheetPresentationController::frameInContainer(graphics::Size container) const {
  const bool large = std::ranges::find(detents_, SheetDetent::large) != detents_.end();
  const double top = large ? topMargin : container.height / 2;
  const double width = container.width > maximumWidth + 2 * topMargin ? maximumWidth : container.width;
  return {(container.width - width) / 2, top, width, std::max(0.0, container.height - top)};
}

PresentationController::PresentationController(ViewController& presenter,
                                               std::shared_ptr<ViewController> presented)
    : presenter_(&presenter), presented_(std::move(presented)),
      fullScreen_(presented_->modalPresentationStyle() == ModalPresentationStyle::fullScreen) {}

PresentationController::~PresentationController() {
  delete dimming_.data();
  // A presented controller that outlives its presenter takes its view back off the screen.
  if (View* view = presented_->viewIfLoaded(); view && container_ && view->superview() == container_)
    view->removeFromSuperview();
  if (presented_->presenting_ == presenter_) presented_->presenting_ = nullptr;
}

void PresentationController::present(ViewController& presenter, std::shared_ptr<ViewController> presented,
                                     bool animated, Completion completion) {
  std::unique_ptr<PresentationController> presentation(
      new PresentationController(presenter, std::move(presented)));
  PresentationController& started = *presentation;
  presenter.presentation_ = std::move(presentation);
  started.presented_->presenting_ = &presenter;
  started.show(animated, std::move(completion));
}

graphics::Size PresentationController::containerSize() const {
  return container_ ? container_->bounds().size : graphics::Size{};
}

graphics::Rect PresentationController::presentedFrame(graphics::Size container) const {
  if (fullScreen_) return {{}, container};
  return presented_->sheetPresentationController()->frameInContainer(container);
}

void PresentationController::show(bool animated, Completion completion) {
  container_ = presenter_->view()->rootView();
  container_->endEditing(); // typing must not go on into the screen under the presented one
  transitioning_ = true;
  presented_->beingPresented_ = true;
  View* view = presented_->view();
  if (!fullScreen_) {
    dimming_ = new View(container_->bounds());
    dimming_->setBackgroundColor(
        graphics::Color::black().withAlpha(SheetPresentationController::dimmingAlpha));
    container_->addSubview(dimming_);
  }
  view->setFrame(presentedFrame(containerSize()));
  container_->addSubview(view);
  if (fullScreen_) presenter_->beginAppearanceTransition(false, animated);
  presented_->beginAppearanceTransition(true, animated);
  if (!animated) {
    finishPresenting(animated, completion);
    return;
  }
  slide(true, [this, completion] { finishPresenting(true, completion); });
}

void PresentationController::finishPresenting(bool animated, const Completion& completion) {
  (void)animated;
  transitioning_ = false;
  presented_->beingPresented_ = false;
  presented_->endAppearanceTransition();
  if (fullScreen_) presenter_->endAppearanceTransition();
  if (completion) completion();
}

void PresentationController::dismiss(bool animated, Completion completion) {
  if (transitioning_) {
    foundation::log("Attempt to dismiss a view controller while a presentation or dismissal is in progress");
    return;
  }
  // What the presented controller presents goes first, at once.
  if (presented_->presentation_) presented_->presentation_->dismiss(false, {});
  transitioning_ = true;
  presented_->beingDismissed_ = true;
  presented_->beginAppearanceTransition(false, animated);
  if (fullScreen_) presenter_->beginAppearanceTransition(true, animated);
  if (!animated) {
    finishDismissing(animated, completion);
    return;
  }
  slide(false, [this, completion] { finishDismissing(true, completion); });
}

void PresentationController::finishDismissing(bool animated, const Completion& completion) {
  (void)animated;
  const std::shared_ptr<ViewController> presented = presented_;
  ViewController* presenter = presenter_;
  if (View* view = presented->viewIfLoaded()) view->removeFromSuperview();
  delete dimming_.data();
  presented->beingDismissed_ = false;
  presented->endAppearanceTransition();
  if (fullScreen_) presenter->endAppearanceTransition();
  presented->presenting_ = nullptr;
  // The presenter lets go of this presentation before the completion, which may present again.
  const std::unique_ptr<PresentationController> self = std::move(presenter->presentation_);
  if (completion) completion();
}

void PresentationController::slide(bool in, const std::function<void()>& done) {
  View* view = presented_->viewIfLoaded();
  const graphics::Rect frame = presentedFrame(containerSize());
  const double drop = containerSize().height;
  const graphics::Point resting = frame.center();
  const graphics::Point below{resting.x, resting.y + drop};
  if (in) {
    view->setCenter(below);
    if (dimming_) dimming_->setAlpha(0);
  }
  // The presenter owns this object; the guard drops the step if the presentation ended meanwhile.
  std::weak_ptr<ViewController> presenter = presenter_->weak_from_this();
  PresentationController* self = this;
  View::animate(
      transitionDuration,
      [&] {
        view->setCenter(in ? resting : below);
        if (dimming_) dimming_->setAlpha(in ? 1 : 0);
      },
      [presenter, self, done](bool) {
        auto alive = presenter.lock();
        if (!alive || alive->presentation_.get() != self) return;
        done();
      });
}

void PresentationController::containerDidResize(graphics::Size size) {
  if (dimming_) dimming_->setFrame({{}, size});
  const graphics::Rect frame = presentedFrame(size);
  if (View* view = presented_->viewIfLoaded()) view->setFrame(frame);
  presented_->transitionToSize(frame.size);
}

ViewController* topMostViewController(ViewController* root) {
  ViewController* top = root;
  while (top && top->presentedViewController())
    top = top->presentedViewController();
  return top;
}

} // namespace platform::ui
