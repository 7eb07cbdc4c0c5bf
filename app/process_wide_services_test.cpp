// The program and its libraries must share one settings store and one log: a library that kept
// its own copy would read settings the program never wrote.

#include "framework/models/dnd_dice.h"
#include "framework/support/settings.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>

namespace {

using platform::foundation::ScopedUserDefaults;

TEST(ProcessWideServices, LibrariesSeeTheProgramsSettingsStore) {
  ScopedUserDefaults scoped;
  scoped.defaults().set("isAdmin", true);
  EXPECT_EQ(quorin::boolSetting("isAdmin", std::nullopt), true);

  quorin::setBoolSetting(false, "writtenByTheLibrary");
  EXPECT_EQ(scoped.defaults().object("writtenByTheLibrary"), nlohmann::json(false));
}

TEST(ProcessWideServices, LibrariesLogIntoTheProgramsCapture) {
  platform::foundation::LogCapture capture;
  EXPECT_EQ(quorin::DnDDice::actions().getDiceFrom("1d6d8"), nullptr);
  EXPECT_TRUE(capture.contains("more than one dice, invalid"));
}

} // namespace
