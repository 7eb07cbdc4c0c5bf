#pragma once

// A controller of one view tree, with the life cycle that screens hook into: the view is made
// lazily on first use (`loadView`, then `viewDidLoad`), and the controller hears when its view
// is about to come on screen or leave it, when the window changes size and when the appearance
// turns light or dark. Controllers form two trees: containment (a parent holds its children, such
// as a navigation controller's stack) and presentation (a controller presents one modal
// controller, which can present the next). Controllers are shared objects (`std::make_shared`);
// a parent owns its children and a presenter owns what it presents. The controller owns its root
// view; while that view sits in a superview, Qt parenting keeps it alive and the controller
// deletes it when the controller goes. Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <QPointer>

#include "platform/graphics/geometry.h"
#include "platform/ui/appearance.h"
#include "platform/ui/appearance_observation.h"
#include "platform/ui/forward.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/presentation.h"
#include "platform/ui/storyboard_ids.h"
#include "platform/ui/view.h"

namespace platform::ui {

class ViewController : public std::enable_shared_from_this<ViewController> {
public:
  /// Where the view stands in its appearance cycle.
  enum class AppearanceState : std::uint8_t { disappeared, appearing, appeared, disappearing };
  using Completion = std::function<void()>;
  /// Runs for a named unwind action when an unwind segue reaches this controller.
  using UnwindAction = std::function<void(Segue&)>;

  ViewController();
  /// The view will come from the nib `nibName` of `bundle` with this controller as its owner.
  ViewController(std::string nibName, const Bundle* bundle);
  virtual ~ViewController();
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  // The view.
  /// The root view, loaded first when needed.
  View* view();
  View* viewIfLoaded() const { return view_; }
  bool isViewLoaded() const { return !view_.isNull(); }
  void loadViewIfNeeded();
  /// Replaces the root view (from `loadView` or a nib builder); the controller owns it.
  void setView(View* view);
  const std::string& nibName() const { return nibName_; }

  const std::string& title() const { return title_; }
  /// Also the navigation item's title.
  void setTitle(std::string title);
  NavigationItem& navigationItem() { return navigationItem_; }

  // Life cycle, for subclasses. Overrides need not call these.
  /// Makes the root view: the nib's first top-level view when the controller has a nib, else a
  /// plain view of the screen's size.
  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillAppear(bool animated) { (void)animated; }
  virtual void viewDidAppear(bool animated) { (void)animated; }
  virtual void viewWillDisappear(bool animated) { (void)animated; }
  virtual void viewDidDisappear(bool animated) { (void)animated; }
  /// The view is about to take `size` (the window or the container changed size).
  virtual void viewWillTransition(graphics::Size size) { (void)size; }
  /// The appearance changed from `previous`; only for controllers whose view is loaded.
  virtual void traitCollectionDidChange(InterfaceStyle previous) { (void)previous; }
  /// Containment notices, before and after the parent changes (null when leaving).
  virtual void willMoveToParent(ViewController* parent) { (void)parent; }
  virtual void didMoveToParent(ViewController* parent) { (void)parent; }

  /// Drives the appearance callbacks; containers and windows call these. Children that are on
  /// screen with this controller follow it.
  void beginAppearanceTransition(bool appearing, bool animated);
  void endAppearanceTransition();
  AppearanceState appearanceState() const { return appearanceState_; }
  /// Tells this controller, its children and what it presents that the view takes `size`, then
  /// resizes the view.
  void transitionToSize(graphics::Size size);

  // Containment.
  ViewController* parent() const { return parent_; }
  const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
  /// Adds a child (calling its `willMoveToParent`); the caller places the child's view and then
  /// calls `child->didMoveToParent(this)`. A child of another parent leaves it first.
  void addChild(std::shared_ptr<ViewController> child);
  /// Leaves the parent (calling `didMoveToParent(nullptr)`); the caller has called
  /// `willMoveToParent(nullptr)` and removed the view.
  void removeFromParent();
  /// The nearest navigation controller among this controller's ancestors.
  NavigationController* navigationController();

  // Modal presentation (see presentation.h).
  /// Presents `controller` over the root-most ancestor of this controller. Refused, with a log
  /// line, while that ancestor already presents one or `controller` is already on screen.
  void present(std::shared_ptr<ViewController> controller, bool animated, Completion completion = {});
  /// Dismisses what this controller (or its root-most ancestor) presents, with everything
  /// presented above it; without one, asks the presenter to dismiss this controller. With
  /// neither, nothing happens and the completion is not called.
  void dismiss(bool animated, Completion completion = {});
  /// What the root-most ancestor of this controller presents.
  ViewController* presentedViewController() const;
  /// The controller that presents this one or its root-most ancestor.
  ViewController* presentingViewController() const;
  ModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
  void setModalPresentationStyle(ModalPresentationStyle style) { modalPresentationStyle_ = style; }
  /// The sheet's settings while this controller is (or will be) presented as a sheet; null for
  /// other styles.
  SheetPresentationController* sheetPresentationController();
  /// The popover's anchor while this controller is (or will be) presented as a popover; null for
  /// other styles.
  PopoverPresentationController* popoverPresentationController();
  bool isBeingPresented() const { return beingPresented_; }
  bool isBeingDismissed() const { return beingDismissed_; }

  // Storyboards and segues (see storyboard.h).
  /// The storyboard that made this controller; null for one made in code.
  Storyboard* storyboard() const { return storyboard_.get(); }
  const std::string& sceneIdentifier() const { return sceneIdentifier_; }
  /// Performs `segue` of this controller's scene with `sender`, which `prepare` reads with
  /// `Segue::senderAs<Sender>`; logs and does nothing when the scene has no such segue.
  template <class Destination, class Sender>
  void performSegue(SegueId<Destination, Sender> segue, std::type_identity_t<Sender> sender) {
    performSegueNamed(segue.name, std::any(std::move(sender)));
  }
  template <class Destination>
  void performSegue(SegueId<Destination, NoSender> segue) {
    performSegueNamed(segue.name, {});
  }
  /// Called before a segue from this controller shows its destination.
  virtual void prepare(Segue& segue, const std::any& sender) {
    (void)segue;
    (void)sender;
  }
  /// Esc at a desktop that no alert took, sent to the screen on view; true when it answered.
  virtual bool escapePressed() { return false; }
  /// Declares an unwind action that unwind segues can walk back to.
  void addUnwindAction(const std::string& name, UnwindAction action);
  bool canPerformUnwindSegueAction(const std::string& name) const;
  /// Runs the unwind action `name`; false when there is none.
  bool performUnwindAction(const std::string& name, Segue& segue);

  // State restoration (see state_restoration.h).
  const std::optional<std::string>& restorationIdentifier() const { return restorationIdentifier_; }
  void setRestorationIdentifier(std::optional<std::string> identifier) {
    restorationIdentifier_ = std::move(identifier);
  }
  virtual void encodeRestorableState(KeyedCoder& coder) { (void)coder; }
  virtual void decodeRestorableState(const KeyedCoder& coder) { (void)coder; }
  /// Called once every restored controller has decoded its state.
  virtual void applicationFinishedRestoringState() {}

protected:
  /// The children whose appearance follows this controller's; all children by default.
  virtual std::vector<ViewController*> childrenOnScreen() const;

private:
  friend class Storyboard;
  friend class PresentationController;
  void performSegueNamed(std::string_view identifier, std::any sender);
  void setParent(ViewController* parent) { parent_ = parent; }
  ViewController* rootAncestor();
  const ViewController* rootAncestor() const;
  void deliverAppearance(AppearanceState state, bool animated);
  void observeAppearance();

  QPointer<View> view_;
  std::string nibName_;
  const Bundle* nibBundle_ = nullptr;
  std::string title_;
  NavigationItem navigationItem_;
  AppearanceState appearanceState_ = AppearanceState::disappeared;
  bool appearingAnimated_ = false;
  ViewController* parent_ = nullptr;
  std::vector<std::shared_ptr<ViewController>> children_;
  std::unique_ptr<PresentationController> presentation_; // what this controller presents
  ViewController* presenting_ = nullptr;
  ModalPresentationStyle modalPresentationStyle_ = ModalPresentationStyle::automatic;
  std::unique_ptr<SheetPresentationController> sheet_;
  std::unique_ptr<PopoverPresentationController> popover_;
  bool beingPresented_ = false;
  bool beingDismissed_ = false;
  std::shared_ptr<Storyboard> storyboard_;
  std::string sceneIdentifier_;
  std::map<std::string, UnwindAction, std::less<>> unwindActions_;
  std::optional<std::string> restorationIdentifier_;
  AppearanceObservation appearanceObserver_;
};

} // namespace platform::ui
