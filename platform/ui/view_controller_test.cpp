/*
 * Checks how a view controller behaves at its own interface: loading its view lazily, passing
 * appearance and size changes down to its children, keeping parent and child links in step, and
 * looking up titles, unwind actions and segues. Most tests give several recording controllers one
 * shared log, so a single expected list proves which callbacks ran, for whom and in what order.
 * Taking the log also empties it, which lets a test drop the events of its setup before the step
 * it examines. The nib and segue failures are read from captured log output instead.
 */
#include "platform/ui/view_controller.h"

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/ui/appearance.h"
#include "platform/ui/bundle.h"
#include "platform/ui/testing/recording_view_controller.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using testing::EventLog;
using testing::RecordingViewController;
using Strings = std::vector<std::string>;

TEST(ViewControllerTest, LoadsItsViewOnceOnFirstUse) {
  EventLog log;
  auto controller = std::make_shared<RecordingViewController>("a", log);
  // Both queries have to come before `view()`, which would itself load the view and hide a query
  // that loads by accident.
  EXPECT_FALSE(controller->isViewLoaded());
  EXPECT_EQ(controller->viewIfLoaded(), nullptr);
  View* view = controller->view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(controller->view(), view);
  controller->loadViewIfNeeded();
  // One entry after two `view()` calls and `loadViewIfNeeded` shows that later calls reuse the
  // first view.
  EXPECT_EQ(log.events(), Strings{"a.viewDidLoad"});
}

class NibViewController : public ViewController {
public:
  using ViewController::ViewController;
  View* header = nullptr; // outlet, connected by the nib
};

TEST(ViewControllerTest, LoadsItsViewFromItsNibWithItselfAsOwner) {
  Bundle& bundle = Bundle::registerBundle("test.controllers.nib");
  bundle.addNib("Screen", [](const NibOwner& owner) -> std::unique_ptr<View> {
    auto root = std::make_unique<View>(graphics::Rect{0, 0, 300, 200});
    auto& header = root->add<View>(graphics::Rect{0, 0, 300, 44});
    // The cast gives null for an owner of another type, so the outlet is set only on a matching
    // controller. The stored address stays good after `root` is returned, because moving the
    // `unique_ptr` doesn't move the view.
    if (auto* screen = owner.as<NibViewController>()) screen->header = &header;
    return root;
  });
  auto controller = std::make_shared<NibViewController>("Screen", &bundle);
  View* view = controller->view();
  EXPECT_EQ(view->frame(), (graphics::Rect{0, 0, 300, 200}));
  ASSERT_NE(controller->header, nullptr);
  EXPECT_EQ(controller->header->superview(), view);
}

TEST(ViewControllerTest, MissingNibLogsAndFallsBackToAPlainView) {
  foundation::LogCapture capture;
  // The nib test uses the same bundle name but adds only "Screen", so "Nowhere" is missing
  // whichever test runs first.
  auto controller =
      std::make_shared<ViewController>("Nowhere", &Bundle::registerBundle("test.controllers.nib"));
  EXPECT_NE(controller->view(), nullptr);
  EXPECT_TRUE(capture.contains("Could not load NIB in bundle: 'test.controllers.nib' with name 'Nowhere'"));
}

TEST(ViewControllerTest, AppearanceCallbacksComeOnceEachAndReachChildrenOnScreen) {
  EventLog log;
  auto parent = std::make_shared<RecordingViewController>("parent", log);
  auto shown = std::make_shared<RecordingViewController>("shown", log);
  auto offScreen = std::make_shared<RecordingViewController>("offScreen", log);
  parent->addChild(shown);
  parent->view()->addSubview(shown->view());
  shown->didMoveToParent(parent.get());
  parent->addChild(offScreen);
  // With its view loaded but in no superview, this child can be left out only for being off
  // screen, not for lacking a view.
  offScreen->loadViewIfNeeded();
  log.take();

  parent->beginAppearanceTransition(true, false);
  parent->beginAppearanceTransition(true, false); // already appearing: ignored
  parent->endAppearanceTransition();
  parent->beginAppearanceTransition(false, true);
  parent->endAppearanceTransition();
  parent->endAppearanceTransition(); // nothing in progress: ignored
  // The parent comes before its child in each phase. `endAppearanceTransition` takes no flag, so
  // the "(animated)" on the did-disappear entries is carried over from the matching begin call.
  // The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(log.take(), (Strings{"parent.viewWillAppear", "shown.viewWillAppear", "parent.viewDidAppear",
                                 "shown.viewDidAppear", "parent.viewWillDisappear(animated)",
                                 "shown.viewWillDisappear(animated)", "parent.viewDidDisappear(animated)",
                                 "shown.viewDidDisappear(animated)"}));
  EXPECT_EQ(parent->appearanceState(), ViewController::AppearanceState::disappeared);
  EXPECT_EQ(offScreen->appearanceState(), ViewController::AppearanceState::disappeared);
}

TEST(ViewControllerTest, AppearingLoadsTheViewFirst) {
  EventLog log;
  auto controller = std::make_shared<RecordingViewController>("a", log);
  controller->beginAppearanceTransition(true, false);
  EXPECT_EQ(log.take(), (Strings{"a.viewDidLoad", "a.viewWillAppear"}));
}

TEST(ViewControllerTest, ContainmentCallsAndLinks) {
  EventLog log;
  auto first = std::make_shared<RecordingViewController>("first", log);
  auto second = std::make_shared<RecordingViewController>("second", log);
  auto child = std::make_shared<RecordingViewController>("child", log);
  first->addChild(child);
  child->didMoveToParent(first.get());
  EXPECT_EQ(child->parent(), first.get());
  ASSERT_EQ(first->children().size(), 1u);

  // No `willMoveToParent(nullptr)` is needed from the caller here: `addChild` sends the leaving
  // notices itself before the new parent's.
  second->addChild(child); // moves: leaves the first parent on the way
  EXPECT_TRUE(first->children().empty());
  EXPECT_EQ(child->parent(), second.get());
  child->willMoveToParent(nullptr);
  child->removeFromParent();
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_TRUE(second->children().empty());
  // The move to `second` accounts for entries three to five: will-move-to-none, did-move-to-none,
  // will-move-to-parent. No did-move-to-parent follows, since that call is the caller's duty and
  // the test omits it.
  EXPECT_EQ(log.take(), (Strings{"child.willMoveToParent", "child.didMoveToParent", "child.willMoveToNone",
                                 "child.didMoveToNone", "child.willMoveToParent", "child.willMoveToNone",
                                 "child.didMoveToNone"}));
}

TEST(ViewControllerTest, ChildrenDieWithTheirParent) {
  EventLog log;
  std::weak_ptr<ViewController> weakChild;
  {
    auto parent = std::make_shared<RecordingViewController>("parent", log);
    auto child = std::make_shared<RecordingViewController>("child", log);
    weakChild = child;
    parent->addChild(child);
    // Puts the child's view inside the parent's, so teardown runs with the view tree linked as
    // well as the controllers.
    parent->view()->addSubview(child->view());
  }
  // Expires only if the parent held the last reference and let it go; a shared reference from
  // child back to parent would keep both alive.
  EXPECT_TRUE(weakChild.expired());
}

TEST(ViewControllerTest, SizeTransitionsReachChildrenAndResizeTheRootView) {
  EventLog log;
  auto parent = std::make_shared<RecordingViewController>("parent", log);
  auto child = std::make_shared<RecordingViewController>("child", log);
  parent->addChild(child);
  // Only the parent's view is loaded. The child still hears of the new size, and the absence of
  // its `viewDidLoad` from the log shows that telling it loads nothing.
  parent->loadViewIfNeeded();
  log.take();
  parent->transitionToSize({820, 1180});
  EXPECT_EQ(log.take(),
            (Strings{"parent.viewWillTransition(820x1180)", "child.viewWillTransition(820x1180)"}));
  EXPECT_EQ(parent->view()->bounds().size, (graphics::Size{820, 1180}));
}

TEST(ViewControllerTest, AppearanceChangesReachLoadedControllersOnly) {
  // Fixes the starting style, so that the switch to dark is a real change and reports light as the
  // previous one.
  ScopedInterfaceStyle light(InterfaceStyle::light);
  EventLog log;
  auto loaded = std::make_shared<RecordingViewController>("loaded", log);
  auto unloaded = std::make_shared<RecordingViewController>("unloaded", log);
  loaded->loadViewIfNeeded();
  log.take();
  Appearance::current().setStyle(InterfaceStyle::dark);
  Appearance::current().setStyle(InterfaceStyle::light);
  // Each entry names the style being left, not the new one. The unloaded controller writes to the
  // same log, so any notice to it would break the match.
  EXPECT_EQ(log.take(), (Strings{"loaded.traitCollectionDidChange(from light)",
                                 "loaded.traitCollectionDidChange(from dark)"}));
}

TEST(ViewControllerTest, SettingTheTitleTitlesTheNavigationItem) {
  // A controller on the stack has no shared owner, and `shared_from_this` would throw on it, so
  // setting a title must not depend on one.
  ViewController controller;
  controller.setTitle("Campaigns");
  EXPECT_EQ(controller.title(), "Campaigns");
  EXPECT_EQ(controller.navigationItem().title(), "Campaigns");
}

TEST(ViewControllerTest, UnwindActionsAreFoundByName) {
  auto controller = std::make_shared<ViewController>();
  controller->addUnwindAction("unwindToMain", [](Segue&) {});
  EXPECT_TRUE(controller->canPerformUnwindSegueAction("unwindToMain"));
  EXPECT_FALSE(controller->canPerformUnwindSegueAction("unwindToSettings"));
}

TEST(ViewControllerTest, PerformingASegueWithoutAStoryboardOnlyLogs) {
  foundation::LogCapture capture;
  auto controller = std::make_shared<ViewController>();
  // Without a sender argument the overload for `NoSender` is chosen, which passes on an empty
  // `std::any`. This controller was made in code, so its storyboard is null and the lookup has to
  // cope with that.
  controller->performSegue(SegueId<ViewController>{"toNewsFromMain"});
  EXPECT_TRUE(capture.contains("Receiver has no segue with identifier 'toNewsFromMain'"));
}

} // namespace
} // namespace platform::ui
