/*
 * Checks the stored flag's fallback and removal rules, and the edge cases of joining and blank
 * texts.
 */
#include "sheets/vle_helpers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"

namespace vle {
namespace {

using platform::foundation::ScopedUserDefaults;

TEST(VLEStoredBoolTest, MissingValueStoresTheFallbackOnlyWhenGiven) {
  ScopedUserDefaults defaults;
  // The order matters: the first read must leave the key absent, the second stores false, and the
  // third offers true but still gets that stored false.
  EXPECT_EQ(getStoredBool(std::nullopt, "flag"), std::nullopt);
  EXPECT_FALSE(defaults.defaults().object("flag"));

  EXPECT_EQ(getStoredBool(false, "flag"), false);
  EXPECT_EQ(defaults.defaults().object("flag"), nlohmann::json(false));
  EXPECT_EQ(getStoredBool(true, "flag"), false) << "a stored value wins over the fallback";

  // Without a fallback, a stored text reads as none.
  defaults.defaults().set("text", "yes");
  EXPECT_EQ(getStoredBool(std::nullopt, "text"), std::nullopt) << "only a truth value counts";

  saveStoredBool(std::nullopt, "flag");
  EXPECT_FALSE(defaults.defaults().object("flag"));
}

TEST(VLEHelpersTest, JoinSkipsTheSeparatorOnlyWhileNothingIsBuilt) {
  struct Case {
    std::vector<std::string> strings;
    std::string expected;
  };
  // An empty text in the middle leaves two separators side by side, while leading empty texts
  // leave no trace.
  const std::vector<Case> cases{
      {{"A", "B"}, "A - B"},
      {{"", "A", "B"}, "A - B"},
      {{"A", "", "B"}, "A -  - B"},
      {{"", ""}, ""},
      {{}, ""},
  };
  for (const auto& testCase : cases)
    EXPECT_EQ(join(" - ", testCase.strings), testCase.expected);
}

TEST(VLEHelpersTest, BlankMeansOnlySpacesAndTabs) {
  EXPECT_TRUE(isBlank(""));
  EXPECT_TRUE(isBlank(" \t  "));
  EXPECT_FALSE(isBlank(" a "));
  EXPECT_FALSE(isBlank("\t.\t"));
}

} // namespace
} // namespace vle
