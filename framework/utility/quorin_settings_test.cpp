/*
 * Writes settings through Quorin::actions and checks them both through its getters and directly in
 * the user defaults beneath. The direct look matters because a getter answers the same for a
 * missing key and for a value of the wrong type. The fixture also captures the log, since a failed
 * read of a number, text or date is expected to log exactly one line naming the key. The last
 * three tests cover the app base colour, which is kept as three separate numbers.
 */
#include "framework/utility/quorin.h"

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorin {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using Strings = std::vector<std::string>;

class QuorinSettingsTest : public ::testing::Test {
protected:
  // Declared first, so it is in place before the other members are made and goes away after them.
  // What actions_ saves can be seen through its defaults().
  ScopedUserDefaults scoped_;
  LogCapture log_;
  Quorin::actions actions_;
};

TEST_F(QuorinSettingsTest, IntsAndTextsRoundTripAndNoneRemovesTheKey) {
  actions_.saveInt("count", 42);
  actions_.saveString("name", "Tome");
  EXPECT_EQ(actions_.getIntWith("count"), 42);
  EXPECT_EQ(actions_.getStringWith("name"), "Tome");
  EXPECT_TRUE(log_.lines().empty());

  actions_.saveInt("count", std::nullopt);
  actions_.saveString("name", std::nullopt);
  // Asks the store itself, which shows that the key is gone and not merely unreadable, and adds no
  // line to the log.
  EXPECT_EQ(scoped_.defaults().object("count"), std::nullopt);
  EXPECT_EQ(scoped_.defaults().object("name"), std::nullopt);
  EXPECT_EQ(actions_.getIntWith("count"), std::nullopt);
  EXPECT_EQ(actions_.getStringWith("name"), std::nullopt);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(log_.lines(), (Strings{"Int key doesn't exist : count", "String key doesn't exist : name"}));
}

TEST_F(QuorinSettingsTest, AValueOfAnotherTypeCountsAsAbsent) {
  scoped_.defaults().set("text", "12");
  scoped_.defaults().set("number", 12);
  scoped_.defaults().set("decimal", 1.5);
  // Too large for a signed 64-bit number; it has to count as absent and not wrap round to -1.
  scoped_.defaults().set("huge", std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(actions_.getIntWith("text"), std::nullopt);
  EXPECT_EQ(actions_.getIntWith("decimal"), std::nullopt);
  EXPECT_EQ(actions_.getIntWith("huge"), std::nullopt);
  EXPECT_EQ(actions_.getStringWith("number"), std::nullopt);
  EXPECT_EQ(actions_.getDateWith("number"), std::nullopt);
  EXPECT_EQ(log_.lines(), (Strings{"Int key doesn't exist : text", "Int key doesn't exist : decimal",
                                   "Int key doesn't exist : huge", "String key doesn't exist : number",
                                   "Date key doesn't exist : number"}));
}

TEST_F(QuorinSettingsTest, DatesRoundTrip) {
  // The clock may tick finer than a microsecond, so the time is cut to whole microseconds first;
  // otherwise the exact comparison below could fail.
  const auto now = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
  actions_.saveDate("when", now);
  const auto back = actions_.getDateWith("when");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, now);
  // A date is stored as an object tagged "$date", not as a bare number, so reading it as an
  // integer finds nothing.
  EXPECT_EQ(actions_.getIntWith("when"), std::nullopt);

  // Only the tagged whole number reads as a date.
  scoped_.defaults().set("decimal", nlohmann::json{{"$date", 1.5}});
  scoped_.defaults().set("huge", nlohmann::json{{"$date", std::numeric_limits<std::uint64_t>::max()}});
  EXPECT_EQ(actions_.getDateWith("decimal"), std::nullopt);
  EXPECT_EQ(actions_.getDateWith("huge"), std::nullopt);
}

TEST_F(QuorinSettingsTest, BoolsStoreTheirDefaultOnlyWhenOneIsGiven) {
  EXPECT_EQ(actions_.getBoolWith("flag", std::nullopt), std::nullopt);
  EXPECT_EQ(scoped_.defaults().object("flag"), std::nullopt);
  // Reading with a default stores that default, which is why the later read with true still gives
  // false.
  EXPECT_EQ(actions_.getBoolWith("flag", false), false);
  EXPECT_EQ(scoped_.defaults().object("flag"), nlohmann::json(false));
  EXPECT_EQ(actions_.getBoolWith("flag", true), false); // the stored false wins
  actions_.saveBool("flag", true);
  EXPECT_EQ(actions_.getBoolWith("flag", std::nullopt), true);
  // A missing flag was read twice above without a log line, unlike a missing number or text.
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(QuorinSettingsTest, AppBaseColorStoresTruncatedComponents) {
  struct Case {
    Color color;
    std::vector<std::int64_t> stored;
  };
  // Components are cut, not rounded: 0.999 times 255 is 254.745 and is stored as 254. The second
  // colour's alpha of 0.2 is lost and reads back as 1.0.
  const std::vector<Case> cases{
      {Color(0.6862745098039216, 0.40784313725490196, 0.7529411764705882), {175, 104, 192}},
      {Color(0.999, 0, 1, 0.2), {254, 0, 255}},
  };
  for (const Case& c : cases) {
    actions_.setAppBase(c.color);
    EXPECT_EQ(scoped_.defaults().integerForKey("defaultAppColorRed"), c.stored[0]);
    EXPECT_EQ(scoped_.defaults().integerForKey("defaultAppColorGreen"), c.stored[1]);
    EXPECT_EQ(scoped_.defaults().integerForKey("defaultAppColorBlue"), c.stored[2]);
    const auto back = actions_.getAppBaseColor();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->red255(), c.stored[0]);
    EXPECT_EQ(back->green255(), c.stored[1]);
    EXPECT_EQ(back->blue255(), c.stored[2]);
    EXPECT_EQ(back->alpha(), 1.0);
  }
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(QuorinSettingsTest, AColorWithoutComponentsStoresNothing) {
  // A red that is not a number cannot become a whole component, so saving stops before the first
  // key is written.
  actions_.setAppBase(Color(std::nan(""), 0, 0));
  EXPECT_EQ(scoped_.defaults().object("defaultAppColorRed"), std::nullopt);
  EXPECT_EQ(log_.lines(), Strings{"failed to save app base color"});
}

TEST_F(QuorinSettingsTest, AppBaseColorStopsAtTheFirstMissingComponent) {
  actions_.saveInt("defaultAppColorRed", 175);
  actions_.saveInt("defaultAppColorBlue", 192);
  EXPECT_EQ(actions_.getAppBaseColor(), std::nullopt);
  // Blue is present but is never reached, and the log names green alone, followed by the closing
  // message.
  EXPECT_EQ(log_.lines(), (Strings{"Int key doesn't exist : defaultAppColorGreen", "no base color"}));
  // Cleared so that the last check sees only the lines of the second read.
  log_.clear();
  // Red and green are now both missing, yet only red is logged because the reading stops there.
  scoped_.defaults().removeObject("defaultAppColorRed");
  EXPECT_EQ(actions_.getAppBaseColor(), std::nullopt);
  EXPECT_EQ(log_.lines(), (Strings{"Int key doesn't exist : defaultAppColorRed", "no base color"}));
}

} // namespace
} // namespace quorin
