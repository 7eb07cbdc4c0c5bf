/*
 * Checks how an equipment line is filled, laid out, coloured and tapped. The fixture tests drive
 * one cell directly: they pass keyed content to setUp or switch the appearance, then read the
 * parts of the line the cell hosts, with no sheet involved. The last test puts a line on a sheet
 * instead and follows taps through to the sheet's delegate. In the visibility test the setUp calls
 * build on each other, because a reused cell keeps some of its earlier state.
 */
#include "sheets/vle_equipment_line.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"
#include "sheets/element_test_support.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Appearance;
using platform::ui::InterfaceStyle;

class EquipmentLineTest : public ::testing::Test {
protected:
  EquipmentLineTest() { cell.setFrame(Rect(0, 0, 400, 70)); }
  VLEEquipmentLine& line() { return *cell.child; }

  // The defaults and the style are declared before the cell, so the cell is built in the light
  // style and is destroyed before either of them.
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle style{InterfaceStyle::light};
  VLECellEquipmentLine cell;
};

TEST_F(EquipmentLineTest, SubtitlesAreFilledAndShownOrEmptiedAndHiddenBeforeVisibilityApplies) {
  cell.setUp({{"titleOne", std::string("Longsword")},
              {"titleTwo", std::string("+5")},
              {"titleThree", std::string("1d8")},
              {"titleFour", std::string("Martial")},
              {"titleFive", std::string("slashing")}});
  EXPECT_EQ(line().titleButton->title(), "Longsword");
  EXPECT_EQ(line().contentOne->title(), "+5");
  EXPECT_EQ(line().contentTwo->text(), "1d8");
  EXPECT_FALSE(line().subtitle->isHidden());
  EXPECT_EQ(line().contentTwoSubtitle->text(), "slashing");

  // Reuse: missing texts keep the old ones, missing subtitles empty and hide.
  cell.setUp({{"titleTwo", std::string("+3")}, {"titleFive", std::int64_t{2}}});
  // The number given for titleFive is not text, so it counts as missing, just like the absent
  // titleFour.
  EXPECT_EQ(line().titleButton->title(), "Longsword");
  EXPECT_EQ(line().contentOne->title(), "+3");
  EXPECT_TRUE(line().subtitle->isHidden());
  EXPECT_EQ(line().subtitle->text(), "");
  EXPECT_TRUE(line().contentTwoSubtitle->isHidden());
  EXPECT_EQ(line().contentTwoSubtitle->text(), "");

  struct Case {
    VLEContent content;
    bool subtitleShown;
    bool contentOneShown;
    bool contentTwoShown;
  };
  // The rows run in order on the same cell. The first shows an emptied subtitle because visibility
  // is applied last; the second hides a subtitle that has text. The fourth brings contentOne back,
  // but its elementThreeVisibility is the integer 1 and not a truth value, so contentTwoView stays
  // hidden from the third row.
  const std::vector<Case> cases{
      {{{"elementFourVisibility", true}}, true, true, true},
      {{{"titleFour", std::string("Simple")}, {"elementFourVisibility", false}}, false, true, true},
      {{{"elementTwoVisibility", false}, {"elementThreeVisibility", false}}, false, false, false},
      {{{"elementTwoVisibility", true}, {"elementThreeVisibility", std::int64_t{1}}}, false, true, false}};
  for (const auto& testCase : cases) {
    cell.setUp(testCase.content);
    EXPECT_EQ(!line().subtitle->isHidden(), testCase.subtitleShown);
    EXPECT_EQ(!line().contentOne->isHidden(), testCase.contentOneShown);
    EXPECT_EQ(!line().contentTwoView->isHidden(), testCase.contentTwoShown);
  }
}

TEST_F(EquipmentLineTest, CaptionsFitTheirStripInsideTheirPart) {
  cell.setUp({{"titleOne", std::string("Longsword")},
              {"titleThree", std::string("1d8")},
              {"titleFour", std::string("Martial")},
              {"titleFive", std::string("slashing")}});
  cell.layoutIfNeeded();
  line().layoutSubviews();
  // Pairs each caption with the view whose bounds it must stay within; its frame is compared with
  // 0 and that view's width and height.
  const std::pair<platform::ui::Label*, platform::ui::View*> captions[] = {
      {line().subtitle, line().title}, {line().contentTwoSubtitle, line().contentTwoView}};
  for (const auto& [caption, part] : captions) {
    const Rect frame = caption->frame();
    // A strip lower than the font's line height would cut the text.
    EXPECT_LE(caption->font().lineHeight(), frame.height()) << caption->text();
    EXPECT_GE(frame.minY(), 0) << caption->text();
    EXPECT_LE(frame.maxY(), part->bounds().height()) << caption->text();
    EXPECT_GE(frame.minX(), 0) << caption->text();
    EXPECT_LE(frame.maxX(), part->bounds().width()) << caption->text();
  }
}

TEST_F(EquipmentLineTest, AppearanceColoursEveryPart) {
  // The cell is not set up again after the switch, so the new colours must come from the
  // appearance change alone.
  Appearance::current().setStyle(InterfaceStyle::dark);
  const Color panel = Color::fromRgb255(83, 95, 101);
  EXPECT_EQ(line().titleButton->backgroundColor(), panel);
  EXPECT_EQ(line().contentTwoView->backgroundColor(), panel);
  EXPECT_EQ(line().contentOne->titleColor(), Color::white());
  EXPECT_EQ(line().contentTwoSubtitle->textColor(), Color::white());
  EXPECT_EQ(line().backgroundColor(), Color::fromRgb255(53, 65, 71));
}

TEST(EquipmentLineOnSheetTest, EachPartReportsItsIndex) {
  vle::testing::ElementOnSheet host;
  auto* line =
      host.show<VLEEquipmentLine>(VLEElement::Kind::equipmentLine, {{"titleOne", std::string("Shield")}});
  // The line is dereferenced below, so a null has to end the test here.
  ASSERT_NE(line, nullptr);
  EXPECT_DOUBLE_EQ(host.sheet->table->rectForRow({1, 1}).height(), 70);
  // The taps run in the order 2, 0, 1, so the expected list proves that an index belongs to its
  // part and not to the order of tapping.
  platform::ui::input::tap(*line->contentTwoCover);
  platform::ui::input::tap(*line->titleButton);
  platform::ui::input::tap(*line->contentOne);
  EXPECT_EQ(host.delegate.interactions, (std::vector{host.at(2), host.at(0), host.at(1)}));
}

} // namespace
} // namespace vle
