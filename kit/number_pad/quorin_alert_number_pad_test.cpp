/*
 * Taps the keys of a number pad and checks what reaches its delegate, how the sign and decimal
 * keys are switched, and where keys and shadows lie. The fixture puts one pad into a shown window,
 * lays it out and connects a recorder that turns callbacks into strings, so its tests compare
 * whole event lists. The look and layout tests make pads of their own, after the appearance or the
 * device has been switched.
 */
#include "kit/number_pad/quorin_alert_number_pad.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/appearance.h"
#include "platform/ui/device.h"
#include "platform/ui/testing/touch_helpers.h"

namespace VELMORA_KIT_NAMESPACE {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Button;
using platform::ui::Device;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedDevice;
using platform::ui::ScopedInterfaceStyle;
using platform::ui::View;

// Keeps the callbacks in order of arrival, so a missing, repeated or misrouted call gives a
// different list. Clear `events` between taps that are judged separately.
class RecordingPadDelegate : public QuorinAlertNumberPadDelegate {
public:
  void numberPadPressed(std::int64_t num) override { events.push_back("digit " + std::to_string(num)); }
  void sendDeleteButtonPressed() override { events.emplace_back("delete"); }
  void sendPlusMinusButtonPressed() override { events.emplace_back("plus/minus"); }
  void sendDecimalButtonPressed() override { events.emplace_back("decimal"); }

  std::vector<std::string> events;
};

// The pad as a caller makes it: the window's width and 5/16 of its height, laid out once.
class NumberPadTest : public ::testing::Test {
protected:
  // The window holds the pad, so `pad` is a plain pointer that is good only as long as `window_`.
  // Layout runs here so that tests can tap keys and read frames at once.
  explicit NumberPadTest(Rect window = Rect(0, 0, 390, 844)) : window_(std::make_unique<View>(window)) {
    pad = &window_->add<QuorinAlertNumberPad>(padFrame(window));
    pad->layoutSubviews();
    pad->layoutIfNeeded();
    pad->delegate = &delegate;
    window_->show();
  }

  static Rect padFrame(const Rect& window) {
    // The default window of 390 by 844 gives a pad of 390 by 263.75.
    return Rect(0, 0, window.size.width, window.size.height * 5 / 16);
  }

  std::unique_ptr<View> window_;
  QuorinAlertNumberPad* pad = nullptr;
  RecordingPadDelegate delegate;
};

TEST_F(NumberPadTest, EveryKeyReportsItsOwnRequirement) {
  // Both switches must be on, because a disabled decimal or sign key reports nothing and its row
  // would fail.
  pad->setNumberPad(true, true);
  // Pointers to members let the table name the keys apart from any one pad; the expected event
  // also labels the trace.
  const std::vector<std::pair<Button * QuorinAlertNumberPad::*, std::string>> cases{
      {&QuorinAlertNumberPad::button0, "digit 0"},
      {&QuorinAlertNumberPad::button1, "digit 1"},
      {&QuorinAlertNumberPad::button2, "digit 2"},
      {&QuorinAlertNumberPad::button3, "digit 3"},
      {&QuorinAlertNumberPad::button4, "digit 4"},
      {&QuorinAlertNumberPad::button5, "digit 5"},
      {&QuorinAlertNumberPad::button6, "digit 6"},
      {&QuorinAlertNumberPad::button7, "digit 7"},
      {&QuorinAlertNumberPad::button8, "digit 8"},
      {&QuorinAlertNumberPad::button9, "digit 9"},
      {&QuorinAlertNumberPad::plusMinusButton, "plus/minus"},
      {&QuorinAlertNumberPad::decimalButton, "decimal"},
      {&QuorinAlertNumberPad::backspaceButton, "delete"},
  };
  for (const auto& [key, expected] : cases) {
    SCOPED_TRACE(expected);
    // Starting from an empty list means that the comparison also catches a key that reports twice.
    delegate.events.clear();
    platform::ui::input::tap(*(pad->*key));
    EXPECT_EQ(delegate.events, std::vector<std::string>{expected});
  }
}

TEST_F(NumberPadTest, WithoutADelegateKeysDoNothing) {
  pad->setNumberPad(true, true);
  // The optional keys were enabled first, so the missing delegate is the only reason left for
  // silence.
  pad->delegate = nullptr;
  for (auto* key : pad->numberButtons())
    platform::ui::input::tap(*key);
  for (auto* key : {pad->plusMinusButton, pad->decimalButton, pad->backspaceButton})
    platform::ui::input::tap(*key);
  // The recorder is detached by now; the taps themselves getting through a null delegate is the
  // other half of the test.
  EXPECT_TRUE(delegate.events.empty());
}

TEST_F(NumberPadTest, DecimalAndSignKeysFollowTheirSwitches) {
  struct Case {
    bool decimals;
    bool negatives;
    double decimalAlpha;
    double signAlpha;
    std::vector<std::string> events; // after tapping the decimal key, then the sign key
  };
  const std::vector<Case> cases{
      {false, true, 0.4, 1.0, {"plus/minus"}},
      {true, false, 1.0, 0.4, {"decimal"}},
      {true, true, 1.0, 1.0, {"decimal", "plus/minus"}},
      {false, false, 0.4, 0.4, {}},
  };
  // One pad goes through all the cases, so the switches are also tested in both directions: the
  // sign key goes on, off, on, off.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.decimals) + " " + std::to_string(c.negatives));
    delegate.events.clear();
    pad->setNumberPad(c.decimals, c.negatives);
    EXPECT_EQ(pad->decimalButton->isEnabled(), c.decimals);
    EXPECT_EQ(pad->plusMinusButton->isEnabled(), c.negatives);
    EXPECT_DOUBLE_EQ(pad->decimalButton->alpha(), c.decimalAlpha);
    EXPECT_DOUBLE_EQ(pad->plusMinusButton->alpha(), c.signAlpha);
    // Both keys are tapped whatever their state, since a disabled key must add nothing: with
    // decimals off and negatives on, only "plus/minus" may arrive.
    platform::ui::input::tap(*pad->decimalButton);
    platform::ui::input::tap(*pad->plusMinusButton);
    EXPECT_EQ(delegate.events, c.events);
  }
}

TEST_F(NumberPadTest, DigitKeysAndShadowsComeInDigitOrder) {
  const auto keys = pad->numberButtons();
  const auto shadows = pad->shadowViews();
  ASSERT_EQ(keys.size(), 10U);
  // The loop uses one index for both lists, so a wrong size has to stop the test here.
  ASSERT_EQ(shadows.size(), 10U);
  for (std::size_t index = 0; index < keys.size(); ++index) {
    // Keys run from 1 to 9 and then 0: index 0 gives 1, index 8 gives 9, and index 9 gives 10 % 10
    // = 0.
    const auto digit = static_cast<std::int64_t>((index + 1) % 10);
    SCOPED_TRACE(digit);
    ASSERT_NE(keys[index], nullptr);
    ASSERT_NE(shadows[index], nullptr);
    EXPECT_EQ(keys[index]->tag(), digit);
    EXPECT_EQ(keys[index]->currentTitle(), std::to_string(digit));
    // Each shadow lies exactly under its own key, below it.
    EXPECT_EQ(shadows[index]->frame(), keys[index]->frame());
    EXPECT_EQ(shadows[index]->superview(), keys[index]->superview());
    const auto& siblings = keys[index]->superview()->subviews();
    // An earlier sibling is drawn beneath a later one. Comparing the two positions makes sense
    // only within one list, hence the check for a common superview before it.
    EXPECT_LT(std::ranges::find(siblings, shadows[index]), std::ranges::find(siblings, keys[index]));
  }
}

TEST_F(NumberPadTest, ShadowViewsCarryTheDropShadowTheClippedKeysCannot) {
  for (auto* shadow : pad->shadowViews()) {
    const auto& layer = shadow->layer();
    EXPECT_EQ(layer.shadowColor(), Color::black());
    EXPECT_EQ(layer.shadowOffset(), platform::graphics::Size(0, 3));
    EXPECT_DOUBLE_EQ(layer.shadowRadius(), 3);
    EXPECT_DOUBLE_EQ(layer.shadowOpacity(), 0.3);
    // A layer that masks to its bounds would cut off its own shadow, which is why the rounded,
    // clipping keys need these separate views.
    EXPECT_FALSE(layer.masksToBounds());
  }
  for (auto* key : pad->numberButtons()) {
    EXPECT_DOUBLE_EQ(key->layer().cornerRadius(), 10);
    EXPECT_TRUE(key->clipsToBounds());
  }
}

TEST(NumberPadLookTest, KeysAndPadFollowTheAppearance) {
  struct Case {
    InterfaceStyle style;
    Color key;
    Color digit;
    Color pad;
  };
  const std::vector<Case> cases{
      {InterfaceStyle::light, Color::white(), Color::black(), Color::fromRgb255(192, 192, 192)},
      {InterfaceStyle::dark, Color::fromRgb255(55, 55, 55), Color::white(), Color::fromRgb255(25, 25, 25)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style == InterfaceStyle::dark ? "dark" : "light");
    // The style is in force before the pad is made, and no layout pass follows, so the constructor
    // alone must produce the right colours.
    ScopedInterfaceStyle style(c.style);
    QuorinAlertNumberPad pad(Rect(0, 0, 390, 260));
    for (auto* key : pad.numberButtons()) {
      EXPECT_EQ(key->backgroundColor(), c.key);
      EXPECT_EQ(key->titleColor(), c.digit);
    }
    for (auto* key : {pad.plusMinusButton, pad.decimalButton, pad.backspaceButton})
      EXPECT_EQ(key->titleColor(), c.digit);
    EXPECT_EQ(pad.contentView->backgroundColor(), c.pad);
  }
}

bool overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so keys that merely share an edge do not overlap: spans 0 to 10
  // and 10 to 20 fail on 10 < 10.
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

TEST(NumberPadLayoutTest, KeysFillThePadWithoutOverlapOnPhoneAndTablet) {
  for (const auto& device : {Device::phone(), Device::tablet()}) {
    SCOPED_TRACE(device.model());
    ScopedDevice scoped(device);
    const auto screen = device.screenBounds();
    View window(screen);
    auto& pad = window.add<QuorinAlertNumberPad>(Rect(0, 0, screen.size.width, screen.size.height * 5 / 16));
    pad.layoutSubviews();
    window.layoutIfNeeded();
    // 5 / 16 is exactly 0.3125 in binary, so no tolerance is needed.
    EXPECT_EQ(pad.frame().size.height, screen.size.height * 0.3125);
    EXPECT_EQ(pad.contentView->frame(), pad.bounds());

    std::vector<Button*> keys = pad.numberButtons();
    keys.insert(keys.end(), {pad.plusMinusButton, pad.decimalButton, pad.backspaceButton});
    for (std::size_t first = 0; first < keys.size(); ++first) {
      const Rect frame = keys[first]->frame();
      EXPECT_GE(frame.minX(), 0);
      EXPECT_GE(frame.minY(), 0);
      EXPECT_LE(frame.maxX(), pad.bounds().maxX());
      EXPECT_LE(frame.maxY(), pad.bounds().maxY());
      EXPECT_GE(frame.size.width, 44);
      EXPECT_GE(frame.size.height, 44);
      // Starting after `first` compares each pair once and never a key with itself.
      for (std::size_t second = first + 1; second < keys.size(); ++second)
        EXPECT_FALSE(overlap(frame, keys[second]->frame())) << first << " and " << second;
    }
  }
}

} // namespace
} // namespace VELMORA_KIT_NAMESPACE
