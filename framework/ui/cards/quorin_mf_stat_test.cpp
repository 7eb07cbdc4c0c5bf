/*
 * Checks the widget through its public fields: the texts in both bubbles, the title colour, the
 * reports to the delegate, the colours of each appearance and the small-screen font. The fixture
 * tests share a setup of one widget with a recording delegate. The last two tests make their own
 * widgets, because appearance and screen size must be in place before the widget is constructed or
 * its queued work runs.
 */
#include "framework/ui/cards/quorin_mf_stat.h"

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;

// Both kinds of report go into one list with a prefix, so a single comparison checks kind,
// ability, order and number.
struct RecordingStatDelegate : QuorinMFStatDelegate {
  std::vector<std::string> calls;
  void mfStatPressed(DnDStats stat) override { calls.push_back("pressed " + std::string(stat.rawValue())); }
  void mfStatLongPressed(DnDStats stat) override { calls.push_back("long " + std::string(stat.rawValue())); }
};

// Members are constructed in this order, so the defaults and the virtual clock exist before the
// widget, whose constructor already queues work on the main queue.
struct MFStatFixture : ::testing::Test {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  QuorinMFStat widget{Rect{{0, 0}, {60, 90}}};
  RecordingStatDelegate delegate;
  void SetUp() override { widget.delegate = &delegate; }
};

// One widget serves all the cases in turn, so each call must also overwrite what the previous case
// left.
TEST_F(MFStatFixture, ScoreAndDerivedModifierInEitherBubble) {
  struct Case {
    DnDStats stat;
    std::int64_t total;
    std::optional<bool> showingBase;
    const char* title;
    const char* base;
    const char* mod;
  };
  // The score 7 pins the rounding: (7 - 10) / 2 is -1.5 and must go down to -2, not towards zero
  // to -1. The wisdom row swaps the bubbles, and the last row shows that a missing score leaves no
  // modifier.
  const std::vector<Case> cases{
      {DnDStats::strength, 10, std::nullopt, "STR", "10", "+0"},
      {DnDStats::dexterity, 15, true, "DEX", "15", "+2"},
      {DnDStats::charisma, 7, std::nullopt, "CHR", "7", "-2"},
      {DnDStats::wisdom, 15, false, "WIS", "+2", "15"},
      {DnDStats::any, 12, true, "ANY", "12", "+1"},
      {DnDStats::constitution, QuorinMFStat::kMissingValue, true, "CON", "-", "-"},
  };
  for (const Case& c : cases) {
    widget.setUpFor(c.stat, c.total, c.showingBase, std::nullopt);
    EXPECT_EQ(widget.statLabel->text(), c.title);
    EXPECT_EQ(widget.baseLabel->text(), c.base) << c.title;
    EXPECT_EQ(widget.modLabel->text(), c.mod) << c.title;
    EXPECT_EQ(widget.statLabel->textColor(), Color::white()) << "no title colour: white";
    // The flag is kept as passed, so an absent value must not turn into true.
    EXPECT_EQ(widget.showingBase, c.showingBase);
  }
}

// Uses the overload that takes the modifier as given, first with both values missing, then with 18
// and 4 swapped by the false flag.
TEST_F(MFStatFixture, GivenScoreAndModifierWithMissingValues) {
  widget.setUpFor(DnDStats::intelligence, QuorinMFStat::kMissingValue, QuorinMFStat::kMissingValue,
                  std::nullopt, Color::black());
  EXPECT_EQ(widget.baseLabel->text(), "-");
  EXPECT_EQ(widget.modLabel->text(), "-");
  EXPECT_EQ(widget.statLabel->textColor(), Color::black());
  widget.setUpFor(DnDStats::intelligence, 18, 4, false, std::nullopt);
  EXPECT_EQ(widget.baseLabel->text(), "+4");
  EXPECT_EQ(widget.modLabel->text(), "18");
}

TEST_F(MFStatFixture, PressesReportTheAbilityOnceItIsSet) {
  platform::foundation::LogCapture capture;
  // No ability is set yet: the press is logged as an error, and the call list compared further
  // down shows that it never reached the delegate.
  widget.statPressed();
  EXPECT_TRUE(capture.contains("statPressed : error"));
  widget.setUpFor(DnDStats::wisdom, 14, std::nullopt, std::nullopt);
  widget.statPressed();
  EXPECT_TRUE(capture.contains("statPressed : Wisdom"));
  // The views need their laid-out frames before a touch can be aimed at the content view.
  widget.layoutIfNeeded();
  // Held for 1.5 seconds of virtual time. The exact list expected next also proves that the hold
  // is not reported as a tap.
  platform::ui::input::longPress(*widget.contentView, time.animationClock(), 1.5);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"pressed wisdom", "long wisdom"}))
      << "a long press reports once, when it begins";
  // Without a delegate a press must neither crash nor add to the two recorded calls.
  widget.delegate = nullptr;
  widget.statPressed();
  EXPECT_EQ(delegate.calls.size(), 2u);
}

TEST(QuorinMFStatTest, ColoursAtCreationAndOnRequest) {
  platform::foundation::ScopedUserDefaults defaults;
  {
    platform::ui::ScopedInterfaceStyle light(InterfaceStyle::light);
    QuorinMFStat widget;
    // Straight after construction the title has the text colour of the appearance;
    // `configureDarkMode` is what makes it white.
    EXPECT_EQ(widget.statLabel->textColor(), Color::black());
    EXPECT_EQ(widget.baseLabel->textColor(), Color::black());
    EXPECT_EQ(widget.baseBubble->backgroundColor(), Color::white());
    widget.configureDarkMode();
    EXPECT_EQ(widget.statLabel->textColor(), Color::white()) << "the title is white in both appearances";
    EXPECT_EQ(widget.modLabel->textColor(), Color::black());
  }
  // The light style was confined to the block above, so this widget is constructed under the dark
  // one alone.
  platform::ui::ScopedInterfaceStyle dark(InterfaceStyle::dark);
  QuorinMFStat widget;
  EXPECT_EQ(widget.modLabel->textColor(), Color::white());
  EXPECT_EQ(widget.modBubble->backgroundColor(), Color::fromRgb255(83, 95, 101));
  EXPECT_EQ(widget.baseBubble->backgroundColor(), Color::fromRgb255(83, 95, 101));
}

TEST(QuorinMFStatTest, SmallScreensGetTheSmallModifierFont) {
  platform::ui::input::VirtualTime time;
  struct Case {
    double height;
    bool small;
  };
  // The heights lie on either side of the limit of 600: 568 must shrink the font, 667 must leave
  // it.
  for (const Case& c : {Case{568, true}, Case{667, false}}) {
    // The device stays replaced until the end of the iteration, because the queued block reads the
    // screen height when it runs, not when the widget is made.
    platform::ui::ScopedDevice device(platform::ui::Device(platform::ui::UserInterfaceIdiom::phone, "iPhone",
                                                           Rect{{0, 0}, {320, c.height}},
                                                           Rect{{0, 0}, {640, c.height * 2}}));
    QuorinMFStat widget;
    // Read before the queue runs, so it holds the font size set by the nib.
    const double before = widget.modLabel->font().pointSize();
    time.runUntilIdle();
    EXPECT_EQ(widget.modLabel->font().pointSize(), c.small ? 7 : before) << c.height;
    if (c.small) {
      EXPECT_EQ(widget.modLabel->font().fontName(),
                platform::ui::FontLibrary::font("Montserrat-Medium", 7).fontName());
    }
  }
}

} // namespace
} // namespace quorin
