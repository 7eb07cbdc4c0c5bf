/*
 * Drives a bottom bar of icon buttons with simulated presses, releases and taps on a virtual
 * clock, then checks its views, layout constants, log lines and reports. The fixture builds four
 * buttons that differ in title and menu options, and its callbacks append to one list of strings,
 * so a test can compare the order of reports as well as their content. Timed behaviour is reached
 * by advancing the clock, with waits chosen around the bar's delays: 0.5 s for a hold, 0.2 s for a
 * fade or a reopening, 3 s for an unused menu. Tests that need scrolling swap in a row of twelve
 * buttons.
 */
#include "framework/ui/vl_bottom_buttons_view.h"

#include <QImage>
#include <QPointer>

#include "framework/kit/gradient_operations.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/device.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::Device;

// Differs from the bar's default colours, white icons and a pale grey backer, so a match shows
// that the given colour arrived.
const Color kButtonsRed = Color::fromRgb255(200, 30, 30);

// Icons told apart by their width: icon i is 20 + i points wide.
std::vector<Image> icons(int count) {
  // QImage leaves the pixels uninitialised here, so tests may compare sizes but not contents.
  // icons(4) gives widths 20, 21, 22 and 23.
  std::vector<Image> list;
  for (int i = 0; i < count; ++i)
    list.emplace_back(QImage(20 + i, 20, QImage::Format_ARGB32));
  return list;
}

// Keeps the offsets in the order they were reported; an empty list means the delegate heard
// nothing.
struct RecordingButtonsDelegate : VLBottomButtonsViewDelegate {
  std::vector<double> offsets;
  void bottomButtonsViewDidScroll(double offset) override { offsets.push_back(offset); }
};

// A bar of four buttons as the campaign menu sets it up: button 0 has a title and three menu
// options, button 1 a title and one option, button 2 only a title, button 3 nothing.
struct BottomBarFixture : ::testing::Test {
  // Member order matters: the defaults, clock and device are in place before the bar is built, and
  // since destruction runs in reverse, the bar goes before them and before `calls`, which its
  // callbacks write to.
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  platform::ui::ScopedDevice device{Device::phone()};
  std::vector<std::string> calls;
  VLBottomButtonsView bar{Rect{{0, 0}, {390, 84}}};

  // The row must come first: titles and options for an index past the row are ignored, so setting
  // them on an empty bar would lose them.
  void SetUp() override {
    bar.setButtonsFor(icons(4), std::vector<Color>(4, kButtonsRed));
    bar.setTitleFor(0, "Party");
    bar.setMenuOptionsFor(0, {"Add", "Edit", "Remove"});
    bar.setTitleFor(1, "Notes");
    bar.setMenuOptionsFor(1, {"New"});
    bar.setTitleFor(2, "Dice");
    bar.setButtonCompletion([this](std::int64_t index) { calls.push_back("tap " + std::to_string(index)); });
    bar.setButtonLongPress([this](std::int64_t index, bool released) {
      calls.push_back("hold " + std::to_string(index) + (released ? " released" : " began"));
    });
    bar.setMenuOptionPress([this](std::int64_t button, std::int64_t option) {
      calls.push_back("option " + std::to_string(button) + "," + std::to_string(option));
    });
    // Gives the buttons their sizes now, because the press helpers aim at the middle of a button's
    // bounds.
    bar.layoutIfNeeded();
  }
  // The index must lie inside the row: neither the subscript nor the cast result is checked.
  // Position in the stack equals the button's tag.
  QuorinButton& button(std::int64_t index) {
    return *dynamic_cast<QuorinButton*>(bar.actionStack->arrangedSubviews()[static_cast<std::size_t>(index)]);
  }
  Point middle(QuorinButton& target) { return {target.bounds().width() / 2, target.bounds().height() / 2}; }
  // 0.7 s covers the 0.5 s needed for a hold plus the 0.2 s fade, so alphas can be compared with
  // their final values.
  void holdDown(std::int64_t index) {
    platform::ui::input::press(button(index), middle(button(index)));
    time.advance(0.7);
  }
  // 0.3 s outlasts the 0.2 s fade but stays well short of the 3 s after which an unused menu
  // closes.
  void letGo(std::int64_t index) {
    platform::ui::input::release(button(index), middle(button(index)));
    time.advance(0.3);
  }
  // A button without a title yields an empty string instead of being skipped, so the list has one
  // entry per menu button.
  std::vector<std::string> menuTitles() {
    std::vector<std::string> titles;
    for (platform::ui::View* view : bar.extraStack->arrangedSubviews())
      titles.push_back(dynamic_cast<QuorinButton*>(view)->title().value_or(""));
    return titles;
  }
};

TEST_F(BottomBarFixture, TheIconConstructorSpansTheScreenBottomOnEveryDevice) {
  for (const Device& kind : {Device::phone(), Device::tablet()}) {
    // Overrides the fixture's phone for one pass of the loop; it is declared before the bar, so
    // the bar is built and destroyed under this device.
    platform::ui::ScopedDevice scoped(kind);
    std::vector<std::int64_t> taps;
    VLBottomButtonsView made(icons(3), kButtonsRed, [&taps](std::int64_t index) { taps.push_back(index); });
    const Rect screen = kind.screenBounds();
    EXPECT_EQ(made.frame(), Rect(0, screen.height() - 84, screen.width(), 84));
    // An ASSERT rather than an EXPECT, because the subscript 2 below would run past a shorter row.
    ASSERT_EQ(made.actionStack->arrangedSubviews().size(), 3u);
    EXPECT_EQ(made.titles.size(), 3u);
    EXPECT_EQ(made.menuOptions.size(), 3u);
    auto* last = dynamic_cast<QuorinButton*>(made.actionStack->arrangedSubviews()[2]);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->tag(), 2);
    EXPECT_EQ(last->backgroundColor(), kButtonsRed);
    EXPECT_EQ(last->tintColor(), Color::white());
    EXPECT_EQ(last->currentImage()->renderingMode(), platform::graphics::RenderingMode::alwaysTemplate);
    EXPECT_TRUE(last->gestureRecognizers().empty()) << "one colour for all: no holds";
    made.layoutIfNeeded();
    platform::ui::input::tap(*last);
    EXPECT_EQ(taps, std::vector<std::int64_t>{2});
  }
}

TEST_F(BottomBarFixture, ButtonsAreSquaresOfTheGivenHeightInAPaddedRow) {
  struct Case {
    double height, stackHeight;
  };
  // The row adds 9 points of padding above and below the buttons: 50 + 2 * 9 = 68 and 44 + 2 * 9 =
  // 62.
  for (const Case& c : std::vector<Case>{{50, 68}, {44, 62}}) {
    bar.setButtonHeight(c.height);
    bar.layoutIfNeeded();
    bar.actionStack->layoutIfNeeded();
    EXPECT_EQ(bar.buttonHeightConstant, c.height);
    EXPECT_EQ(bar.stackHeight->constant(), c.stackHeight);
    EXPECT_EQ(bar.scrollview->frame().height(), c.stackHeight);
    // The backer sits 8 points in from the sides and bottom. For a row of 68 on the 390 by 84 bar
    // that is x 8, y 84 - 8 - 68 = 8, width 374.
    EXPECT_EQ(bar.backer->frame(), Rect(8, 84 - 8 - c.stackHeight, 390 - 16, c.stackHeight));
    EXPECT_EQ(button(0).frame().size, Size(c.height, c.height));
    bar.backer->layoutIfNeeded();
    button(0).layoutIfNeeded();
    EXPECT_EQ(bar.backer->layer().cornerRadius(), c.stackHeight / 2) << "a capsule around the row";
    EXPECT_EQ(button(0).layer().cornerRadius(), c.height / 2) << "round buttons";
    // Four buttons leave room to spare: they spread over the bar, evenly.
    const double spacing = (bar.scrollview->frame().width() - 18 - 4 * c.height) / 3;
    EXPECT_DOUBLE_EQ(button(1).frame().minX() - button(0).frame().maxX(), spacing);
    EXPECT_DOUBLE_EQ(button(3).frame().minX() - button(2).frame().maxX(), spacing);
    EXPECT_DOUBLE_EQ(bar.scrollview->contentSize().width, bar.scrollview->frame().width());
  }
}

TEST_F(BottomBarFixture, ARowWiderThanTheBarKeepsItsSpacingAndScrolls) {
  bar.setButtonsFor(icons(12), std::vector<Color>(12, kButtonsRed));
  bar.setButtonHeight(44);
  bar.layoutIfNeeded();
  bar.actionStack->layoutIfNeeded();
  EXPECT_EQ(button(1).frame().minX() - button(0).frame().maxX(), 12);
  // Twelve buttons of 44, eleven gaps of 12 and 9 points of padding at each end make 528 + 132 +
  // 18 = 678, more than the 390-point bar, so the gaps stay at their minimum.
  EXPECT_EQ(bar.scrollview->contentSize().width, 12 * 44 + 11 * 12 + 18);
}

TEST_F(BottomBarFixture, AnEmptyIconListKeepsTheRow) {
  // The typed empty vector selects the overload with one colour per icon; the next call takes the
  // single-colour one. Both must leave the row, titles and options alone.
  bar.setButtonsFor({}, std::vector<Color>{});
  bar.setButtonsFor({}, kButtonsRed);
  EXPECT_EQ(bar.actionStack->arrangedSubviews().size(), 4u);
  EXPECT_EQ(bar.titles[0], "Party");
  EXPECT_TRUE(bar.menuOptions[1].has_value());
}

TEST_F(BottomBarFixture, HoldingAButtonShowsItsTitleAndMenu) {
  platform::foundation::LogCapture log;
  holdDown(0);
  EXPECT_TRUE(bar.isMenuActive);
  EXPECT_EQ(bar.menuIndex, 0);
  EXPECT_EQ(bar.menuOpenCount, 1);
  EXPECT_EQ(bar.titleLabel->text(), "Party");
  EXPECT_EQ(bar.titleView->alpha(), 1);
  EXPECT_EQ(bar.extraStack->alpha(), 1);
  EXPECT_EQ(menuTitles(), (std::vector<std::string>{"Add", "Edit", "Remove"}));
  // Three options: 38 * 3 + 46 = 160.
  EXPECT_EQ(bar.extraStackTop->constant(), 160);
  // While its menu is open the held button carries the cancel icon, recognised here by size alone.
  EXPECT_EQ(button(0).currentImage()->size(), ZiVUzeri(ZiVUzeri::cancel).icon().size());
  EXPECT_EQ(button(1).alpha(), 0.4);
  EXPECT_EQ(button(0).alpha(), 1);

  letGo(0);
  EXPECT_TRUE(bar.isMenuActive) << "the menu stays after the release";
  // Together with the 0.3 s in letGo this makes 3.3 s since the release, just past the 3 s limit.
  time.advance(3);
  EXPECT_FALSE(bar.isMenuActive) << "unused, it closes 3 s after the release";
  EXPECT_EQ(bar.menuIndex, -1);
  EXPECT_EQ(button(0).currentImage()->size().width, 20) << "the icon comes back";
  EXPECT_EQ(button(0).tintColor(), Color::white());
  EXPECT_EQ(button(1).alpha(), 1);
  EXPECT_EQ(bar.titleView->alpha(), 0);
  EXPECT_EQ(bar.extraStackTop->constant(), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"hold 0 began", "hold 0 released"}));
  EXPECT_EQ(log.lines().back(), "inactive, removing menu");
}

TEST_F(BottomBarFixture, ChoosingAnOptionReportsItAndCloses) {
  holdDown(1);
  // 38 * 1 + 46 = 84.
  EXPECT_EQ(bar.extraStackTop->constant(), 84) << "one option";
  letGo(1);
  // The option needs its final position before its bounds are converted; in the bar's coordinates
  // a negative y lies above the bar's top edge.
  bar.layoutIfNeeded();
  platform::ui::View* option = bar.extraStack->arrangedSubviews()[0];
  const Rect optionArea = option->convertRect(option->bounds(), &bar);
  EXPECT_LT(optionArea.maxY(), 0) << "the menu stands above the bar";
  // The point is outside the bar's own bounds, so this hit depends on the bar's pointInside
  // accepting the area of the open menu.
  EXPECT_EQ(bar.hitTest(optionArea.center()), option) << "and still takes touches";
  platform::ui::input::tap(*dynamic_cast<QuorinButton*>(bar.extraStack->arrangedSubviews()[0]));
  EXPECT_FALSE(bar.isMenuActive);
  platform::foundation::LogCapture log;
  time.advance(3);
  // The delayed check still runs although the menu is gone. The open counts match, 1 and 1, so the
  // count alone cannot tell it to stop; the absence of a removal line shows that nothing was
  // closed twice.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"instanced : 1 vs menuCount : 1"}))
      << "the check after the release finds no menu to close";
  EXPECT_EQ(calls, (std::vector<std::string>{"hold 1 began", "hold 1 released", "option 1,0"}));
}

TEST_F(BottomBarFixture, HoldsWithoutAMenu) {
  holdDown(2);
  EXPECT_EQ(bar.extraStackTop->constant(), 38) << "a title without options";
  EXPECT_EQ(bar.titleView->alpha(), 1);
  EXPECT_FALSE(bar.isMenuActive);
  letGo(2);
  EXPECT_EQ(bar.titleView->alpha(), 0);
  EXPECT_EQ(bar.extraStackTop->constant(), 0);

  holdDown(3);
  EXPECT_EQ(bar.titleView->alpha(), 0) << "no title: nothing shows";
  EXPECT_FALSE(bar.isMenuActive);
  letGo(3);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"hold 2 began", "hold 2 released", "hold 3 began", "hold 3 released"}));
}

TEST_F(BottomBarFixture, HoldingWhileAMenuIsOpen) {
  holdDown(0);
  letGo(0);
  platform::foundation::LogCapture log;
  holdDown(0);
  // A second hold on the menu's own button is refused: the menu stays and the open count does not
  // rise.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"cant long press an open menu"});
  EXPECT_EQ(bar.menuIndex, 0);
  EXPECT_EQ(bar.menuOpenCount, 1);
  letGo(0);

  // Pressed directly instead of through holdDown, whose 0.7 s would skip the moment between the
  // two menus. The hold fires at 0.5 s and closes the old menu, 0.55 s falls in the gap, and the
  // new menu is due at 0.7 s.
  platform::ui::input::press(button(1), middle(button(1)));
  time.advance(0.55);
  EXPECT_FALSE(bar.isMenuActive) << "the open menu closes first";
  time.advance(0.3);
  EXPECT_EQ(bar.menuIndex, 1) << "the new menu opens 0.2 s later";
  EXPECT_EQ(menuTitles(), std::vector<std::string>{"New"});
  EXPECT_EQ(button(0).currentImage()->size().width, 20);
  letGo(1);
}

TEST_F(BottomBarFixture, TapsWhileAMenuIsOpenCloseItFirst) {
  struct Case {
    std::int64_t tapped;
    std::vector<std::string> reported;
  };
  // Tapping the button that owns the menu only closes it, so nothing is reported; tapping another
  // button closes it and also reports that tap.
  for (const Case& c : std::vector<Case>{{0, {}}, {2, {"tap 2"}}}) {
    holdDown(0);
    letGo(0);
    // Drops the two hold reports, leaving only what the tap adds.
    calls.clear();
    bar.buttonPressed(button(c.tapped));
    EXPECT_FALSE(bar.isMenuActive) << c.tapped;
    EXPECT_EQ(calls, c.reported) << c.tapped;
  }
  bar.buttonPressed(button(3));
  EXPECT_EQ(calls.back(), "tap 3") << "no menu: a plain tap";
}

TEST_F(BottomBarFixture, ATapOnTheBarClosesAnOpenMenu) {
  platform::foundation::LogCapture log;
  bar.didTappedOnBackgroundView();
  bar.dismissMenu();
  // Two calls with no menu open leave one line between them, so one of them returns silently.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"no active menu"});
  holdDown(0);
  letGo(0);
  bar.didTappedOnBackgroundView();
  EXPECT_FALSE(bar.isMenuActive);
}

TEST_F(BottomBarFixture, PerButtonStateIgnoresIndexesPastTheRow) {
  bar.setStateForButton(1, false, 0.5, true);
  time.advance(0.3);
  EXPECT_FALSE(button(1).isEnabled());
  EXPECT_EQ(button(1).alpha(), 0.5);
  EXPECT_TRUE(button(1).isHidden());
  // Only `hidden` is given, so the disabled state from the first call must survive.
  bar.setStateForButton(1, std::nullopt, std::nullopt, false);
  EXPECT_FALSE(button(1).isEnabled()) << "nil leaves a property alone";
  bar.setColorForButton(2, Color::black());
  EXPECT_EQ(button(2).backgroundColor(), Color::black());
  // Icon 5 is 25 points wide. Unlike icons given to the constructor, which become templates, this
  // one keeps its rendering mode.
  bar.setIconForButton(2, icons(6)[5]);
  EXPECT_EQ(button(2).currentImage()->renderingMode(), icons(1)[0].renderingMode()) << "set as it is";
  EXPECT_EQ(button(2).currentImage()->size().width, 25);

  // With four buttons the last valid index is 3, so 4 is the first one past the row; 7 and -1
  // cover further out and below zero. The setters must neither grow the lists nor touch a button.
  bar.setTitleFor(4, "Ghost");
  bar.setMenuOptionsFor(7, {"x"});
  bar.setColorForButton(4, Color::black());
  bar.setIconForButton(-1, icons(1)[0]);
  bar.setStateForButton(4, false, 0.1, true);
  EXPECT_EQ(bar.titles.size(), 4u);
  EXPECT_EQ(bar.getStateFor(4), std::nullopt);
  // False, not empty: the button exists but no touch is inside it.
  EXPECT_EQ(bar.getStateFor(0), false);

  bar.lowerButtonAlphasExcept(3);
  time.advance(0.3);
  EXPECT_EQ(button(0).alpha(), 0.4);
  EXPECT_EQ(button(3).alpha(), 1);
  bar.setButtonTintColor(Color::black());
  EXPECT_EQ(button(0).tintColor(), Color::black());
  EXPECT_EQ(bar.iconColor, Color::black());
  bar.increaseButtonAlphas();
  time.advance(0.3);
  EXPECT_EQ(button(0).alpha(), 1);
}

TEST_F(BottomBarFixture, SettingTheOffsetKeepsItFromTheDelegateForHalfASecond) {
  RecordingButtonsDelegate delegate;
  bar.delegate = &delegate;
  // Twelve buttons at the default 50 make 600 + 132 + 18 = 750 points on a 390-point bar, so an
  // offset of 120 is within reach.
  bar.setButtonsFor(icons(12), std::vector<Color>(12, kButtonsRed));
  bar.layoutIfNeeded();
  platform::foundation::LogCapture log;
  bar.setOffsetTo(120);
  EXPECT_EQ(bar.scrollview->contentOffset(), Point(120, 0));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"setting offset : 120.0"});
  // The offsets 60 at 0 s and 70 at 0.4 s fall inside the 0.5 s of silence; 80 at 0.6 s comes
  // after it and is the only one reported.
  bar.scrollview->setContentOffset({60, 0});
  time.advance(0.4);
  bar.scrollview->setContentOffset({70, 0});
  EXPECT_TRUE(delegate.offsets.empty());
  time.advance(0.2);
  bar.scrollview->setContentOffset({80, 0});
  EXPECT_EQ(delegate.offsets, std::vector<double>{80});
}

TEST_F(BottomBarFixture, TheBackerIsPlainOrAGradient) {
  bar.setBacker(kButtonsRed, Color::black());
  // Pending work is run before the gradient is looked up, and again after the layout below before
  // its frame is compared.
  time.runUntilIdle();
  auto gradient = existingGradientLayer(*bar.backer);
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(bar.backerColor2, Color::black());
  bar.layoutIfNeeded();
  time.runUntilIdle();
  EXPECT_EQ(gradient->frame(), Rect(Point{0, 0}, bar.backer->bounds().size)) << "fitted after layout";

  // Without a second colour the gradient layer has to go, or it would still cover the plain
  // colour.
  bar.setBacker(Color::white(), std::nullopt);
  EXPECT_EQ(existingGradientLayer(*bar.backer), nullptr);
  EXPECT_EQ(bar.backer->backgroundColor(), Color::white());
  EXPECT_EQ(bar.backerColor1, Color::white());
}

} // namespace
} // namespace quorin
