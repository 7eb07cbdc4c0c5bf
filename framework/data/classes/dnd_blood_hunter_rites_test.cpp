/*
 * Pins the rite catalogue: which rites exist, their order, the primal and esoteric groups, and how
 * text turns into a rite. The first test compares whole lists, so an added, dropped or reordered
 * rite fails it. The second sets the tolerant text lookup against the strict raw value lookup.
 */
#include "framework/data/classes/dnd_blood_hunter_rites.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using R = DnDBloodHunterRites;
using Names = std::vector<std::string>;

TEST(DnDBloodHunterRitesTest, Lists) {
  EXPECT_EQ(testing::rawValuesOf(R::allCases()),
            (Names{"riteOfTheFlame", "riteOfTheFrozen", "riteOfTheStorm", "riteOfTheRoar", "riteOfTheOracle",
                   "riteOfTheDead"}));
  EXPECT_EQ(R::constants::all(), R::allCases());
  // The groups split the six cases in order, three and three, so primal followed by esoteric gives
  // the full list again.
  EXPECT_EQ(R::constants::allPrimal(),
            (std::vector<R>{R::riteOfTheFlame, R::riteOfTheFrozen, R::riteOfTheStorm}));
  EXPECT_EQ(R::constants::allEsoteric(),
            (std::vector<R>{R::riteOfTheRoar, R::riteOfTheOracle, R::riteOfTheDead}));

  const Names primal{"Rite of the Flame", "Rite of the Frozen", "Rite of the Storm"};
  const Names esoteric{"Rite of the Roar", "Rite of the Oracle", "Rite of the Dead"};
  EXPECT_EQ(R::actions().allPrimalNames(), primal);
  EXPECT_EQ(R::actions().allEsotericNames(), esoteric);
  // Builds the expected full name list from the two halves, which also pins primal names before
  // esoteric ones.
  Names both = primal;
  both.insert(both.end(), esoteric.begin(), esoteric.end());
  EXPECT_EQ(R::actions().allNames(), both);
}

TEST(DnDBloodHunterRitesTest, ReadFromText) {
  // Letter case is ignored and either the display name or the raw value may match, but only as a
  // whole string: a missing word, a doubled space or a leading space finds nothing.
  testing::expectFinds<R>([](const std::string& text) { return R::actions().getBloodHunterRitesFrom(text); },
                          {
                              {"Rite of the Flame", R::riteOfTheFlame},
                              {"RITE OF THE FLAME", R::riteOfTheFlame},
                              {"rite of the flame", R::riteOfTheFlame},
                              {"riteOfTheFlame", R::riteOfTheFlame},
                              {"RITEOFTHEFLAME", R::riteOfTheFlame},
                              {"rite of the dead", R::riteOfTheDead},
                              {"Flame", std::nullopt},
                              {"Rite of Flame", std::nullopt},
                              {"Rite of the  Flame", std::nullopt},
                              {" Rite of the Flame", std::nullopt},
                              {"", std::nullopt},
                          });
  EXPECT_EQ(R::actions().getBloodHunterRitesFrom(std::nullopt), std::nullopt);
  // The raw value lookup is exact, so one capital letter or the display name is enough to miss.
  EXPECT_EQ(R::fromRawValue("riteOfTheRoar"), R::riteOfTheRoar);
  EXPECT_EQ(R::fromRawValue("RiteOfTheRoar"), std::nullopt);
  EXPECT_EQ(R::fromRawValue("Rite of the Roar"), std::nullopt);
}

} // namespace
} // namespace quorin
