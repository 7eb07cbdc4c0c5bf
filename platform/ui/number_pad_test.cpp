#include "platform/ui/number_pad.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

struct RecordingInput : TextInput {
  std::string text;
  void insertText(std::string_view inserted) override { text += inserted; }
  void deleteBackward() override {
    if (!text.empty()) text.pop_back();
  }
  bool hasText() const override { return !text.empty(); }
};

TEST(NumberPadTest, KeysTypeIntoTheInput) {
  NumberPad pad(KeyboardType::decimalPad);
  pad.layoutIfNeeded();
  RecordingInput input;
  pad.setTextInput(&input);
  for (const char* key : {"1", "2", ".", "5", NumberPad::kDeleteKey, "0", "9"})
    input::tap(*pad.key(key));
  EXPECT_EQ(input.text, "12.09");
}

TEST(NumberPadTest, OnlyTheDecimalPadHasAPoint) {
  NumberPad numbers(KeyboardType::numberPad);
  NumberPad decimals(KeyboardType::decimalPad);
  EXPECT_EQ(numbers.key("."), nullptr);
  EXPECT_NE(decimals.key("."), nullptr);
  for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
    EXPECT_NE(numbers.key(digit), nullptr) << digit;
}

TEST(NumberPadTest, WithoutAnInputKeysDoNothing) {
  NumberPad pad;
  pad.layoutIfNeeded();
  input::tap(*pad.key("7"));
  EXPECT_EQ(pad.textInput(), nullptr);
}

TEST(NumberPadTest, KeysFillAFourByThreeGrid) {
  NumberPad pad(KeyboardType::decimalPad, {0, 0, 312, 216});
  pad.layoutIfNeeded();
  // 6-point gaps: keys are (312 - 4 × 6) / 3 = 96 wide and (216 - 5 × 6) / 4 = 46.5 high.
  EXPECT_EQ(pad.key("1")->frame(), (graphics::Rect{6, 6, 96, 46.5}));
  EXPECT_EQ(pad.key("0")->frame(), (graphics::Rect{108, 6 + 3 * 52.5, 96, 46.5}));
  EXPECT_EQ(pad.key(NumberPad::kDeleteKey)->frame().minX(), 210);
}

} // namespace
} // namespace platform::ui
