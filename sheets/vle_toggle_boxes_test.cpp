/*
 * Covers the toggle-boxes row from content to sheet: which keys each count reads, which index each
 * button reports, and how colours follow the look. Most tests drive a bare cell and call the press
 * methods directly; one sends real clicks through a window under virtual time. Reports are checked
 * at the far end, in a recording delegate behind a VLESheet, so the whole chain from box to sheet
 * takes part. The last test goes beyond colour values and measures the contrast of drawn pixels.
 */
#include "sheets/vle_toggle_boxes.h"

#include <algorithm>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/sheet_test_support.h"
#include "sheets/vle_sheet.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;

class ToggleBoxesTest : public ::testing::Test {
protected:
  ToggleBoxesTest() { cell.setFrame(Rect(0, 0, 400, 120)); }
  VLEToggleBoxes& boxes() { return *cell.child; }

  // Members are destroyed in reverse order, so the cell goes first, while the scoped defaults and
  // look are still in force.
  platform::foundation::ScopedUserDefaults defaults;
  ScopedInterfaceStyle style{InterfaceStyle::light};
  VLECellToggleBoxes cell;
};

TEST_F(ToggleBoxesTest, EachCountReadsItsOwnKeysAndKeepsMissingOnes) {
  // Holds the keys of both counts at once with different values, so reading the wrong set shows:
  // "3" belongs to one box, "1" to the left of two.
  const VLEContent content{{"content", std::string("3")},       {"title", std::string("Inspiration")},
                           {"leftContent", std::string("1")},   {"leftTitle", std::string("Hit dice")},
                           {"rightContent", std::string("30")}, {"rightTitle", std::string("Speed")}};
  cell.setUp(VLEElement::toggleBoxes(1), content);
  EXPECT_EQ(boxes().leftToggleBox->main->title(), "3");
  EXPECT_EQ(boxes().leftSubtitle->text(), "Inspiration");
  EXPECT_TRUE(boxes().rightToggleBox->isHidden());
  EXPECT_TRUE(boxes().rightSubtitle->isHidden());

  cell.setUp(VLEElement::toggleBoxes(2), content);
  EXPECT_EQ(boxes().leftToggleBox->main->title(), "1");
  EXPECT_EQ(boxes().rightSubtitle->text(), "Speed");
  EXPECT_FALSE(boxes().rightToggleBox->isHidden());

  // The right title is present but an integer, which counts as missing.
  cell.setUp(VLEElement::toggleBoxes(2),
             {{"rightContent", std::string("25")}, {"rightTitle", std::int64_t{4}}});
  EXPECT_EQ(boxes().rightToggleBox->main->title(), "25");
  EXPECT_EQ(boxes().rightSubtitle->text(), "Speed") << "a missing caption keeps the previous one";

  // Counts outside 1 and 2 are refused, and so is singles(1), whose count would fit but whose kind
  // does not. The content offers "9" under both the one-box and the left key, so an accepted
  // element would change the title.
  for (const VLEElement& ignored :
       {VLEElement::toggleBoxes(3), VLEElement::toggleBoxes(0), VLEElement::singles(1)})
    cell.setUp(ignored, {{"content", std::string("9")}, {"leftContent", std::string("9")}});
  EXPECT_EQ(boxes().leftToggleBox->main->title(), "1");
  EXPECT_FALSE(boxes().rightToggleBox->isHidden());
}

TEST_F(ToggleBoxesTest, EveryButtonReportsItsIndexThroughTheSheet) {
  testing::RecordingSheetDelegate recorder;
  VLESheet sheet(&recorder, 1);
  sheet.setTag(2);
  cell.setUp(VLEElement::toggleBoxes(2), {});
  boxes().leftToggleBox->plusPressed();
  EXPECT_TRUE(recorder.interactions.empty()) << "no delegate yet";

  // Attaching connects the row to the sheet; the press before it had nowhere to go and is not
  // delivered late.
  cell.attach(sheet);
  boxes().section = 1;
  boxes().setTag(6);
  for (VLEToggleBoxView* box : {boxes().leftToggleBox, boxes().rightToggleBox}) {
    box->mainPressed();
    box->minusPressed();
    box->plusPressed();
  }
  // An interaction holds the sheet's tag 2, the section 1, the row's tag 6 and the index. Pressing
  // main, minus, plus on the left and then the right box gives 0 to 5 in order.
  std::vector<testing::Interaction> expected;
  for (std::int64_t index = 0; index < 6; ++index)
    expected.push_back({2, 1, 6, index});
  EXPECT_EQ(recorder.interactions, expected);

  // Without the check on the tag this press would report 7 * 3 + 2 = 23.
  boxes().rightToggleBox->setTag(7);
  boxes().rightToggleBox->plusPressed();
  EXPECT_EQ(recorder.interactions.size(), 6U) << "a box that is neither left nor right reports nothing";
}

// A stepper's plus clicked twice through the window at a user's pace, 0.2 s apart: the second click
// comes as a double click and steps all the same.
TEST(ToggleBoxesInAWindowTest, APlusClickedTwiceAtAUsersPaceStepsTwice) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  testing::RecordingSheetDelegate recorder;
  // Declared before the window, so the sheet outlives the window and the cell in it.
  VLESheet sheet(&recorder, 1);
  sheet.setTag(2);
  platform::ui::Window window(platform::graphics::Size{400, 120});
  auto* cell = new VLECellToggleBoxes(); // owned by the window
  cell->setFrame(Rect(0, 0, 400, 120));
  window.addSubview(cell);
  cell->setUp(VLEElement::toggleBoxes(2), {});
  cell->attach(sheet);
  cell->child->section = 1;
  cell->child->setTag(6);
  window.makeKeyAndVisible();
  time.advance(0.5);
  // Both clicks must arrive as index 2, the left box's plus: 0 * 3 + 2.
  platform::ui::input::tapRepeatedly(*cell->child->leftToggleBox->plus, 2, time, 0.2);
  EXPECT_EQ(recorder.interactions, (std::vector<testing::Interaction>{{2, 1, 6, 2}, {2, 1, 6, 2}}));
}

TEST_F(ToggleBoxesTest, AppearanceRecoloursTheButtonsAndIcons) {
  VLEToggleBoxView& box = *boxes().leftToggleBox;
  // Written as literal channels, so a change to the kit's panel colours shows up here.
  EXPECT_EQ(box.main->backgroundColor(), Color::fromRgb255(241, 242, 246));
  EXPECT_EQ(box.plus->tintColor(), Color::black());
  ASSERT_TRUE(box.minus->image());
  EXPECT_EQ(box.minus->image()->renderingMode(), platform::graphics::RenderingMode::alwaysTemplate);
  // Nothing but the look changes: the box has to recolour through its own observation, without a
  // new setUp.
  platform::ui::Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(box.main->backgroundColor(), Color::fromRgb255(83, 95, 101));
  EXPECT_EQ(box.minus->titleColor(), Color::white());
  EXPECT_EQ(box.plus->tintColor(), Color::white());
}

// "Hit dice" and "Speed" read on the sheet's surface in either look: drawn, their ink stands out.
TEST_F(ToggleBoxesTest, CaptionsDrawInTheLooksInkOnItsSurface) {
  struct Case {
    InterfaceStyle style;
    Color surface;
  };
  const std::vector<Case> cases = {{InterfaceStyle::light, Color::white()},
                                   {InterfaceStyle::dark, kDarkSurfaceColor}};
  // Set once for both looks; the texts stay while the ink changes.
  cell.setUp(VLEElement::toggleBoxes(2),
             {{"leftTitle", std::string("Hit dice")}, {"rightTitle", std::string("Speed")}});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    platform::ui::Appearance::current().setStyle(c.style);
    // The captions need their frames first, since the image below takes its size from their
    // bounds: 176 by 20 in this cell.
    cell.layoutIfNeeded();
    for (platform::ui::Label* caption : {boxes().leftSubtitle, boxes().rightSubtitle}) {
      EXPECT_GE(Color::contrastRatio(caption->textColor(), c.surface), 7.0) << caption->text();
      QImage drawn(static_cast<int>(caption->bounds().width()), static_cast<int>(caption->bounds().height()),
                   QImage::Format_ARGB32_Premultiplied);
      // The caption is drawn over the surface colour, so edge pixels blend with what the reader
      // would see behind them.
      drawn.fill(c.surface.toQColor());
      QPainter painter(&drawn);
      caption->render(&painter);
      // Painting has to end before the pixels are read.
      painter.end();
      // Keeps the strongest contrast of any pixel. A caption that drew nothing leaves bare
      // surface, whose ratio with itself is 1, and fails the check below.
      double farthest = 0;
      for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
          farthest = std::max(farthest,
                              Color::contrastRatio(Color::fromQColor(QColor(drawn.pixel(x, y))), c.surface));
      // Lower than the 7 asked of the plain ink colour, because antialiasing mixes the ink of
      // small glyphs with the surface.
      EXPECT_GE(farthest, 4.5) << caption->text();
    }
  }
}

} // namespace
} // namespace vle
