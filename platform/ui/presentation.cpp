/*
 * Shows a controller's view over its presenter's root view, as a full screen, a sheet or a
 * popover, and takes it away again. The presenter owns the running presentation: `present` stores
 * it there and `show` places the views, `slide` or `fade` moves them, and `finishPresenting`
 * closes the transition and attaches the dismiss gestures. `dismiss` takes the same path back to
 * `finishDismissing`, which gives the object up. `transitioning_` turns away drags and dismissals
 * in between. Delayed steps first check that the presenter lives and still holds this
 * presentation.
 */
#include "platform/ui/presentation.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/device.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/pan_gesture_recognizer.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/view.h"
#include "platform/ui/view_controller.h"

namespace platform::ui {

void SheetPresentationController::setDetents(std::vector<SheetDetent> detents) {
  // An empty list is stored as a single large detent.
  detents_ = detents.empty() ? std::vector<SheetDetent>{SheetDetent::large} : std::move(detents);
}

graphics::Rect SheetPresentationController::frameInContainer(graphics::Size container) const {
  // A large detent wins wherever it stands in the list. Without one the sheet takes the lower
  // half: in a container 800 high, top and height are both 400.
  const bool large = std::ranges::find(detents_, SheetDetent::large) != detents_.end();
  const double top = large ? topMargin : container.height / 2;
  // The sheet narrows only when that leaves more than `topMargin` free on each side; otherwise it
  // spans the full width.
  const double width = container.width > maximumWidth + 2 * topMargin ? maximumWidth : container.width;
  return {(container.width - width) / 2, top, width, std::max(0.0, container.height - top)};
}

namespace {

/// The view that shows `item` in a navigation bar inside `root`; null when none does.
View* viewShowing(const BarButtonItem& item, View& root) {
  // A bar that does not show the item is searched through its subviews like any other view. The
  // walk goes depth first and stops at the first match.
  if (auto* bar = dynamic_cast<NavigationBar*>(&root))
    if (View* shown = bar->viewForItem(item)) return shown;
  for (View* subview : root.subviews())
    if (View* shown = viewShowing(item, *subview)) return shown;
  return nullptr;
}

// Every presentation under way, oldest first.
std::vector<const PresentationController*>& livePresentations() {
  // Holds bare pointers; the constructor adds each presentation and the destructor removes it, so
  // no entry outlives its object.
  static std::vector<const PresentationController*> presentations;
  return presentations;
}

} // namespace

std::optional<graphics::Rect> PopoverPresentationController::anchorIn(View& container) const {
  // The bar button comes first; when no bar in the container shows it, the source view is used.
  // Without a source rectangle the whole source view is the anchor.
  if (barButtonItem_)
    if (View* shown = viewShowing(*barButtonItem_, container))
      return shown->convertRect(shown->bounds(), &container);
  if (sourceView_) return sourceView_->convertRect(sourceRect_.value_or(sourceView_->bounds()), &container);
  return std::nullopt;
}

graphics::Rect PopoverPresentationController::frameIn(View& container) {
  const graphics::Size area = container.bounds().size;
  const double width = std::min(contentSize.width, area.width - 2 * margin);
  const std::optional<graphics::Rect> anchor = anchorIn(container);
  if (!anchor) {
    arrowDirection_ = PopoverArrowDirection::unknown;
    const double height = std::min(contentSize.height, area.height - 2 * margin);
    return {(area.width - width) / 2, (area.height - height) / 2, width, height};
  }
  const double below = area.height - anchor->maxY() - 2 * margin;
  const double above = anchor->minY() - 2 * margin;
  // Below is preferred when the content fits there or when it has at least the room above. Content
  // 200 high with 100 below and 300 above goes above; content 400 high with 300 below and 250
  // above goes below and is cut to 300.
  const bool under = below >= std::min(contentSize.height, above);
  arrowDirection_ = under ? PopoverArrowDirection::up : PopoverArrowDirection::down;
  const double height = std::max(0.0, std::min(contentSize.height, under ? below : above));
  // Centres on the anchor, then pushes the popover back inside the margins. The inner `max` keeps
  // the upper bound from falling under the lower one, which `std::clamp` does not allow.
  const double x =
      std::clamp(anchor->midX() - width / 2, margin, std::max(margin, area.width - margin - width));
  const double y = under ? anchor->maxY() + margin : anchor->minY() - margin - height;
  return {x, y, width, height};
}

// The style is read once, here. A popover outside the pad idiom sets neither flag and is therefore
// laid out and dismissed as a sheet.
PresentationController::PresentationController(ViewController& presenter,
                                               std::shared_ptr<ViewController> presented)
    : presenter_(&presenter), presented_(std::move(presented)),
      fullScreen_(presented_->modalPresentationStyle() == ModalPresentationStyle::fullScreen),
      popover_(presented_->modalPresentationStyle() == ModalPresentationStyle::popover &&
               Device::current().idiom() == UserInterfaceIdiom::pad) {
  livePresentations().push_back(this);
}

// Also ends a presentation that was replaced or lost its presenter without a dismissal. It sends
// no appearance calls and runs no completion.
PresentationController::~PresentationController() {
  std::erase(livePresentations(), this);
  delete dimming_.data();
  // A presented controller that outlives its presenter takes its view back off the screen.
  if (View* view = presented_->viewIfLoaded(); view && container_ && view->superview() == container_)
    view->removeFromSuperview();
  // Cleared only while it still names this presenter, so a later presentation by another one is
  // left intact.
  if (presented_->presenting_ == presenter_) presented_->presenting_ = nullptr;
}

void PresentationController::present(ViewController& presenter, std::shared_ptr<ViewController> presented,
                                     bool animated, Completion completion) {
  std::unique_ptr<PresentationController> presentation(
      new PresentationController(presenter, std::move(presented)));
  PresentationController& started = *presentation;
  // Must be stored before `show`, because the animation's end is ignored unless the presenter
  // holds this object. Storing it destroys any earlier presentation.
  presenter.presentation_ = std::move(presentation);
  // Comes after the line above: an earlier presentation of the same controller clears
  // `presenting_` as it is destroyed there.
  started.presented_->presenting_ = &presenter;
  started.show(animated, std::move(completion));
}

graphics::Size PresentationController::containerSize() const {
  return container_ ? container_->bounds().size : graphics::Size{};
}

graphics::Rect PresentationController::presentedFrame(graphics::Size container) const {
  if (fullScreen_) return {{}, container};
  if (popover_ && container_) return presented_->popoverPresentationController()->frameIn(*container_);
  return presented_->sheetPresentationController()->frameInContainer(container);
}

void PresentationController::show(bool animated, Completion completion) {
  // Set before any frame is computed, as both the container size and a popover's place are taken
  // from it.
  container_ = presenter_->view()->rootView();
  container_->endEditing(); // typing must not go on into the screen under the presented one
  transitioning_ = true;
  presented_->beingPresented_ = true;
  View* view = presented_->view();
  if (!fullScreen_) {
    dimming_ = new View(container_->bounds());
    // A popover leaves the screen under it as it is; a tap there still closes it.
    if (!popover_)
      dimming_->setBackgroundColor(
          graphics::Color::black().withAlpha(SheetPresentationController::dimmingAlpha));
    container_->addSubview(dimming_);
  }
  view->setFrame(presentedFrame(containerSize()));
  // Added after the dimming view so that it lies on top and gets its own touches.
  container_->addSubview(view);
  // A sheet or popover leaves the presenter in sight, so only a full screen makes it disappear.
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
  // Cleared before the completion runs, or a `dismiss` called from there would be turned away.
  transitioning_ = false;
  presented_->beingPresented_ = false;
  attachDismissGestures();
  presented_->endAppearanceTransition();
  if (fullScreen_) presenter_->endAppearanceTransition();
  // A full-screen controller is a screen shown over its presenter, as a push shows one.
  if (fullScreen_) KeyFocus::screenShown(presenter_->viewIfLoaded(), presented_->viewIfLoaded(), true);
  if (completion) completion();
}

// Wraps a step that may run after this object is gone. `self` is only compared, not followed,
// until the presenter is known to live and to hold it. The presenter must be owned by a
// `shared_ptr`; otherwise the weak pointer is empty and the body never runs.
std::function<void()> PresentationController::guarded(std::function<void()> body) {
  std::weak_ptr<ViewController> presenter = presenter_->weak_from_this();
  return [presenter, self = this, body = std::move(body)] {
    auto alive = presenter.lock();
    if (alive && alive->presentation_.get() == self) body();
  };
}

void PresentationController::attachDismissGestures() {
  if (fullScreen_) return;
  if (popover_) {
    auto dismissTap = guarded([this] { dismiss(true, {}); });
    dimming_->addGestureRecognizer(
        std::make_shared<BackdropTapGestureRecognizer>([dismissTap](GestureRecognizer&) { dismissTap(); }));
    return;
  }
  View* view = presented_->viewIfLoaded();
  if (!view || sheetDrag_) return;
  sheetDrag_ = std::make_shared<PanGestureRecognizer>();
  // The action gets a bare pointer, since a shared one stored inside the recognizer's own action
  // would keep it alive for good.
  PanGestureRecognizer* pan = sheetDrag_.get();
  auto dragged = guarded([this, pan] { sheetDragged(*pan); });
  sheetDrag_->setAction([dragged](GestureRecognizer&) { dragged(); });
  view->addGestureRecognizer(sheetDrag_);
}

void PresentationController::sheetDragged(PanGestureRecognizer& pan) {
  View* view = presented_->viewIfLoaded();
  if (!view || transitioning_) return;
  const graphics::Rect resting = presentedFrame(containerSize());
  // Upward movement counts as 0, so the sheet cannot be pulled above its resting place.
  const double drop = std::max(0.0, pan.translationIn(container_).y);
  const auto place = [&](double down) {
    view->setCenter({resting.midX(), resting.midY() + down});
    // The dimming fades with the drag: a sheet 400 high pulled down by 100 leaves an alpha of
    // 0.75. The `max` avoids dividing by a zero height.
    if (dimming_) dimming_->setAlpha(1 - std::min(1.0, down / std::max(1.0, resting.height())));
  };
  switch (pan.state()) {
  case GestureRecognizer::State::began:
  case GestureRecognizer::State::changed:
    return place(drop);
  case GestureRecognizer::State::ended:
    // Far enough or fast enough will do, so a short flick closes the sheet too. A drag that ends
    // with neither falls through and goes back to rest.
    if (drop > resting.height() * dismissalFraction || pan.velocityIn(container_).y > dismissalSpeed)
      return dismiss(true, {});
    [[fallthrough]];
  case GestureRecognizer::State::cancelled:
  case GestureRecognizer::State::failed:
  case GestureRecognizer::State::possible:
    View::animate(transitionDuration, [&] { place(0); });
    return;
  }
}

void PresentationController::dismiss(bool animated, Completion completion) {
  // A call during a transition is dropped along with its completion.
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
  // Copies of the members that the rest of the function uses, independent of this object.
  const std::shared_ptr<ViewController> presented = presented_;
  ViewController* presenter = presenter_;
  if (View* view = presented->viewIfLoaded()) {
    // The drag belongs to this presentation; left on the view, it would stay there after the
    // controller has gone off the screen.
    if (sheetDrag_) view->removeGestureRecognizer(sheetDrag_.get());
    view->removeFromSuperview();
    if (popover_) view->setAlpha(1); // faded out, but shown whole if presented again
  }
  delete dimming_.data();
  presented->beingDismissed_ = false;
  presented->endAppearanceTransition();
  if (fullScreen_) presenter->endAppearanceTransition();
  presented->presenting_ = nullptr;
  if (fullScreen_) KeyFocus::screenShown(presented->viewIfLoaded(), presenter->viewIfLoaded(), false);
  // The presenter lets go of this presentation before the completion, which may present again.
  const std::unique_ptr<PresentationController> self = std::move(presenter->presentation_);
  if (completion) completion();
}

void PresentationController::slide(bool in, const std::function<void()>& done) {
  View* view = presented_->viewIfLoaded();
  const graphics::Rect frame = presentedFrame(containerSize());
  // The full container height, so the view starts or ends wholly out of sight: in a container 800
  // high, a sheet resting at 400 comes from 1200.
  const double drop = containerSize().height;
  const graphics::Point resting = frame.center();
  const graphics::Point below{resting.x, resting.y + drop};
  if (popover_) return fade(in, done);
  if (in) {
    view->setCenter(below);
    if (dimming_) dimming_->setAlpha(0);
  }
  // The presenter owns this object; the guard drops the step if the presentation ended meanwhile.
  std::weak_ptr<ViewController> presenter = presenter_->weak_from_this();
  PresentationController* self = this;
  // The last function can run after this one has returned, so it captures by value, while the
  // changes refer to locals.
  View::animate(
      transitionDuration,
      [&] {
        view->setCenter(in ? resting : below);
        if (dimming_) dimming_->setAlpha(in ? 1 : 0);
      },
      [presenter, self, done](bool) {
        // The lock also keeps the presenter alive while `done` runs, which in a dismissal lets go
        // of this object.
        auto alive = presenter.lock();
        if (!alive || alive->presentation_.get() != self) return;
        done();
      });
}

void PresentationController::fade(bool in, const std::function<void()>& done) {
  View* view = presented_->viewIfLoaded();
  // A popover stays where it is and changes only its alpha, so it has to start transparent to fade
  // in.
  if (in) view->setAlpha(0);
  auto finished = guarded(done);
  View::animate(
      transitionDuration, [&] { view->setAlpha(in ? 1 : 0); }, [finished](bool) { finished(); });
}

void PresentationController::containerDidResize(graphics::Size size) {
  if (dimming_) dimming_->setFrame({{}, size});
  // A popover is placed by the container's own bounds and not by `size`, so the container must
  // have its new size by now.
  const graphics::Rect frame = presentedFrame(size);
  if (View* view = presented_->viewIfLoaded()) view->setFrame(frame);
  // The controller hears the size of its own view, which for a sheet or popover differs from the
  // container's.
  presented_->transitionToSize(frame.size);
}

View* topMostPresentedView(const View& root) {
  const auto& presentations = livePresentations();
  // Newest first, so the topmost match is found first. The superview check skips presentations
  // whose view is not in `root` at the moment.
  for (auto it = presentations.rbegin(); it != presentations.rend(); ++it) {
    View* view = (*it)->presented().viewIfLoaded();
    if ((*it)->container_.data() == &root && view && view->superview() == &root) return view;
  }
  return nullptr;
}

ViewController* topMostViewController(ViewController* root) {
  // Follows the chain to its end: if A presents B and B presents C, the answer for A is C. A null
  // root gives null.
  ViewController* top = root;
  while (top && top->presentedViewController())
    top = top->presentedViewController();
  return top;
}

} // namespace platform::ui
