/*
 * Checks which row each count shows, which content keys reach which tile, how colours are
 * resolved, that destruction takes all tiles along, and which index a press reports. Most tests
 * reuse one cell across several set-ups, so they also cover what is left over from the previous
 * call. Index reporting is tested on a host sheet, because a bare cell has no receiver for
 * presses.
 */
#include "sheets/vle_big_singles.h"

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/ui/testing/touch_helpers.h"
#include "sheets/element_test_support.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Appearance;
using platform::ui::InterfaceStyle;

using testing::kBlue;
using testing::kLightPanel;
using testing::kRed;

class BigSinglesTest : public ::testing::Test {
protected:
  BigSinglesTest() { cell->setFrame(Rect(0, 0, 400, 100)); }
  VLEBigSingles& view() { return *cell->child; }

  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle style{InterfaceStyle::light};
  // Held by pointer so that a test can destroy the cell midway, and declared last so that it is
  // built under the light style.
  std::unique_ptr<VLECellBigSingles> cell = std::make_unique<VLECellBigSingles>();
};

TEST_F(BigSinglesTest, CountShowsOneRowAndOtherCountsChangeNothing) {
  struct Case {
    std::int64_t count;
    bool threeShown;
    // Expected for both the right tile and the gap view, which are shown and hidden together.
    bool rightOfTwoShown;
  };
  for (const Case& testCase : {Case{1, false, false}, Case{2, false, true}, Case{3, true, true}}) {
    cell->setUp(VLEElement::bigSingles(testCase.count), {});
    // Applied after a valid count, so the checks below show that counts 0 and 4 and an element of
    // another kind leave the chosen row standing.
    for (std::int64_t other : {0, 4})
      cell->setUp(VLEElement::bigSingles(other), {{"title", std::string("ignored")}});
    cell->setUp(VLEElement::singles(1), {{"title", std::string("ignored")}});
    EXPECT_EQ(!view().threeStack->isHidden(), testCase.threeShown) << testCase.count;
    EXPECT_EQ(view().oneTwoStack->isHidden(), testCase.threeShown) << testCase.count;
    EXPECT_EQ(!view().rightSingle1->isHidden(), testCase.rightOfTwoShown) << testCase.count;
    EXPECT_EQ(!view().s1->isHidden(), testCase.rightOfTwoShown) << testCase.count;
  }
  // This is the tile that would take the plain title, so an empty caption shows that none of the
  // ignored calls wrote to it.
  EXPECT_EQ(view().leftSingle1->subtitle->text(), "");
}

TEST_F(BigSinglesTest, TitlesFillCaptionsAndCountOneReadsThePlainKeys) {
  // With a count of one the left keys are not read, so the value stays empty.
  cell->setUp(VLEElement::bigSingles(1),
              {{"leftTitle", std::string("AC")}, {"leftContent", std::string("15")}});
  EXPECT_EQ(view().leftSingle1->title->text(), "");
  cell->setUp(VLEElement::bigSingles(1), {{"title", std::string("AC")},
                                          {"content", std::string("15")},
                                          {"backgroundColor", kRed},
                                          {"leftTextColor", kBlue}});
  EXPECT_EQ(view().leftSingle1->subtitle->text(), "AC");
  EXPECT_EQ(view().leftSingle1->title->text(), "15");
  EXPECT_EQ(view().leftSingle1->contentView->backgroundColor(), kRed);
  EXPECT_EQ(view().leftSingle1->title->textColor(), Color::black()) << "count 1 has no per-side colours";

  cell->setUp(VLEElement::bigSingles(3), {{"leftContent", std::string("1")},
                                          {"centerContent", std::string("2")},
                                          {"rightContent", std::string("3")},
                                          {"textColor", kRed},
                                          {"centerTextColor", kBlue}});
  EXPECT_EQ(view().leftSingle->title->text(), "1");
  EXPECT_EQ(view().centerSingle->title->text(), "2");
  EXPECT_EQ(view().rightSingle->title->text(), "3");
  // The shared text colour beats the centre's own blue, so all three captions are red.
  for (auto* tile : {view().leftSingle, view().centerSingle, view().rightSingle})
    EXPECT_EQ(tile->subtitle->textColor(), kRed);
}

TEST_F(BigSinglesTest, PerSideColoursApplyWhenTheSharedOneIsNoColour) {
  // The shared background is a string and not a colour, so the group falls back to the sides:
  // right turns blue, and left, which has no key, keeps the default panel colour.
  cell->setUp(VLEElement::bigSingles(2),
              {{"backgroundColor", std::string("red")}, {"rightBackgroundColor", kBlue}});
  EXPECT_EQ(view().leftSingle1->contentView->backgroundColor(), kLightPanel);
  EXPECT_EQ(view().rightSingle1->contentView->backgroundColor(), kBlue);
  cell->setUp(VLEElement::bigSingles(2), {{"textColor", kRed}});
  // The style change makes every tile recolour itself, which replaces both the blue panel and the
  // red text set from content.
  Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(view().rightSingle1->contentView->backgroundColor(), Color::fromRgb255(83, 95, 101));
  EXPECT_EQ(view().leftSingle1->title->textColor(), Color::white()) << "the appearance wins over content";
}

TEST_F(BigSinglesTest, DestroyingTheCellLogsEveryTileOnce) {
  // Capturing starts after the cell is built and covers only its destruction.
  platform::foundation::LogCapture log;
  cell.reset();
  EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "deinit VLEBigSingles"), 1);
  // Three tiles in one row and two in the other; all five exist whichever row is shown, even
  // though no set-up has run here.
  EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "deinit VLEBigSingleView"), 5);
}

TEST(BigSinglesOnSheetTest, TilesReportTheirIndexInTheShownRow) {
  struct Case {
    std::int64_t count;
    // A pointer to member, because the view whose tile is meant is created anew inside the loop
    // for each case.
    VLEBigSingleView* VLEBigSingles::*tile;
    std::int64_t index;
  };
  const Case cases[] = {{1, &VLEBigSingles::leftSingle1, 0},
                        {2, &VLEBigSingles::rightSingle1, 1},
                        {3, &VLEBigSingles::centerSingle, 1},
                        {3, &VLEBigSingles::rightSingle, 2}};
  for (const Case& testCase : cases) {
    vle::testing::ElementOnSheet host;
    auto* view = host.show<VLEBigSingles>(VLEElement::bigSingles(testCase.count), {});
    ASSERT_NE(view, nullptr);
    // The tap goes to the cover, the button that spans the tile and carries the press handler.
    platform::ui::input::tap(*(view->*testCase.tile)->cover);
    EXPECT_EQ(host.delegate.interactions, std::vector{host.at(testCase.index)}) << testCase.count;
  }
}

} // namespace
} // namespace vle
