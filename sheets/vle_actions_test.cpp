/*
 * Checks the utility set under settings, app name, appearance and device that each test puts in
 * place through scoped objects. A scope has to be open before the call that depends on it, and a
 * LogCapture before the call whose lines it should hold. Where several inputs vary together, the
 * cases form a table and the loop opens new scopes for each row.
 */
#include "sheets/vle_actions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"

namespace vle {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedAppInfo;
using platform::ui::ScopedInterfaceStyle;

TEST(VLEActionsTest, FontFacesFallBackToTheSystemFaces) {
  // The Montserrat rows need their faces installed; without this step faceName would give them the
  // System names.
  platform::ui::FontLibrary::registerBundledFonts();
  struct Case {
    std::optional<std::string> family;
    // A pointer to a member function lets one loop drive different getters.
    std::string (VLEActions::*getter)() const;
    std::string expected;
    bool logsNoBaseFont;
  };
  const std::vector<Case> cases{
      {std::nullopt, &VLEActions::getBoldFontFamilyName, "System-Bold", true},
      {std::nullopt, &VLEActions::getRegularFontFamilyName, "System-Regular", true},
      {"Montserrat", &VLEActions::getMediumFontFamilyName, "Montserrat-Medium", false},
      {"Montserrat", &VLEActions::getLightFontFamilyName, "Montserrat-Light", false},
      // A family whose face is not installed falls back without a console line.
      {"NoSuchFamily", &VLEActions::getLightFontFamilyName, "System-Light", false},
  };
  for (const auto& testCase : cases) {
    ScopedUserDefaults defaults;
    if (testCase.family) VLEActions().setFontFamily(*testCase.family);
    // Opened after the family is stored, so the captured lines come from the getter alone.
    LogCapture log;
    EXPECT_EQ((VLEActions().*testCase.getter)(), testCase.expected);
    EXPECT_EQ(log.contains("no base font"), testCase.logsNoBaseFont) << testCase.expected;
  }
}

TEST(VLEActionsTest, BaseColourNeedsAllThreeWholeNumbers) {
  ScopedUserDefaults defaults;
  VLEActions actions;
  actions.saveInt("defaultAppColorRed", 175);
  actions.saveInt("defaultAppColorGreen", 104);
  {
    // Red and green are stored but blue is not, and two components out of three give no colour.
    LogCapture log;
    EXPECT_EQ(actions.getAppBaseColor(), std::nullopt);
    EXPECT_TRUE(log.contains("no base color"));
  }
  // Stored as text, the blue is refused by getIntWith although it reads as a number. The save
  // after it replaces the text under the same key with a whole number.
  actions.saveString("defaultAppColorBlue", "192");
  EXPECT_EQ(actions.getAppBaseColor(), std::nullopt) << "a text is not a whole number";
  actions.saveInt("defaultAppColorBlue", 192);
  EXPECT_EQ(actions.getAppBaseColor(), Color::fromRgb255(175, 104, 192));
}

TEST(VLEActionsTest, SettingsReadsRefuseOtherKinds) {
  ScopedUserDefaults defaults;
  VLEActions actions;
  actions.saveString("name", "Velmora");
  actions.saveInt("count", 3);
  EXPECT_EQ(actions.getStringWith("name"), "Velmora");
  EXPECT_EQ(actions.getIntWith("count"), 3);
  // A value of the other kind gives the same empty result as the key that was never stored.
  EXPECT_EQ(actions.getIntWith("name"), std::nullopt);
  EXPECT_EQ(actions.getStringWith("count"), std::nullopt);
  EXPECT_EQ(actions.getStringWith("missing"), std::nullopt);
}

TEST(VLEActionsTest, DarkModeHonoursTheAppSwitchOnlyInsideTheApp) {
  struct Case {
    std::string appName;
    std::optional<bool> phoneSettings;
    std::optional<bool> localDark;
    InterfaceStyle device;
    bool expected;
  };
  // In the first three rows the app's own switch decides, and an unset switch means dark even on a
  // light device. In the other five the device decides, because the setting is true or unset or
  // the app has another name. Wherever the switch is set it contradicts the device, so reading the
  // wrong source would fail the row.
  const std::vector<Case> cases{
      {"Velmora", false, std::nullopt, InterfaceStyle::light, true},
      {"Velmora", false, false, InterfaceStyle::dark, false},
      {"Velmora", false, true, InterfaceStyle::light, true},
      {"Velmora", std::nullopt, false, InterfaceStyle::dark, true},
      {"Velmora", std::nullopt, true, InterfaceStyle::light, false},
      {"Velmora", true, true, InterfaceStyle::light, false},
      {"Other", false, true, InterfaceStyle::light, false},
      {"Other", false, false, InterfaceStyle::dark, true},
  };
  for (const auto& testCase : cases) {
    ScopedUserDefaults defaults;
    ScopedAppInfo info({{"CFBundleName", testCase.appName}});
    ScopedInterfaceStyle style(testCase.device);
    // An absent optional leaves the key unset, which is a case of its own and differs from storing
    // false.
    if (testCase.phoneSettings)
      defaults.defaults().set("isUsingPhoneDisplaySettings", *testCase.phoneSettings);
    if (testCase.localDark) defaults.defaults().set("isUsingLocalDarkModeSettings", *testCase.localDark);
    EXPECT_EQ(VLEActions().isDarkMode(), testCase.expected) << testCase.appName;
  }
}

TEST(VLEActionsTest, ComponentsTruncateAndBlendsClampThePercent) {
  VLEActions actions;
  // 0.5 × 255 = 127.5 has to give 127, where rounding would give 128. Alpha is reported separately
  // and stays out of the three-value array.
  const auto half = actions.rgbFor(Color(0.5, 1, 0, 0.5));
  ASSERT_TRUE(half);
  EXPECT_EQ(half->red, 127);
  EXPECT_EQ(half->green, 255);
  EXPECT_EQ(half->alpha, 127);
  EXPECT_EQ(half->array, (std::vector<std::int64_t>{127, 255, 0}));

  const Color first = Color::fromRgb255(10, 20, 30);
  const Color second = Color::fromRgb255(200, 100, 50);
  EXPECT_EQ(actions.interpolate(first, second, 1.7), second);
  EXPECT_EQ(actions.interpolate(first, second, -0.2), first);
  // Halfway from 255 to 0 is 127.5, and the expected 127.5 / 255 shows that the blend is not cut
  // down to a whole number.
  const auto grey = actions.interpolate(Color::white(), Color::black(), 0.5);
  ASSERT_TRUE(grey);
  EXPECT_DOUBLE_EQ(grey->red(), 127.5 / 255);
  EXPECT_DOUBLE_EQ(grey->alpha(), 1);

  LogCapture log;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(actions.interpolate(Color(nan, 0, 0), second, 0.5), std::nullopt);
  // The colour is logged once, not once per component, and the second colour has usable components
  // and adds no line.
  EXPECT_EQ(log.lines().size(), 1U);
  EXPECT_EQ(log.lines().front().rfind("Could not extract RGBA components: ", 0), 0U);
}

TEST(VLEActionsTest, IndexLookupIgnoresLetterCase) {
  VLEActions actions;
  // Positions 1 and 2 both match, so the answer 1 shows that the earlier one wins. The "Wis" case
  // below shows that a prefix is not a match.
  EXPECT_EQ(actions.getIndexFor("Wisdom", {"STRENGTH", "WISDOM", "wisdom"}), 1);
  EXPECT_EQ(actions.getIndexFor("Wisdom", {}), std::nullopt);
  EXPECT_EQ(actions.getIndexFor("Wis", {"Wisdom"}), std::nullopt);
}

TEST(VLEActionsTest, DatesRoundTripThroughTheLocalCalendar) {
  VLEActions actions;
  // Both directions use the local calendar, so the expected day does not depend on the machine's
  // time zone.
  EXPECT_EQ(actions.getMDYArrayFrom(actions.createDateFrom(2023, 7, 4, 12, 30)),
            (std::vector<std::int64_t>{7, 4, 2023}));
  EXPECT_EQ(
      actions.getMDYArrayFrom(actions.createDateFrom(2024, 2, std::nullopt, std::nullopt, std::nullopt)),
      (std::vector<std::int64_t>{2, 1, 2024}));
  // No such day: the current date.
  const auto before = std::chrono::system_clock::now();
  const auto invalid = actions.createDateFrom(2023, 2, 30, 0, 0);
  // The earlier reading is cut to Date's resolution like the one inside createDateFrom; compared
  // at full precision it could come out later than a result from the same tick.
  EXPECT_GE(invalid, std::chrono::time_point_cast<platform::foundation::Date::duration>(before));
}

TEST(VLEActionsTest, IPadIsTheExactModelName) {
  {
    platform::ui::ScopedDevice device(platform::ui::Device::tablet());
    EXPECT_TRUE(VLEActions().isIPad());
  }
  // The braces above end the tablet's scope before the phone's begins, so the two never overlap.
  platform::ui::ScopedDevice device(platform::ui::Device::phone());
  EXPECT_FALSE(VLEActions().isIPad());
}

} // namespace
} // namespace vle
