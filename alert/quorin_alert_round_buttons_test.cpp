/*
 * Lays out one button of each look and checks its radius, clipping and shadow, then walks the
 * raw-value table to show that each entry survives the trip from case to name and back.
 */
#include "alert/quorin_alert_round_buttons.h"

#include <gtest/gtest.h>

#include "alert/quorin_alert_button.h"

namespace quorin_alert {
namespace {

using platform::graphics::Rect;

TEST(QuorinAlertRoundButtonsTest, BottomButtonsCastAShadowAndRowsClip) {
  QuorinAlertRoundShadowButton bottom(Rect(0, 0, 120, 50));
  // Layout is run by hand, since no window does it here; the radius is half the height, 50 / 2 =
  // 25.
  bottom.layoutSubviews();
  EXPECT_DOUBLE_EQ(bottom.layer().cornerRadius(), 25);
  EXPECT_FALSE(bottom.clipsToBounds());
  EXPECT_DOUBLE_EQ(bottom.layer().shadowOpacity(), 0.3);
  EXPECT_EQ(bottom.layer().shadowOffset(), (platform::graphics::Size{0, 3}));

  QuorinAlertRoundButton row(Rect(0, 0, 120, 40));
  row.layoutSubviews();
  EXPECT_DOUBLE_EQ(row.layer().cornerRadius(), 20);
  EXPECT_TRUE(row.clipsToBounds());
  EXPECT_DOUBLE_EQ(row.layer().shadowOpacity(), 0);
}

TEST(QuorinAlertButtonTest, RawValuesAreTheCaseNamesExactly) {
  EXPECT_EQ(kQuorinAlertButtonRawValues.fromRawValue("doubleTextRight"), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(kQuorinAlertButtonRawValues.fromRawValue("DoubleTextRight"), std::nullopt);
  EXPECT_EQ(rawValue(QuorinAlertButton::fourIconFour), "fourIconFour");
  EXPECT_EQ(rawValue(QuorinAlertButton::singleText), "singleText");
  // The cast relies on the enumerators counting up from 0 without gaps, in step with the table.
  for (std::size_t index = 0; index < kQuorinAlertButtonRawValues.size(); ++index) {
    const auto button = static_cast<QuorinAlertButton>(index);
    EXPECT_EQ(kQuorinAlertButtonRawValues.fromRawValue(rawValue(button)), button);
  }
}

} // namespace
} // namespace quorin_alert
