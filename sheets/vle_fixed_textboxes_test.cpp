/*
 * Checks a row of fixed text boxes through its cell: which position each panel reports, which keys
 * each count reads, and the colours in both appearances. Taps are followed through a real sheet to
 * a recording delegate. The tests reuse one cell across several setUp calls, so many expectations
 * depend on what an earlier call left behind.
 */
#include "sheets/vle_fixed_textboxes.h"

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "sheets/sheet_test_support.h"
#include "sheets/vle_sheet.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;
using platform::ui::TextAlignment;

class FixedTextboxesTest : public ::testing::Test {
protected:
  FixedTextboxesTest() { cell.setFrame(Rect(0, 0, 400, 90)); }
  VLEFixedTextboxes& boxes() { return *cell.child; }
  // Taps left, center and right and returns what the sheet's delegate heard.
  std::vector<std::optional<std::int64_t>> tapAll() {
    // Drops earlier taps, so the result covers this round only.
    recorder.interactions.clear();
    // Calls the handler directly and not through a touch, so a hidden panel reports as well and
    // its tag can be checked.
    for (VLEFixedTextbox* box : {boxes().leftBox, boxes().centerBox, boxes().rightBox})
      box->coverPressed();
    std::vector<std::optional<std::int64_t>> indexes;
    for (const auto& interaction : recorder.interactions)
      indexes.push_back(interaction.secondaryIndex);
    return indexes;
  }

  platform::foundation::ScopedUserDefaults defaults;
  ScopedInterfaceStyle style{InterfaceStyle::light};
  // The sheet is given the recorder's address, so the recorder is declared first and outlives it.
  testing::RecordingSheetDelegate recorder;
  VLESheet sheet{&recorder, 1};
  VLECellFixedTextboxes cell;
};

TEST_F(FixedTextboxesTest, PanelsReportTheirPositionForEachCount) {
  using Indexes = std::vector<std::optional<std::int64_t>>;
  EXPECT_TRUE(tapAll().empty()) << "no delegate yet";
  cell.attach(sheet);
  EXPECT_EQ(tapAll(), (Indexes{0, 2, 1})) << "a fresh row: center 2, right 1";
  cell.setUp(VLEElement::fixedTextboxes(3), {});
  EXPECT_EQ(tapAll(), (Indexes{0, 1, 2}));
  cell.setUp(VLEElement::fixedTextboxes(2), {});
  // The center still has the 1 it got from the count of three, while the right panel went from 2
  // back to 1. Running the count of two first would give 0, 2, 1 instead.
  EXPECT_EQ(tapAll(), (Indexes{0, 1, 1})) << "the hidden center keeps its tag";
  EXPECT_TRUE(boxes().centerBox->isHidden());
  cell.setUp(VLEElement::fixedTextboxes(1), {});
  EXPECT_TRUE(boxes().rightBox->isHidden());
  EXPECT_FALSE(boxes().leftBox->isHidden());
}

TEST_F(FixedTextboxesTest, EachCountReadsItsOwnKeys) {
  cell.setUp(VLEElement::fixedTextboxes(2), {{"leftTitle", std::string("AC")},
                                             {"leftContent", std::string("15")},
                                             {"rightTitle", std::string("HP")},
                                             {"rightContent", std::string("27")},
                                             {"textAlignment", std::int64_t{2}}});
  EXPECT_EQ(boxes().rightBox->content->text(), "27");
  EXPECT_EQ(boxes().leftBox->content->textAlignment(), TextAlignment::right);
  // The alignment key reaches the content labels only.
  EXPECT_NE(boxes().leftBox->title->textAlignment(), TextAlignment::right) << "captions keep their alignment";

  // The keys title and content belong to a count of one, so a count of two ignores them and the
  // earlier texts stay.
  cell.setUp(VLEElement::fixedTextboxes(2), {{"title", std::string("X")}, {"content", std::string("Y")}});
  EXPECT_EQ(boxes().leftBox->title->text(), "AC");
  EXPECT_EQ(boxes().rightBox->content->text(), "27");
  cell.setUp(VLEElement::fixedTextboxes(3), {{"leftContent", std::string("99")}});
  EXPECT_EQ(boxes().leftBox->content->text(), "15") << "three panels read nothing";

  // The value 5 stands for anything outside the known range and must fall back to left. Starting
  // with center proves that the following 0 really changes the alignment left by the row before
  // it.
  const struct {
    std::int64_t value;
    TextAlignment expected;
  } alignments[] = {{1, TextAlignment::center}, {0, TextAlignment::left}, {5, TextAlignment::left}};
  for (const auto& row : alignments) {
    cell.setUp(VLEElement::fixedTextboxes(1), {{"textAlignment", row.value}, {"content", std::string("12")}});
    EXPECT_EQ(boxes().leftBox->content->textAlignment(), row.expected) << row.value;
  }
  // The last setUp replaced the 15 that survived the count of three.
  EXPECT_EQ(boxes().leftBox->content->text(), "12");
}

TEST_F(FixedTextboxesTest, ColoursOfEachAppearance) {
  EXPECT_EQ(boxes().backgroundColor(), Color::white());
  EXPECT_EQ(boxes().leftBox->backer->backgroundColor(), Color::fromRgb255(241, 242, 246));
  // No setUp follows the switch: the row and its panels must each recolour themselves on the
  // appearance change.
  platform::ui::Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(boxes().backgroundColor(), Color::fromRgb255(53, 65, 71));
  EXPECT_EQ(boxes().leftBox->backer->backgroundColor(), Color::fromRgb255(83, 95, 101));
  EXPECT_EQ(boxes().leftBox->content->textColor(), Color::white());
}

} // namespace
} // namespace vle
