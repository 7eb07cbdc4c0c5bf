/*
 * Checks how an alert body turns its kind, shape, button style and theme into modules, constraint
 * values, visibility and colours. The tests build a bare QuorinAlertView without a window, call
 * its setters and read its public fields directly. The two layout tests also give a view a frame
 * and force a layout pass before measuring. Several tests reuse one body for several settings, so
 * they also check that a later setting replaces what an earlier one left behind.
 */
#include "alert/quorin_alert_view.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_content_views.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"
#include "platform/ui/testing/virtual_time.h"

namespace quorin_alert {
namespace {

using platform::graphics::Color;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;

TEST(QuorinAlertViewTest, KindsDecideModuleAndContentHeight) {
  platform::ui::input::VirtualTime time;
  QuorinAlertView body;
  body.set(QuorinAlertShape::square);
  EXPECT_DOUBLE_EQ(body.contentContainerHeight, 0) << "no kind yet";
  body.setUp(QuorinAlertType::textfield);
  // The expected height is the square's height less 113, held at 0 so that a square shorter than
  // that does not expect a negative height.
  const double content = quorin_alert::size(QuorinAlertShape::square).height - 113;
  EXPECT_DOUBLE_EQ(body.contentContainerHeight, std::max(0.0, content));
  EXPECT_EQ(body.stack->arrangedSubviews().size(), 1U);

  // The same body moves on from the text field, so the stack must lose the module it was given
  // above.
  body.setUp(QuorinAlertType::label);
  EXPECT_TRUE(body.stack->arrangedSubviews().empty());
  EXPECT_NE(body.textfieldModule, nullptr) << "the detached module stays";

  body.setUp(QuorinAlertType::message);
  EXPECT_DOUBLE_EQ(body.contentContainerHeight, 0);
  EXPECT_DOUBLE_EQ(body.scrollviewHeightPriority, 250);
  EXPECT_FALSE(body.subtitle->isHidden());
  EXPECT_TRUE(body.longSubtitle->isHidden());

  // 99 is written by hand as a marker: if setting up a collection wrote any height of its own, the
  // marker would be lost.
  body.contentContainerHeight = 99;
  body.setUp(QuorinAlertType::collection);
  EXPECT_DOUBLE_EQ(body.contentContainerHeight, 99) << "the grid keeps the earlier height";
}

// However tall the content area the kind gives it, the text field stays one line tall, across
// the module and in its middle.
TEST(QuorinAlertViewTest, TheTextFieldIsOneLineTallInAnyContentArea) {
  // At 240 the field is 44 tall with its middle at 120, at 44 it fills the module, and at 30 it
  // shrinks to 30 with its middle at 15.
  for (const double height : {240.0, 44.0, 30.0}) {
    QuorinAlertTextFieldView module(platform::graphics::Rect(0, 0, 300, height));
    module.layoutIfNeeded();
    // Converted into the module's coordinates, so the checks hold however deep the field is
    // nested.
    const platform::graphics::Rect field = module.textfield->convertRect(module.textfield->bounds(), &module);
    EXPECT_EQ(field.width(), 300) << height;
    EXPECT_EQ(field.height(), std::min(height, 44.0)) << height;
    EXPECT_EQ(field.midY(), height / 2) << height;
  }
}

// A list under a subtitle of two lines: the subtitle keeps both, the list gives up the room and
// still ends where it did.
TEST(QuorinAlertViewTest, ALongSubtitleTakesItsLinesFromTheContentBelowIt) {
  platform::ui::input::VirtualTime time;
  const platform::graphics::Size phone{390, 844};
  QuorinAlertView body;
  body.hostSize = phone;
  body.set(QuorinAlertShape::square);
  body.set(QuorinAlertButtonStyle::singleIcon);
  body.setUp(QuorinAlertType::buttonList);
  // The frame is computed from the same phone size that the body has as its hostSize, so both work
  // from one screen.
  body.setFrame({{0, 0}, quorin_alert::size(QuorinAlertShape::square, phone)});
  body.subtitle->setText("Short");
  body.layoutIfNeeded();
  // A copy taken before the text grows; its lower edge is what the second pass is compared with.
  const platform::graphics::Rect listWithShortSubtitle = body.stack->frame();

  body.subtitle->setText("Create a new player by at least having a name, an icon and a colour for them");
  body.setNeedsLayout();
  body.layoutIfNeeded();
  const double width = body.subtitle->frame().width();
  const double needed = body.subtitle->sizeThatFits({width, 0}).height;
  // At width 10000 the text has room for a single line, so a greater height at the real width
  // proves wrapping. Without this check the test could pass with a subtitle that never needed a
  // second line.
  EXPECT_GT(needed, body.subtitle->sizeThatFits({10000, 0}).height) << "the text wraps";
  EXPECT_GE(body.subtitle->frame().height(), needed);
  EXPECT_GE(body.stack->frame().minY(), body.subtitle->frame().maxY());
  EXPECT_DOUBLE_EQ(body.stack->frame().maxY(), listWithShortSubtitle.maxY());
}

TEST(QuorinAlertViewTest, ButtonStyleGivesTheButtonsTheirRoom) {
  QuorinAlertView body;
  body.set(QuorinAlertButtonStyle::none);
  EXPECT_DOUBLE_EQ(body.buttonHeight, 0);
  EXPECT_DOUBLE_EQ(body.buttonSubtitleConstraint, 16);
  EXPECT_TRUE(body.buttons->isHidden());
  body.set(QuorinAlertButtonStyle::singleText);
  EXPECT_DOUBLE_EQ(body.buttonHeight, 50);
  EXPECT_DOUBLE_EQ(body.buttonSubtitleConstraint, 8);
  EXPECT_FALSE(body.buttons->isHidden());
}

TEST(QuorinAlertViewTest, ThemeColoursBodyHeadingAndInputs) {
  struct Case {
    QuorinAlertTheme theme;
    InterfaceStyle appearance;
    std::optional<Color> body;
    Color heading;
    Color inputText;
    Color inputBackground;
  };
  const Color blue(0, 0, 1);
  // In the dark row the body takes the blue passed in, although the system appearance is light. In
  // both light rows the blue is ignored and the colours follow the appearance.
  const std::vector<Case> cases{
      {QuorinAlertTheme::dark, InterfaceStyle::light, blue, Color::white(), Color::black(), Color::white()},
      {QuorinAlertTheme::light, InterfaceStyle::dark, Color::fromRgb255(53, 65, 71), Color::white(),
       Color::white(), Color::fromRgb255(53, 65, 71).lightened(30)},
      {QuorinAlertTheme::light, InterfaceStyle::light, Color::white(), Color::black(), Color::black(),
       Color::fromRgb255(241, 242, 246)},
  };
  for (const Case& c : cases) {
    // Defaults, clock and style are made anew for each case, so nothing stored or queued by one
    // theme reaches the next.
    platform::foundation::ScopedUserDefaults defaults;
    platform::ui::input::VirtualTime time;
    ScopedInterfaceStyle style(c.appearance);
    QuorinAlertView body;
    body.setUp(QuorinAlertType::textview);
    // The theme is applied after setUp, and again after the switch to the text field, so that the
    // module being checked is there to be coloured.
    body.set(c.theme, blue);
    EXPECT_EQ(body.backgroundColor(), c.body);
    EXPECT_EQ(body.title->textColor(), c.heading);
    EXPECT_EQ(body.textviewModule->textview->backgroundColor(), c.inputBackground);
    body.setUp(QuorinAlertType::textfield);
    body.set(c.theme, blue);
    time.runUntilIdle();
    EXPECT_EQ(body.textfieldModule->textfield->backgroundColor(), c.inputBackground);
  }
  QuorinAlertView clearBody;
  clearBody.set(QuorinAlertTheme::dark, std::nullopt);
  EXPECT_EQ(clearBody.backgroundColor(), Color::clear());
}

TEST(QuorinAlertViewTest, HeadingButtonEndsEditingAndSaysSo) {
  // Declared before the body, the recorder outlives it, so the address stored as delegate stays
  // valid. The bar joins both arguments into one string, which also shows their order.
  struct Recorder : QuorinAlertViewDelegate {
    void titleSubtitlePressed(const std::string& title, const std::string& subtitle) override {
      heard = title + "|" + subtitle;
    }
    std::string heard;
  } recorder;
  QuorinAlertView body;
  body.title->setText("T");
  body.subtitle->setText("");
  body.delegate = &recorder;
  platform::foundation::LogCapture capture;
  body.titleSubtitleButtonPressed();
  EXPECT_EQ(recorder.heard, "T|");
  EXPECT_TRUE(capture.contains("show details"));
}

} // namespace
} // namespace quorin_alert
