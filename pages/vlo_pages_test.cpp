#include "pages/vlo_pages.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/kit/quorin_buttons.h"
#include "pages/kit/quorin_views.h"
#include "pages/kit/view_transition_singleton.h"
#include "pages/testing/kind_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages_delegate.h"
#include "pages/vlo_pane.h"
#include "pages/vlo_thumb_slider.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/services/main_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace vlo {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::ControlEvent;
using platform::ui::input::VirtualTime;
using Strings = std::vector<std::string>;

constexpr double kWidth = 400;

using testing::KindPane;

// Page i has background (10i, 0, 0), title colour (0, 10i, 0), buttons ((0, 0, 10i), (i, i, i)),
// slider colour (20i, 20i, 0) and page-control texts ((0, 20i, 20i), (30i, 0, 0)).
Color shade(int red, int green, int blue) {
  return Color::fromRgb255(red, green, blue);
}

// Busy, as real work is: the wall clock moves while the virtual one stands still.
void spendWallTime(std::chrono::milliseconds time) {
  const auto until = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < until) {
  }
}

// A pane that takes wall time each time it is laid out, as a pane of many buttons or rows does.
class SlowLayoutPane : public KindPane {
public:
  SlowLayoutPane(VLOPaneType type, std::vector<std::string>* events, std::chrono::milliseconds layoutTime)
      : KindPane(type, events), layoutTime_(layoutTime) {}
  void layoutSubviews() override {
    KindPane::layoutSubviews();
    spendWallTime(layoutTime_);
  }

private:
  std::chrono::milliseconds layoutTime_;
};

class RecordingHost : public VLOPagesDelegate {
public:
  std::vector<VLOPaneType> paneTypes;
  Strings calls;
  Strings events;
  platform::ui::NavigationController* navigation = nullptr;

  platform::ui::NavigationController* VLOPagesNavigationController() override {
    calls.emplace_back("navigation");
    return navigation;
  }
  void VLOPagesMenuPressed() override { calls.emplace_back("menu"); }
  void VLOPagesBackPressed() override { calls.emplace_back("back"); }
  void VLOPagesButtonPressed(std::int64_t page, VLOPageButton type) override {
    calls.push_back("button " + std::to_string(page) + " " + std::string(rawValue(type)));
  }
  std::int64_t VLOPagesNumberOfPages() override {
    calls.emplace_back("count");
    return static_cast<std::int64_t>(paneTypes.size());
  }
  VLOPaneRequest VLOPagesPaneFor(std::int64_t pageIndex) override {
    calls.push_back("pane " + std::to_string(pageIndex));
    const VLOPaneType type = paneTypes[static_cast<std::size_t>(pageIndex)];
    if (paneLayoutTime.count() > 0)
      return {VLOPaneConstraintOptions::padded,
              std::make_unique<SlowLayoutPane>(type, &events, paneLayoutTime)};
    return {VLOPaneConstraintOptions::padded, std::make_unique<KindPane>(type, &events)};
  }
  std::unique_ptr<VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override {
    calls.push_back("page " + std::to_string(pageIndex));
    spendWallTime(pageMakingTime);
    return std::make_unique<VLOPage>();
  }
  /// The wall time each page takes to make.
  std::chrono::milliseconds pageMakingTime{0};
  /// The wall time each pane takes to lay out.
  std::chrono::milliseconds paneLayoutTime{0};
  void VLOPagesRefresh() override {}
  Color VLOPagesBackgroundColorFor(std::int64_t i) override {
    calls.push_back("background " + std::to_string(i));
    return shade(static_cast<int>(10 * i), 0, 0);
  }
  Color VLOPagesTitleColorFor(std::int64_t i) override {
    calls.push_back("title " + std::to_string(i));
    return shade(0, static_cast<int>(10 * i), 0);
  }
  std::pair<Color, Color> VLOPagesButtonColorsFor(std::int64_t i) override {
    calls.push_back("buttons " + std::to_string(i));
    const int value = static_cast<int>(i);
    return {shade(0, 0, 10 * value), shade(value, value, value)};
  }
  Color VLOPagePageControlColorFor(std::int64_t i) override {
    calls.push_back("slider " + std::to_string(i));
    return shade(static_cast<int>(20 * i), static_cast<int>(20 * i), 0);
  }
  std::pair<Color, Color> VLOPagePageControlHighlightColorFor(std::int64_t i) override {
    calls.push_back("texts " + std::to_string(i));
    return {shade(0, static_cast<int>(20 * i), static_cast<int>(20 * i)),
            shade(static_cast<int>(30 * i), 0, 0)};
  }
  void VLOPagesCurrentPage(std::int64_t currentPage) override {
    events.push_back("current " + std::to_string(currentPage));
  }
  void VLOPagePageControlTotalPressed() override { calls.emplace_back("total pressed"); }
  void VLOPagesStatusPressed(VLOPage& page) override {
    calls.push_back("status " + std::to_string(page.tag()));
  }
  void VLOPagesTitleSubtitlePressed(VLOPage& page) override {
    calls.push_back("title pressed " + std::to_string(page.tag()));
  }
  void VLOPagesDidBuildPage(std::int64_t pageIndex) override {
    calls.push_back("built " + std::to_string(pageIndex));
    if (form != nullptr) buildingWhenHeard = form->isBuildingPage();
  }
  bool VLOPagesBuildsAhead(std::int64_t pageIndex) override { return !heldBack.contains(pageIndex); }
  VLOPages* form = nullptr;
  bool buildingWhenHeard = false;
  /// The pages the host does not want made ahead.
  std::set<std::int64_t> heldBack;
};

// The application's window gives the pages their width.
struct WindowDelegate : platform::ui::ApplicationDelegate {
  platform::ui::Window* window() const override { return windowView.get(); }
  std::unique_ptr<platform::ui::Window> windowView =
      std::make_unique<platform::ui::Window>(Size{kWidth, 800});
};

class VLOPagesTest : public ::testing::Test {
protected:
  ScopedUserDefaults defaults;
  VirtualTime time;
  WindowDelegate windowDelegate;
  platform::ui::Application application{windowDelegate};
  VLOPages form{Rect(0, 0, kWidth, 800)};
  RecordingHost host;

  void SetUp() override { defaults.defaults().set("defaultFontFamily", "Montserrat"); }

  void build(std::vector<VLOPaneType> types) {
    host.paneTypes = std::move(types);
    form.setDelegate(&host);
    form.layoutIfNeeded();
    host.calls.clear();
    host.events.clear();
  }
  void scrollTo(double pages) { form.scrollview->setContentOffset(Point{pages * kWidth, 0}); }
  void hide(std::vector<std::size_t> indexes) {
    for (std::size_t index : indexes)
      form.visibility[index] = false;
    form.updatePageVisibility();
    form.layoutIfNeeded();
  }
  std::vector<VLOPaneType> textFields(std::size_t count) {
    return std::vector<VLOPaneType>(count, VLOPaneType::textfield);
  }
};

TEST_F(VLOPagesTest, SettingTheDelegateBuildsEveryPageWithItsPane) {
  host.paneTypes = {VLOPaneType::textfield, VLOPaneType::list, VLOPaneType::stats};
  form.setDelegate(&host);
  EXPECT_EQ(host.calls,
            (Strings{"count", "count", "page 0", "pane 0", "page 1", "pane 1", "page 2", "pane 2"}));
  form.layoutIfNeeded();
  EXPECT_EQ(form.visibility, (std::vector<bool>{true, true, true}));
  for (std::int64_t index = 0; index < 3; ++index) {
    VLOPage* page = form.getPageAt(index);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tag(), index);
    EXPECT_EQ(page->delegate, &form);
    EXPECT_DOUBLE_EQ(page->frame().width(), kWidth);
    EXPECT_DOUBLE_EQ(page->frame().origin.x, kWidth * static_cast<double>(index));
    ASSERT_NE(page->getPane(), nullptr);
    EXPECT_EQ(page->getPane()->tag(), index);
  }
  EXPECT_EQ(form.getPageAt(3), nullptr);
  EXPECT_EQ(form.getPageAt(-1), nullptr);
  // Clearing the delegate keeps the pages.
  LogCapture capture;
  form.setDelegate(nullptr);
  EXPECT_EQ(capture.lines(), Strings{"delegate is nil"});
  EXPECT_NE(form.getPageAt(2), nullptr);
}

TEST_F(VLOPagesTest, RebuildingReplacesThePages) {
  build(textFields(3));
  QPointer<VLOPage> old = form.getPageAt(0);
  host.paneTypes = textFields(2);
  form.setDelegate(&host);
  time.runUntilIdle();
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(form.visibility.size(), 2u);
  EXPECT_NE(form.getPageAt(1), nullptr);
  EXPECT_EQ(form.getPageAt(2), nullptr);
}

TEST_F(VLOPagesTest, HiddenPagesCloseUpTheVisiblePositions) {
  build(textFields(5));
  hide({1, 2});
  EXPECT_EQ(form.visiblePageCount(), 3);
  EXPECT_EQ(form.pageOfVisiblePosition(1), 3);
  EXPECT_EQ(form.pageOfVisiblePosition(7), 4);
  form.goTo(1);
  time.advance(1);
  EXPECT_DOUBLE_EQ(form.scrollview->contentOffset().x, kWidth);
  EXPECT_EQ(host.events.back(), "current 3");
  EXPECT_DOUBLE_EQ(form.getPageAt(3)->frame().origin.x, kWidth);
  // The current page changes half way to the next one.
  host.events.clear();
  scrollTo(1.49);
  scrollTo(1.5);
  EXPECT_EQ(host.events, (Strings{"current 3", "current 4"}));
  LogCapture capture;
  form.goTo(std::nullopt);
  EXPECT_EQ(capture.lines(), Strings{"goTo(page:) guard"});
}

TEST_F(VLOPagesTest, HalfwayBetweenPagesBlendsEverything) {
  build(textFields(5));
  scrollTo(1.5);
  host.calls.clear();
  form.updateColor();
  EXPECT_EQ(host.calls, (Strings{"background 1", "background 2", "navigation", "title 1", "title 2",
                                 "buttons 1", "buttons 2", "slider 1", "slider 2", "texts 1", "texts 2"}));
  EXPECT_DOUBLE_EQ(form.slider->slider->value(), 0.375);
  EXPECT_EQ(form.slider->slider->level, 2);
  EXPECT_EQ(form.slider->slider->thumbTextLabel->text(), "2");
  EXPECT_EQ(form.slider->totalPages->text(), "5");
  EXPECT_EQ(form.scrollview->backgroundColor(), Color(15 / 255.0, 0, 0));
  EXPECT_DOUBLE_EQ(form.getPageAt(1)->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(form.getPageAt(2)->alpha(), 0.5);
  // Each page takes its own title and button colours; the bar buttons the blend.
  EXPECT_EQ(form.getPageAt(1)->title->textColor(), shade(0, 10, 0));
  EXPECT_EQ(form.getPageAt(2)->subtitle->textColor(), shade(0, 20, 0));
  EXPECT_EQ(form.slider->slider->minimumTrackTintColor(), Color(30 / 255.0, 30 / 255.0, 0));
  EXPECT_EQ(form.slider->slider->thumbTextColor, Color(0, 30 / 255.0, 30 / 255.0));
  EXPECT_EQ(form.slider->totalPages->textColor(), Color(45 / 255.0, 0, 0));
}

TEST_F(VLOPagesTest, HiddenPagesAreSkippedInNumbersButColoursUseTheirIndexes) {
  build(textFields(5));
  hide({1});
  scrollTo(1);
  host.calls.clear();
  form.updateColor();
  EXPECT_EQ(form.slider->totalPages->text(), "4");
  EXPECT_EQ(form.slider->slider->level, 2);
  EXPECT_EQ(host.calls.front(), "background 2");
  EXPECT_EQ(host.calls[1], "background 3");
  EXPECT_DOUBLE_EQ(form.getPageAt(2)->alpha(), 1);
  EXPECT_DOUBLE_EQ(form.getPageAt(3)->alpha(), 0);
}

TEST_F(VLOPagesTest, TheLastPageComesToFullOpacity) {
  build(textFields(3));
  scrollTo(1.9);
  EXPECT_NEAR(form.getPageAt(2)->alpha(), 0.9, 1e-9);
  scrollTo(2);
  EXPECT_DOUBLE_EQ(form.getPageAt(2)->alpha(), 1);
  EXPECT_DOUBLE_EQ(form.slider->slider->value(), 1);
}

TEST_F(VLOPagesTest, OnePageOrNoneNeverDividesByZeroOrAsksForIndexMinusOne) {
  build(textFields(1));
  form.updateColor();
  EXPECT_DOUBLE_EQ(form.slider->slider->value(), 0);
  EXPECT_FALSE(std::isnan(form.slider->slider->value()));
  EXPECT_EQ(form.slider->totalPages->text(), "1");
  EXPECT_DOUBLE_EQ(form.getPageAt(0)->alpha(), 1);

  build({});
  form.updateColor();
  for (const std::string& call : host.calls)
    EXPECT_EQ(call.find("-1"), std::string::npos) << call;
  EXPECT_EQ(form.slider->totalPages->text(), "0");
  EXPECT_DOUBLE_EQ(form.slider->slider->value(), 0);
}

TEST_F(VLOPagesTest, PageControlMovesAndJumpsToTheLastVisiblePage) {
  build(textFields(4));
  hide({3});
  LogCapture capture;
  form.slider->rightButton->sendActions(ControlEvent::touchUpInside);
  time.advance(1);
  EXPECT_DOUBLE_EQ(form.scrollview->contentOffset().x, kWidth);
  form.slider->leftButton->sendActions(ControlEvent::touchUpInside);
  time.advance(1);
  EXPECT_DOUBLE_EQ(form.scrollview->contentOffset().x, 0);
  form.slider->lastButton->sendActions(ControlEvent::touchUpInside);
  time.advance(1);
  EXPECT_DOUBLE_EQ(form.scrollview->contentOffset().x, 2 * kWidth);
  // On the last visible page the right arrow only prints, although a hidden page follows.
  form.slider->rightButton->sendActions(ControlEvent::touchUpInside);
  time.advance(1);
  EXPECT_DOUBLE_EQ(form.scrollview->contentOffset().x, 2 * kWidth);
  EXPECT_EQ(capture.lines(), (Strings{"move right", "move left", "move right"}));
  host.calls.clear();
  form.slider->thumbTracker->sendActions(ControlEvent::touchUpInside);
  EXPECT_EQ(host.calls, Strings{"menu"});
}

TEST_F(VLOPagesTest, PaneMovesGiveTheNextTextPaneTheKeyboard) {
  build({VLOPaneType::textfield, VLOPaneType::numberfield, VLOPaneType::list});
  LogCapture capture;
  form.VLOPaneMoveLeft();
  EXPECT_EQ(capture.lines(), Strings{"VLOPaneMoveLeft guard"});
  form.getPageAt(0)->VLOPaneMoveRight();
  time.advance(0.3);
  EXPECT_TRUE(host.events.empty() || host.events.back().rfind("editing", 0) != 0);
  time.advance(0.1);
  EXPECT_EQ(host.events.back(), "editing 1");
  EXPECT_DOUBLE_EQ(form.scrollview->contentOffset().x, kWidth);
  capture.clear();
  form.VLOPaneMoveRight();
  time.advance(1);
  EXPECT_EQ(capture.lines(), Strings{"moving to list"});
  capture.clear();
  form.VLOPaneMoveRight();
  EXPECT_EQ(capture.lines(), Strings{"VLOPaneMoveRight guard"});
}

TEST_F(VLOPagesTest, NavigationBarButtonsReachTheHost) {
  build(textFields(2));
  {
    LogCapture capture;
    form.setUpPagesOn(nullptr);
    auto lonely = std::make_shared<platform::ui::ViewController>();
    form.setUpPagesOn(lonely.get());
    form.setLeftButtonToCancel();
    EXPECT_EQ(capture.lines(), (Strings{"setUpPagesOn(controller:) guard view controller is nil",
                                        "setUpPagesOn(controller:) navigation controller is nil",
                                        "setLeftButtonToCancel guard"}));
    EXPECT_EQ(lonely->navigationItem().rightBarButtonItem(), nullptr);
  }
  auto screen = std::make_shared<platform::ui::ViewController>();
  platform::ui::NavigationController navigation(screen);
  form.setUpPagesOn(screen.get());
  ASSERT_EQ(screen->navigationItem().rightBarButtonItem(), form.menu);
  ASSERT_EQ(screen->navigationItem().leftBarButtonItem(), form.back);
  EXPECT_EQ(navigation.navigationBar().standardAppearance().backgroundColor, shade(0, 0, 0));
  host.calls.clear();
  form.menu->perform();
  form.back->perform();
  form.setLeftButtonToCancel();
  EXPECT_EQ(screen->navigationItem().leftBarButtonItem(), form.back);
  form.back->perform();
  EXPECT_EQ(host.calls, (Strings{"menu", "back", "back"}));
  // Once the form colours itself while the host names its navigation controller, the bar takes the
  // blended background, so that the white bar items stand on the page's colour.
  host.navigation = &navigation;
  form.updateColor();
  const platform::ui::NavigationBarAppearance& bar = navigation.navigationBar().standardAppearance();
  EXPECT_EQ(bar.background, platform::ui::NavigationBarAppearance::Background::opaque);
  EXPECT_EQ(bar.backgroundColor, form.scrollview->backgroundColor());
}

TEST_F(VLOPagesTest, PagePressesAndBannersGoThroughTheForm) {
  build(textFields(2));
  VLOPage* page = form.getPageAt(1);
  page->setButtonType(VLOPageButtonType::doubleText, Strings{"A", "B"}, std::nullopt, std::nullopt,
                      std::nullopt, false);
  dynamic_cast<platform::ui::Button*>(page->buttonStack->arrangedSubviews()[1])
      ->sendActions(ControlEvent::touchUpInside);
  page->status->sendActions(ControlEvent::touchUpInside);
  form.titleSubtitlePressedwith(*page);
  EXPECT_EQ(host.calls, (Strings{"button 1 doubleTextRight", "status 1", "title pressed 1"}));
  page->showBannerTitle("Saved");
  time.advance(0.5);
  form.hideEditingBanners();
  time.advance(0.5);
  EXPECT_DOUBLE_EQ(page->bannerBacker->alpha(), 0);
}

TEST_F(VLOPagesTest, SizeChangesPinThePagesToTheNewWindowWidth) {
  build(textFields(3));
  scrollTo(1);
  windowDelegate.windowView->setFrame(Rect(0, 0, 600, 800));
  form.setFrame(Rect(0, 0, 600, 800));
  application.setDeviceOrientation(platform::ui::DeviceOrientation::faceUp);
  EXPECT_EQ(form.constraintsBox.size(), 3u);
  application.setDeviceOrientation(platform::ui::DeviceOrientation::landscapeLeft);
  EXPECT_TRUE(form.constraintsBox.empty());
  time.advance(1);
  EXPECT_EQ(form.constraintsBox.size(), 3u);
  form.layoutIfNeeded();
  EXPECT_DOUBLE_EQ(form.getPageAt(1)->frame().width(), 600);
  EXPECT_DOUBLE_EQ(form.scrollview->contentOffset().x, 600);
  // A size transition pins the pages again without moving the offset.
  windowDelegate.windowView->setFrame(Rect(0, 0, 500, 800));
  ViewTransitionSingleton::shared().post({500, 800});
  time.runUntilIdle();
  form.layoutIfNeeded();
  EXPECT_DOUBLE_EQ(form.getPageAt(2)->frame().width(), 500);
  EXPECT_EQ(form.constraintsBox.size(), 3u);
}

TEST_F(VLOPagesTest, BuildingHidingAndResizingThePagesBreaksNoConstraint) {
  LogCapture capture;
  build(textFields(3));
  hide({1});
  windowDelegate.windowView->setFrame(Rect(0, 0, 600, 800));
  form.setFrame(Rect(0, 0, 600, 800));
  ViewTransitionSingleton::shared().post({600, 800});
  time.runUntilIdle();
  form.layoutIfNeeded();
  host.paneTypes = textFields(2);
  form.setDelegate(&host);
  form.layoutIfNeeded();
  time.runUntilIdle();
  for (const std::string& line : capture.lines())
    EXPECT_EQ(line.find("Unable to simultaneously satisfy constraints"), std::string::npos) << line;
  EXPECT_DOUBLE_EQ(form.stack->frame().width(), 2 * 600);
  EXPECT_DOUBLE_EQ(form.getPageAt(1)->frame().minX(), 600);
}

// Pages built when reached: the form makes a page and its pane the first time it shows it or the
// host asks for it, and until then holds its place with a blank of the page's width.
class VLOPagesBuiltWhenReachedTest : public VLOPagesTest {
protected:
  void SetUp() override {
    VLOPagesTest::SetUp();
    ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks()); // what tests before left
  }
  void build(std::vector<VLOPaneType> types) {
    form.buildsPagesWhenReached = true;
    host.form = &form;
    VLOPagesTest::build(std::move(types));
  }
  bool isBuilt(std::int64_t index) {
    const VLOPages::Reach before = form.setReach({.builds = false});
    const bool built = form.getPageAt(index) != nullptr;
    form.setReach(before);
    return built;
  }
  /// A turn of the event loop with nothing else left to do: its due tasks, then one idle task.
  bool idleTurn() {
    auto& queue = platform::services::MainQueue::main();
    (void)queue.runDueTasks();
    return queue.runIdleTurn();
  }
  /// Runs the queue's idle turns one at a time, the virtual clock standing still, until `count`
  /// pages are made, and expects each turn to make one.
  void expectOnePagePerTurn(std::size_t count, const char* fault) {
    std::size_t built = builtPages().size();
    ASSERT_LE(built, 2u);
    for (std::size_t turn = 0; turn < count && built < count; ++turn) {
      EXPECT_TRUE(idleTurn()) << fault;
      EXPECT_EQ(builtPages().size(), built + 1) << fault;
      built = builtPages().size();
    }
    EXPECT_EQ(built, count);
    EXPECT_EQ(platform::services::MainQueue::main().now(), 0);
  }
  std::vector<std::int64_t> builtPages() {
    std::vector<std::int64_t> built;
    for (std::int64_t index = 0; index < std::ssize(host.paneTypes); ++index)
      if (isBuilt(index)) built.push_back(index);
    return built;
  }
};

TEST_F(VLOPagesBuiltWhenReachedTest, OnlyTheShownPagesAreMadeAndTheRowKeepsEveryWidth) {
  host.paneTypes = textFields(6);
  form.buildsPagesWhenReached = true;
  form.setDelegate(&host);
  EXPECT_EQ(host.calls, (Strings{"count", "count"}));
  form.layoutIfNeeded();
  EXPECT_DOUBLE_EQ(form.stack->frame().width(), 6 * kWidth);
  EXPECT_EQ(form.visiblePageCount(), 6);
  EXPECT_EQ(form.constraintsBox.size(), 6u);
  form.updateColor();
  EXPECT_EQ(builtPages(), (std::vector<std::int64_t>{0, 1}));
  // A page reached by the scroll is made where its blank was, with its pane, once.
  scrollTo(3.5);
  form.layoutIfNeeded();
  EXPECT_EQ(builtPages(), (std::vector<std::int64_t>{0, 1, 3, 4}));
  VLOPage* page = form.getPageAt(3);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->tag(), 3);
  EXPECT_EQ(page->delegate, &form);
  EXPECT_DOUBLE_EQ(page->frame().origin.x, 3 * kWidth);
  EXPECT_DOUBLE_EQ(page->frame().width(), kWidth);
  ASSERT_NE(page->getPane(), nullptr);
  EXPECT_EQ(page->getPane()->tag(), 3);
  EXPECT_DOUBLE_EQ(page->alpha(), 0.5);
  EXPECT_EQ(std::ranges::count(host.calls, "page 3"), 1);
  EXPECT_EQ(std::ranges::count(host.calls, "built 3"), 1);
  EXPECT_EQ(form.constraintsBox.size(), 6u);
  EXPECT_EQ(form.stack->arrangedSubviews().size(), 7u);
  EXPECT_EQ(form.stack->arrangedSubviews()[4], page);
}

TEST_F(VLOPagesBuiltWhenReachedTest, TheHostReachesAPageAndHearsOfItWhileItIsMade) {
  build(textFields(5));
  VLOPage* page = form.getPageAt(4);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(host.calls, (Strings{"page 4", "pane 4", "built 4"}));
  EXPECT_TRUE(host.buildingWhenHeard);
  EXPECT_FALSE(form.isBuildingPage());
  // In its place at once, laid out with the form's next pass as if built with the form.
  EXPECT_DOUBLE_EQ(page->frame().origin.x, 4 * kWidth);
  form.layoutIfNeeded();
  EXPECT_DOUBLE_EQ(page->frame().origin.x, 4 * kWidth);
  EXPECT_GT(page->getPane()->frame().width(), 0);
  EXPECT_EQ(form.getPageAt(4), page);
  EXPECT_EQ(std::ranges::count(host.calls, "built 4"), 1);
  EXPECT_EQ(form.getPageAt(5), nullptr);
  EXPECT_EQ(form.getPageAt(-1), nullptr);
}

// A page the host is about to hide is not made ahead; it is made once it is shown, or reached.
TEST_F(VLOPagesBuiltWhenReachedTest, APageHeldBackIsMadeOnlyWhenShownOrReached) {
  host.heldBack = {2, 4};
  build(textFields(5));
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  EXPECT_EQ(builtPages(), (std::vector<std::int64_t>{0, 1, 3}));
  // The host hides page 4 and shows page 2: only the page shown is made, on a later turn.
  host.heldBack = {4};
  hide({4});
  EXPECT_EQ(builtPages(), (std::vector<std::int64_t>{0, 1, 3}));
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  EXPECT_EQ(builtPages(), (std::vector<std::int64_t>{0, 1, 2, 3}));
  EXPECT_DOUBLE_EQ(form.getPageAt(2)->frame().origin.x, 2 * kWidth);
  ASSERT_NE(form.getPageAt(4), nullptr);
  EXPECT_EQ(std::ranges::count(host.calls, "built 4"), 1);
}

TEST_F(VLOPagesBuiltWhenReachedTest, ThePagesNotReachedAreMadeOnALaterTurnAndARebuildStopsThat) {
  build(textFields(4));
  form.getPageAt(2);
  host.calls.clear();
  // Not on the turns that serve the user's input and the frames: those never wait behind them.
  time.runUntilIdle();
  EXPECT_TRUE(host.calls.empty());
  // Made on the next idle turns, in order, each once: as many a turn as its share holds, each laid
  // out.
  auto& queue = platform::services::MainQueue::main();
  ASSERT_TRUE(queue.runIdleTasks());
  EXPECT_EQ(host.calls, (Strings{"page 0", "pane 0", "built 0", "page 1", "pane 1", "built 1", "page 3",
                                 "pane 3", "built 3"}));
  host.calls.clear();
  ASSERT_TRUE(queue.runIdleTasks());
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(form.stack->arrangedSubviews().size(), 5u);
  EXPECT_EQ(form.constraintsBox.size(), 4u);
  // A rebuild starts again with blanks; the turns queued before it make nothing.
  host.paneTypes = textFields(3);
  form.setDelegate(&host);
  form.setDelegate(&host);
  host.calls.clear();
  ASSERT_TRUE(queue.runIdleTasks());
  EXPECT_EQ(host.calls, (Strings{"page 0", "pane 0", "built 0", "page 1", "pane 1", "built 1", "page 2",
                                 "pane 2", "built 2"}));
}

TEST_F(VLOPagesBuiltWhenReachedTest, PagesSlowerThanATurnsShareAreMadeOnePerTurnWhileTimeStandsStill) {
  build(textFields(5));
  host.pageMakingTime = std::chrono::milliseconds(9);
  expectOnePagePerTurn(5, "one turn made more than one slow page");
  (void)idleTurn();
  EXPECT_EQ(platform::services::MainQueue::main().pendingIdleCount(), 0u);
}

// A page's layout counts in the turn's share with its making, and a turn begins no page that the
// longest page of the turn so far says would not fit in what is left of the share.
TEST_F(VLOPagesBuiltWhenReachedTest, ATurnBeginsNoPageItsShareCannotHoldWhileTimeStandsStill) {
  struct Case {
    const char* name;
    int makingMs;
    int layoutMs;
  };
  for (const Case& slow : {Case{"quick to make, slow to lay out", 0, 6}, Case{"half each", 2, 3}}) {
    SCOPED_TRACE(slow.name);
    host.paneLayoutTime = std::chrono::milliseconds(slow.layoutMs);
    build(textFields(6));
    host.pageMakingTime = std::chrono::milliseconds(slow.makingMs);
    expectOnePagePerTurn(6, "one turn began a page its share could not hold");
  }
}

TEST_F(VLOPagesBuiltWhenReachedTest, PagesMadeAheadAreLaidOutInTheirOwnTurn) {
  build(textFields(4));
  for (int turn = 0; turn < 4 && builtPages().size() < 4; ++turn)
    (void)idleTurn();
  ASSERT_EQ(builtPages().size(), 4u);
  for (const std::int64_t index : {1, 2, 3}) {
    VLOPage* page = form.getPageAt(index);
    ASSERT_NE(page, nullptr);
    EXPECT_DOUBLE_EQ(page->frame().origin.x, static_cast<double>(index) * kWidth);
    EXPECT_GT(page->getPane()->frame().width(), 0)
        << "page " << index << " waits for the next frame's layout";
  }
}

TEST_F(VLOPagesBuiltWhenReachedTest, AHiddenPageIsMadeAheadOnlyOnceItIsShown) {
  build(textFields(5));
  hide({2, 4});
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  EXPECT_EQ(builtPages(), (std::vector<std::int64_t>{0, 1, 3}));
  form.visibility[4] = true;
  form.updatePageVisibility();
  EXPECT_EQ(builtPages(), (std::vector<std::int64_t>{0, 1, 3})) << "a page shown is made on a later turn";
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  EXPECT_EQ(builtPages(), (std::vector<std::int64_t>{0, 1, 3, 4}));
  EXPECT_EQ(std::ranges::count(host.calls, "built 4"), 1);
  // A hidden page reached is made at once, and stays hidden.
  VLOPage* hidden = form.getPageAt(2);
  ASSERT_NE(hidden, nullptr);
  EXPECT_TRUE(hidden->isHidden());
}

TEST_F(VLOPagesBuiltWhenReachedTest, ALimitedReachMakesNoPageAndHandsOutOnlyWhatItAllows) {
  build(textFields(5));
  form.getPageAt(2);
  VLOPages::Reach before = form.setReach({.builds = false});
  EXPECT_EQ(form.getPageAt(3), nullptr);
  EXPECT_NE(form.getPageAt(2), nullptr);
  form.setReach({.builds = true, .only = 3});
  EXPECT_EQ(form.getPageAt(2), nullptr);
  EXPECT_NE(form.getPageAt(3), nullptr);
  const VLOPages::Reach limited = form.setReach(before);
  EXPECT_EQ(limited.only, std::optional<std::int64_t>(3));
  EXPECT_NE(form.getPageAt(4), nullptr);
  // The form still makes the pages it shows while the host's reach is limited.
  form.setReach({.builds = false});
  scrollTo(0);
  form.updateColor();
  form.setReach(before);
  EXPECT_EQ(builtPages(), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
}

TEST_F(VLOPagesBuiltWhenReachedTest, HiddenPagesStayHiddenWhenMadeAndResizingPinsBlanksAndPages) {
  LogCapture capture;
  build(textFields(4));
  hide({2});
  EXPECT_EQ(form.visiblePageCount(), 3);
  EXPECT_EQ(form.pageOfVisiblePosition(2), 3);
  VLOPage* hidden = form.getPageAt(2);
  ASSERT_NE(hidden, nullptr);
  EXPECT_TRUE(hidden->isHidden());
  form.goTo(2);
  time.advance(1);
  EXPECT_DOUBLE_EQ(form.getPageAt(3)->frame().origin.x, 2 * kWidth);
  windowDelegate.windowView->setFrame(Rect(0, 0, 600, 800));
  form.setFrame(Rect(0, 0, 600, 800));
  ViewTransitionSingleton::shared().post({600, 800});
  time.runUntilIdle();
  form.layoutIfNeeded();
  EXPECT_EQ(form.constraintsBox.size(), 4u);
  EXPECT_DOUBLE_EQ(form.stack->frame().width(), 3 * 600);
  form.goTo(1);
  time.advance(1);
  EXPECT_DOUBLE_EQ(form.getPageAt(1)->frame().width(), 600);
  EXPECT_DOUBLE_EQ(form.getPageAt(1)->frame().minX(), 600);
  for (const std::string& line : capture.lines())
    EXPECT_EQ(line.find("Unable to simultaneously satisfy constraints"), std::string::npos) << line;
}

} // namespace
} // namespace vlo
