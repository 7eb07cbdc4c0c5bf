/*
 * Checks what a feature's stored effects turn into: page list, effect count, sections and the
 * joined text. Each stored case builds a feature with an empty effects record in a scoped store,
 * adds records or settings to it, and then asks the container, which reads the record anew on each
 * call. The cases concentrate on where these results differ, such as a page that is not counted or
 * a counted record without a section.
 */
#include "app/universal/features/uvl_feature_container.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/creator_pages/cf_pages.h"
#include "app/universal/stored_effects/rule_effect_writers.h"
#include "framework/effects/vlse_concentration.h"
#include "framework/effects/vlse_conditions.h"
#include "framework/effects/vlse_skill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

struct PagedFeature {
  // Points into the store, so the ScopedStore has to outlive this struct; the tests declare it
  // first.
  CustomPEffects* effects;
  std::shared_ptr<UVLFeatureContainer> container;
};

// Builds the container by hand as a custom feature with both built-in slots empty. The effects
// record is linked before the container is made, but records added to it later are seen too.
PagedFeature pagedFeature(ScopedStore& store) {
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName(std::string("Stored")));
  EXPECT_TRUE(feature->setType(std::string("leveledFeature")));
  auto* effects = store.context().insert<CustomPEffects>();
  EXPECT_TRUE(feature->setEffects(effects));
  return {effects, std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, true,
                                                         feature, std::nullopt, std::nullopt)};
}

std::vector<std::string> pageRawValues(const std::vector<CFPages>& pages) {
  std::vector<std::string> values;
  for (const CFPages page : pages)
    values.push_back(page.rawValue());
  return values;
}

// Two calls with different levels give two separate records of the same skill.
CustomPNSpecialEffectObject* skill(std::int64_t level) {
  return storedEffect(*quorin::VLSESkill::proficiency(1, {quorin::DnDSkills::stealth}, level));
}

TEST(FeatureEffectPages, ABuiltInFeatureHasNone) {
  const auto container = convert(quorin::DnDFeatures(quorin::DnDFeatures::rage));
  EXPECT_EQ(container->numberOfEffects(), 0);
  EXPECT_TRUE(container->effectPages().empty());
  // No value at all, unlike the concentration case, where the sections exist but are empty.
  EXPECT_EQ(container->specialEffectSections(), std::nullopt);
  EXPECT_EQ(container->specialEffectsText(), std::nullopt);
}

TEST(FeatureEffectPages, ConcentrationIsAPageButNotACountedEffect) {
  ScopedStore store;
  auto stored = pagedFeature(store);
  ASSERT_TRUE(stored.effects->addToConcentrations(storedEffect(
      *quorin::VLSEConcentration::isAdvantage(true, 1), {quorin::DnDSpecialEffectType::advantage})));
  EXPECT_EQ(pageRawValues(stored.container->effectPages()), std::vector<std::string>{"concentration"});
  EXPECT_EQ(stored.container->numberOfEffects(), 0);
  // The page keeps the result from being absent, but concentration has no text, so both lists stay
  // empty.
  EXPECT_EQ(stored.container->specialEffectSections(), EffectSections{});
  EXPECT_EQ(stored.container->specialEffectsText(), std::nullopt);
}

TEST(FeatureEffectPages, ToggleDurationAndSkillsInPageOrder) {
  ScopedStore store;
  auto stored = pagedFeature(store);
  ASSERT_TRUE(stored.effects->setToggleable(true));
  // 2 is the saved number that reads as Bonus Action in the sentence expected below.
  ASSERT_TRUE(stored.effects->setDuration(2));
  ASSERT_TRUE(stored.effects->addToSkills(skill(3)));
  ASSERT_TRUE(stored.effects->addToSkills(skill(1)));
  EXPECT_EQ(pageRawValues(stored.container->effectPages()),
            (std::vector<std::string>{"toggle", "duration", "skills"}));
  // The two skill records; toggle and duration are not counted.
  EXPECT_EQ(stored.container->numberOfEffects(), 2);

  const auto sections = stored.container->specialEffectSections();
  ASSERT_TRUE(sections);
  EXPECT_EQ(sections->first, (std::vector<std::string>{"Toggle", "Duration", "Skills"}));
  // The expected text takes the skills in the order the container returns them, so the test does
  // not depend on how the levels 3 and 1 are ordered.
  const auto skills = stored.container->getSkillEffects();
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(sections->second,
            (std::vector<std::string>{"This feature can be turned OFF/ON depending on certain circumstances.",
                                      "This feature requires 1 Bonus Action to perform.",
                                      skills[0]->readable() + "\r\n\r\n" + skills[1]->readable()}));
  EXPECT_EQ(stored.container->specialEffectsText(), "Toggle\r\n" + sections->second[0] +
                                                        "\r\n\r\nDuration\r\n" + sections->second[1] +
                                                        "\r\n\r\nSkills\r\n" + sections->second[2]);
}

TEST(FeatureEffectPages, UnreadableRecordsCountAndListTheirPageWithoutASection) {
  ScopedStore store;
  auto stored = pagedFeature(store);
  // A bare record with no fields set, so it cannot be turned into a spell effect but still sits in
  // the relation.
  auto* unreadable = store.context().insert<CustomPNSpecialEffectObject>();
  ASSERT_TRUE(stored.effects->addToSpells(unreadable));
  ASSERT_TRUE(stored.effects->addToResistances(
      storedEffect(*quorin::VLSEConditions::damageResistance({quorin::DnDDamageTypes::fire}, std::nullopt))));
  EXPECT_EQ(pageRawValues(stored.container->effectPages()),
            (std::vector<std::string>{"spells", "conditions"}));
  EXPECT_EQ(stored.container->numberOfEffects(), 2);
  const auto sections = stored.container->specialEffectSections();
  ASSERT_TRUE(sections);
  // Spells drops out although it has a page and is counted. The title also shows that a page's
  // heading can differ from its raw value, "conditions".
  EXPECT_EQ(sections->first, std::vector<std::string>{"Conditions/Resistances"});
}

} // namespace
