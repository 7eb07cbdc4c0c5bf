/*
 * Checks how a list of quick roll components becomes stored lines, and how a named roll survives
 * being saved and read back. The first two tests open a store before they build anything, and the
 * second reopens it before fetching, so its checks run on what the saved data gives back. The last
 * two tests open no store: they check the choice of a colour index and the range of numbers a line
 * accepts.
 */
#include "app/services/quick_rolls/saved_roll_lines.h"

#include "app/store/stored_numbers.h"
#include "app/store/testing/scoped_store.h"
#include "framework/look/du_di_vozar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using Kind = DnDQuickRollTypes;
using velmora::testing::ScopedStore;

TEST(SavedRollLines, EveryFieldIsStoredAndAbsentIntegersAreMarked) {
  ScopedStore store;
  auto level = VLQuickRollObject::make(Kind::classLevel, 1);
  level->i1 = 3;
  level->s1 = "Wizard";
  level->m1 = 1.5;
  level->isOff = true;
  auto dice = VLQuickRollObject::make(Kind::dice);
  dice->d1 = std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(2, 6, 3),
                                                  quorin::DnDDamageTypes::fire, std::nullopt, std::nullopt,
                                                  std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                  std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  auto conditions = std::make_shared<VLQuickRollObject>(
      std::vector<quorin::DnDConditions>{quorin::DnDConditions::blinded, quorin::DnDConditions::prone}, true);
  auto emptyConditions = std::make_shared<VLQuickRollObject>(std::vector<quorin::DnDConditions>{}, false);
  // Has no kind and sits second in the list, so leaving it out moves the dice to index 1 and the
  // conditions to index 2.
  auto kindless = std::make_shared<VLQuickRollObject>();

  const auto lines = savedRollLines({level, kindless, dice, conditions, emptyConditions});
  ASSERT_EQ(lines.size(), 4u) << "a component without kind is not stored";
  EXPECT_EQ(lines[0]->type(), "classLevel");
  EXPECT_EQ(lines[0]->i1(), 3);
  // `i2` was never set. An absent integer is stored as a mark, while an absent text such as the
  // `s1` of the dice stays absent.
  EXPECT_EQ(lines[0]->i2(), kNoStoredValue);
  EXPECT_EQ(lines[0]->objIndex(), 1);
  EXPECT_EQ(lines[0]->m1(), 1.5);
  EXPECT_EQ(lines[0]->s1(), "Wizard");
  EXPECT_TRUE(lines[0]->isOff());
  // `b1` was left absent on the level, and the line reads it as false.
  EXPECT_FALSE(lines[0]->b1());
  EXPECT_EQ(lines[0]->d1(), nullptr);

  EXPECT_EQ(lines[1]->m1(), 1.0) << "an absent multiplier is stored as 1";
  ASSERT_NE(lines[1]->d1(), nullptr);
  EXPECT_EQ(lines[1]->d1()->num(), 2);
  EXPECT_EQ(lines[1]->d1()->base(), 3);
  EXPECT_EQ(lines[1]->s1(), std::nullopt);

  EXPECT_EQ(lines[2]->stArr1(), "Blinded#####Prone");
  EXPECT_TRUE(lines[2]->b1());
  // An empty list of conditions gives an empty text, with no separator.
  EXPECT_EQ(lines[3]->stArr1(), "");
}

TEST(SavedRollLines, ARollIsSavedWithItsNameLinesAndColour) {
  ScopedStore store;
  auto flat = VLQuickRollObject::make(Kind::flat);
  flat->i1 = -4;
  // Only the first component has a kind, so one line is expected below.
  ASSERT_TRUE(saveRoll("", {flat, std::make_shared<VLQuickRollObject>()}, savedRollColorIndex(std::nullopt)));
  store.reopen();
  const auto rolls = store.context().fetch<SavedRoll>(platform::store::FetchRequest("SavedRoll"));
  ASSERT_TRUE(rolls);
  ASSERT_EQ(rolls->size(), 1u);
  const SavedRoll* roll = rolls->front();
  EXPECT_EQ(roll->name(), "") << "an empty name is kept as typed";
  ASSERT_EQ(roll->lines().size(), 1u);
  EXPECT_EQ(roll->lines().front()->i1(), -4);
  const quorin::DuDIvozar::actions colors;
  EXPECT_EQ(colors.colorFrom(roll->color()),
            platform::graphics::Color(0.9450980392156862, 0.35294117647058826, 0.1450980392156863));
}

TEST(SavedRollLines, AnOwnerColourOutsideTheNamedColoursFallsBackToOrange) {
  const auto orange = savedRollColorIndex(std::nullopt);
  // A colour that matches none of the named ones gets the same index as no colour at all.
  EXPECT_EQ(savedRollColorIndex(platform::graphics::Color(0.01, 0.02, 0.03)), orange);
  const quorin::DuDIvozar::actions colors;
  const auto named = colors.colorFrom(3);
  // Index 3 is turned into its colour and back, which shows that a named colour does not fall
  // back.
  EXPECT_EQ(savedRollColorIndex(named), 3);
}

TEST(SavedRollLines, TypedNumbersFitTheLinesSixteenBitsButNotTheAbsentMark) {
  for (const std::int64_t fits : {-32767, 0, 32767})
    EXPECT_TRUE(fitsSavedRollLine(fits)) << fits;
  // -32768 would fit sixteen bits but is refused because it is the absent mark; 32768 is one past
  // the upper end.
  for (const std::int64_t refused : {-32768, 32768, 1'000'000})
    EXPECT_FALSE(fitsSavedRollLine(refused)) << refused;
}

} // namespace
