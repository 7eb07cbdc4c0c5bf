/*
 * Checks that each gender converts to its raw value and back, and that the lookup takes the text
 * exactly as it stands.
 */
#include "framework/rules/dnd_gender.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDGenderTest, RawValuesRoundTripExactly) {
  struct Case {
    std::string text;
    std::optional<DnDGender> expected;
  };
  // A capital letter or a leading blank is enough to miss, and empty text gives none.
  const std::vector<Case> cases{
      {"male", DnDGender::male}, {"female", DnDGender::female}, {"Female", std::nullopt},
      {"MALE", std::nullopt},    {" male", std::nullopt},       {"", std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(DnDGender::fromRawValue(test.text), test.expected) << test.text;
  }
  EXPECT_EQ(DnDGender(DnDGender::male).rawValue(), "male");
  EXPECT_EQ(DnDGender(DnDGender::female).rawValue(), "female");
}

} // namespace
} // namespace quorin
