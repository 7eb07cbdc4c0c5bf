/*
 * Checks the button row from outside: which containers exist and are hidden, where buttons lie,
 * where titles and icons land, the colours per theme, and the order in which a press is reported.
 * `container` and `button` build what they are asked for, so the queries often make the layout
 * under test themselves, and several checks thereby cover layouts made after the call being
 * tested.
 */
#include "alert/quorin_alert_button_view.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"

namespace quorin_alert {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::RenderingMode;

// The press test's completion writes to this same list, so that one sequence shows who was told
// first.
struct Recorder : QuorinAlertButtonDelegate {
  void pressed(QuorinAlertButton button) override {
    heard.push_back("delegate " + std::string(rawValue(button)));
  }
  std::vector<std::string> heard;
};

TEST(QuorinAlertButtonViewTest, StyleShowsOnlyItsContainer) {
  QuorinAlertButtonView buttons;
  buttons.set(QuorinAlertButtonStyle::doubleText);
  EXPECT_FALSE(buttons.container(QuorinAlertButtonStyle::doubleText)->isHidden());
  // Made by this very query, after doubleText was shown, so it must start out hidden.
  EXPECT_TRUE(buttons.container(QuorinAlertButtonStyle::singleText)->isHidden());
  buttons.set(QuorinAlertButtonStyle::none);
  // doubleText existed before the switch to `none` and fourIcon is made after it; both have to be
  // hidden.
  for (auto style : {QuorinAlertButtonStyle::doubleText, QuorinAlertButtonStyle::fourIcon}) {
    EXPECT_TRUE(buttons.container(style)->isHidden());
  }
}

// An alert shows one layout: only the layouts asked for are made, each laid out at the row's
// width and drawn in the order of the styles, whichever was made first.
TEST(QuorinAlertButtonViewTest, OnlyTheLayoutsAskedForAreMadeAndEachTakesItsPlace) {
  QuorinAlertButtonView buttons(platform::graphics::Rect(0, 0, 308, 44));
  buttons.set(QuorinAlertButtonStyle::fourIcon);
  // Counted before any query, because asking for another container would make it.
  ASSERT_EQ(buttons.contentView->subviews().size(), 1U);
  EXPECT_EQ(buttons.container(QuorinAlertButtonStyle::fourIcon)->subviews().size(), 4U);
  // Four buttons share 308 - 3 * 8 = 284, so each is 71 wide and the last starts at 3 * (71 + 8) =
  // 237.
  EXPECT_EQ(buttons.button(QuorinAlertButton::fourIconFour).frame(),
            platform::graphics::Rect(237, 0, 71, 44));

  buttons.set(QuorinAlertButtonStyle::doubleText);
  const std::vector<platform::ui::View*> drawn{buttons.container(QuorinAlertButtonStyle::doubleText),
                                               buttons.container(QuorinAlertButtonStyle::fourIcon)};
  EXPECT_EQ(buttons.contentView->subviews(), drawn);
  EXPECT_FALSE(drawn[0]->isHidden());
  EXPECT_TRUE(drawn[1]->isHidden());
  // Each is (308 - 8) / 2 = 150 wide, and the second starts at 150 + 8 = 158.
  EXPECT_EQ(buttons.button(QuorinAlertButton::doubleTextRight).frame(),
            platform::graphics::Rect(158, 0, 150, 44));
}

TEST(QuorinAlertButtonViewTest, TitlesAndIconsGoOnTheirButtons) {
  QuorinAlertButtonView buttons;
  buttons.set(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {});
  EXPECT_EQ(buttons.button(QuorinAlertButton::doubleTextLeft).title(), "No");
  EXPECT_EQ(buttons.button(QuorinAlertButton::doubleTextRight).title(), "Yes");
  // One title for two buttons: the right one keeps "Yes" from the call before.
  buttons.set(QuorinAlertButtonStyle::doubleText, {"Only"}, {});
  EXPECT_EQ(buttons.button(QuorinAlertButton::doubleTextLeft).title(), "Only");
  EXPECT_EQ(buttons.button(QuorinAlertButton::doubleTextRight).title(), "Yes");

  const Image icon = Image::filled(Color(1, 0, 0));
  // Two icons for three buttons leave the right one without an image, yet the loop below finds it
  // tinted like the others.
  buttons.set(QuorinAlertButtonStyle::threeIcon, {}, {icon, icon});
  EXPECT_TRUE(buttons.button(QuorinAlertButton::threeIconsLeft).image().has_value());
  EXPECT_TRUE(buttons.button(QuorinAlertButton::threeIconsCenter).image().has_value());
  EXPECT_FALSE(buttons.button(QuorinAlertButton::threeIconsRight).image().has_value());
  // No theme was passed in this test; filling a layout chose light.
  EXPECT_EQ(buttons.theme, QuorinAlertTheme::light);
  for (auto each : {QuorinAlertButton::threeIconsLeft, QuorinAlertButton::threeIconsCenter,
                    QuorinAlertButton::threeIconsRight}) {
    EXPECT_EQ(buttons.button(each).tintColor(), Color::white());
  }
  buttons.set(QuorinAlertButtonStyle::singleTextRightIcon, {"Go"}, {icon});
  EXPECT_EQ(buttons.button(QuorinAlertButton::singleTextRightIconIcon).image()->renderingMode(),
            RenderingMode::alwaysOriginal);
  EXPECT_EQ(buttons.button(QuorinAlertButton::threeIconsLeft).image()->renderingMode(),
            RenderingMode::alwaysTemplate);
}

TEST(QuorinAlertButtonViewTest, ThemeColours) {
  struct Case {
    QuorinAlertTheme theme;
    std::optional<Color> color;
    Color title;
    Color background;
  };
  const Color blue(0, 0, 1);
  // The dark rows expect the same result with and without blue, as that theme ignores the colour.
  const std::vector<Case> cases{
      {QuorinAlertTheme::light, std::nullopt, Color::black(), Color::fromRgb255(241, 242, 246)},
      {QuorinAlertTheme::light, blue, Color::white(), blue},
      {QuorinAlertTheme::dark, blue, Color::black(), Color::white()},
      {QuorinAlertTheme::dark, std::nullopt, Color::black(), Color::white()},
  };
  for (const Case& c : cases) {
    QuorinAlertButtonView buttons;
    // No button exists yet, so this only records the colours, and the queries below check that new
    // buttons receive them.
    buttons.set(c.theme, c.color);
    for (auto each : {QuorinAlertButton::singleText, QuorinAlertButton::doubleIconRight}) {
      EXPECT_EQ(buttons.button(each).titleColor(), c.title);
      EXPECT_EQ(buttons.button(each).backgroundColor(), c.background);
    }
    const Color iconTint = c.theme == QuorinAlertTheme::dark ? Color::black() : Color::white();
    EXPECT_EQ(buttons.button(QuorinAlertButton::fourIconTwo).tintColor(), iconTint);
  }
}

TEST(QuorinAlertButtonViewTest, PressTellsTheCompletionBeforeTheDelegate) {
  QuorinAlertButtonView buttons;
  Recorder recorder;
  {
    // Neither delegate nor completion is set, so the log line is what this press can be checked
    // by.
    LogCapture capture;
    buttons.buttonPressed(buttons.button(QuorinAlertButton::singleText));
    EXPECT_TRUE(capture.contains("delegate is empty"));
  }
  buttons.delegate = &recorder;
  buttons.completion = [&](QuorinAlertButton button) {
    recorder.heard.push_back("completion " + std::string(rawValue(button)));
  };
  buttons.buttonPressed(buttons.button(QuorinAlertButton::doubleTextRight));
  EXPECT_EQ(recorder.heard,
            (std::vector<std::string>{"completion doubleTextRight", "delegate doubleTextRight"}));
  platform::ui::View stranger;
  buttons.buttonPressed(stranger);
  // Still the two entries of the press before: an unknown view tells nobody.
  EXPECT_EQ(recorder.heard.size(), 2U);
}

} // namespace
} // namespace quorin_alert
