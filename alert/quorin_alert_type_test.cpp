/*
 * Checks the names, the body sizes and the base colour of an alert with tables of literal values.
 * Size cases put a simulated device in place before they call `size`, because the padded result
 * depends on the device as well as on the host. Colour cases do the same with stored defaults and
 * a log capture around `alertAppBaseColor`.
 */
#include "alert/quorin_alert_type.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alert/alert_app_base_color.h"
#include "alert/kit/alert_host.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/device.h"

namespace quorin_alert {
namespace {

using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::Device;
using platform::ui::ScopedDevice;
using platform::ui::UserInterfaceIdiom;

// Shares the 390 by 844 host with the "phone" cases, but the expected height of 796 is 844 - 48,
// margins alone, so it holds only while `isPhoneWithNotch` is false for this device.
Device phoneWithoutNotch() {
  return Device(UserInterfaceIdiom::phone, "iPhone", Rect(0, 0, 390, 844), Rect(0, 0, 1170, 2000));
}

// Lookup is exact: a different case or a leading space gives no value instead of a near match.
TEST(QuorinAlertTypeTest, RawValuesAreExact) {
  EXPECT_EQ(kQuorinAlertTypeRawValues.fromRawValue("textfield"), QuorinAlertType::textfield);
  EXPECT_EQ(kQuorinAlertTypeRawValues.fromRawValue("imageButton"), QuorinAlertType::imageButton);
  EXPECT_EQ(kQuorinAlertTypeRawValues.fromRawValue("TextField"), std::nullopt);
  EXPECT_EQ(kQuorinAlertTypeRawValues.fromRawValue(" message"), std::nullopt);
  EXPECT_EQ(kQuorinAlertShapeRawValues.fromRawValue("full"), QuorinAlertShape::full);
  EXPECT_EQ(kQuorinAlertShapeRawValues.fromRawValue("Square"), std::nullopt);
  // The cast needs enumerators that run from 0 without gaps. The round trip shows that both
  // directions agree; the literals around the loop pin the spelling.
  for (std::size_t index = 0; index < kQuorinAlertTypeRawValues.size(); ++index) {
    const auto type = static_cast<QuorinAlertType>(index);
    EXPECT_EQ(kQuorinAlertTypeRawValues.fromRawValue(rawValue(type)), type);
  }
  EXPECT_EQ(rawValue(QuorinAlertType::wrappingButtons), "wrappingButtons");
  EXPECT_EQ(rawValue(QuorinAlertShape::padded), "padded");
}

TEST(QuorinAlertShapeTest, BodySizeOnEachDevice) {
  struct Case {
    std::string device;
    QuorinAlertShape shape;
    Size host;
    Size expected;
  };
  // Square takes its side from the shorter edge, so 400 by 800 and 800 by 400 both give 0.75 * 400
  // = 300 and 0.875 * 400 = 350. The notch allowance comes off the longer edge: 844 - 48 - 78 =
  // 718. For 100 by 60 that is 100 - 48 - 78 = -26, clamped to 0, beside 60 - 48 = 12.
  const std::vector<Case> cases{
      {"tablet", QuorinAlertShape::square, {400, 800}, {300, 350}},
      {"tablet", QuorinAlertShape::square, {800, 400}, {300, 350}},
      {"tablet", QuorinAlertShape::full, {1180, 820}, {1180, 820}},
      // On a tablet's screen a padded alert is a form sheet, not the whole screen.
      {"tablet", QuorinAlertShape::padded, {1180, 820}, {540, 620}},
      {"tablet", QuorinAlertShape::padded, {820, 1180}, {540, 620}},
      {"tablet", QuorinAlertShape::padded, {700, 640}, {540, 592}},
      // A narrow pane of a tablet keeps the margins alone.
      {"tablet", QuorinAlertShape::padded, {375, 820}, {327, 772}},
      {"phone", QuorinAlertShape::padded, {390, 844}, {342, 718}},
      {"phone", QuorinAlertShape::padded, {844, 390}, {718, 342}},
      {"plain phone", QuorinAlertShape::padded, {390, 844}, {342, 796}},
      // A host smaller than the margins gives an empty body, never a negative size.
      {"tablet", QuorinAlertShape::padded, {0, 0}, {0, 0}},
      {"phone", QuorinAlertShape::padded, {0, 0}, {0, 0}},
      {"phone", QuorinAlertShape::padded, {100, 60}, {0, 12}},
      {"phone", QuorinAlertShape::padded, {60, 100}, {12, 0}},
      {"tablet", QuorinAlertShape::square, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    // Names other than "tablet" and "phone" fall through to the phone without a notch, so a new
    // device name needs its own branch.
    ScopedDevice device(c.device == "tablet"  ? Device::tablet()
                        : c.device == "phone" ? Device::phone()
                                              : phoneWithoutNotch());
    EXPECT_EQ(size(c.shape, c.host), c.expected) << c.device << " " << rawValue(c.shape);
  }
}

TEST(QuorinAlertShapeTest, WithoutAHostTheBodyIsEmpty) {
  // The zero sizes below mean something only without a host, so the test stops here if there is
  // one. Padded would otherwise come to -48 by -126 on this phone, which the clamp turns into
  // zero.
  ASSERT_EQ(alertHostView(), nullptr);
  EXPECT_EQ(alertHostRect(), Rect());
  ScopedDevice device(Device::phone());
  for (auto shape : {QuorinAlertShape::full, QuorinAlertShape::padded, QuorinAlertShape::square}) {
    EXPECT_EQ(size(shape), (Size{0, 0})) << rawValue(shape);
  }
}

TEST(AlertAppBaseColorTest, AllThreeIntegersOrNoColour) {
  struct Case {
    std::string name;
    nlohmann::json red, green, blue;
    std::optional<platform::graphics::Color> expected;
  };
  // Channels are stored as 0 to 255 and compared as 0 to 1. One missing, textual or fractional
  // channel discards the whole colour.
  const std::vector<Case> cases{
      {"pure red", 255, 0, 0, platform::graphics::Color(1, 0, 0)},
      {"no blue", 255, 0, nullptr, std::nullopt},
      {"text green", 255, "0", 0, std::nullopt},
      {"decimal blue", 255, 0, 0.5, std::nullopt},
  };
  for (const Case& c : cases) {
    platform::foundation::ScopedUserDefaults scoped;
    scoped.defaults().set("defaultAppColorRed", c.red);
    scoped.defaults().set("defaultAppColorGreen", c.green);
    // A null stands for a key that is never stored, not for a stored null.
    if (!c.blue.is_null()) scoped.defaults().set("defaultAppColorBlue", c.blue);
    platform::foundation::LogCapture capture;
    EXPECT_EQ(alertAppBaseColor(), c.expected) << c.name;
    // Ties the log to the result both ways: the message must appear without a colour and must be
    // absent with one.
    EXPECT_EQ(capture.contains("no base color"), !c.expected.has_value()) << c.name;
  }
}

} // namespace
} // namespace quorin_alert
