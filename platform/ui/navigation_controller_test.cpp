#include "platform/ui/navigation_controller.h"

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/testing/recording_view_controller.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using testing::EventLog;
using testing::RecordingViewController;
using Strings = std::vector<std::string>;

class NavigationControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = make("root");
    root->setTitle("Campaigns");
    navigation = std::make_shared<NavigationController>(root);
    navigation->view()->setFrame({0, 0, 1180, 820});
    navigation->view()->layoutIfNeeded();
    navigation->beginAppearanceTransition(true, false);
    navigation->endAppearanceTransition();
    log.take();
  }

  std::shared_ptr<RecordingViewController> make(const std::string& name) {
    return std::make_shared<RecordingViewController>(name, log);
  }

  NavigationBar& bar() { return navigation->navigationBar(); }

  TestClock clock;
  EventLog log;
  std::shared_ptr<RecordingViewController> root;
  std::shared_ptr<NavigationController> navigation;
};

TEST_F(NavigationControllerTest, TheRootShowsBelowTheBarAndAppearsWithTheController) {
  auto fresh = make("fresh");
  auto other = std::make_shared<NavigationController>(fresh);
  other->beginAppearanceTransition(true, false);
  other->endAppearanceTransition();
  EXPECT_EQ(log.take(), (Strings{"fresh.willMoveToParent", "fresh.didMoveToParent", "fresh.viewDidLoad",
                                 "fresh.viewWillAppear", "fresh.viewDidAppear"}));
  EXPECT_EQ(root->view()->frame(),
            (graphics::Rect{0, NavigationBar::height, 1180, 820 - NavigationBar::height}));
  EXPECT_EQ(root->navigationController(), navigation.get());
  EXPECT_EQ(bar().displayedTitle(), "Campaigns");
  EXPECT_EQ(bar().backButtonView(), nullptr);
}

TEST_F(NavigationControllerTest, PushSlidesInWithBothLifeCyclesAndABackButton) {
  auto detail = make("detail");
  navigation->pushViewController(detail, true);
  EXPECT_EQ(navigation->topViewController(), detail.get());
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
  EXPECT_EQ(log.take(), (Strings{"detail.willMoveToParent", "detail.viewDidLoad",
                                 "root.viewWillDisappear(animated)", "detail.viewWillAppear(animated)"}));
  EXPECT_GT(detail->view()->presentedFrame().minX(), 0);
  EXPECT_EQ(bar().backButtonTitle(), "Campaigns");

  clock.advance(NavigationController::transitionDuration + 0.01);
  EXPECT_EQ(log.take(), (Strings{"root.viewDidDisappear(animated)", "detail.viewDidAppear(animated)",
                                 "detail.didMoveToParent"}));
  EXPECT_EQ(detail->view()->presentedFrame().minX(), 0);
  EXPECT_EQ(root->view()->superview(), nullptr); // off screen, still owned by its controller
}

TEST_F(NavigationControllerTest, PopGivesTheTopBackAndTheBackButtonPops) {
  auto detail = make("detail");
  navigation->pushViewController(detail, false);
  log.take();
  EXPECT_TRUE(bar().pressBackButton());
  clock.advance(1);
  EXPECT_EQ(navigation->topViewController(), root.get());
  EXPECT_EQ(detail->parent(), nullptr);
  EXPECT_EQ(log.take(), (Strings{"detail.willMoveToNone", "detail.viewWillDisappear(animated)",
                                 "root.viewWillAppear(animated)", "detail.viewDidDisappear(animated)",
                                 "root.viewDidAppear(animated)", "detail.didMoveToNone"}));
  EXPECT_EQ(navigation->popViewController(false), nullptr); // the root stays
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(NavigationControllerTest, PopToRootAndToAControllerGiveWhatLeft) {
  auto a = make("a");
  auto b = make("b");
  auto c = make("c");
  navigation->setViewControllers({root, a, b, c}, false);
  EXPECT_EQ(navigation->topViewController(), c.get());
  auto popped = navigation->popToViewController(a.get(), false);
  ASSERT_EQ(popped.size(), 2u);
  EXPECT_EQ(popped[0], b);
  EXPECT_EQ(popped[1], c);
  EXPECT_TRUE(navigation->popToViewController(c.get(), false).empty());
  navigation->pushViewController(b, false);
  EXPECT_EQ(navigation->popToRootViewController(false).size(), 2u);
  EXPECT_EQ(navigation->topViewController(), root.get());
  EXPECT_EQ(root->appearanceState(), ViewController::AppearanceState::appeared);
  EXPECT_EQ(b->appearanceState(), ViewController::AppearanceState::disappeared);
}

TEST_F(NavigationControllerTest, PushingTheSameControllerTwiceIsRefused) {
  foundation::LogCapture capture;
  navigation->pushViewController(root, false);
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(NavigationControllerTest, ANewPushEndsTheSlideThatRuns) {
  auto first = make("first");
  auto second = make("second");
  navigation->pushViewController(first, true);
  navigation->pushViewController(second, true);
  EXPECT_EQ(first->appearanceState(), ViewController::AppearanceState::disappearing);
  clock.advance(1);
  EXPECT_EQ(first->appearanceState(), ViewController::AppearanceState::disappeared);
  EXPECT_EQ(second->appearanceState(), ViewController::AppearanceState::appeared);
  EXPECT_EQ(root->appearanceState(), ViewController::AppearanceState::disappeared);
  EXPECT_EQ(second->view()->frame(), navigation->contentFrame());
}

TEST_F(NavigationControllerTest, VisibleControllerIsWhatIsPresentedOverTheStack) {
  EXPECT_EQ(navigation->visibleViewController(), root.get());
  auto modal = make("modal");
  root->present(modal, false);
  EXPECT_EQ(navigation->visibleViewController(), modal.get());
}

TEST_F(NavigationControllerTest, BackTitleComesFromThePreviousItem) {
  struct Case {
    std::string previousTitle;
    std::shared_ptr<BarButtonItem> backItem;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"Campaigns", nullptr, "Campaigns"},
      {"", nullptr, "Back"},
      {"Campaigns", std::make_shared<BarButtonItem>("Home", BarButtonItem::Style::plain, nullptr), "Home"},
  };
  for (const Case& c : cases) {
    root->setTitle(c.previousTitle);
    root->navigationItem().setBackBarButtonItem(c.backItem);
    navigation->pushViewController(make("detail"), false);
    EXPECT_EQ(bar().backButtonTitle(), c.expected);
    navigation->popViewController(false);
  }
}

TEST_F(NavigationControllerTest, BarItemsShowOnTheirSidesAndTapsRunTheirActions) {
  int menuPresses = 0;
  int addPresses = 0;
  QImage pixels(20, 20, QImage::Format_ARGB32);
  pixels.fill(Qt::black);
  auto menu = std::make_shared<BarButtonItem>(
      graphics::Image(pixels).withRenderingMode(graphics::RenderingMode::alwaysTemplate),
      BarButtonItem::Style::plain, [&](BarButtonItem&) { ++menuPresses; });
  auto add = std::make_shared<BarButtonItem>("Add", BarButtonItem::Style::done,
                                             [&](BarButtonItem&) { ++addPresses; });
  auto* custom = new View(graphics::Rect{0, 0, 30, 30});
  auto customItem = std::make_shared<BarButtonItem>(custom);
  root->navigationItem().setLeftBarButtonItem(menu);
  root->navigationItem().setRightBarButtonItems({add, customItem});
  bar().layoutIfNeeded();

  View* menuView = bar().viewForItem(*menu);
  View* addView = bar().viewForItem(*add);
  ASSERT_NE(menuView, nullptr);
  ASSERT_NE(addView, nullptr);
  EXPECT_EQ(bar().viewForItem(*customItem), custom);
  EXPECT_EQ(menuView->frame().minX(), 8);
  EXPECT_EQ(addView->frame().maxX(), 1180 - 8);
  EXPECT_EQ(custom->frame().maxX(), addView->frame().minX());
  EXPECT_EQ(custom->frame().midY(), NavigationBar::height / 2);

  input::tap(*menuView);
  input::tap(*addView);
  EXPECT_EQ(menuPresses, 1);
  EXPECT_EQ(addPresses, 1);

  add->setEnabled(false);
  input::tap(*bar().viewForItem(*add));
  EXPECT_EQ(addPresses, 1);
}

// A creator recolours its bar and items on every page change: the views stay, showing the change,
// and a new list of items lets go of the views of the items that left it only.
TEST_F(NavigationControllerTest, RecolouringKeepsTheItemViewsAndANewListDropsOnlyTheItemsThatLeft) {
  auto menu = std::make_shared<BarButtonItem>("Menu", BarButtonItem::Style::plain, nullptr);
  auto add = std::make_shared<BarButtonItem>("Add", BarButtonItem::Style::plain, nullptr);
  auto* custom = new View(graphics::Rect{0, 0, 30, 30});
  auto customItem = std::make_shared<BarButtonItem>(custom);
  root->navigationItem().setLeftBarButtonItem(menu);
  root->navigationItem().setRightBarButtonItems({add, customItem});
  bar().layoutIfNeeded();
  View* menuView = bar().viewForItem(*menu);
  View* addView = bar().viewForItem(*add);
  ASSERT_NE(menuView, nullptr);
  ASSERT_NE(addView, nullptr);

  NavigationBarAppearance red;
  red.backgroundColor = graphics::Color(1, 0, 0);
  bar().setStandardAppearance(red);
  menu->setTintColor(graphics::Color(0, 0, 1));
  add->setEnabled(false);
  bar().layoutIfNeeded();
  EXPECT_EQ(bar().viewForItem(*menu), menuView);
  EXPECT_EQ(bar().viewForItem(*add), addView);
  EXPECT_EQ(bar().viewForItem(*customItem), custom);
  EXPECT_LT(addView->alpha(), 1);

  auto other = std::make_shared<BarButtonItem>("Other", BarButtonItem::Style::plain, nullptr);
  root->navigationItem().setRightBarButtonItems({other, customItem});
  bar().layoutIfNeeded();
  EXPECT_EQ(bar().viewForItem(*add), nullptr);
  EXPECT_EQ(addView->superview(), nullptr);
  EXPECT_EQ(bar().viewForItem(*menu), menuView);
  EXPECT_EQ(bar().viewForItem(*customItem), custom);
  EXPECT_NE(bar().viewForItem(*other), nullptr);
}

TEST_F(NavigationControllerTest, AKeptBackButtonPopsTheControllerNowShown) {
  auto detail = make("detail");
  navigation->pushViewController(detail, false);
  View* back = bar().backButtonView();
  ASSERT_NE(back, nullptr);
  bar().setStandardAppearance(NavigationBarAppearance{});
  EXPECT_EQ(bar().backButtonView(), back);
  detail->setTitle("Detail");
  auto deeper = make("deeper");
  navigation->pushViewController(deeper, false);
  EXPECT_EQ(bar().backButtonTitle(), "Detail");
  EXPECT_TRUE(bar().pressBackButton());
  clock.advance(1);
  EXPECT_EQ(navigation->topViewController(), detail.get());
  EXPECT_EQ(bar().backButtonTitle(), "Campaigns");
  EXPECT_TRUE(bar().pressBackButton());
  clock.advance(1);
  EXPECT_EQ(navigation->topViewController(), root.get());
}

// On a phone a wide leading item would reach under the centred title: the title moves beside it,
// and where even that room is too small it is narrowed to the room.
TEST_F(NavigationControllerTest, TheTitleStandsClearOfTheBarItems) {
  navigation->view()->setFrame({0, 0, 390, 844});
  root->setTitle("Initiative");
  navigation->view()->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(bar().titleRect().midX(), 195) << "nothing in the way: centred";

  struct Case {
    double leadingWidth;
    double trailingWidth;
  };
  for (const Case c : {Case{140, 40}, Case{140, 200}}) {
    auto* leading = new View(graphics::Rect{0, 0, c.leadingWidth, 34});
    auto* trailing = new View(graphics::Rect{0, 0, c.trailingWidth, 34});
    root->navigationItem().setLeftBarButtonItem(std::make_shared<BarButtonItem>(leading));
    root->navigationItem().setRightBarButtonItem(std::make_shared<BarButtonItem>(trailing));
    navigation->view()->layoutIfNeeded();
    const graphics::Rect title = bar().titleRect();
    EXPECT_GT(title.width(), 0) << c.trailingWidth;
    EXPECT_GT(title.minX(), leading->frame().maxX()) << c.trailingWidth;
    EXPECT_LT(title.maxX(), trailing->frame().minX()) << c.trailingWidth;
  }
}

TEST_F(NavigationControllerTest, BarImagesTallerThanTheBarShrinkToFitIt) {
  struct Case {
    int width;
    int height;
    double shownWidth; // the item's width less its padding
  };
  const Case cases[] = {{20, 20, 20}, {34, 34, 34}, {120, 120, 34}, {200, 100, 68}};
  for (const Case& c : cases) {
    QImage pixels(c.width, c.height, QImage::Format_ARGB32);
    pixels.fill(Qt::black);
    auto item =
        std::make_shared<BarButtonItem>(graphics::Image(pixels), BarButtonItem::Style::plain, nullptr);
    root->navigationItem().setLeftBarButtonItem(item);
    bar().layoutIfNeeded();
    View* shown = bar().viewForItem(*item);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->frame().width(), c.shownWidth + 16) << c.width << "x" << c.height;
    EXPECT_LE(shown->frame().height(), NavigationBar::height);
  }
}

TEST_F(NavigationControllerTest, LeftItemsReplaceTheBackButtonUnlessTheySupplementIt) {
  auto detail = make("detail");
  navigation->pushViewController(detail, false);
  auto cancel = std::make_shared<BarButtonItem>("Cancel", BarButtonItem::Style::plain, nullptr);
  detail->navigationItem().setLeftBarButtonItem(cancel);
  EXPECT_EQ(bar().backButtonView(), nullptr);
  detail->navigationItem().setLeftItemsSupplementBackButton(true);
  EXPECT_NE(bar().backButtonView(), nullptr);
  EXPECT_NE(bar().viewForItem(*cancel), nullptr);
  detail->navigationItem().setHidesBackButton(true);
  EXPECT_EQ(bar().backButtonView(), nullptr);
}

TEST_F(NavigationControllerTest, ItemTintFallsBackToTheBarTint) {
  QImage pixels(10, 10, QImage::Format_ARGB32);
  pixels.fill(Qt::black);
  auto item = std::make_shared<BarButtonItem>(
      graphics::Image(pixels).withRenderingMode(graphics::RenderingMode::alwaysTemplate),
      BarButtonItem::Style::plain, nullptr);
  root->navigationItem().setRightBarButtonItem(item);
  bar().setTintColor(graphics::Color(1, 0, 0));
  bar().layoutIfNeeded();
  auto centreOf = [&] {
    View* view = bar().viewForItem(*item);
    const QImage image = view->renderedImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
  };
  EXPECT_EQ(centreOf(), QColor(255, 0, 0));
  item->setTintColor(graphics::Color(0, 0, 1));
  bar().layoutIfNeeded();
  EXPECT_EQ(centreOf(), QColor(0, 0, 255));
}

TEST_F(NavigationControllerTest, AppearanceDecidesBackgroundShadowAndTitleColour) {
  const graphics::Color purple = graphics::Color::fromRgb255(175, 104, 192);
  struct Case {
    const char* name;
    NavigationBarAppearance appearance;
    std::optional<QColor> background; // none: nothing painted
    std::optional<QColor> shadow;     // none: the default shadow
  };
  NavigationBarAppearance opaque;
  opaque.configureWithOpaqueBackground();
  opaque.backgroundColor = graphics::Color::white();
  opaque.shadowColor = graphics::Color::white();
  opaque.titleColor = purple;
  NavigationBarAppearance transparent;
  transparent.configureWithTransparentBackground();
  transparent.titleColor = purple;
  NavigationBarAppearance dark;
  dark.configureWithOpaqueBackground();
  dark.backgroundColor = graphics::Color::fromRgb255(53, 65, 71);
  const std::vector<Case> cases{
      {"opaque white", opaque, QColor(255, 255, 255), QColor(255, 255, 255)},
      {"transparent", transparent, std::nullopt, std::nullopt},
      {"opaque dark with default shadow", dark, QColor(53, 65, 71), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar().setStandardAppearance(c.appearance);
    bar().setScrollEdgeAppearance(c.appearance);
    bar().setCompactAppearance(c.appearance);
    const QImage image = bar().renderedImage();
    const QColor corner = image.pixelColor(2, 2);
    const QColor bottom = image.pixelColor(2, image.height() - 1);
    if (c.background) {
      EXPECT_EQ(corner, *c.background);
      if (c.shadow)
        EXPECT_EQ(bottom, *c.shadow);
      else
        EXPECT_LT(bottom.lightness(), corner.lightness()); // the default hairline darkens
    } else {
      EXPECT_EQ(corner.alpha(), 0);
      EXPECT_EQ(bottom.alpha(), 0);
    }
  }
  EXPECT_EQ(transparent.resolvedTitleColor(false), purple);
  EXPECT_EQ(NavigationBarAppearance{}.resolvedTitleColor(true), graphics::Color::white());
}

TEST_F(NavigationControllerTest, HidingTheBarGivesTheContentTheWholeView) {
  navigation->setNavigationBarHidden(true, false);
  EXPECT_TRUE(bar().isHidden());
  EXPECT_EQ(root->view()->frame(), (graphics::Rect{0, 0, 1180, 820}));
  navigation->setNavigationBarHidden(false, false);
  EXPECT_EQ(root->view()->frame().minY(), NavigationBar::height);
}

TEST_F(NavigationControllerTest, ASizeTransitionReachesTheStackAndRelaysTheContent) {
  navigation->transitionToSize({820, 1180});
  EXPECT_EQ(log.take(), Strings{"root.viewWillTransition(820x1180)"});
  navigation->view()->layoutIfNeeded();
  EXPECT_EQ(bar().frame(), (graphics::Rect{0, 0, 820, NavigationBar::height}));
  EXPECT_EQ(root->view()->frame(),
            (graphics::Rect{0, NavigationBar::height, 820, 1180 - NavigationBar::height}));
}

// Freed in the frame that ends a slide, a large screen held that frame back: what a slide takes off
// the stack goes once the frame is drawn (a frame later with no window to draw it), on an idle turn.
TEST_F(NavigationControllerTest, WhatASlideTakesOffGoesOnAnIdleTurnAfterItsLastFrame) {
  services::VirtualClock queueClock;
  // Idle work an earlier test left (a shadow cache's) would take the idle turn looked at below.
  (void)services::MainQueue::main().runIdleTasks();
  auto detail = make("detail");
  navigation->pushViewController(detail, false);
  const std::weak_ptr<ViewController> popped = detail;
  detail.reset();
  EXPECT_TRUE(bar().pressBackButton());
  clock.advance(NavigationController::transitionDuration + 0.01);
  ASSERT_EQ(navigation->topViewController(), root.get());
  EXPECT_FALSE(popped.expired()) << "freed in the frame that ends the slide";
  queueClock.advance(1);
  EXPECT_FALSE(popped.expired()) << "freed on a turn that never waits";
  EXPECT_TRUE(services::MainQueue::main().runIdleTurn());
  EXPECT_TRUE(popped.expired());
}

TEST_F(NavigationControllerTest, WhatLeavesWithoutASlideOrWithTheNavigationControllerGoesAtOnce) {
  services::VirtualClock queueClock;
  auto detail = make("detail");
  navigation->pushViewController(detail, false);
  std::weak_ptr<ViewController> popped = detail;
  detail.reset();
  (void)navigation->popViewController(false);
  EXPECT_TRUE(popped.expired()) << "popped without a slide";

  detail = make("again");
  navigation->pushViewController(detail, false);
  popped = detail;
  detail.reset();
  EXPECT_TRUE(bar().pressBackButton());
  clock.advance(NavigationController::transitionDuration + 0.01);
  ASSERT_FALSE(popped.expired());
  navigation.reset();
  EXPECT_TRUE(popped.expired()) << "left by a slide, then the navigation controller went";
  queueClock.advance(1);
  EXPECT_TRUE(services::MainQueue::main().runIdleTasks());
}

TEST_F(NavigationControllerTest, ControllersInTheStackDieWithTheNavigationController) {
  std::weak_ptr<ViewController> weakRoot = root;
  root.reset();
  navigation.reset();
  EXPECT_TRUE(weakRoot.expired());
}

} // namespace
} // namespace platform::ui
