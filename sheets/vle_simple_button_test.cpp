/*
 * Feeds content maps to one cell and checks the view's parts directly: titles, colours, alignment,
 * alpha, radius and widths. Several tests set up the same cell more than once, because replacing
 * earlier content is as much a part of the contract as the first setup. Widths are read only after
 * a forced layout pass, whereas the other properties are set at once. The press test follows an
 * index from the view through the cell to a recording sheet delegate.
 */
#include "sheets/vle_simple_button.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/testing/touch_helpers.h"
#include "sheets/sheet_test_support.h"
#include "sheets/vle_sheet.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;
using platform::ui::TextAlignment;

using testing::kBlue;
using testing::kLightPanel;
using testing::kRed;

// QImage leaves new pixels uninitialised, so the fill gives the image defined content.
Image smallImage() {
  QImage pixels(4, 4, QImage::Format_ARGB32_Premultiplied);
  pixels.fill(Qt::green);
  return Image(pixels);
}

VLEElement buttons(std::int64_t count) {
  return VLEElement::simpleButtons(count);
}

// The light style is declared before the cell because members are constructed in order and the
// view reads the dark mode setting in its constructor.
class SimpleButtonTest : public ::testing::Test {
protected:
  SimpleButtonTest() { cell.setFrame(Rect(0, 0, 400, 60)); }
  VLESimpleButton& view() { return *cell.child; }
  // Works from the outside in: the view's pass gives the stack its frame, and the stack's pass
  // then places the containers whose widths are read.
  void layOut() {
    cell.layoutIfNeeded();
    view().layoutIfNeeded();
    view().stack->layoutIfNeeded();
  }

  platform::foundation::ScopedUserDefaults defaults;
  ScopedInterfaceStyle style{InterfaceStyle::light};
  VLECellSimpleButton cell;
};

TEST_F(SimpleButtonTest, EachCountReadsItsOwnKeys) {
  // One map holds the keys for every count, so the checks show which of them a count reads and
  // which it ignores.
  const VLEContent content{{"title", std::string("Roll")},       {"subtitle", std::string("d20")},
                           {"leftTitle", std::string("Left")},   {"centerTitle", std::string("Center")},
                           {"rightTitle", std::string("Right")}, {"backgroundColor", kBlue},
                           {"rightHeavyButtons", true},          {"elementOneVisibility", false}};
  cell.setUp(buttons(1), content);
  EXPECT_EQ(view().leftButton->title(), "Roll");
  EXPECT_EQ(view().leftSubtitle->text(), "d20");
  EXPECT_EQ(view().leftButton->backgroundColor(), kBlue);
  EXPECT_FALSE(view().leftButtonView->isHidden()) << "one button ignores the visibility flags";
  EXPECT_TRUE(view().centerButtonView->isHidden());
  EXPECT_TRUE(view().heavyConstraints.empty()) << "one button ignores the heavy flags";

  cell.setUp(buttons(2), content);
  EXPECT_EQ(view().leftButton->title(), "Left");
  // Hidden because there is no "leftSubtitle"; the "d20" under "subtitle" belongs to the single
  // button.
  EXPECT_TRUE(view().leftSubtitle->isHidden());
  EXPECT_EQ(view().centerButton->title(), "Right") << "the right-hand keys fill the second button";
  EXPECT_TRUE(view().rightButtonView->isHidden());
  EXPECT_TRUE(view().leftButtonView->isHidden()) << "\"elementOneVisibility\" false";
  // "backgroundColor" is not read for two buttons, so the blue from the first setup gives way to
  // the light default.
  EXPECT_EQ(view().centerButton->backgroundColor(), kLightPanel);

  // Another kind, or a count out of range, leaves the row untouched.
  cell.setUp(buttons(4), {{"leftTitle", std::string("Four")}});
  cell.setUp(VLEElement::bubbleLine(3), {{"leftTitle", std::string("Bubbles")}});
  EXPECT_EQ(view().leftButton->title(), "Left");
}

TEST_F(SimpleButtonTest, SharedColoursWinOverEachGroupsColours) {
  // The right group has both an icon and a title, but the title is a double, so the lookup finds
  // none and the icon branch runs.
  cell.setUp(buttons(3), {{"leftTitle", std::string("A")},
                          {"centerTitle", std::string("B")},
                          {"rightIcon", smallImage()},
                          {"rightTitle", 5.0},
                          {"color", kRed},
                          {"leftBackgroundColor", kBlue},
                          {"secondaryColor", Color::white()},
                          {"leftTextColor", kBlue}});
  EXPECT_EQ(view().leftButton->backgroundColor(), kRed);
  EXPECT_EQ(view().leftButton->titleColor(), Color::white());
  // The subtitle is hidden here, yet it takes the same ink as the title.
  EXPECT_EQ(view().centerSubtitle->textColor(), Color::white());
  EXPECT_EQ(view().rightButton->title(), "") << "a title of another kind counts as absent: the icon shows";
  // An ASSERT, because the next check dereferences the optional image.
  ASSERT_TRUE(view().rightButtonIcon->image());
  EXPECT_EQ(view().rightButtonIcon->image()->renderingMode(),
            platform::graphics::RenderingMode::alwaysTemplate);
  EXPECT_EQ(view().rightButtonIcon->tintColor(), Color::white());

  // A title wins over an icon and clears it.
  cell.setUp(buttons(3), {{"rightTitle", std::string("C")}, {"rightIcon", smallImage()}});
  EXPECT_EQ(view().rightButton->title(), "C");
  EXPECT_FALSE(view().rightButtonIcon->image());
}

TEST_F(SimpleButtonTest, AlignmentAlphaAndRadius) {
  // 0 and 2 are the only values that leave the centre; 5 stands for a number outside the known
  // set.
  const struct {
    std::optional<std::int64_t> alignment;
    TextAlignment expected;
  } cases[] = {{std::nullopt, TextAlignment::center},
               {0, TextAlignment::left},
               {1, TextAlignment::center},
               {2, TextAlignment::right},
               {5, TextAlignment::center}};
  for (const auto& row : cases) {
    VLEContent content{{"title", std::string("Go")}, {"elementOneAlpha", 0.5}};
    // The null row leaves the key out altogether, which tests absence and not some default number.
    if (row.alignment) content.emplace("textAlignment", *row.alignment);
    cell.setUp(buttons(1), content);
    EXPECT_EQ(view().leftButton->titleLabel()->textAlignment(), row.expected);
    EXPECT_EQ(view().leftSubtitle->textAlignment(), row.expected);
  }
  EXPECT_DOUBLE_EQ(view().leftButtonView->alpha(), 0.5);
  cell.setUp(buttons(1), {{"cornerRadius", Length{4}}});
  EXPECT_TRUE(view().leftButton->isCustomRadius);
  // No alpha key this time, so the 0.5 left by the loop has to return to 1.
  EXPECT_DOUBLE_EQ(view().leftButtonView->alpha(), 1.0);
  cell.setUp(buttons(1), {{"cornerRadius", 4.0}});
  EXPECT_FALSE(view().leftButton->isCustomRadius) << "a radius given as a Double counts as absent";
  EXPECT_FALSE(view().leftButton->userCornerRadius);
}

TEST_F(SimpleButtonTest, HeavyLayoutOnReuseReplacesTheOldWidths) {
  cell.setUp(buttons(3), {{"rightHeavyButtons", true}, {"leftHeavyButtons", true}});
  layOut();
  const double height = view().leftButtonView->frame().height();
  // With a height of 0 the width checks below would pass as 0 = 2 × 0.
  ASSERT_GT(height, 0);
  EXPECT_DOUBLE_EQ(view().leftButtonView->frame().width(), 2 * height) << "right heavy wins; 2 × height";
  EXPECT_DOUBLE_EQ(view().centerButtonView->frame().width(), 2 * height);
  // The copy shares ownership of the constraints, so they can still be inspected after the next
  // setup has cleared the view's vector.
  const auto first = view().heavyConstraints;

  cell.setUp(buttons(3), {{"leftHeavyButtons", true}, {"sizeModifier", Length{1}}});
  layOut();
  for (const auto& constraint : first)
    EXPECT_FALSE(constraint->isActive());
  // Adding to the old set would make four.
  EXPECT_EQ(view().heavyConstraints.size(), 2U);
  EXPECT_DOUBLE_EQ(view().rightButtonView->frame().width(), height);
  EXPECT_DOUBLE_EQ(view().centerButtonView->frame().width(), height);
  // In a stack of 368 × 44 the left button would get 368 - 24 - 2 × 44 = 256, well over 88.
  EXPECT_GT(view().leftButtonView->frame().width(), 2 * height) << "the heavy button takes the rest";

  cell.setUp(buttons(2), {{"sizeModifier", Length{1}}});
  EXPECT_EQ(view().heavyConstraints.size(), 2U) << "without a heavy flag nothing changes";
}

TEST_F(SimpleButtonTest, PressReportsTheButtonThroughTheSheet) {
  // Declared before the sheet that is given its address, so it is destroyed after it.
  testing::RecordingSheetDelegate recorder;
  VLESheet sheet(&recorder, 1);
  sheet.setTag(7);
  cell.setUp(buttons(3), {});
  // Calls the handler directly; only the sender's tag matters, so no title or touch is needed.
  view().buttonPressed(*view().rightButton);
  EXPECT_TRUE(recorder.interactions.empty()) << "no delegate yet";

  cell.attach(sheet);
  view().section = 2;
  view().setTag(4);
  view().buttonPressed(*view().rightButton);
  view().buttonPressed(*view().leftButton);
  // Each entry lists the sheet's tag, the view's section, the view's tag and the button's index,
  // so the last numbers are 2 for right and 0 for left.
  EXPECT_EQ(recorder.interactions, (std::vector<testing::Interaction>{{7, 2, 4, 2}, {7, 2, 4, 0}}));
}

// The blue from the content is not kept: a change of appearance puts the defaults on every group
// without reading the content again.
TEST_F(SimpleButtonTest, AppearanceResetsTheDefaultColours) {
  cell.setUp(buttons(1), {{"title", std::string("Go")}, {"backgroundColor", kBlue}});
  platform::ui::Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(view().leftButton->backgroundColor(), Color::fromRgb255(83, 95, 101));
  EXPECT_EQ(view().leftButton->titleColor(), Color::white());
}

} // namespace
} // namespace vle
