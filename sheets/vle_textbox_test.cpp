/*
 * Checks how a textbox cell reads its content, grows with its text, follows the appearance and
 * reports presses. Most tests drive a lone cell under the light appearance; the last one puts the
 * textbox on a sheet, because reporting and row height involve the sheet as well.
 */
#include "sheets/vle_textbox.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"
#include "sheets/element_test_support.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Appearance;
using platform::ui::InterfaceStyle;
using platform::ui::TextAlignment;

class TextboxTest : public ::testing::Test {
protected:
  TextboxTest() { cell.setFrame(Rect(0, 0, 300, 90)); }
  VLETextbox& box() { return *cell.child; }

  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle style{InterfaceStyle::light};
  VLECellTextbox cell;
};

TEST_F(TextboxTest, TextsAreSetOnlyWithATitleText) {
  cell.setUp({{"title", std::string("Notes")}, {"content", std::string("Old")}});
  // Neither this call nor the next has a title text, so both must leave "Notes" and "Old"
  // untouched.
  cell.setUp({{"content", std::string("Lost")}});
  cell.setUp({{"title", std::int64_t{3}}, {"content", std::string("Lost")}});
  EXPECT_EQ(box().title->text(), "Notes");
  EXPECT_EQ(box().content->text(), "Old");
  // The number under "content" is not a text, so it is replaced by an empty one instead of keeping
  // "Old".
  cell.setUp({{"title", std::string("Bonds")}, {"content", 2.0}});
  EXPECT_EQ(box().title->text(), "Bonds");
  EXPECT_EQ(box().content->text(), "") << "a title alone shows an empty box";
}

TEST_F(TextboxTest, AlphaAndAlignmentReadTheirOwnKinds) {
  struct Case {
    VLEContent content;
    double alpha;
    TextAlignment alignment;
  };
  // The cases run in order on the same cell, so an expected value may come from an earlier case.
  // The 0.4 of the first lasts until the last one sets 1.0, whose alignment of 1.0 is a double and
  // leaves right in place.
  const std::vector<Case> cases{
      {{{"elementOneAlpha", 0.4}, {"textAlignment", std::int64_t{2}}}, 0.4, TextAlignment::right},
      {{{"textAlignment", std::int64_t{1}}}, 0.4, TextAlignment::center},
      {{{"textAlignment", std::int64_t{3}}}, 0.4, TextAlignment::left},
      {{{"textAlignment", std::int64_t{2}}, {"elementOneAlpha", std::int64_t{1}}}, 0.4, TextAlignment::right},
      {{{"textAlignment", 1.0}, {"elementOneAlpha", 1.0}}, 1.0, TextAlignment::right}};
  for (const auto& testCase : cases) {
    cell.setUp(testCase.content);
    EXPECT_DOUBLE_EQ(box().alpha(), testCase.alpha);
    EXPECT_EQ(box().content->textAlignment(), testCase.alignment);
  }
}

TEST_F(TextboxTest, LongerTextNeedsATallerRowAndColoursFollowTheAppearance) {
  cell.setUp({{"title", std::string("Notes")}, {"content", std::string("Short")}});
  const double shortHeight = cell.sizeThatFits({300, 0}).height;
  std::string longText;
  for (int word = 0; word < 60; ++word)
    longText += "goblin ";
  cell.setUp({{"title", std::string("Notes")}, {"content", longText}});
  // Both heights include the same fixed insets and title, so the difference comes from the wrapped
  // text alone.
  EXPECT_GT(cell.sizeThatFits({300, 0}).height, shortHeight + 60);

  EXPECT_EQ(box().backgroundColor(), Color::clear());
  EXPECT_EQ(box().backer->backgroundColor(), Color::fromRgb255(241, 242, 246));
  // No setUp follows, so the new colours must arrive through traitCollectionDidChange.
  Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(box().backgroundColor(), Color::fromRgb255(53, 65, 71));
  EXPECT_EQ(box().content->textColor(), Color::white());
}

TEST(TextboxOnSheetTest, PressReportsWithoutSecondaryIndexAndSizesItsRow) {
  vle::testing::ElementOnSheet host;
  auto* box = host.show<VLETextbox>(VLEElement::Kind::textbox, {{"title", std::string("Notes")}});
  ASSERT_NE(box, nullptr);
  platform::ui::input::tap(*box->cover);
  EXPECT_EQ(host.delegate.interactions, std::vector{host.at(std::nullopt)});
  // Compares the table's row with the box's own answer for a width of 400, within one point.
  EXPECT_NEAR(host.sheet->table->rectForRow({1, 1}).height(), box->fittingHeight(400), 1);
}

} // namespace
} // namespace vle
