/*
 * Checks that the text and the validity of a prerequisite agree for each kind, including types
 * that are no prerequisite at all. The level kind is tried at both ends of its range, the
 * unarmored and unarmed kinds without any further input, and the race/subrace kind with built-in,
 * stored and missing entries from a ScopedStore.
 */
#include "app/universal/effects/vlse_prerequisite.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using quorin::DnDSpecialEffectType;
using velmora::UVLRace;
using velmora::UVLSubrace;
using velmora::VLSEPrerequisite;

constexpr const char* kInvalidLevel = "❌ Please select a valid character level.";

TEST(VLSEPrerequisite, LevelTextAndValidityStopAtTheSameLevel) {
  struct Case {
    std::optional<std::int64_t> level;
    bool valid;
  };
  // Covers both ends of the accepted range, the first value beyond each end, and an unset level.
  for (const Case& c :
       std::vector<Case>{{1, true}, {20, true}, {21, false}, {0, false}, {std::nullopt, false}}) {
    // The 3 is the level of the effect itself, not the one it asks for; the expected texts show
    // that it is neither printed nor used for validity.
    VLSEPrerequisite effect(DnDSpecialEffectType::level, 3);
    effect.prerequisiteLevel = c.level;
    // An unset level is traced as -1, a value no other row uses.
    SCOPED_TRACE(c.level.value_or(-1));
    EXPECT_EQ(effect.isValid(), c.valid);
    if (c.valid) {
      EXPECT_EQ(effect.readable(),
                "This special effect requires that the parent of this feature is at least level " +
                    std::to_string(*c.level) + " to gain its effects.");
    } else {
      EXPECT_EQ(effect.readable(), kInvalidLevel);
    }
  }
}

TEST(VLSEPrerequisite, KindsWithoutChoicesAreValidAndNeverShowTheirLevel) {
  const std::vector<std::pair<DnDSpecialEffectType, std::string>> cases{
      {DnDSpecialEffectType::unarmored,
       "This special effect requires that you're completely unarmored, meaning no "
       "shield or armor, to gain its effects."},
      {DnDSpecialEffectType::unarmoredBesidesShield, "This special effect requires that you're unarmored, "
                                                     "with the exception of a shield, to gain its effects."},
      {DnDSpecialEffectType::unarmed,
       "This special effect requires that you're unarmed to gain its effects."},
  };
  for (const auto& [kind, text] : cases) {
    // Level 7 is set just to show that no " @ level 7" is added.
    VLSEPrerequisite effect(kind, 7);
    EXPECT_TRUE(effect.isValid());
    EXPECT_EQ(effect.readable(), text);
  }
}

TEST(VLSEPrerequisite, KindsWithoutATextReadErrorAndAreInvalid) {
  VLSEPrerequisite effect(DnDSpecialEffectType::classSubclass);
  // A class entry changes nothing: the type maps to no prerequisite kind, so the effect stays
  // invalid.
  effect.classes.push_back({nullptr, 3});
  EXPECT_EQ(effect.readable(), "error");
  EXPECT_FALSE(effect.isValid());
}

TEST(VLSEPrerequisite, NamesRacesThenSubracesBuiltInOrStored) {
  velmora::testing::ScopedStore store;
  auto* stored = store.context().insert<velmora::CustomPRace>();
  ASSERT_TRUE(stored->setName(std::string("Tortle")));
  auto* nameless = store.context().insert<velmora::CustomPSubrace>();

  VLSEPrerequisite effect(DnDSpecialEffectType::raceSubrace);
  EXPECT_FALSE(effect.isValid());
  EXPECT_EQ(effect.readable(), "❌ Please select some prerequisite races/subraces");

  // Subraces are filled in first and checked alone, which shows that validity does not need a
  // race. The races added afterwards must still be named first.
  effect.subraces = {
      std::make_shared<UVLSubrace>(UVLSubrace{false, quorin::DnDSubraces::hillDwarf, nullptr, {}}),
      std::make_shared<UVLSubrace>(UVLSubrace{true, std::nullopt, nameless, {}})};
  EXPECT_TRUE(effect.isValid());
  effect.races = {std::make_shared<UVLRace>(UVLRace{true, std::nullopt, stored, {}}),
                  std::make_shared<UVLRace>(UVLRace{false, std::nullopt, nullptr, {}})};
  // In order: the stored race, a built-in entry with no race set, the built-in subrace, and the
  // stored subrace without a name.
  EXPECT_EQ(effect.readable(),
            "This special effect requires that you be one of the following races/subraces : "
            "Tortle, error, " +
                quorin::DnDSubraces(quorin::DnDSubraces::hillDwarf).proper() + ", error");
}

} // namespace
