/*
 * Checks the self-test of a feature by comparing its complete report text. Home-made features are
 * stored with a chosen source, converted to containers and given effects directly on the
 * container; then runTest is called with or without a required fixture. The cases cover the
 * shortcut for built-in features, the comparison with a fixture, the rules for spell choices and
 * the order of the report. As whole strings are compared, a change in wording, line breaks or
 * group order in the self-test shows up here.
 */
#include "app/universal/features/uvl_feature_container.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/stored/stored_source.h"
#include "framework/models/vl_source.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using quorin::DnDSourceType;
using quorin::DnDSpecialEffectType;
using velmora::testing::insertFeature;

// Builds a spell effect in the state a case needs. The same spell is added as often as asked,
// which is enough because the self-test looks at how many spells there are and not at which ones.
std::shared_ptr<VLSESpells>
spellChoice(std::optional<std::int64_t> i1, bool isCustom, std::size_t spells,
            std::optional<DnDSpecialEffectType> type = DnDSpecialEffectType::select) {
  auto effect = std::make_shared<VLSESpells>(isCustom);
  effect->type = type;
  effect->i1 = i1;
  for (std::size_t index = 0; index < spells; ++index)
    effect->customSpells.push_back(UVLSpell{false, quorin::DnDSpells::fireBolt, nullptr});
  return effect;
}

// Each test gets its own store, which must outlive the stored features that the containers point
// to.
class FeatureSelfTest : public ::testing::Test {
protected:
  /// A home-made feature with a stored source of `sourceType` (none: no source stored).
  std::shared_ptr<UVLFeatureContainer>
  homeMade(const std::string& name, const std::string& type,
           std::optional<DnDSourceType> sourceType = DnDSourceType::homebrew) {
    CustomPFeature* stored = insertFeature(name, type, 1);
    // Without this step the feature has no source, which is how the "ERR" case is reached.
    if (sourceType) {
      EXPECT_TRUE(stored
                      ->setSource(createCDSource(quorin::VLSource(std::nullopt, std::nullopt, std::nullopt,
                                                                  std::nullopt, sourceType)))
                      .ok());
    }
    // convert returns null for a type text it can't read, so the tests must pass one that names a
    // kind.
    return convert(stored);
  }

  velmora::testing::ScopedStore store;
};

// A fixture is required in both calls and the feature still passes, because the built-in check
// comes before the fixture look-up. The damage effect is one that fails on a home-made feature, as
// the test on table order shows.
TEST_F(FeatureSelfTest, BuiltInFeaturesAlwaysPass) {
  const auto rage = convert(DnDFeatures::rage);
  EXPECT_EQ(rage->runTest(true), std::make_pair(true, std::string("✅ Rage Pass")));
  rage->damageEffects = {VLSEAttack::damage(1)};
  EXPECT_TRUE(rage->runTest(true).first) << "whatever its effects";
}

// Features with a known fixture name are compared with it even when no fixture is required, as
// "Alert" shows. "Squire of Solamnia" lacks the last word of a fixture's name and finds none, so
// the start of a name isn't enough. "Moon Pact" has no fixture and passes or fails on
// requireFixture alone. All are stored as pact boons, which is why that kind appears in the
// messages.
TEST_F(FeatureSelfTest, FixturesDecideWhenAFeatureHasOne) {
  struct Case {
    const char* label;
    std::string name;
    std::optional<DnDSourceType> sourceType;
    bool requireFixture;
    std::pair<bool, std::string> expected;
  };
  const std::vector<Case> cases{
      {"fixture met", "Grappler", DnDSourceType::canon, true, {true, "✅ Grappler Pass"}},
      {"playtest fixture met",
       "Tandem Tactician",
       DnDSourceType::unearthedArcana,
       true,
       {true, "✅ Tandem Tactician Pass"}},
      {"a fixture's name without its last word",
       "Squire of Solamnia",
       DnDSourceType::unearthedArcana,
       true,
       {false, "❌ No test for Squire of Solamnia (Pact Boon)"}},
      {"no fixture, not required", "Moon Pact", DnDSourceType::homebrew, false, {true, "✅ Moon Pact Pass"}},
      {"no fixture, required",
       "Moon Pact",
       DnDSourceType::homebrew,
       true,
       {false, "❌ No test for Moon Pact (Pact Boon)"}},
      {"wrong source and count",
       "Tough",
       DnDSourceType::homebrew,
       true,
       {false, "❌Tough Fail\r\nTough source mismatch: test " + DnDSourceType(DnDSourceType::canon).proper() +
                   " vs actual " + DnDSourceType(DnDSourceType::homebrew).proper() +
                   "\r\nTough special effect count mismatch: test 2 vs actual 0"}},
      {"no stored source type",
       "Alert",
       std::nullopt,
       false,
       {false, "❌Alert Fail\r\nAlert source mismatch: test " + DnDSourceType(DnDSourceType::canon).proper() +
                   " vs actual ERR\r\nAlert special effect count mismatch: test 1 vs actual 0"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(homeMade(c.name, "pactBoon", c.sourceType)->runTest(c.requireFixture), c.expected) << c.label;
}

// The same feature is tested twice. With a fixture required, the report names just the missing
// fixture; without that demand, the empty language effect comes to light.
TEST_F(FeatureSelfTest, AMissingFixtureHidesIncompleteEffects) {
  const auto feature = homeMade("Moon Pact", "pactBoon");
  feature->languageEffects = {std::make_shared<VLSELanguage>()};
  EXPECT_EQ(feature->runTest(true),
            std::make_pair(false, std::string("❌ No test for Moon Pact (Pact Boon)")));
  EXPECT_EQ(
      feature->runTest(false).second,
      "❌Moon Pact Fail\r\nMoon Pact languages special effect notValid:\r\n❌ Please select some languages.");
}

// Each case has one effect, so the report is a header and a single message. Neighbouring cases fix
// the order of the checks: a count of 3 with 2 spells fails on the comparison, 0 with 2 spells
// passes it and fails on zero, and -1 on a choice that isn't custom gives the zero message too. A
// count of 2 without spells is valid when the choice isn't custom.
TEST_F(FeatureSelfTest, SpellChoicesAreCheckedOneMessageEach) {
  struct Case {
    std::shared_ptr<VLSESpells> effect;
    std::optional<std::string> message;
  };
  const std::vector<Case> cases{
      {spellChoice(3, true, 2), "❌ Number of spell choices is greater than the number of selected spells"},
      {spellChoice(0, true, 2), "❌ Number of spell choices is 0"},
      {spellChoice(2, false, 0), std::nullopt},
      {spellChoice(std::nullopt, true, 2), "❌ Number of spell choices is nil"},
      {spellChoice(1, true, 0), "❌ No spells selected"},
      {spellChoice(-1, false, 0), "❌ Number of spell choices is 0"},
      {spellChoice(std::nullopt, false, 0, DnDSpecialEffectType::expandedSpellList), "❌ No spells selected"},
      {spellChoice(std::nullopt, false, 1, DnDSpecialEffectType::expandedSpellList), std::nullopt},
      {spellChoice(1, false, 1, std::nullopt), "❌ No special effect type"},
  };
  for (const Case& c : cases) {
    // "Star Lore" has no fixture and none is required, so the effect alone decides the result.
    const auto feature = homeMade("Star Lore", "noLevelFeature");
    feature->spellEffects = {c.effect};
    const auto [passed, report] = feature->runTest(false);
    EXPECT_EQ(passed, !c.message) << c.message.value_or("valid");
    if (c.message) {
      // Compares the full text, which also proves that no second message was added.
      EXPECT_EQ(report, "❌Star Lore Fail\r\nStar Lore spell special effect notValid:\r\n" + *c.message);
    }
  }
}

// The to-hit effect is set before the damage effect, yet damage is reported first, because the
// order comes from the table of checks and not from the feature. The two language effects share
// one header and give one line each.
TEST_F(FeatureSelfTest, EachFailedGroupIsOneEntryInTableOrder) {
  const auto feature = homeMade("Wild Strike", "leveledFeature");
  feature->toHitEffects = {VLSEAttack::toHit(1)};
  feature->damageEffects = {VLSEAttack::damage(1)};
  feature->languageEffects = {std::make_shared<VLSELanguage>(), std::make_shared<VLSELanguage>(2)};
  // The effect has a count but no feature, which is what the check on free features turns down.
  feature->freeFeatureEffects = {std::make_shared<VLSEFeatures>(1, nullptr, std::nullopt)};
  // Attack effects for damage and to hit use the same validity rule, so this text is expected once
  // under each of the two headers.
  const std::string weapons = "❌ Please select some weapon categories or some equipment.";
  EXPECT_EQ(feature->runTest(false),
            std::make_pair(false, "❌Wild Strike Fail\r\n"
                                  "Wild Strike damage special effect notValid:\r\n" +
                                      weapons +
                                      "\r\n"
                                      "Wild Strike to hit special effect notValid:\r\n" +
                                      weapons +
                                      "\r\n"
                                      "Wild Strike languages special effect notValid:\r\n"
                                      "❌ Please select some languages.\r\n❌ Please select some languages.\r\n"
                                      "Wild Strike feature special effect notValid:\r\nNo feature selected"));
}

} // namespace
