/*
 * Content goes in through the cell's setUp, and the results are read from the title view the cell
 * hosts. The tests cover what a reused cell resets or keeps, how the bar takes its height and
 * colour from the content, and which colours follow the current look. The look is shared state,
 * switched through Appearance::current(), so the fixture starts from light before it builds the
 * cell.
 */
#include "sheets/vle_title.h"

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "sheets/sheet_test_support.h"
#include "sheets/vle_content_builders.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;

using testing::kSlate;

class TitleTest : public ::testing::Test {
protected:
  TitleTest() { cell.setFrame(Rect(0, 0, 400, 50)); }
  VLETitle& title() { return *cell.child; }

  // Declared ahead of the cell: members are built in order and destroyed in reverse, so the
  // defaults and the light look are in place for the cell's whole life.
  platform::foundation::ScopedUserDefaults defaults;
  ScopedInterfaceStyle style{InterfaceStyle::light};
  VLECellTitle cell;
};

TEST_F(TitleTest, IconButtonFollowsThePresenceOfAnIconOnReuse) {
  cell.setUp(titleChevronDictionary("Actions", false));
  EXPECT_EQ(title().title->text(), "Actions");
  EXPECT_FALSE(title().actionStack->isHidden());
  EXPECT_FALSE(title().titleButton->isHidden());
  ASSERT_TRUE(title().titleButton->image());
  EXPECT_EQ(title().titleButton->image()->renderingMode(), platform::graphics::RenderingMode::alwaysTemplate);
  EXPECT_EQ(title().titleButton->tintColor(), Color::black());

  // The same cell again, now without an icon: the old chevron image has to go, not merely be
  // hidden.
  cell.setUp(titleDictionary("Traits"));
  EXPECT_TRUE(title().actionStack->isHidden());
  EXPECT_TRUE(title().titleButton->isHidden());
  EXPECT_FALSE(title().titleButton->image());
  // An icon of another kind counts as absent too.
  cell.setUp({{"icon", std::string("downChevron")}});
  EXPECT_TRUE(title().actionStack->isHidden());
  EXPECT_EQ(title().title->text(), "Traits") << "keys the content lacks keep the previous state";
}

TEST_F(TitleTest, BarColourAndHeightComeFromTheContent) {
  cell.setUp({{"title", std::string("Spells")}, {"barHeight", Length{0}}, {"color", Color(1, 0, 0)}});
  cell.layoutIfNeeded();
  title().layoutSubviews();
  EXPECT_DOUBLE_EQ(title().bottomLine->frame().height(), 0);
  EXPECT_EQ(title().bottomLine->backgroundColor(), Color(1, 0, 0));
  // A bar height given as a Double is another kind and changes nothing.
  cell.setUp({{"barHeight", 6.0}});
  EXPECT_DOUBLE_EQ(title().bottomBarHeight, 0);

  // The top line got no colour from the content, so it follows the look to white and back to
  // slate, while the red bar stays.
  platform::ui::Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(title().bottomLine->backgroundColor(), Color(1, 0, 0)) << "a chosen bar colour stays";
  EXPECT_EQ(title().topLine->backgroundColor(), Color::white());
  platform::ui::Appearance::current().setStyle(InterfaceStyle::light);
  EXPECT_EQ(title().topLine->backgroundColor(), kSlate);
}

TEST_F(TitleTest, ColoursOfEachAppearance) {
  // No setUp has run, so these are the colours the view has from construction.
  EXPECT_EQ(title().title->textColor(), Color::black());
  EXPECT_EQ(title().backgroundColor(), Color::clear());
  EXPECT_EQ(title().bottomLine->backgroundColor(), kSlate);
  platform::ui::Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(title().title->textColor(), Color::white());
  EXPECT_EQ(title().backgroundColor(), kSlate);
  EXPECT_EQ(title().titleButton->tintColor(), Color::white());
}

} // namespace
} // namespace vle
