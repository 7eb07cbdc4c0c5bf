/*
 * Checks the flag records in both directions against a scoped store: records filled through their
 * setters or the builders are read back as lists and numbers. The cases cover alignment by
 * position, the difference between no record and no flags, and the two ways multipliers are
 * matched to abilities.
 */
#include "app/universal/stored_effects/stat_selections.h"

#include "app/store/testing/scoped_store.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using quorin::DnDSkills;
using quorin::DnDStats;
using velmora::testing::ScopedStore;

// Dexterity is position 1 and wisdom position 4, which fixes where 2 and 0.5 appear in the
// six-entry lists.
TEST(StatSelections, ReadFlaggedAbilitiesWithNumbersByPosition) {
  ScopedStore store;
  auto* record = store.context().insert<velmora::VLCDStatObject>();
  EXPECT_TRUE(record->setDexterity(true).ok());
  EXPECT_TRUE(record->setWisdom(true).ok());
  EXPECT_TRUE(record->setDex_int(2).ok());
  EXPECT_TRUE(record->setWis_dbl(0.5).ok());
  EXPECT_TRUE(record->setStr_int(9).ok()); // unflagged: its numbers do not count

  const auto both = velmora::getStatSelectionsFrom(record, true, true);
  EXPECT_EQ(both.stats, (std::vector<DnDStats>{DnDStats::dexterity, DnDStats::wisdom}));
  EXPECT_EQ(both.ints, (std::vector<std::int64_t>{0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(both.doubles, (std::vector<double>{0, 0, 0, 0, 0.5, 0}));
  // Dexterity is flagged but never given a decimal, so it contributes 0.0 and is not dropped from
  // the result.
  EXPECT_EQ(velmora::multipliersOfSelectedStats(both), (std::vector<double>{0.0, 0.5}));

  const auto bare = velmora::getStatSelectionsFrom(record, false, false);
  EXPECT_EQ(bare.stats, both.stats);
  EXPECT_FALSE(bare.ints);
  EXPECT_FALSE(bare.doubles);
  EXPECT_TRUE(velmora::multipliersOfSelectedStats(bare).empty());
}

TEST(StatSelections, MissingRecordsGiveEmptyResults) {
  ScopedStore store;
  const auto stats = velmora::getStatSelectionsFrom(nullptr, true, true);
  EXPECT_TRUE(stats.stats.empty());
  EXPECT_FALSE(stats.ints);
  const auto skills = velmora::getSkillSelectionsFrom(nullptr, true, true);
  EXPECT_FALSE(skills.skills);
  EXPECT_FALSE(skills.doubles);

  // A record with nothing flagged still yields a list and full-length numbers, unlike the null
  // record above.
  const auto unflagged =
      velmora::getSkillSelectionsFrom(store.context().insert<velmora::VLCDSkillObject>(), true, true);
  // This has to be an assertion that stops the test, because the next line dereferences the
  // optional.
  ASSERT_TRUE(unflagged.skills);
  EXPECT_TRUE(unflagged.skills->empty());
  EXPECT_EQ(unflagged.ints, std::vector<std::int64_t>(18, 0));
  EXPECT_EQ(unflagged.doubles, std::vector<double>(18, 0.0));
}

// Survival is passed first but comes back last, since the flags keep no trace of the input order.
// The `any` between them must set no flag and must not end the loop early.
TEST(StatSelections, SkillFlagsComeBackInSkillOrder) {
  ScopedStore store;
  auto* record = velmora::makeSkillObject({DnDSkills::survival, DnDSkills::any, DnDSkills::acrobatics});
  EXPECT_TRUE(record->survival());
  EXPECT_TRUE(record->acrobatics());
  EXPECT_FALSE(record->stealth());
  const auto read = velmora::getSkillSelectionsFrom(record, false, false);
  EXPECT_EQ(read.skills, (std::vector<DnDSkills>{DnDSkills::acrobatics, DnDSkills::survival}));
}

// One row: the builder's two arguments and the six decimals expected when the record is read back.
struct MultiplierCase {
  const char* name;
  std::vector<DnDStats> stats;
  std::optional<std::vector<double>> multipliers;
  std::vector<double> expectedDecimals; // strength to charisma
};

TEST(StatSelections, MultipliersMatchAbilitiesByPositionOrByTable) {
  // The two wisdom rows expect the same record by different routes. A single 0.5 is matched by
  // list position 0, while in the six-entry list it is found at wisdom's index 4; matching that
  // list by position would store 1 instead. The other 1s vanish because their abilities are not
  // flagged.
  const std::vector<MultiplierCase> cases{
      {"one per ability", {DnDStats::wisdom}, std::vector<double>{0.5}, {0, 0, 0, 0, 0.5, 0}},
      {"six are a table by ability",
       {DnDStats::wisdom},
       std::vector<double>{1, 1, 1, 1, 0.5, 1},
       {0, 0, 0, 0, 0.5, 0}},
      {"short list leaves later abilities alone",
       {DnDStats::strength, DnDStats::charisma},
       std::vector<double>{2.0},
       {2.0, 0, 0, 0, 0, 0}},
      {"no multipliers", {DnDStats::dexterity}, std::nullopt, {0, 0, 0, 0, 0, 0}},
      {"any is skipped but keeps its position",
       {DnDStats::any, DnDStats::constitution},
       std::vector<double>{3.0, 1.5},
       {0, 0, 1.5, 0, 0, 0}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // Each row gets its own store, so records from earlier rows cannot influence it, and the trace
    // names the row that failed.
    ScopedStore store;
    auto* record = velmora::makeStatObject(testCase.stats, testCase.multipliers);
    const auto read = velmora::getStatSelectionsFrom(record, true, true);
    EXPECT_EQ(read.ints, std::vector<std::int64_t>(6, 0)); // whole numbers are never written
    EXPECT_EQ(read.doubles, testCase.expectedDecimals);
  }
}

} // namespace
