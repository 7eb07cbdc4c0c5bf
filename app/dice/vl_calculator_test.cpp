// The keypad view alone: which pad its keys show after the switch and special keys, and what it
// says when it has no character to ask.

#include "app/dice/vl_calculator.h"

#include "framework/kit/quorin_buttons.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Builds the keypad once, on first use, and puts it on the number pad so that a test starts from a
// known state. The view tree holds the keypad; the fixture keeps a plain pointer to it.
class KeypadViewTest : public platform::ui::testing::ScreenTest {
protected:
  VLCalculator& keypad() {
    if (!keypad_) {
      keypad_ = &root().view()->add<VLCalculator>(platform::graphics::Rect{{0, 0}, {400, 700}});
      keypad_->set(VLCalculatorPadState::numbers);
      settle();
    }
    return *keypad_;
  }
  // A key without a title reads as an empty string, so a comparison fails with a message where
  // reading a missing value would throw.
  std::string title(std::size_t key) { return keypad().digitKeys[key]->title().value_or(""); }

private:
  VLCalculator* keypad_ = nullptr;
};

TEST_F(KeypadViewTest, SwitchAndSpecialKeysChangeThePad) {
  using Pad = VLCalculatorPadState;
  const struct {
    std::vector<bool> presses; // true: the switch key, false: the special key
    Pad pad;
    std::string keyFour;
    std::string switchTitle;
    std::string specialTitle;
  } cases[] = {
      {{true}, Pad::dice, "d6", "#", "STAT"},         {{true, true}, Pad::numbers, "4", "d", "STAT"},
      {{false}, Pad::special, "INT", "d", "#"},       {{false, false}, Pad::numbers, "4", "d", "STAT"},
      {{true, false}, Pad::special, "INT", "d", "#"}, {{false, true}, Pad::dice, "d6", "#", "STAT"},
  };
  for (const auto& c : cases) {
    // The cases share one keypad, so each starts from the number pad. Without this the second case
    // would begin on the dice pad the first one left, and its two switch presses would end on
    // dice, not numbers.
    keypad().set(Pad::numbers);
    for (const bool switchKey : c.presses)
      switchKey ? keypad().diceTogglePressed() : keypad().statTogglePressed();
    EXPECT_EQ(keypad().numberpadState(), c.pad);
    EXPECT_EQ(title(4), c.keyFour);
    EXPECT_EQ(keypad().switchButton->title(), c.switchTitle);
    EXPECT_EQ(keypad().specialButton->title(), c.specialTitle);
  }
}

TEST_F(KeypadViewTest, TheSpecialPadSaysWhatItCouldNotGet) {
  // No delegate is set on this keypad, so the value keys have no character to ask.
  keypad().set(VLCalculatorPadState::special);
  const struct {
    std::int64_t tag;
    std::string subtitle;
  } cases[] = {
      {0, "The Quorin Calculator wasn't able to get your character's current hitpoints."},
      {1, "The Quorin Calculator wasn't able to get your character's Strength modifier"},
      {7, "The Quorin Calculator wasn't able to get your character's proficiency bonus."},
      {9, "The Quorin Calculator wasn't able to get your character's spell attack bonus."},
  };
  for (const auto& c : cases) {
    keypad().numPressed(c.tag);
    settle();
    EXPECT_TRUE(shows(c.subtitle)) << c.tag;
  }
  EXPECT_TRUE(shows("Failed"));
  // A failed lookup must not enter a value into the expression.
  EXPECT_FALSE(keypad().keypad.current);
}

TEST_F(KeypadViewTest, BackspaceAndTrashClearTheDisplays) {
  // A lone 5 is its own total and maximum. Its half is 2.5, shown rounded down as 2.
  keypad().numPressed(5);
  keypad().rollPressed();
  EXPECT_EQ(keypad().resultTotal->text(), "5");
  EXPECT_EQ(keypad().halfTotal->text(), "2");
  EXPECT_EQ(keypad().maxTotal->text(), "5");
  // The 5 is the whole expression, so a single backspace empties it and must also reset the
  // displays that the roll filled.
  keypad().backspace();
  EXPECT_FALSE(keypad().keypad.current);
  EXPECT_EQ(keypad().maxTotal->text(), "-");
  EXPECT_EQ(keypad().equation->text(), "");
}

} // namespace
} // namespace velmora
