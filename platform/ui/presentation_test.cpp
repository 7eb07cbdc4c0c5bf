/*
 * Drives modal presentations through the controllers' present and dismiss calls and checks frames,
 * the presenter chain, drag and tap dismissal, and ownership. A shared fixture supplies a root
 * controller of 1180 by 820 points, a clock that tests step by hand, and a log in which the
 * controllers it makes record their life-cycle events. Animated cases advance the clock before
 * checking the end state, while unanimated ones check it straight away. Taking the log empties it,
 * so a test takes it after its setup to compare only what follows.
 */
#include "platform/ui/presentation.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/device.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/testing/recording_view_controller.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/view.h"
#include "platform/ui/view_controller.h"

namespace platform::ui {
namespace {

using testing::EventLog;
using testing::RecordingViewController;
using Strings = std::vector<std::string>;

// A root controller on screen (as a window shows it) with a test clock for the slides.
class PresentationTest : public ::testing::Test {
protected:
  // The root goes through a whole appearance before the test body, and the events of that are then
  // dropped, so a test's expected list begins with its own first step.
  void SetUp() override {
    root = make("root");
    root->view()->setFrame({0, 0, 1180, 820});
    root->beginAppearanceTransition(true, false);
    root->endAppearanceTransition();
    log.take();
  }

  // Controllers made here share one log and prefix their entries with their name, which lets a
  // test check the order of events between controllers.
  std::shared_ptr<RecordingViewController>
  make(const std::string& name, ModalPresentationStyle style = ModalPresentationStyle::automatic) {
    auto controller = std::make_shared<RecordingViewController>(name, log);
    controller->setModalPresentationStyle(style);
    return controller;
  }

  // Members are destroyed in reverse order, so the root goes first, while the log and the clock
  // still exist.
  TestClock clock;
  EventLog log;
  std::shared_ptr<RecordingViewController> root;
};

TEST_F(PresentationTest, FullScreenSlidesUpThenCompletesWithTheLifeCycleInOrder) {
  auto modal = make("modal", ModalPresentationStyle::fullScreen);
  bool completed = false;
  // The completion writes to the same log, which proves that it runs after the last life-cycle
  // event and not merely at some point.
  root->present(modal, true, [&] {
    log.add("completion");
    completed = true;
  });
  EXPECT_EQ(root->presentedViewController(), modal.get());
  EXPECT_EQ(modal->presentingViewController(), root.get());
  EXPECT_TRUE(modal->isBeingPresented());
  // frame() holds the resting place from the start, while presentedFrame() tells how far the slide
  // has come, so movement can only be seen in the latter.
  EXPECT_EQ(modal->view()->frame(), (graphics::Rect{0, 0, 1180, 820}));
  EXPECT_GT(modal->view()->presentedFrame().minY(), 0); // still below its place
  EXPECT_FALSE(completed);

  // 0.31 seconds, just past the 0.3 second slide.
  clock.advance(PresentationController::transitionDuration + 0.01);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(modal->isBeingPresented());
  EXPECT_EQ(modal->view()->presentedFrame().minY(), 0);
  EXPECT_EQ(log.take(), (Strings{"modal.viewDidLoad", "root.viewWillDisappear(animated)",
                                 "modal.viewWillAppear(animated)", "modal.viewDidAppear(animated)",
                                 "root.viewDidDisappear(animated)", "completion"}));
}

TEST_F(PresentationTest, SheetsLeaveThePresenterOnScreenOverADimmedBackdrop) {
  auto sheet = make("sheet", ModalPresentationStyle::pageSheet);
  root->present(sheet, false);
  // The root has no entries here: it stays visible behind the sheet, so it neither disappears now
  // nor appears again at the dismissal.
  EXPECT_EQ(log.take(), (Strings{"sheet.viewDidLoad", "sheet.viewWillAppear", "sheet.viewDidAppear"}));
  const graphics::Rect frame = sheet->view()->frame();
  // Width is capped at 704, so x = (1180 - 704) / 2 = 238; the height is 820 - 40 = 780.
  EXPECT_EQ(frame, (graphics::Rect{238, 40, 704, 780}));
  const auto& subviews = root->view()->subviews();
  // Order matters: the backdrop comes first, so that it lies beneath the sheet and above the
  // presenter's own content.
  ASSERT_EQ(subviews.size(), 2u);
  EXPECT_EQ(subviews[0]->backgroundColor(), graphics::Color::black().withAlpha(0.4));
  EXPECT_EQ(subviews[1], sheet->view());

  root->dismiss(false);
  EXPECT_EQ(log.take(), (Strings{"sheet.viewWillDisappear", "sheet.viewDidDisappear"}));
  EXPECT_TRUE(root->view()->subviews().empty());
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(sheet->presentingViewController(), nullptr);
}

TEST(SheetPresentationControllerTest, FramesFollowTheDetentsAndTheContainer) {
  struct Case {
    std::vector<SheetDetent> detents;
    graphics::Size container;
    graphics::Rect expected;
  };
  // In a height of 820 the medium detent gives 820 / 2 = 410 points, starting at y = 410. With
  // both detents listed the larger decides. A container 390 wide is below the 704 cap, so the
  // sheet spans it.
  const std::vector<Case> cases{
      {{SheetDetent::large}, {1180, 820}, {238, 40, 704, 780}},
      {{SheetDetent::medium}, {1180, 820}, {238, 410, 704, 410}},
      {{SheetDetent::medium, SheetDetent::large}, {1180, 820}, {238, 40, 704, 780}},
      {{}, {390, 844}, {0, 40, 390, 804}}, // an empty list keeps the large detent
      {{SheetDetent::large}, {784, 600}, {0, 40, 784, 560}},
  };
  for (const Case& c : cases) {
    SheetPresentationController sheet;
    sheet.setDetents(c.detents);
    EXPECT_EQ(sheet.frameInContainer(c.container), c.expected);
  }
}

// The first controller has the automatic style, which counts as a sheet.
TEST_F(PresentationTest, SheetControllerExistsOnlyForSheetStyles) {
  EXPECT_NE(make("a")->sheetPresentationController(), nullptr);
  EXPECT_NE(make("b", ModalPresentationStyle::pageSheet)->sheetPresentationController(), nullptr);
  EXPECT_EQ(make("c", ModalPresentationStyle::fullScreen)->sheetPresentationController(), nullptr);
}

TEST_F(PresentationTest, TheChainLeadsToTheTopMostController) {
  auto first = make("first");
  auto second = make("second", ModalPresentationStyle::fullScreen);
  // A controller that presents nothing is its own top-most controller.
  EXPECT_EQ(topMostViewController(root.get()), root.get());
  root->present(first, false);
  first->present(second, false);
  EXPECT_EQ(topMostViewController(root.get()), second.get());
  EXPECT_EQ(topMostViewController(nullptr), nullptr);
  // The top-most host's view is where modal views put themselves.
  EXPECT_TRUE(second->view()->isDescendantOf(root->view()));
}

// The presentation belongs to the root, so the modal names the root as its presenter. The child
// still reports the modal as presented and can dismiss it, because both requests are answered
// through its ancestor.
TEST_F(PresentationTest, AChildPresentsThroughItsRootMostAncestor) {
  auto child = make("child");
  root->addChild(child);
  auto modal = make("modal");
  child->present(modal, false);
  EXPECT_EQ(root->presentedViewController(), modal.get());
  EXPECT_EQ(child->presentedViewController(), modal.get());
  EXPECT_EQ(modal->presentingViewController(), root.get());
  child->dismiss(false);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

// A refused request leaves the first presentation in place and drops the completion, so a caller
// can't count on its completion to run. Presenting a controller over itself is refused as well.
TEST_F(PresentationTest, PresentingTwiceIsRefusedWithALogLine) {
  foundation::LogCapture capture;
  auto first = make("first");
  auto second = make("second");
  root->present(first, false);
  bool completed = false;
  root->present(second, false, [&] { completed = true; });
  EXPECT_FALSE(completed);
  EXPECT_EQ(root->presentedViewController(), first.get());
  EXPECT_EQ(capture.lines().size(), 1u);
  first->present(first, false);
  EXPECT_EQ(first->presentedViewController(), nullptr);
}

// Only the bottom slide is animated: the second controller leaves at once, with its events
// complete, before the first starts to slide out. That is why the second's entries lack the
// animated mark although the caller asked for animation.
TEST_F(PresentationTest, DismissingFromTheMiddleTakesEverythingAboveAlong) {
  auto first = make("first", ModalPresentationStyle::fullScreen);
  auto second = make("second", ModalPresentationStyle::fullScreen);
  root->present(first, false);
  first->present(second, false);
  log.take();
  bool completed = false;
  root->dismiss(true, [&] { completed = true; });
  EXPECT_EQ(log.take(), (Strings{"second.viewWillDisappear", "first.viewWillAppear",
                                 "second.viewDidDisappear", "first.viewDidAppear",
                                 "first.viewWillDisappear(animated)", "root.viewWillAppear(animated)"}));
  clock.advance(1);
  EXPECT_TRUE(completed);
  EXPECT_EQ(log.take(), (Strings{"first.viewDidDisappear(animated)", "root.viewDidAppear(animated)"}));
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(first->presentedViewController(), nullptr);
  EXPECT_TRUE(root->view()->subviews().empty());
}

// The controller has presented nothing itself, so its dismiss ends its own presentation. The root
// must have let go of that presentation before the completion runs, or presenting the second
// controller there would be refused as a second one.
TEST_F(PresentationTest, APresentedControllerDismissesItselfAndTheCompletionMayPresentAgain) {
  auto first = make("first");
  auto second = make("second");
  root->present(first, false);
  first->dismiss(false, [&] { root->present(second, false); });
  EXPECT_EQ(root->presentedViewController(), second.get());
}

// A dismissal during the slide in is dropped with a log line, not queued: the modal is still there
// after the clock moves on, and a fresh dismiss is needed to remove it.
TEST_F(PresentationTest, DismissWhileSlidingInIsIgnored) {
  foundation::LogCapture capture;
  auto modal = make("modal");
  root->present(modal, true);
  root->dismiss(false);
  EXPECT_EQ(root->presentedViewController(), modal.get());
  EXPECT_FALSE(capture.lines().empty());
  clock.advance(1);
  root->dismiss(false);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(PresentationTest, ResizingThePresenterReplacesThePresentedViews) {
  auto sheet = make("sheet");
  root->present(sheet, false);
  log.take();
  root->transitionToSize({820, 1180});
  // The sheet is told its own new size, not the container's: 704 wide and 1180 - 40 = 1140 high,
  // at x = (820 - 704) / 2 = 58.
  EXPECT_EQ(log.take(), (Strings{"root.viewWillTransition(820x1180)", "sheet.viewWillTransition(704x1140)"}));
  EXPECT_EQ(sheet->view()->frame(), (graphics::Rect{58, 40, 704, 1140}));
}

TEST_F(PresentationTest, APresenterThatGoesAwayTakesThePresentedControllerAlong) {
  auto modal = make("modal");
  std::weak_ptr<ViewController> weakModal = modal;
  root->present(modal, false);
  // With the test's own reference gone, the presentation alone keeps the modal alive, and
  // destroying the root releases it.
  modal.reset();
  EXPECT_FALSE(weakModal.expired());
  root.reset();
  EXPECT_TRUE(weakModal.expired());
}

// The modal's view sits in the root's view tree, so it must be taken out before that tree is
// deleted. Otherwise the surviving controller would lose its view along with the presenter's.
TEST_F(PresentationTest, APresentedControllerThatOutlivesItsPresenterKeepsItsView) {
  auto modal = make("modal");
  root->present(modal, false);
  root.reset();
  ASSERT_NE(modal->viewIfLoaded(), nullptr);
  EXPECT_EQ(modal->viewIfLoaded()->superview(), nullptr);
  EXPECT_EQ(modal->presentingViewController(), nullptr);
}

TEST_F(PresentationTest, DraggingASheetDownFarOrFastDismissesItAndAShortDragSpringsBack) {
  struct Case {
    const char* name;
    double down;        // points dragged
    double stepSeconds; // five steps of this long
    bool dismisses;
  };
  // The sheet is 780 high, so the distance limit is 0.3 * 780 = 234 points; the speed limit is
  // 1000 points per second. The first drag covers 100 points at 200 per second and meets neither.
  // The second goes 300 points at 600 per second and passes on distance. The third goes only 60
  // points, but in 0.025 seconds, which is 2400 per second.
  const Case cases[] = {
      {"short and slow", 100, 0.1, false},
      {"past a third of the sheet", 300, 0.1, true},
      {"short but fast", 60, 0.005, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sheet = make("sheet", ModalPresentationStyle::pageSheet);
    root->present(sheet, false);
    log.take();
    const graphics::Rect resting = sheet->view()->frame();
    // Dragged in the root's coordinates: the sheet moves under the finger.
    input::drag(*root->view(), {500, 300}, {500, 300 + c.down}, 5, clock, c.stepSeconds);
    // Leaves time for either outcome, the slide out or the spring back.
    clock.advance(1);
    EXPECT_EQ(root->presentedViewController() == nullptr, c.dismisses);
    if (c.dismisses) {
      EXPECT_EQ(log.take(),
                (Strings{"sheet.viewWillDisappear(animated)", "sheet.viewDidDisappear(animated)"}));
      continue;
    }
    EXPECT_EQ(sheet->view()->presentedFrame(), resting);
    // Springing back isn't a new appearance, so it must log nothing.
    EXPECT_TRUE(log.take().empty());
    root->dismiss(false);
  }
}

// A list and its sheet compete for the same finger. The list keeps the drag while it can scroll
// that way; once at its top, a downward drag moves the sheet instead.
TEST_F(PresentationTest, AListFillingASheetHandsADownwardDragOverAtItsTop) {
  struct Case {
    const char* name;
    bool listIsTheSheet; // the sheet's view itself, else a subview filling it
    double scrolled;     // the list's offset when the drag begins
    double down;         // points dragged (negative: up)
    bool dismisses;
    double listMoves; // at least this far (a flick carries it further), in the drag's direction
  };
  const Case cases[] = {
      {"pulled down at the top: the sheet goes", false, 0, 300, true, 0},
      {"the sheet's own view pulled down at the top", true, 0, 300, true, 0},
      {"pulled down further in: the list scrolls back", false, 1000, 300, false, -300},
      {"pushed up at the top: the list scrolls", false, 0, -300, false, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sheet = make("sheet", ModalPresentationStyle::pageSheet);
    auto* list = new ScrollView(root->view()->bounds()); // owned by the sheet's tree
    if (c.listIsTheSheet)
      sheet->setView(list);
    else
      sheet->view()->addSubview(list);
    list->setContentSize({list->bounds().width(), 5000});
    // Without bouncing, a pull at the top can't shift the offset, so the cases where the sheet
    // moves can expect exactly zero.
    list->setBounces(false);
    root->present(sheet, false);
    list->setContentOffset({0, c.scrolled});
    // 300 points in half a second is 600 per second, so a sheet that goes does so by distance
    // (over 234 points), not by speed.
    input::drag(*root->view(), {500, 400}, {500, 400 + c.down}, 5, clock, 0.1);
    clock.advance(1);
    EXPECT_EQ(root->presentedViewController() == nullptr, c.dismisses);
    const double moved = list->contentOffset().y - c.scrolled;
    if (c.listMoves == 0) {
      EXPECT_EQ(moved, 0);
    } else {
      // Multiplying by the sign of listMoves makes both directions positive: an offset change of
      // -300 against -300 gives 300, which passes the 299 bound. The one point is slack. A zero
      // listMoves would divide zero by zero, hence the branch above.
      EXPECT_GE(moved * c.listMoves / std::abs(c.listMoves), std::abs(c.listMoves) - 1);
    }
    if (!c.dismisses) root->dismiss(false);
  }
}

TEST_F(PresentationTest, AFullScreenControllerIsNotDraggedAway) {
  auto modal = make("modal", ModalPresentationStyle::fullScreen);
  root->present(modal, false);
  // 600 points at 1200 per second would pass both limits of a sheet, so the modal stays because of
  // its style, not because the drag was too weak.
  input::drag(*root->view(), {100, 100}, {100, 700}, 5, clock, 0.1);
  clock.advance(1);
  EXPECT_EQ(root->presentedViewController(), modal.get());
}

TEST_F(PresentationTest, APopoverStandsBesideItsAnchorAndATapOutsideClosesIt) {
  struct Case {
    graphics::Rect anchor;
    graphics::Rect frame;
    PopoverArrowDirection arrow;
  };
  // First case: the box starts at 60 + 30 + 10 = 100. Centred on x = 1020 it would begin at 860
  // and end at 1180, so the margin pushes it back to 1180 - 10 - 320 = 850. Second case: below the
  // anchor it would end at 730 + 10 + 480 = 1220, past 820, so it goes above at 700 - 10 - 480 =
  // 210. Its centred x of -40 is raised to 10.
  const Case cases[] = {
      {{1000, 60, 40, 30}, {850, 100, 320, 480}, PopoverArrowDirection::up},  // kept inside on the right
      {{100, 700, 40, 30}, {10, 210, 320, 480}, PopoverArrowDirection::down}, // no room below
  };
  for (const Case& c : cases) {
    auto& anchor = root->view()->add<View>(c.anchor);
    auto popover = make("popover", ModalPresentationStyle::popover);
    ASSERT_NE(popover->popoverPresentationController(), nullptr);
    EXPECT_EQ(popover->popoverPresentationController()->arrowDirection(), PopoverArrowDirection::unknown);
    popover->popoverPresentationController()->setSourceView(&anchor);
    root->present(popover, true);
    clock.advance(1);
    EXPECT_EQ(popover->view()->frame(), c.frame);
    EXPECT_EQ(popover->view()->presentedAlpha(), 1);
    EXPECT_EQ(popover->popoverPresentationController()->arrowDirection(), c.arrow);
    log.take();

    // This point is outside both boxes, even the one that begins at x = 10.
    input::press(*root->view(), {5, 5});
    input::release(*root->view(), {5, 5});
    clock.advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(log.take(),
              (Strings{"popover.viewWillDisappear(animated)", "popover.viewDidDisappear(animated)"}));
    // The popover only observes its anchor, so the anchor may be deleted while the popover
    // controller still exists.
    delete &anchor;
  }
  EXPECT_EQ(make("sheet")->popoverPresentationController(), nullptr);
}

TEST_F(PresentationTest, APopoverAnchorsAtItsBarButtonItem) {
  auto navigation = std::make_shared<NavigationController>(root);
  auto item = std::make_shared<BarButtonItem>("Share", BarButtonItem::Style::plain, [](BarButtonItem&) {});
  root->navigationItem().setRightBarButtonItem(item);
  navigation->view()->setFrame({0, 0, 1180, 820});
  // The bar has to be laid out before its view for the item is looked up.
  navigation->view()->layoutIfNeeded();
  View* shown = navigation->navigationBar().viewForItem(*item);
  ASSERT_NE(shown, nullptr);
  // Converted into the navigation view's coordinates, the ones the popover's frame is given in.
  const graphics::Rect itemFrame = shown->convertRect(shown->bounds(), navigation->view());

  auto popover = make("popover", ModalPresentationStyle::popover);
  popover->popoverPresentationController()->setBarButtonItem(item);
  navigation->present(popover, false);
  EXPECT_EQ(popover->view()->frame().minY(), itemFrame.maxY() + PopoverPresentationController::margin);
  EXPECT_EQ(popover->popoverPresentationController()->arrowDirection(), PopoverArrowDirection::up);
  navigation->dismiss(false);
}

TEST_F(PresentationTest, OnAPhoneAPopoverIsASheet) {
  ScopedDevice phone(Device::phone());
  auto popover = make("popover", ModalPresentationStyle::popover);
  popover->popoverPresentationController()->setSourceView(root->view());
  root->present(popover, false);
  // A popover-style controller also has sheet settings, which apply on a phone. The source view is
  // then ignored and the arrow stays unknown.
  EXPECT_EQ(popover->view()->frame(), popover->sheetPresentationController()->frameInContainer({1180, 820}));
  EXPECT_EQ(popover->popoverPresentationController()->arrowDirection(), PopoverArrowDirection::unknown);
}

} // namespace
} // namespace platform::ui
