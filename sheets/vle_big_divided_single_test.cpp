/*
 * Checks how the cell's content map decides what the right half shows and how the icon is tinted,
 * then that touches on a sheet report the correct half. The fixture tests drive a bare cell
 * through setUp, several times on the same cell, because what a second call keeps or clears is
 * part of the behaviour. The last test goes through a host sheet, since reporting needs the cell
 * to be attached.
 */
#include "sheets/vle_big_divided_single.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"
#include "sheets/element_test_support.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::graphics::RenderingMode;
using platform::ui::Appearance;
using platform::ui::InterfaceStyle;

using testing::kRed;

class BigDividedSingleTest : public ::testing::Test {
protected:
  BigDividedSingleTest() { cell.setFrame(Rect(0, 0, 400, 100)); }
  VLEBigDividedSingle& view() { return *cell.child; }

  platform::foundation::ScopedUserDefaults defaults;
  // Declared before the cell so that the light style is already in force when the cell's
  // constructor picks its colours.
  platform::ui::ScopedInterfaceStyle style{InterfaceStyle::light};
  VLECellBigDividedSingle cell;
  const Image icon = Image::filled(Color(0, 1, 0));
};

TEST_F(BigDividedSingleTest, RightValueWinsOverTheIconAndEmptiesIt) {
  cell.setUp({{"rightIcon", icon}});
  EXPECT_FALSE(view().rightIcon->isHidden());
  EXPECT_TRUE(view().rightValue->isHidden());
  cell.setUp({{"leftTitle", std::string("HP")},
              {"leftContent", std::string("31")},
              {"rightTitle", std::string("Max")},
              {"rightContent", std::string("40")},
              {"rightIcon", icon}});
  EXPECT_EQ(view().leftLabel->text(), "HP");
  EXPECT_EQ(view().leftValue->text(), "31");
  EXPECT_EQ(view().rightLabel->text(), "Max");
  EXPECT_EQ(view().rightValue->text(), "40");
  EXPECT_FALSE(view().rightValue->isHidden());
  EXPECT_TRUE(view().rightIcon->isHidden());
  EXPECT_FALSE(view().rightIcon->image());

  // Neither key: the right half keeps what it showed; a value of another kind lets the icon apply.
  cell.setUp({{"secondaryColor", kRed}, {"backgroundColor", kRed}});
  EXPECT_FALSE(view().rightValue->isHidden());
  // The content's background colour is not read by this cell, so the panel keeps its light colour
  // although red was passed.
  EXPECT_EQ(view().backer->backgroundColor(), Color::fromRgb255(241, 242, 246));
  // An integer 40 is not a string, so the text branch is skipped and the icon takes over.
  cell.setUp({{"rightContent", std::int64_t{40}}, {"rightIcon", icon}});
  EXPECT_TRUE(view().rightValue->isHidden());
  EXPECT_FALSE(view().rightIcon->isHidden());
}

TEST_F(BigDividedSingleTest, IconTintFollowsTheSecondaryColourOrTheAppearanceAtSetUp) {
  cell.setUp({{"rightIcon", icon}, {"secondaryColor", kRed}});
  ASSERT_TRUE(view().rightIcon->image());
  EXPECT_EQ(view().rightIcon->image()->renderingMode(), RenderingMode::alwaysTemplate);
  EXPECT_EQ(view().rightIcon->tintColor(), kRed);

  cell.setUp({{"rightIcon", icon}});
  // The second set-up goes back to the image's own rendering mode, undoing the template copy made
  // for the red tint.
  EXPECT_EQ(view().rightIcon->image()->renderingMode(), icon.renderingMode());
  EXPECT_EQ(view().rightIcon->tintColor(), Color::black());
  // Switching the style recolours labels and panel at once, but the icon turns white only after
  // the next setUp.
  Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(view().rightIcon->tintColor(), Color::black()) << "the icon keeps its set-up tint";
  EXPECT_EQ(view().leftLabel->textColor(), Color::white());
  EXPECT_EQ(view().backer->backgroundColor(), Color::fromRgb255(83, 95, 101));
  cell.setUp({{"rightIcon", icon}});
  EXPECT_EQ(view().rightIcon->tintColor(), Color::white());
}

TEST(BigDividedSingleOnSheetTest, HalvesReportLeftZeroAndRightOne) {
  vle::testing::ElementOnSheet host;
  auto* view = host.show<VLEBigDividedSingle>(VLEElement::Kind::bigDividedSingle, {});
  ASSERT_NE(view, nullptr);
  // Tapping right before left makes the expected order 1, 0, so swapped indices would fail the
  // comparison.
  platform::ui::input::tap(*view->rightButton);
  platform::ui::input::tap(*view->leftButton);
  EXPECT_EQ(host.delegate.interactions, (std::vector{host.at(1), host.at(0)}));
}

} // namespace
} // namespace vle
