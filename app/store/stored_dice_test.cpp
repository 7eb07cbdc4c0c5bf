/*
 * Writes rolls to records and reads them back in one context, without saving, to pin the encoding:
 * absent against zero, unknown damage types, and numbers that do not fit 16 bits.
 */
#include "app/store/stored_dice.h"

#include "app/store/stored_numbers.h"
#include "app/store/testing/scoped_store.h"
#include "platform/foundation/log.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace quorin;
using velmora::testing::ScopedStore;

TEST(StoredDice, RollsKeepEveryFieldAndTellAbsentFromZero) {
  ScopedStore store;
  // The first roll has zeros where a value could be mistaken for absent, the second leaves the
  // optional numbers and the modifiers out, and the third has a negative base and an empty
  // modifier list, which must not come back as absent.
  const std::vector<std::shared_ptr<VLDiceRoll>> rolls{
      std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(2, 6, 0), DnDDamageTypes::fire, 0, 1, 2, 3, true,
                                   true, false, true, 0,
                                   std::vector<DnDStats>{DnDStats::dexterity, DnDStats::charisma}),
      std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(1, 20), DnDDamageTypes::none, std::nullopt,
                                   std::nullopt, std::nullopt, std::nullopt, false, false, true, false,
                                   std::nullopt, std::nullopt),
      std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(3, 4, -2), DnDDamageTypes::cold, 9, 20, 9, 20,
                                   false, false, false, false, 7, std::vector<DnDStats>{}),
  };
  for (const auto& roll : rolls) {
    SCOPED_TRACE(roll->description());
    const auto back = velmora::getDiceRollFrom(velmora::createCDDice(*roll));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->description(), roll->description());
    EXPECT_EQ(back->dice->base, roll->dice->base); // 0 stays 0, absent stays absent
    EXPECT_EQ(back->spellLevel, roll->spellLevel);
    EXPECT_EQ(back->colorIndex, roll->colorIndex);
    // The order counts here: the first roll lists dexterity before charisma, as the flags are
    // read.
    EXPECT_EQ(back->mods, roll->mods);
  }
}

TEST(StoredDice, UnknownDamageTypesReadAsNone) {
  ScopedStore store;
  auto* stored = store.context().insert<velmora::VLCDDice>();
  EXPECT_TRUE(stored->setDamageType("Sparkle").ok());
  EXPECT_TRUE(stored->setNum(1).ok());
  EXPECT_TRUE(stored->setType(6).ok());
  // Marks the base as absent; 0 would read back as a base of 0.
  EXPECT_TRUE(stored->setBase(velmora::kNoStoredValue).ok());
  platform::foundation::LogCapture log;
  const auto roll = velmora::getDiceRollFrom(stored);
  ASSERT_NE(roll, nullptr);
  EXPECT_EQ(roll->type, DnDDamageTypes::none);
  EXPECT_TRUE(log.contains("failed to get dice type, type is none"));
  EXPECT_EQ(velmora::getDiceRollFrom(nullptr), nullptr);
}

TEST(StoredDice, NumbersBeyondSixteenBitsAreStoredAsZero) {
  ScopedStore store;
  // A signed 16-bit number runs from -32768 to 32767, so 40000 and -40000 both fall outside while
  // 6 fits.
  VLDiceRoll roll(std::make_shared<VLDice>(40000, 6, -40000), DnDDamageTypes::fire, std::nullopt,
                  std::nullopt, std::nullopt, std::nullopt, false, false, false, false, std::nullopt,
                  std::nullopt);
  const auto* stored = velmora::createCDDice(roll);
  EXPECT_EQ(stored->num(), 0);
  EXPECT_EQ(stored->type(), 6);
  // Out of range gives 0 and not the absent mark, so this roll would read back with a base of 0.
  EXPECT_EQ(stored->base(), 0);
}

} // namespace
