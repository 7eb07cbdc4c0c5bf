/*
 * Checks that an ability list passes through a saving-throw record as a set: table order, no
 * repeats, `any` widened to all six. Also checks that an empty list inserts nothing and that a
 * null record reads as empty.
 */
#include "app/store/stored_ability_flags.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace velmora;
using quorin::DnDStats;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using Stats = std::vector<DnDStats>;

// In the table's order, since the vectors are compared element by element.
const Stats allSix{DnDStats::strength,     DnDStats::dexterity, DnDStats::constitution,
                   DnDStats::intelligence, DnDStats::wisdom,    DnDStats::charisma};

TEST(AbilityFlags, SavingThrowsReadBackInFixedOrderWithoutRepeats) {
  struct Case {
    const char* name;
    Stats written;
    Stats read;
  };
  // For {any, wisdom} the walk sets all six at `any` and returns before wisdom; for {strength,
  // any} strength is set twice, which changes nothing.
  const Case cases[] = {
      {"listed order does not count",
       {DnDStats::wisdom, DnDStats::dexterity},
       {DnDStats::dexterity, DnDStats::wisdom}},
      {"repeats set one flag", {DnDStats::charisma, DnDStats::charisma}, {DnDStats::charisma}},
      {"any alone", {DnDStats::any}, allSix},
      {"any after others", {DnDStats::strength, DnDStats::any}, allSix},
      {"any ends the list", {DnDStats::any, DnDStats::wisdom}, allSix},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // Each case has its own store, so `hasChanges` below can only come from this case's record.
    ScopedStore store;
    const CustomPSpecialEffectSavingThrows* record = createAbilityFlags(testCase.written);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(statIndexes(record), testCase.read);
    EXPECT_TRUE(store.context().hasChanges()) << "inserted, left for the caller to save";
  }
}

TEST(AbilityFlags, NoAbilitiesMakeNoRecordAndNoRecordReadsAsNone) {
  ScopedStore store;
  EXPECT_EQ(createAbilityFlags({}), nullptr);
  EXPECT_EQ(storedCount<CustomPSpecialEffectSavingThrows>(), 0u);
  // The cast picks the overload; a bare nullptr would fit both record types.
  EXPECT_TRUE(statIndexes(static_cast<const CustomPSpecialEffectSavingThrows*>(nullptr)).empty());

  auto* untouched = store.context().insert<CustomPSpecialEffectSavingThrows>();
  EXPECT_TRUE(statIndexes(untouched).empty()) << "a new record has no flag set";
  EXPECT_TRUE(untouched->setStrength(true).ok());
  EXPECT_TRUE(untouched->setWisdom(true).ok());
  EXPECT_EQ(statIndexes(untouched), (Stats{DnDStats::strength, DnDStats::wisdom}));
}

} // namespace
