/*
 * Checks that typed values, font names and the base colour survive a trip through the user
 * defaults, and which calls write a log line. Each test opens a scoped store before using the
 * settings, then reads through the same methods the program uses or looks at the raw entry to
 * check its stored form. Log captures start after the setup or sit in a block of their own, so
 * they hold just the lines of the calls under test.
 */
#include "pages/vlo.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/font_library.h"

namespace vlo {
namespace {

using platform::foundation::Date;
using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using Strings = std::vector<std::string>;

TEST(VLOSettingsTest, GettersReadOnlyTheirOwnTypeAndPrintNothing) {
  ScopedUserDefaults scoped;
  const VLO::actions actions;
  actions.saveInt("count", 7);
  actions.saveString("name", "Ilsa");
  // The uneven last digits would expose a date cut to milliseconds or seconds.
  actions.saveDate("when", Date(std::chrono::microseconds(1'700'000'000'123'456)));
  // Written past saveDate, so getDateWith meets a plain text that merely looks like a date.
  scoped.defaults().set("text date", "2024-01-01");
  LogCapture capture;
  EXPECT_EQ(actions.getIntWith("count"), 7);
  EXPECT_EQ(actions.getStringWith("name"), "Ilsa");
  EXPECT_EQ(actions.getDateWith("when"), Date(std::chrono::microseconds(1'700'000'000'123'456)));
  // A value of another type, or none, reads as absent.
  EXPECT_EQ(actions.getIntWith("name"), std::nullopt);
  EXPECT_EQ(actions.getStringWith("count"), std::nullopt);
  EXPECT_EQ(actions.getDateWith("text date"), std::nullopt);
  // The stored 7 is a bare number without the date tag, so it must not read as 7 microseconds
  // after 1970.
  EXPECT_EQ(actions.getDateWith("count"), std::nullopt);
  EXPECT_EQ(actions.getIntWith("missing"), std::nullopt);
  EXPECT_TRUE(capture.lines().empty());
}

TEST(VLOSettingsTest, MissingBoolStoresTheNullSaveOnce) {
  ScopedUserDefaults scoped;
  const VLO::actions actions;
  LogCapture capture;
  EXPECT_EQ(actions.getBoolWith("tips", std::nullopt), std::nullopt);
  // Asking without a default must not create the entry.
  EXPECT_FALSE(scoped.defaults().object("tips").has_value());
  EXPECT_EQ(actions.getBoolWith("tips", true), true);
  EXPECT_EQ(capture.lines(), Strings{"null save : tips (true)"});
  EXPECT_EQ(scoped.defaults().object("tips"), nlohmann::json(true));
  // Stored now: the default is no longer asked for and nothing is printed.
  EXPECT_EQ(actions.getBoolWith("tips", false), true);
  actions.saveBool("sound", false);
  // A stored false is a value, not a gap, so the default of true is not used.
  EXPECT_EQ(actions.getBoolWith("sound", true), false);
  // A default of false differs from no default: it is stored and logged like true.
  EXPECT_EQ(actions.getBoolWith("hints", false), false);
  EXPECT_EQ(capture.lines(), (Strings{"null save : tips (true)", "null save : hints (false)"}));
}

TEST(VLOSettingsTest, FontNamesFollowTheStoredFamily) {
  ScopedUserDefaults scoped;
  // Needed before the Montserrat names below, since a face the platform cannot find is replaced by
  // the system name.
  platform::ui::FontLibrary::registerBundledFonts();
  const VLO::actions actions;
  {
    // The block ends this capture before the next one starts. Each getter looks the family up
    // anew, hence two equal lines.
    LogCapture capture;
    EXPECT_EQ(actions.getMediumFontFamilyName(), "System-Medium");
    EXPECT_EQ(actions.getLightFontFamilyName(), "System-Light");
    EXPECT_EQ(capture.lines(), (Strings{"no base font", "no base font"}));
  }
  actions.setFontFamily("Montserrat");
  EXPECT_EQ(scoped.defaults().stringForKey("defaultFontFamily"), "Montserrat");
  LogCapture capture;
  EXPECT_EQ(actions.getBoldFontFamilyName(), "Montserrat-Bold");
  EXPECT_EQ(actions.getRegularFontFamilyName(), "Montserrat-Regular");
  EXPECT_EQ(actions.getMediumFontFamilyName(), "Montserrat-Medium");
  EXPECT_EQ(actions.getLightFontFamilyName(), "Montserrat-Light");
  // A family without that face falls back to the system name without a line.
  actions.setFontFamily("NoSuchFamily");
  EXPECT_EQ(actions.getBoldFontFamilyName(), "System-Bold");
  EXPECT_TRUE(capture.lines().empty());
}

TEST(VLOSettingsTest, AppBaseColorRoundTripsInWholeSteps) {
  ScopedUserDefaults scoped;
  const VLO::actions actions;
  {
    LogCapture capture;
    EXPECT_EQ(actions.getAppBaseColor(), std::nullopt);
    EXPECT_EQ(capture.lines(), Strings{"no base color"});
  }
  // The parts are cut, not rounded: 0.5 times 255 is 127.5 and gives 127, and 0.25 times 255 is
  // 63.75 and gives 63. The alpha of 0.3 is lost, so the colour comes back opaque.
  actions.setAppBase(Color(0.5, 0.25, 1.0, 0.3));
  EXPECT_EQ(scoped.defaults().object("defaultAppColorRed"), nlohmann::json(127));
  EXPECT_EQ(scoped.defaults().object("defaultAppColorGreen"), nlohmann::json(63));
  EXPECT_EQ(scoped.defaults().object("defaultAppColorBlue"), nlohmann::json(255));
  const auto stored = actions.getAppBaseColor();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(*stored, Color::fromRgb255(127, 63, 255));
  EXPECT_DOUBLE_EQ(stored->alpha(), 1.0);
  // One component missing is no colour.
  scoped.defaults().removeObject("defaultAppColorGreen");
  // Red and blue are still stored at this point, so the missing green alone must make the colour
  // absent.
  LogCapture capture;
  EXPECT_EQ(actions.getAppBaseColor(), std::nullopt);
  EXPECT_EQ(capture.lines(), Strings{"no base color"});
}

TEST(VLOSettingsTest, ColorWithoutComponentsIsNotSaved) {
  ScopedUserDefaults scoped;
  LogCapture capture;
  // NaN stands for no whole step from 0 to 255, so the colour has no components to save.
  VLO::actions().setAppBase(Color(std::nan(""), 0, 0));
  EXPECT_EQ(capture.lines(), Strings{"failed to save app base color"});
  // Red is the first part written, so its absence shows that saving stopped before any write.
  EXPECT_FALSE(scoped.defaults().object("defaultAppColorRed").has_value());
}

} // namespace
} // namespace vlo
