/*
 * Checks how features are classified and what hangs on that: option colour, duration and the
 * toggle and text flags. The tests walk the whole catalogue and compare what they collect with
 * complete expected results, so a feature that wrongly gains a property fails just as one that
 * loses it does. Hand-picked cases then pin down features that are easily confused. Adding a
 * catalogue entry means updating the counts here.
 */
#include "framework/data/classes/dnd_features.h"

#include "framework/rules/dnd_duration.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorin {
namespace {

TEST(DnDFeatureKindsTest, KindsFollowTheLevelExceptForOptions) {
  std::map<std::string, std::size_t> perKind;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    const DnDFeatureType kind = feature.featureType();
    ++perKind[kind.rawValue()];
    SCOPED_TRACE(feature.rawValue());
    // The option kind outranks the level: twinned has level 1 yet must report metamagicAugment,
    // not leveledFeature.
    if (feature.specialType()) {
      EXPECT_EQ(kind, *feature.specialType());
    } else {
      EXPECT_EQ(kind, feature.level() ? DnDFeatureType::leveledFeature : DnDFeatureType::noLevelFeature);
    }
  }
  // The counts add up to 204 + 137 + 6 + 3 + 8 = 358, the size of the catalogue. An entry exists
  // only for a kind that occurred, so the absence of "feat" asserts that no built-in feature
  // reports it.
  EXPECT_EQ(perKind, (std::map<std::string, std::size_t>{{"leveledFeature", 204},
                                                         {"noLevelFeature", 137},
                                                         {"fightingStyle", 6},
                                                         {"pactBoon", 3},
                                                         {"metamagicAugment", 8}}));
}

TEST(DnDFeatureKindsTest, KindsOfNeighbours) {
  struct Kind {
    DnDFeatures feature;
    DnDFeatureType expected;
  };
  // Related names can differ in kind: metamagic and pactBoon are leveled features, while careful
  // and pactOfTheTome are options with kinds of their own.
  const Kind cases[] = {
      {DnDFeatures::highElfCantrip, DnDFeatureType::leveledFeature},
      {DnDFeatures::elfWeaponTraining, DnDFeatureType::noLevelFeature},
      {DnDFeatures::chooseDeity, DnDFeatureType::leveledFeature},
      {DnDFeatures::chooseOneLanguage, DnDFeatureType::noLevelFeature},
      {DnDFeatures::robeOfStarsProperties, DnDFeatureType::leveledFeature},
      {DnDFeatures::manualOfQuicknessOfActionProperties, DnDFeatureType::noLevelFeature},
      {DnDFeatures::beltOfDwarvenkindProperties, DnDFeatureType::noLevelFeature},
      {DnDFeatures::favoredEnemy1, DnDFeatureType::noLevelFeature},
      {DnDFeatures::newImprovedFavoredEnemy, DnDFeatureType::leveledFeature},
      {DnDFeatures::archery, DnDFeatureType::fightingStyle},
      {DnDFeatures::pactOfTheTome, DnDFeatureType::pactBoon},
      {DnDFeatures::careful, DnDFeatureType::metamagicAugment},
      {DnDFeatures::metamagic, DnDFeatureType::leveledFeature},
      {DnDFeatures::pactBoon, DnDFeatureType::leveledFeature},
  };
  for (const Kind& kind : cases)
    EXPECT_EQ(kind.feature.featureType(), kind.expected) << kind.feature.rawValue();
}

TEST(DnDFeatureKindsTest, OptionsCarryTheColourOfTheirKind) {
  std::size_t withColour = 0;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    SCOPED_TRACE(feature.rawValue());
    const std::optional<platform::graphics::Color> colour = feature.specialColor();
    // Past this check and the skip below, the feature is known to be an option, so featureType()
    // must give its option kind and the two colours can be compared.
    ASSERT_EQ(colour.has_value(), feature.specialType().has_value());
    if (!colour) continue;
    ++withColour;
    EXPECT_EQ(*colour, feature.featureType().color());
  }
  // 6 fighting styles, 3 pact boons and 8 metamagic options make 17. Without this count the loop
  // would also pass if no feature had a colour.
  EXPECT_EQ(withColour, 17u);
  // The enumerators are plain enum values without methods, so they are wrapped in DnDFeatures
  // before a call.
  EXPECT_EQ(DnDFeatures(DnDFeatures::archery).specialColor(),
            platform::graphics::Color::fromRgb255(51, 119, 108));
  EXPECT_EQ(DnDFeatures(DnDFeatures::pactOfTheChain).specialColor(),
            platform::graphics::Color::fromRgb255(112, 45, 158));
  EXPECT_EQ(DnDFeatures(DnDFeatures::subtle).specialColor(),
            platform::graphics::Color::fromRgb255(244, 163, 58));
  EXPECT_EQ(DnDFeatures(DnDFeatures::rage).specialColor(), std::nullopt);
  EXPECT_EQ(DnDFeatures(DnDFeatures::rage).specialType(), std::nullopt);
}

TEST(DnDFeatureKindsTest, Durations) {
  // Only features with a duration enter the map, so equality also proves that the others have
  // none. The map sorts by key, which leaves the expected entries free to be grouped by action.
  std::map<std::string, std::string> durations;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    if (const std::optional<DnDDuration> duration = feature.duration())
      durations[feature.rawValue()] = duration->rawValue();
  }
  EXPECT_EQ(durations, (std::map<std::string, std::string>{
                           {"level5ExtraAttack", "action"},
                           {"wildShape", "action"},
                           {"layOnHands", "action"},
                           {"stillnessOfMind", "action"},
                           {"emptyBody", "action"},
                           {"tridentOfFishCommandProperties", "action"},
                           {"rage", "bonusAction"},
                           {"flurryOfBlows", "bonusAction"},
                           {"patientDefense", "bonusAction"},
                           {"stepOfTheWind", "bonusAction"},
                           {"deflectMissiles", "reaction"},
                           {"slowFall", "reaction"},
                           {"fastMovement", "movement"},
                           {"unarmoredMovement", "movement"},
                       }));
  EXPECT_EQ(DnDFeatures(DnDFeatures::level11ExtraAttack).duration(), std::nullopt);
}

TEST(DnDFeatureKindsTest, ToggleAndTextboxFlags) {
  // Vectors keep the order of the walk, so a change in catalogue order fails here even if the
  // flags are unchanged.
  std::vector<std::string> toggleable, withTextbox;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    if (feature.toggleable()) toggleable.push_back(feature.rawValue());
    if (feature.textbox()) withTextbox.push_back(feature.rawValue());
  }
  // In catalogue order.
  EXPECT_EQ(toggleable, (std::vector<std::string>{"rage", "fastMovement", "defense"}));
  EXPECT_EQ(withTextbox, (std::vector<std::string>{"wildShape", "wizardSpellbook"}));
}

} // namespace
} // namespace quorin
