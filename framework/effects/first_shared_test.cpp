#include "framework/effects/first_shared.h"

#include "framework/rules/dnd_conditions.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(FirstSharedTest, TheirOrderDecides) {
  using Conditions = std::vector<DnDConditions>;
  struct SharedCase {
    std::string what;
    Conditions theirs;
    Conditions ours;
    std::optional<DnDConditions> shared;
  };
  const std::vector<SharedCase> cases{
      {"nothing shared", {DnDConditions::prone}, {DnDConditions::charmed}, std::nullopt},
      {"empty lists", {}, {}, std::nullopt},
      {"first of theirs that we hold",
       {DnDConditions::frightened, DnDConditions::prone, DnDConditions::charmed},
       {DnDConditions::charmed, DnDConditions::prone},
       DnDConditions::prone},
      {"the last case",
       {DnDConditions::stressed},
       {DnDConditions::ablaze, DnDConditions::stressed},
       DnDConditions::stressed},
  };
  for (const SharedCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(firstShared(example.theirs, example.ours), example.shared);
  }
  EXPECT_EQ(firstShared(std::vector<DnDStats>{DnDStats::any}, std::vector<DnDStats>{DnDStats::any}),
            DnDStats::any);
  EXPECT_EQ(
      firstShared(std::vector<DnDSkills>{DnDSkills::stealth}, std::vector<DnDSkills>{DnDSkills::arcana}),
      std::nullopt);
}

TEST(FirstSharedTest, LongListsFromFiles) {
  // Two long lists that share only their very last entries.
  std::vector<DnDSkills> theirs(200000, DnDSkills::arcana);
  std::vector<DnDSkills> ours(200000, DnDSkills::stealth);
  theirs.push_back(DnDSkills::survival);
  ours.push_back(DnDSkills::survival);
  EXPECT_EQ(firstShared(theirs, ours), DnDSkills::survival);
}

} // namespace
} // namespace quorin
