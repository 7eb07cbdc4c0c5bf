/*
 * Pins the catalogue to its single case and checks the two ways of reading one: by display name,
 * which ignores letter case, and by raw value, which does not.
 */
#include "framework/data/backgrounds/dnd_backgrounds.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDBackgroundsTest, PinnedCases) {
  EXPECT_EQ(DnDBackgrounds::constants::all(), std::vector<DnDBackgrounds>{DnDBackgrounds::acolyte});
  EXPECT_EQ(DnDBackgrounds::constants::allNames(), std::vector<std::string>{"Acolyte"});
  EXPECT_EQ(DnDBackgrounds(DnDBackgrounds::acolyte).proper(), "Acolyte");
}

TEST(DnDBackgroundsTest, GetBackgroundFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDBackgrounds> expected;
  };
  // Letter case is ignored, but the trailing space in "Acolyte " defeats the match because nothing
  // is trimmed. No text at all gives no background.
  const Parsed cases[] = {
      {"Acolyte", DnDBackgrounds::acolyte},
      {"acolyte", DnDBackgrounds::acolyte},
      {"ACOLYTE", DnDBackgrounds::acolyte},
      {"Acolyte ", std::nullopt},
      {"Sage", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(DnDBackgrounds::actions().getBackgroundFrom(parsed.text), parsed.expected);
  }
  // The capitalised form is the display name, so the exact raw-value lookup rejects it.
  EXPECT_FALSE(DnDBackgrounds::fromRawValue("Acolyte").has_value());
}

} // namespace
} // namespace quorin
