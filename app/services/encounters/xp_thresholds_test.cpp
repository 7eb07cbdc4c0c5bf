/*
 * Checks the level sum and the clamped table lookup, using characters built in a scoped store and,
 * for the extreme values, direct calls with a level.
 */
#include "app/services/encounters/xp_thresholds.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

// Adds one class entry per level and links it from the entry's side; the tests rely on
// multiclasses() then listing it. A refused setter is reported but does not stop the helper.
CampaignCharacter* characterWithClassLevels(ScopedStore& store, const std::vector<std::int64_t>& levels) {
  auto* character = store.context().insert<CampaignCharacter>();
  for (std::int64_t level : levels) {
    auto* entry = store.context().insert<CampaignCharacterClass>();
    EXPECT_TRUE(entry->setLevel(level));
    EXPECT_TRUE(entry->setMainCharacter(character));
  }
  return character;
}

TEST(XPThresholds, ClassLevelsAddUpEachCountingAtLeastOne) {
  struct Case {
    std::vector<std::int64_t> levels;
    XPThresholds expected;
  };
  // {0, 4} expects the same row as {3, 2}, since 0 counts as 1 and both total 5. {-3, 1} totals 2,
  // and the empty list falls back to level 1.
  const Case cases[] = {
      {{}, {25, 50, 75, 100}},
      {{3, 2}, {250, 500, 750, 1100}},
      {{0, 4}, {250, 500, 750, 1100}},
      {{-3, 1}, {50, 100, 150, 200}},
      {{10}, {600, 1200, 1900, 2800}},
      {{19}, {2400, 4900, 7300, 10900}},
      {{12, 8}, {2800, 5700, 8500, 12700}},
  };
  // One store serves all cases; each case inserts its own character, so levels do not mix.
  ScopedStore store;
  for (const Case& c : cases) {
    const CampaignCharacter* character = characterWithClassLevels(store, c.levels);
    EXPECT_EQ(xpThresholds(character), c.expected) << ::testing::PrintToString(c.levels);
  }
}

TEST(XPThresholds, LevelsPastTheTableReadItsLastRow) {
  ScopedStore store;
  const XPThresholds level20{2800, 5700, 8500, 12700};
  EXPECT_EQ(xpThresholds(characterWithClassLevels(store, {20, 20, 20})), level20);
  // The sum is 65534, more than a signed 16-bit total could hold.
  EXPECT_EQ(xpThresholds(characterWithClassLevels(store, {32767, 32767})), level20);
  EXPECT_EQ(xpThresholdsForLevel(21), level20);
  EXPECT_EQ(xpThresholdsForLevel(INT64_MAX), level20);
  EXPECT_EQ(xpThresholdsForLevel(INT64_MIN), (XPThresholds{25, 50, 75, 100}));
  EXPECT_EQ(xpThresholds(nullptr), (XPThresholds{25, 50, 75, 100}));
}

} // namespace
