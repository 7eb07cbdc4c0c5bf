/*
 * Writes lists into flag records and reads them back, checking the order, the cleared flags and
 * the null cases. Each test first makes a scoped store, because creating a record goes through the
 * shared container.
 */
#include "app/store/condition_ability_flags.h"

#include "app/store/testing/scoped_store.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using quorin::DnDConditions;
using quorin::DnDStats;
using Conditions = std::vector<DnDConditions>;
using Stats = std::vector<DnDStats>;

TEST(StoredFlagsTest, ConditionsGoIntoTheirFlagsAndComeBackInTheTrackersOrder) {
  testing::ScopedStore store;
  struct Case {
    Conditions written;
    Conditions read;
  };
  // The written order is deliberately not the read order. In the last row unconscious is written
  // first but comes back after blinded, whose table row stands earlier.
  const std::vector<Case> cases{
      {{}, {}},
      {{DnDConditions::deafened}, {DnDConditions::deafened}},
      {{DnDConditions::stressed, DnDConditions::ablaze, DnDConditions::asleep},
       {DnDConditions::asleep, DnDConditions::ablaze, DnDConditions::stressed}},
      {{DnDConditions::unconscious, DnDConditions::blinded, DnDConditions::frightened,
        DnDConditions::exhaustion},
       {DnDConditions::blinded, DnDConditions::unconscious, DnDConditions::frightened,
        DnDConditions::exhaustion}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(getConditionsFrom(&createCDConditions(c.written)), c.read);
  EXPECT_TRUE(getConditionsFrom(nullptr).empty());
  // Every condition has a flag of its own.
  const Conditions all = DnDConditions::constants::all();
  // A condition missing from the table would be dropped on writing, leaving the list read back
  // shorter than the full one.
  EXPECT_EQ(getConditionsFrom(&createCDConditions(all)).size(), all.size());
}

TEST(StoredFlagsTest, DeafenedIsTheDeafFlagAndNothingElse) {
  testing::ScopedStore store;
  const VLCDConditions& record = createCDConditions({DnDConditions::deafened});
  // Read straight from the record, since a round trip would also succeed if the table paired the
  // value with a wrong but consistent field.
  EXPECT_TRUE(record.deaf());
  EXPECT_FALSE(record.ablaze() || record.asleep() || record.blinded() || record.stressed());
}

TEST(StoredFlagsTest, AbilitiesGoIntoTheirFlagsAndUpdatesClearTheUnlisted) {
  testing::ScopedStore store;
  EXPECT_TRUE(getStatsFrom(&createCDStats({DnDStats::any})).empty());
  EXPECT_EQ(getStatsFrom(&createCDStats({DnDStats::charisma, DnDStats::strength})),
            (Stats{DnDStats::strength, DnDStats::charisma}));
  VLCDStats& record = createCDStats({DnDStats::strength});
  updateCDStats(&record, {DnDStats::wisdom});
  EXPECT_FALSE(record.hasStr());
  EXPECT_TRUE(record.hasWis());
  EXPECT_EQ(getStatsFrom(&record), Stats{DnDStats::wisdom});
  // There is nothing to compare here; the call only has to return without touching the null
  // record.
  updateCDStats(nullptr, {DnDStats::wisdom});
  EXPECT_TRUE(getStatsFrom(nullptr).empty());
}

} // namespace
} // namespace velmora
