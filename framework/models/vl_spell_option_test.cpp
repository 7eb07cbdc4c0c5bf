/*
 * Checks that both constructors of a spell option store their arguments field by field and leave
 * the fields of the other kind of choice absent.
 */
#include "framework/models/vl_spell_option.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quorin {
namespace {

TEST(VLSpellOptionTest, EachInitialiserLeavesTheOtherChoiceAbsent) {
  // The five-argument form gives an explicit spell list through `select`, so `casters` and
  // `levels` must stay absent.
  const VLSpellOption fromList(3, std::vector<DnDSpells>{DnDSpells::acidSplash}, 1,
                               std::vector<DnDSpells>{DnDSpells::absorbElements}, DnDStats::wisdom);
  EXPECT_EQ(fromList.level, 3);
  EXPECT_EQ(fromList.free, std::vector<DnDSpells>{DnDSpells::acidSplash});
  EXPECT_EQ(fromList.numSpells, 1);
  EXPECT_EQ(fromList.select, std::vector<DnDSpells>{DnDSpells::absorbElements});
  EXPECT_EQ(fromList.castingAbility, DnDStats::wisdom);
  EXPECT_EQ(fromList.casters, std::nullopt);
  EXPECT_EQ(fromList.levels, std::nullopt);

  // The six-argument form describes the choice by class and spell level, so `select` must stay
  // absent; 0 in `levels` is a listed value, not a missing one.
  const VLSpellOption fromClasses(std::nullopt, std::nullopt, 2, std::vector<DnDClasses>{DnDClasses::wizard},
                                  std::vector<std::int64_t>{0, 1}, std::nullopt);
  EXPECT_EQ(fromClasses.level, std::nullopt);
  EXPECT_EQ(fromClasses.free, std::nullopt);
  EXPECT_EQ(fromClasses.numSpells, 2);
  EXPECT_EQ(fromClasses.select, std::nullopt);
  EXPECT_EQ(fromClasses.casters, std::vector<DnDClasses>{DnDClasses::wizard});
  EXPECT_EQ(fromClasses.levels, (std::vector<std::int64_t>{0, 1}));
  EXPECT_EQ(fromClasses.castingAbility, std::nullopt);
}

} // namespace
} // namespace quorin
