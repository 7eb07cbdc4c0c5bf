/*
 * Checks the sentence readable() gives for each prerequisite kind, and the log line that goes with
 * one of them. The texts are a table of cases: each row fills the fields of a fresh effect, so a
 * row can also carry data that its kind must ignore. The level rows sit on and just past both ends
 * of the accepted range.
 */
#include "framework/effects/vlse_prerequisite.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorin {
namespace {

using Kind = DnDSpecialEffectType;

TEST(VLSEPrerequisiteTest, ReadableTexts) {
  struct TextCase {
    std::string what;
    Kind kind;
    std::vector<DnDRaces> races;
    std::vector<DnDSubraces> subraces;
    std::optional<std::int64_t> prerequisiteLevel;
    std::string text;
  };
  // Shared by the rows outside 1 to 20 and the row without a level.
  const std::string levelError = "❌ Please select a valid character level.";
  // The unarmored row carries a race and level 3, and the last row a race and level 5, to show
  // that neither reaches the text of a kind that does not use it. The smallest int64 value shows
  // that the range test holds at the edge of the type.
  const std::vector<TextCase> cases{
      {"races then subraces",
       Kind::raceSubrace,
       {DnDRaces::halfOrc},
       {DnDSubraces::hillDwarf},
       std::nullopt,
       "This special effect requires that you be one of the following races/subraces : Half-Orc, Hill Dwarf"},
      {"subraces only",
       Kind::raceSubrace,
       {},
       {DnDSubraces::hillDwarf},
       std::nullopt,
       "This special effect requires that you be one of the following races/subraces : Hill Dwarf"},
      {"no races",
       Kind::raceSubrace,
       {},
       {},
       std::nullopt,
       "❌ Please select some prerequisite races/subraces"},
      {"unarmored",
       Kind::unarmored,
       {DnDRaces::halfOrc},
       {},
       3,
       "This special effect requires that you're completely unarmored, meaning no shield or armor, to gain "
       "its "
       "effects."},
      {"unarmored besides a shield",
       Kind::unarmoredBesidesShield,
       {},
       {},
       std::nullopt,
       "This special effect requires that you're unarmored, with the exception of a shield, to gain its "
       "effects."},
      {"unarmed",
       Kind::unarmed,
       {},
       {},
       std::nullopt,
       "This special effect requires that you're unarmed to gain its effects."},
      {"level 20",
       Kind::level,
       {},
       {},
       20,
       "This special effect requires that the parent of this feature is at least level 20 to gain its "
       "effects."},
      {"level 1",
       Kind::level,
       {},
       {},
       1,
       "This special effect requires that the parent of this feature is at least level 1 to gain its "
       "effects."},
      {"level 0", Kind::level, {}, {}, 0, levelError},
      {"level 21", Kind::level, {}, {}, 21, levelError},
      {"no level", Kind::level, {}, {}, std::nullopt, levelError},
      {"lowest level", Kind::level, {}, {}, std::numeric_limits<std::int64_t>::min(), levelError},
      {"another kind", Kind::flatBonus, {DnDRaces::halfOrc}, {}, 5, "error"},
  };
  for (const TextCase& example : cases) {
    // Names the row in a failure message, since all rows share one expectation.
    SCOPED_TRACE(example.what);
    VLSEPrerequisite effect(example.kind);
    effect.races = example.races;
    effect.subraces = example.subraces;
    effect.prerequisiteLevel = example.prerequisiteLevel;
    // No text carries a level suffix.
    effect.level = 7;
    EXPECT_EQ(effect.readable(), example.text);
  }
}

TEST(VLSEPrerequisiteTest, RaceSubraceTextLogsItsKind) {
  platform::foundation::LogCapture console;
  (void)VLSEPrerequisite(Kind::raceSubrace).readable();
  (void)VLSEPrerequisite(Kind::unarmed).readable();
  // Two calls, one line: the race/subrace effect logs even with both lists empty, and the unarmed
  // one adds nothing.
  EXPECT_EQ(console.lines(), std::vector<std::string>{"race/subrace"});
}

} // namespace
} // namespace quorin
