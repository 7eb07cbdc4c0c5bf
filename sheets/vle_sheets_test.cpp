/*
 * Drives a live container inside a plain host view and checks its pages, scrolling, colours,
 * refreshes, navigation bar, cover and loader. A recording owner notes what the container tells it
 * and holds back the completions of content requests, so a test decides when, in which order and
 * on which thread to answer. Time is virtual: posted work runs when a test drains the queue, and
 * delays and animations move on when it advances the clock. An assertion placed before a drain
 * therefore shows what happens at once, one after it what was posted.
 */
#include "sheets/vle_sheets.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/application.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"
#include "sheets/sheet_test_support.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_button.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_loading.h"

namespace vle {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::NotificationCenter;
using platform::graphics::Color;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::View;
using platform::ui::input::VirtualTime;
using Kind = VLEElement::Kind;
using Strings = std::vector<std::string>;

// Host, container and page share this width, so page i starts at i × 320 and an offset of 480 lies
// halfway between pages 1 and 2.
constexpr double kPageWidth = 320;
constexpr double kHeight = 600;
constexpr Color kPrimary = Color::fromRgb255(200, 0, 0);
constexpr Color kSecondary = Color::fromRgb255(0, 0, 200);

// A content request still waiting for its answer; nothing reaches the page until a test calls
// `completion`.
struct Request {
  std::int64_t page;
  std::int64_t section;
  VLESheetsContentCompletion completion;
};

// Page, menu and name reports share one list so that their order can be compared. Colours go into
// lists of their own, because tests count how many times a recolouring took place.
class RecordingOwner : public VLESheetsDelegate {
public:
  Color VLESheetsPrimaryColor() override { return kPrimary; }
  Color VLESheetsSecondaryColor() override { return kSecondary; }
  void VLESheetsCurrent(std::int64_t page) override { calls.push_back("current " + std::to_string(page)); }
  void VLESheetsMenuPressed() override { calls.emplace_back("menu"); }
  void VLESheetsCharacterNamePressed() override { calls.emplace_back("name"); }
  void VLESheetsUpdateNavigation(const Color& color) override { navigationColors.push_back(color); }
  void VLESheetsRequestPageContentFor(std::int64_t page, std::int64_t section,
                                      VLESheetsContentCompletion completion) override {
    // Storing the completion instead of running it leaves the refresh half done, which lets tests
    // look at the state between two answers.
    requests.push_back({page, section, std::move(completion)});
  }
  void VLESheetsUpdateHeader(View& view, const Color& color) override {
    // The address serves only to tell which view was passed; the header keeps owning it.
    headerUpdates.emplace_back(&view, color);
  }

  Strings calls;
  std::vector<Request> requests;
  std::vector<Color> navigationColors;
  std::vector<std::pair<View*, Color>> headerUpdates;
};

// One title element per text, so `titles({"A", "B"})` fills a section with two rows.
std::vector<VLESheetEntry> titles(std::vector<std::string> texts) {
  std::vector<VLESheetEntry> entries;
  for (const auto& text : texts)
    entries.push_back({Kind::title, std::nullopt, titleDictionary(text)});
  return entries;
}

// A missing title, or one that is not a string, reads as empty, so a comparison fails with a
// message instead of dereferencing null.
std::string titleOf(const VLESheetEntry& entry) {
  const auto* title = contentValue<std::string>(entry.content, VLEKeys::title);
  return title == nullptr ? std::string() : *title;
}

// A blend of the two page colours, `percent` of the way from `from` to `to`, on whole 255ths.
Color blend(const Color& from, const Color& to, double percent) {
  // The order of the colours matters: a quarter of the way from secondary (0, 0, 200) to primary
  // (200, 0, 0) is (50, 0, 150), while the reverse gives (150, 0, 50).
  return *VLEActions().interpolate(from, to, percent);
}

class SheetsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Set before the container is built, so that whatever reads the default font during
    // construction finds it.
    defaults.defaults().set("defaultFontFamily", "Montserrat");
    sheets = &host.add<VLESheets>(Rect(0, 0, kPageWidth, kHeight));
    sheets->delegate.reset(&owner);
  }

  // Adds a page without laying it out; a test that needs frames or scrolling must run a layout
  // pass afterwards. The backers stay visible because colour checks read `topBacker`.
  VLESheet& addPage(std::int64_t sections = 1) {
    auto sheet = std::make_unique<VLESheet>();
    sheet->configureSheet(&sheetOwner, sections);
    sheet->setHideBackers(false);
    return sheets->add(std::move(sheet), false);
  }
  void addPages(int count) {
    for (int page = 0; page < count; ++page)
      addPage();
    // Page frames and the width of the scrolled content come from layout, and offsets mean nothing
    // before it.
    host.layoutIfNeeded();
  }
  // Moves the pages as a drag would and lets the posted colour work run.
  void scrollTo(double x) {
    sheets->mainScroll->setContentOffset(Point{x, 0});
    // Draining runs what is due now but does not move the clock, so a 0.7 s delay or an animation
    // is still pending afterwards.
    time.runUntilIdle();
  }
  double offset() const { return sheets->mainScroll->contentOffset().x; }

  platform::foundation::ScopedUserDefaults defaults;
  VirtualTime time;
  RecordingOwner owner;
  testing::RecordingSheetDelegate sheetOwner;
  // Members are destroyed in reverse order, so the host takes the container down while the owner,
  // the clock and the defaults still exist. Keep it declared after them.
  View host{Rect(0, 0, kPageWidth, kHeight)};
  // Belongs to `host`; the pointer dangles once the container is deleted.
  VLESheets* sheets = nullptr;
};

TEST_F(SheetsTest, PagesLieSideBySideFiveViewsBelowTheContainer) {
  addPages(3);
  ASSERT_EQ(sheets->pageCount(), 3);
  for (std::int64_t index = 0; index < 3; ++index) {
    VLESheet* page = sheets->getSheetFor(index);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tag(), index);
    // Page 2, for example, starts at 2 × 320 = 640.
    EXPECT_EQ(page->frame(), Rect(kPageWidth * static_cast<double>(index), 0, kPageWidth, kHeight));
    EXPECT_EQ(page->parent(), sheets) << "a sheet finds its pager five superviews up";
  }
  EXPECT_EQ(sheets->mainScroll->contentSize(), (Size{3 * kPageWidth, kHeight}));
  // Laid out again after a scroll, the pages stay where they are in the content.
  scrollTo(400);
  // Offset 400 is no page boundary, so a layout that mixed the scroll offset into the frames would
  // move page 1 away from 320 or the stack away from 0.
  sheets->setNeedsLayout();
  host.layoutIfNeeded();
  EXPECT_EQ(sheets->getSheetFor(1)->frame(), Rect(kPageWidth, 0, kPageWidth, kHeight));
  EXPECT_EQ(sheets->stack->frame().origin, (Point{0, 0}));
  // A wider container makes wider pages.
  sheets->setFrame(Rect(0, 0, 400, kHeight));
  host.layoutIfNeeded();
  // Pages take the new width at once: 2 × 400 = 800.
  EXPECT_EQ(sheets->getSheetFor(2)->frame(), Rect(800, 0, 400, kHeight));
  sheets->setFrame(Rect(0, 0, kPageWidth, kHeight));
  host.layoutIfNeeded();
  // No index, one before the first page, and 3, which is the first index past the end of three
  // pages.
  for (const auto index :
       {std::optional<std::int64_t>(), std::optional<std::int64_t>(-1), std::optional<std::int64_t>(3)})
    EXPECT_EQ(sheets->getSheetFor(index), nullptr);

  // The header takes its height off the pages and off a full-screen element.
  sheets->setSheetHeader(std::make_unique<View>());
  sheets->setSheetHeaderHeight(100);
  host.layoutIfNeeded();
  EXPECT_DOUBLE_EQ(sheets->headerHeightConstant(), 100);
  EXPECT_DOUBLE_EQ(sheets->getSheetHeaderView()->frame().height(), 100);
  // The 600 points of the container less the header's 100 leave 500.
  EXPECT_DOUBLE_EQ(sheets->getSheetFor(1)->frame().height(), kHeight - 100);
  EXPECT_DOUBLE_EQ(sheets->getSheetFor(1)->fullScreenHeight(), kHeight - 100);

  auto replacement = std::make_unique<View>();
  // Taken before the move, since the unique pointer is empty afterwards.
  View* second = replacement.get();
  sheets->setSheetHeader(std::move(replacement));
  EXPECT_EQ(sheets->header->arrangedSubviews(), std::vector<View*>{second});

  sheets->flush();
  time.runUntilIdle();
  EXPECT_EQ(sheets->pageCount(), 0);
}

// The page at rest comes from the offset alone: a narrow pager used to wrap the page index
// around its width in points.
TEST_F(SheetsTest, CurrentPageAndScrolledFractionFollowTheOffset) {
  struct Case {
    double width;
    double offset;
    std::int64_t page;
    double fraction;
  };
  // The page is the whole number of widths in the offset: 480 / 320 = 1.5 gives page 1 and 6 / 2
  // gives page 3. A negative offset stays on page 0, and zero width gives 0 instead of a division
  // by zero.
  const Case cases[] = {
      {kPageWidth, 480, 1, 0.5},
      {kPageWidth, 400, 1, 0.25},
      {kPageWidth, 80, 0, 0.25},
      {kPageWidth, 0, 0, 0},
      {kPageWidth, -40, 0, -0.125},
      {2, 6, 3, 0},
      {0, 100, 0, 0},
  };
  addPages(4);
  for (const Case& c : cases) {
    // The frame is set directly on the scroll view, with no host layout afterwards that would size
    // it to the container again.
    sheets->mainScroll->setFrame(Rect(0, 0, c.width, kHeight));
    sheets->mainScroll->setContentOffset(Point{c.offset, 0});
    EXPECT_EQ(sheets->currentPage(), c.page) << c.width << " wide at " << c.offset;
    sheets->scrollViewDidEndDecelerating(*sheets->mainScroll);
    // Only the last call is read, because an offset such as -40 is more than 30 points past the
    // start and asks for the menu as well.
    EXPECT_EQ(owner.calls.back(), "current " + std::to_string(c.page));
  }
}

TEST_F(SheetsTest, ScrollingBlendsThePageColoursEverywhere) {
  addPages(3);
  sheets->setSheetHeader(std::make_unique<View>());
  struct Case {
    double offset;
    Color color;
  };
  const Case cases[] = {
      {400, blend(kSecondary, kPrimary, 0.25)}, // a quarter from page 1 to page 2
      {80, blend(kPrimary, kSecondary, 0.25)},  // a quarter from page 0 to page 1
      {640, kPrimary},
  };
  for (const Case& c : cases) {
    // Emptied for each case, since one scroll must produce exactly one navigation colour and one
    // header update.
    owner.navigationColors.clear();
    owner.headerUpdates.clear();
    scrollTo(c.offset);
    EXPECT_EQ(sheets->mainScroll->backgroundColor(), c.color) << c.offset;
    // The colour also reaches the view that holds the container, not just the container's own
    // parts.
    EXPECT_EQ(host.backgroundColor(), c.color);
    EXPECT_EQ(sheets->cover->backgroundColor(), c.color);
    // Page 2 is checked at every offset, even where only pages 0 and 1 are in sight: the blend
    // goes to all pages, not to the visible ones alone.
    EXPECT_EQ(sheets->getSheetFor(2)->topBacker->backgroundColor(), c.color);
    EXPECT_EQ(owner.navigationColors, std::vector<Color>{c.color});
    ASSERT_EQ(owner.headerUpdates.size(), 1U);
    EXPECT_EQ(owner.headerUpdates[0].first, sheets->getSheetHeaderView());
  }

  // While the name settles, scrolling leaves the colours alone.
  sheets->setUp("Aria");
  scrollTo(80);
  // Primary is left over from the last case, at 640. Had the scroll to 80 counted, the colour
  // would be the blend (150, 0, 50).
  EXPECT_EQ(sheets->mainScroll->backgroundColor(), kPrimary);
  time.advance(0.7);
  // The offset is already 80, so the pages move away and back to produce a real change once
  // recolouring is on again.
  scrollTo(0);
  scrollTo(80);
  EXPECT_EQ(sheets->mainScroll->backgroundColor(), blend(kPrimary, kSecondary, 0.25));

  LogCapture capture;
  sheets->delegate.reset(nullptr);
  // Page colours come from the delegate; without one the update logs a line and gives up.
  sheets->updateColor(0.5, 1, true);
  time.runUntilIdle();
  EXPECT_EQ(capture.lines(), Strings{"updateColor error"});
}

TEST_F(SheetsTest, ScrollingPastEitherEndAsksForTheMenu) {
  struct Case {
    int pages;
    double offset;
    bool bumps;
  };
  // Three pages are 960 wide, so the last proper offset is 960 − 320 = 640. The margin of 30 still
  // belongs to the pages: 670 is quiet and 671 asks for the menu, just as -30 and -31 do at the
  // start.
  const Case cases[] = {
      {3, -31, true},
      {3, -30, false},
      {3, 670, false},
      {3, 671, true},
      {3, 320, false},
      // Without pages the only end is the start.
      {0, 0, false},
      {0, 31, true},
  };
  for (const Case& c : cases) {
    // Pages from the previous case are taken away first, or the far end would lie further right
    // than the case assumes.
    sheets->flush();
    time.runUntilIdle();
    addPages(c.pages);
    scrollTo(c.offset);
    for (const bool notify : {true, false}) {
      // Moving to the offset has already reported a scroll of its own, so the records are emptied
      // before the handler is called by hand.
      owner.calls.clear();
      owner.navigationColors.clear();
      sheets->shouldNotifyOnBump = notify;
      sheets->scrollViewDidScroll(*sheets->mainScroll);
      // The second call shows that nothing holds back a repeat: every scroll event past an end
      // asks again, so the owner must cope with several requests in a row.
      sheets->scrollViewDidScroll(*sheets->mainScroll);
      time.runUntilIdle();
      const Strings expected = c.bumps && notify ? Strings{"menu", "menu"} : Strings{};
      EXPECT_EQ(owner.calls, expected) << c.pages << " pages at " << c.offset << " notify " << notify;
      EXPECT_EQ(owner.navigationColors.size(), 2U) << "the colour follows every scroll";
    }
  }
  // Other scroll views are not the pages.
  VLESheet& page = addPage();
  owner.calls.clear();
  owner.navigationColors.clear();
  // A page's table is a scroll view too. Were it taken for the pages, its vertical scrolling would
  // recolour them and report a page at rest.
  sheets->scrollViewDidScroll(*page.table);
  sheets->scrollViewDidEndDecelerating(*page.table);
  time.runUntilIdle();
  EXPECT_TRUE(owner.calls.empty());
  EXPECT_TRUE(owner.navigationColors.empty());
}

TEST_F(SheetsTest, GoingToAPageClampsAndAnimatesUnlessBlinking) {
  // With no pages the highest index would be -1, so clamping alone cannot give a valid target.
  sheets->goTo(1, true);
  time.runUntilIdle();
  EXPECT_EQ(offset(), 0) << "no pages: nothing happens";

  addPages(3);
  sheets->goTo(-3, true);
  time.runUntilIdle();
  EXPECT_EQ(offset(), 0);

  // Page 10 clamps to 2, at offset 640. The drain only starts the animation; the second of virtual
  // time below finishes it.
  sheets->goTo(10, false);
  time.runUntilIdle();
  EXPECT_LT(offset(), 2 * kPageWidth) << "animated";
  time.advance(1);
  EXPECT_EQ(offset(), 2 * kPageWidth);

  // The arrows jump without animation and stop at either end.
  sheets->forwardPressed();
  time.runUntilIdle();
  EXPECT_EQ(offset(), 2 * kPageWidth);
  sheets->previousPressed();
  time.runUntilIdle();
  EXPECT_EQ(offset(), kPageWidth);
  // Both presses come before the queue is drained. Whether the second counts from page 1 or from
  // page 0, clamping leaves the result at 0.
  sheets->previousPressed();
  sheets->previousPressed();
  time.runUntilIdle();
  EXPECT_EQ(offset(), 0);

  // Going to an element also scrolls the page's own table.
  VLESheet& page = *sheets->getSheetFor(2);
  // Forty rows put element 39 below the visible part of the table, so reaching it needs a vertical
  // offset above 0.
  page.refreshSheetUsing(0, titles(std::vector<std::string>(40, "Row")));
  LogCapture capture;
  sheets->goTo(2, 0, 39, true);
  time.runUntilIdle();
  EXPECT_EQ(offset(), 2 * kPageWidth);
  time.advance(1);
  EXPECT_TRUE(capture.contains("goTo: section 0/ element 39"));
  EXPECT_GT(page.table->contentOffset().y, 0);
}

TEST_F(SheetsTest, RefreshFillsTheListedSectionsAndReloadsOnceAllAnswered) {
  addPages(1);
  // The second page has index 1, which gives it the secondary colour, and three sections, so that
  // section 1 can be left out of the request.
  VLESheet& page = addPage(3);
  int completions = 0;
  sheets->refreshSheet(1, {0, 2}, [&completions] { ++completions; });
  ASSERT_EQ(owner.requests.size(), 2U);
  EXPECT_EQ(owner.requests[0].page, 1);
  EXPECT_EQ(owner.requests[1].section, 2);
  // Brings the table up to date and clears the flag, so the refresh takes the path that reloads
  // only the listed sections. With the flag set the whole table would reload.
  page.table->reloadData();
  page.didChangeSections = false;

  owner.requests[0].completion(titles({"A", "B"}));
  time.runUntilIdle();
  // Elements are stored as each answer is handled, while the table keeps its old row count until
  // the last one. In between, the two disagree on purpose.
  EXPECT_EQ(page.elements[0].size(), 2U);
  EXPECT_EQ(page.table->numberOfRowsInSection(0), 0) << "no reload before every section answered";
  // The page takes the colour of its own index, although page 0 is the one in view.
  EXPECT_EQ(page.topBacker->backgroundColor(), kSecondary) << "odd pages take the secondary colour";

  // The owner may answer from another thread.
  std::thread worker([&] { owner.requests[1].completion(titles({"C"})); });
  // Joining first makes the next check certain: the answer has been handed over completely, yet
  // the completion has not run.
  worker.join();
  EXPECT_EQ(completions, 0) << "the answer waits for the main queue";
  time.runUntilIdle();
  EXPECT_EQ(page.table->numberOfRowsInSection(0), 2);
  EXPECT_EQ(page.table->numberOfRowsInSection(2), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(page.isConsistent());
}

TEST_F(SheetsTest, RefreshAfterTheSectionsChangedReloadsEverything) {
  addPages(1);
  VLESheet& page = *sheets->getSheetFor(0);
  page.table->reloadData();
  // The table has loaded one section and the sheet now has two. Reloading sections 0 and 1 alone
  // would name a section the table does not know, hence the full reload.
  page.configureSheet(&sheetOwner, 2);
  ASSERT_TRUE(page.didChangeSections);
  sheets->refreshSheet(0);
  ASSERT_EQ(owner.requests.size(), 2U);
  for (auto& request : owner.requests)
    request.completion(titles({"Row"}));
  time.runUntilIdle();
  EXPECT_FALSE(page.didChangeSections);
  EXPECT_EQ(page.table->numberOfSections(), 2);
  EXPECT_TRUE(page.isConsistent());
}

TEST_F(SheetsTest, RefreshFailuresLeaveTheOldElementsAndSkipTheReload) {
  addPages(1);
  VLESheet& page = addPage(2);
  // Gives section 1 content of its own, to show that a failed answer does not wipe it.
  page.refreshSheetUsing(1, titles({"Old"}));
  int completions = 0;
  LogCapture capture;
  sheets->refreshSheet(1, {0, 1}, [&completions] { ++completions; });
  owner.requests[0].completion(titles({"New"}));
  // No list means failure, not an empty section: the old elements stay, and the whole request ends
  // without a reload or its completion. Code that waits for `completion` hears nothing in this
  // case.
  owner.requests[1].completion(std::nullopt);
  time.runUntilIdle();
  EXPECT_EQ(capture.lines(), Strings{"VLESheetsRequestPageContentFor failed page 1 refresh"});
  EXPECT_EQ(page.elements[0].size(), 1U) << "the other section still fills";
  EXPECT_EQ(page.table->numberOfRowsInSection(0), 0) << "but the table is not reloaded";
  EXPECT_EQ(page.elements[1].size(), 1U);
  EXPECT_EQ(completions, 0);

  // Bad requests log and finish at once; an empty list asks for nothing and never finishes.
  struct Case {
    std::optional<std::int64_t> index;
    std::vector<std::int64_t> sections;
    Strings lines;
    int completions;
  };
  // The container has pages 0 and 1 here, so 5 is past the end.
  const Case cases[] = {
      {std::nullopt, {0}, {"refreshSheet: no index"}, 1},
      {5, {0}, {"refreshSheet: index greater than arranged subviews"}, 1},
      {-1, {0}, {"refreshSheet: index greater than arranged subviews"}, 1},
      {1, {}, {}, 0},
  };
  for (const Case& c : cases) {
    capture.clear();
    owner.requests.clear();
    completions = 0;
    sheets->refreshSheet(c.index, c.sections, [&completions] { ++completions; });
    EXPECT_EQ(capture.lines(), c.lines);
    // The queue is not drained before this check, so a count of 1 means the completion ran inside
    // the call.
    EXPECT_EQ(completions, c.completions);
    EXPECT_TRUE(owner.requests.empty());
  }
  auto notASheet = std::make_unique<View>();
  // `release` gives the view to the stack. It becomes the third arranged subview, index 2, which
  // is in range but not a sheet.
  sheets->stack->addArrangedSubview(notASheet.release());
  capture.clear();
  sheets->refreshSheet(2, {0}, [&completions] { ++completions; });
  EXPECT_EQ(capture.lines(), Strings{"refreshSheet: sheet doesn't exist at index as a VLESheet"});
  EXPECT_EQ(completions, 1);
}

TEST_F(SheetsTest, RefreshingEveryPageAsksForEverySection) {
  addPage(1);
  addPage(3);
  host.layoutIfNeeded();
  sheets->refreshSheets();
  std::vector<std::pair<std::int64_t, std::int64_t>> asked;
  for (const auto& request : owner.requests)
    asked.emplace_back(request.page, request.section);
  // Requests go page by page and by ascending section within a page: one for page 0, then three
  // for page 1.
  EXPECT_EQ(asked, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 0}, {1, 0}, {1, 1}, {1, 2}}));

  owner.requests.clear();
  // Offset 320 makes page 1 current, which accounts for the three requests.
  scrollTo(kPageWidth);
  sheets->refreshCurrentSheet();
  EXPECT_EQ(owner.requests.size(), 3U);

  // An answer that arrives after the container is gone changes nothing.
  auto late = std::move(owner.requests.front().completion);
  // As a Qt child the container leaves its parent when deleted, so the host does not delete it a
  // second time. The completion must notice by itself that its target no longer exists.
  delete sheets;
  late(titles({"Late"}));
  time.runUntilIdle();
}

TEST_F(SheetsTest, UpdatesReachOnlyExistingPages) {
  addPages(2);
  VLESheet& page = *sheets->getSheetFor(1);
  page.refreshSheetUsing(0, titles({"Before"}));
  for (const auto index :
       {std::optional<std::int64_t>(), std::optional<std::int64_t>(-1), std::optional<std::int64_t>(2)}) {
    sheets->updateSheet(index, 0, 0, titleDictionary("Never"), true, false);
    sheets->reloadSheet(index, 0, 0);
  }
  EXPECT_EQ(titleOf(page.elements[0][0]), "Before");

  // Merges into the existing element instead of replacing it, and asks for the row to be reloaded.
  sheets->updateSheetKeyContent(1, 0, 0, {{VLEKeys::title, std::string("After")}}, false, true);
  time.runUntilIdle();
  EXPECT_EQ(titleOf(page.elements[0][0]), "After");
  // Exactly one colour after the drain also proves that the updates with bad indices posted
  // nothing. It is primary because page 0 is in view, though page 1 was updated.
  EXPECT_EQ(owner.navigationColors, std::vector<Color>{kPrimary}) << "an update recolours";
  sheets->reloadSheet(1, 0, 0);
  EXPECT_TRUE(page.isConsistent());
}

TEST_F(SheetsTest, NavigationBarIsDressedOnlyInsideANavigationController) {
  VLEButton* original = sheets->characterName;
  auto lonely = std::make_shared<platform::ui::ViewController>();
  sheets->setUpSheetOn(nullptr, false, std::nullopt);
  sheets->setUpSheetOn(lonely.get(), false, std::nullopt);
  EXPECT_EQ(sheets->characterName, original);
  EXPECT_EQ(lonely->navigationItem().leftBarButtonItem(), nullptr);
  EXPECT_EQ(lonely->navigationItem().titleView(), nullptr);

  struct Case {
    std::optional<Color> initial;
    bool hasDelegate;
    Color bar;
  };
  // The first case has both an initial colour and a delegate, which shows that the initial colour
  // wins.
  const Case cases[] = {
      {Color::fromRgb255(1, 2, 3), true, Color::fromRgb255(1, 2, 3)},
      {std::nullopt, true, kPrimary},
      {std::nullopt, false, Color::fromRgb255(241, 90, 37)},
  };
  for (const Case& c : cases) {
    // A new controller and bar for each case keep the previous colour from passing for the
    // expected one.
    auto screen = std::make_shared<platform::ui::ViewController>();
    platform::ui::NavigationController navigation(screen);
    sheets->delegate.reset(c.hasDelegate ? &owner : nullptr);
    sheets->setUpSheetOn(screen.get(), false, c.initial);
    EXPECT_EQ(navigation.navigationBar().standardAppearance().backgroundColor, c.bar);
  }
  sheets->delegate.reset(&owner);
}

TEST_F(SheetsTest, BarButtonsAndTitleReachTheOwner) {
  addPages(3);
  auto screen = std::make_shared<platform::ui::ViewController>();
  platform::ui::NavigationController navigation(screen);
  // A name set before the bar is dressed goes to the button the bar then replaces.
  sheets->setUp("Early");
  sheets->setUpSheetOn(screen.get(), true, std::nullopt);
  auto& item = screen->navigationItem();
  VLEButton* title = sheets->characterName;
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(item.titleView(), title);
  // The new button starts with its own placeholder and no press action. "Early" went to the button
  // it replaced, so `setUp` has to be called after `setUpSheetOn` for the name to show.
  EXPECT_EQ(title->title(), "\u23F1 Loading...");
  EXPECT_FALSE(
      title->hasActions(static_cast<platform::ui::ControlEvents>(platform::ui::ControlEvent::touchUpInside)));
  EXPECT_DOUBLE_EQ(title->frame().width(), kPageWidth / 2);
  ASSERT_EQ(item.leftBarButtonItem(), sheets->menuBarButton.lock());

  sheets->setUp(std::nullopt);
  EXPECT_EQ(title->title(), "Loading...");
  sheets->setUp("Aria");
  EXPECT_EQ(title->title(), "Aria");
  title->sendActions(platform::ui::ControlEvent::touchUpInside);
  // The bar was dressed with the cancel button, and pressing it still reaches the owner as a menu
  // press.
  item.leftBarButtonItem()->perform();
  EXPECT_EQ(owner.calls, (Strings{"name", "menu"})) << "setting the name twice still reports once";

  sheets->setTitle("Brom");
  time.runUntilIdle();
  EXPECT_EQ(title->title(), "Brom");

  // The next-page arrow stands at the far right.
  const auto& right = item.rightBarButtonItems();
  ASSERT_EQ(right.size(), 2U);
  auto* next = dynamic_cast<platform::ui::Button*>(right[0]->customView());
  auto* previous = dynamic_cast<platform::ui::Button*>(right[1]->customView());
  ASSERT_TRUE(next && previous);
  next->sendActions(platform::ui::ControlEvent::touchUpInside);
  time.runUntilIdle();
  EXPECT_EQ(offset(), kPageWidth);
  previous->sendActions(platform::ui::ControlEvent::touchUpInside);
  time.runUntilIdle();
  EXPECT_EQ(offset(), 0);
}

TEST_F(SheetsTest, CoverHidesThePagesWhileInTheBackground) {
  addPages(2);
  auto& center = NotificationCenter::defaultCenter();
  center.post({platform::ui::Application::didEnterBackgroundNotification, nullptr, {}});
  // No time is run after the post: the flag and the cover change while the notification is being
  // delivered.
  EXPECT_FALSE(sheets->isActive);
  EXPECT_EQ(sheets->cover->alpha(), 1);

  LogCapture capture;
  center.post({platform::ui::Application::didBecomeActiveNotification, nullptr, {}});
  EXPECT_TRUE(sheets->isActive);
  // The host is in no window yet. The container logs that and skips the navigation bar, but still
  // uncovers the pages.
  EXPECT_EQ(capture.lines(), Strings{"applicationDidBecomeActive VLESheets, not in view"});
  time.advance(0.6);
  EXPECT_EQ(sheets->cover->alpha(), 0);
  EXPECT_EQ(owner.navigationColors.size(), 0U) << "the fade's own recolouring leaves the bar alone";

  platform::ui::Window window(Size{kPageWidth, kHeight});
  host.removeFromSuperview();
  window.addSubview(&host);
  center.post({platform::ui::Application::didBecomeActiveNotification, nullptr, {}});
  time.runUntilIdle();
  // Now inside a window, becoming active recolours the bar right away, before the fade has had
  // time to run.
  EXPECT_EQ(owner.navigationColors.size(), 1U);
  // The window is local to this test and the host is a fixture member, so the host must leave it
  // before the window is destroyed with its children.
  host.removeFromSuperview();
  // Lets the running fade finish, so that it does not overlap the covers tested next.
  time.advance(0.6);

  sheets->showCover(0, true, false);
  time.advance(0.2);
  EXPECT_EQ(sheets->cover->alpha(), 1);
  owner.navigationColors.clear();
  sheets->showCover(0.5, false, true);
  time.advance(0.4);
  // At 0.4 s the 0.5 s delay is still running. The value on screen is read because `alpha` may
  // already hold the target of the fade.
  EXPECT_EQ(sheets->cover->presentedAlpha(), 1) << "the fade waits for its delay";
  time.advance(0.7);
  // 1.1 s after the call and 0.6 s after the delay ended, the fade is over and has recoloured
  // once, this time including the bar.
  EXPECT_EQ(sheets->cover->presentedAlpha(), 0);
  EXPECT_EQ(owner.navigationColors.size(), 1U);
}

TEST_F(SheetsTest, TitleButtonAndPagesFollowTheAppearance) {
  const Color slate = Color::fromRgb255(53, 65, 71);
  const Color panel = Color::fromRgb255(83, 95, 101);
  struct Case {
    platform::ui::InterfaceStyle style;
    Color scroll;
    Color button;
    Color title;
  };
  const Case cases[] = {
      {platform::ui::InterfaceStyle::dark, slate, panel, Color::white()},
      {platform::ui::InterfaceStyle::light, Color::white(), Color::white(), Color::black()},
  };
  for (const Case& c : cases) {
    // The container recolours itself when the appearance changes under it.
    platform::ui::ScopedInterfaceStyle style(c.style);
    EXPECT_EQ(sheets->mainScroll->backgroundColor(), c.scroll);
    EXPECT_EQ(sheets->characterName->backgroundColor(), c.button);
    EXPECT_EQ(sheets->characterName->titleColor(), c.title);
  }
}

TEST_F(SheetsTest, LoaderStopsTouchesUntilItStops) {
  sheets->startLoader();
  EXPECT_TRUE(sheets->isUserInteractionEnabled()) << "posted for later";
  time.runUntilIdle();
  EXPECT_FALSE(sheets->isUserInteractionEnabled());
  sheets->stopLoader();
  time.runUntilIdle();
  // The clock has not moved since `stopLoader`, so touches come back without waiting for the
  // loading cover to fade.
  EXPECT_TRUE(sheets->isUserInteractionEnabled());

  LogCapture capture;
  sheets->backPressed();
  EXPECT_EQ(capture.lines(), Strings{"back pressed"});
}

} // namespace
} // namespace vle
