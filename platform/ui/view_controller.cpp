#include "platform/ui/view_controller.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/ui/bundle.h"
#include "platform/ui/device.h"
#include "platform/ui/exit_presses.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/nib.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/view.h"

namespace platform::ui {

ViewController::ViewController() = default;

ViewController::ViewController(std::string nibName, const Bundle* bundle)
    : nibName_(std::move(nibName)), nibBundle_(bundle) {}

ViewController::~ViewController() {
  presentation_.reset();
  for (const auto& child : children_)
    child->parent_ = nullptr;
  children_.clear();
  delete view_.data();
}

View* ViewController::view() {
  loadViewIfNeeded();
  return view_;
}

void ViewController::loadViewIfNeeded() {
  if (view_) return;
  loadView();
  if (!view_) setView(new View(graphics::Rect{{}, Device::current().screenBounds().size}));
  if (storyboard_) storyboard_->performEmbedSegues(*this);
  observeAppearance();
  viewDidLoad();
}

void ViewController::setView(View* view) {
  if (view_ && view_ != view && !view_->superview()) delete view_.data();
  view_ = view;
}

void ViewController::setTitle(std::string title) {
  title_ = title;
  navigationItem_.setTitle(std::move(title));
}

void ViewController::loadView() {
  if (nibName_.empty() || !nibBundle_) return;
  std::unique_ptr<View> root = nibBundle_->loadNibNamed(nibName_, NibOwner(this));
  if (!view_ && root) setView(root.release());
}

void ViewController::observeAppearance() {
  if (appearanceObserver_.isActive()) return;
  appearanceObserver_ = AppearanceObservation([this](InterfaceStyle style) {
    traitCollectionDidChange(style == InterfaceStyle::dark ? InterfaceStyle::light : InterfaceStyle::dark);
  });
}

std::vector<ViewController*> ViewController::childrenOnScreen() const {
  std::vector<ViewController*> onScreen;
  for (const auto& child : children_) {
    View* childView = child->viewIfLoaded();
    if (childView && view_ && childView->isDescendantOf(view_)) onScreen.push_back(child.get());
  }
  return onScreen;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
  const bool alreadyThere = appearing ? (appearanceState_ == AppearanceState::appeared ||
                                         appearanceState_ == AppearanceState::appearing)
                                      : (appearanceState_ == AppearanceState::disappeared ||
                                         appearanceState_ == AppearanceState::disappearing);
  if (alreadyThere) return;
  if (appearing) loadViewIfNeeded();
  appearingAnimated_ = animated;
  deliverAppearance(appearing ? AppearanceState::appearing : AppearanceState::disappearing, animated);
}

void ViewController::endAppearanceTransition() {
  if (appearanceState_ == AppearanceState::appearing)
    deliverAppearance(AppearanceState::appeared, appearingAnimated_);
  else if (appearanceState_ == AppearanceState::disappearing)
    deliverAppearance(AppearanceState::disappeared, appearingAnimated_);
}

void ViewController::deliverAppearance(AppearanceState state, bool animated) {
  appearanceState_ = state;
  switch (state) {
  case AppearanceState::appearing:
    viewWillAppear(animated);
    break;
  case AppearanceState::appeared:
    viewDidAppear(animated);
    break;
  case AppearanceState::disappearing:
    viewWillDisappear(animated);
    break;
  case AppearanceState::disappeared:
    viewDidDisappear(animated);
    break;
  }
  const bool beginning = state == AppearanceState::appearing || state == AppearanceState::disappearing;
  for (ViewController* child : childrenOnScreen()) {
    if (beginning)
      child->beginAppearanceTransition(state == AppearanceState::appearing, animated);
    else
      child->endAppearanceTransition();
  }
}

void ViewController::transitionToSize(graphics::Size size) {
  viewWillTransition(size);
  for (const auto& child : std::vector(children_))
    child->transitionToSize(size);
  if (view_ && !parent_ && !presenting_) view_->setFrame({view_->frame().origin, size});
  if (presentation_) presentation_->containerDidResize(size);
}

void ViewController::addChild(std::shared_ptr<ViewController> child) {
  if (!child || child.get() == this || child->parent_ == this) return;
  if (child->parent_) {
    child->willMoveToParent(nullptr);
    child->removeFromParent();
  }
  child->willMoveToParent(this);
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void ViewController::removeFromParent() {
  if (!parent_) return;
  const auto keepAlive = shared_from_this();
  std::erase_if(parent_->children_, [this](const auto& child) { return child.get() == this; });
  parent_ = nullptr;
  didMoveToParent(nullptr);
}

NavigationController* ViewController::navigationController() {
  for (ViewController* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
    if (auto* navigation = dynamic_cast<NavigationController*>(ancestor)) return navigation;
  return nullptr;
}

ViewController* ViewController::rootAncestor() {
  ViewController* root = this;
  while (root->parent_)
    root = root->parent_;
  return root;
}

const ViewController* ViewController::rootAncestor() const {
  const ViewController* root = this;
  while (root->parent_)
    root = root->parent_;
  return root;
}

void ViewController::present(std::shared_ptr<ViewController> controller, bool animated,
                             Completion completion) {
  if (!controller) return;
  ViewController* host = rootAncestor();
  if (host->presentation_) {
    foundation::log("Attempt to present a view controller on a view controller that is already presenting");
    return;
  }
  if (controller->presenting_ || controller->parent_ || controller.get() == host) {
    foundation::log("Attempt to present a view controller that is already on screen");
    return;
  }
  PresentationController::present(*host, std::move(controller), animated, std::move(completion));
  if (host->isViewLoaded()) ExitPresses::noteOpened(*host->view());
}

void ViewController::dismiss(bool animated, Completion completion) {
  ViewController* host = rootAncestor();
  if (host->presentation_) {
    host->presentation_->dismiss(animated, std::move(completion));
    return;
  }
  if (host->presenting_ && host->presenting_->presentation_)
    host->presenting_->presentation_->dismiss(animated, std::move(completion));
}

ViewController* ViewController::presentedViewController() const {
  const ViewController* host = rootAncestor();
  return host->presentation_ ? &host->presentation_->presented() : nullptr;
}

ViewController* ViewController::presentingViewController() const {
  return rootAncestor()->presenting_;
}

SheetPresentationController* ViewController::sheetPresentationController() {
  if (modalPresentationStyle_ == ModalPresentationStyle::fullScreen) return nullptr;
  if (!sheet_) sheet_ = std::make_unique<SheetPresentationController>();
  return sheet_.get();
}

PopoverPresentationController* ViewController::popoverPresentationController() {
  if (modalPresentationStyle_ != ModalPresentationStyle::popover) return nullptr;
  if (!popover_) popover_ = std::make_unique<PopoverPresentationController>();
  return popover_.get();
}

void ViewController::performSegueNamed(std::string_view identifier, std::any sender) {
  if (!storyboard_) {
    foundation::log("Receiver has no segue with identifier '" + std::string(identifier) + "'");
    return;
  }
  storyboard_->performSegue(*this, identifier, std::move(sender));
}

void ViewController::addUnwindAction(const std::string& name, UnwindAction action) {
  unwindActions_.insert_or_assign(name, std::move(action));
}

bool ViewController::canPerformUnwindSegueAction(const std::string& name) const {
  return unwindActions_.find(name) != unwindActions_.end();
}

bool ViewController::performUnwindAction(const std::string& name, Segue& segue) {
  auto found = unwindActions_.find(name);
  if (found == unwindActions_.end()) return false;
  if (found->second) found->second(segue);
  return true;
}

} // namespace platform::ui
