/*
 * Tests what a class reports about its content: the summary, the home-made spells and features its
 * features pull in, and the self-test built on that summary. Home-made features are placed
 * directly into cacheFeatures, from which features() then answers, so no stored link between class
 * and feature is needed. The small builders at the top create stored objects in the scoped store
 * and wrap them.
 */
#include "app/universal/classes/uvl_class.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class_self_check.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/classes/dnd_subclasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using quorin::DnDFeatureType;
using quorin::DnDSpecialEffectType;
using velmora::testing::ScopedStore;

// Wraps a newly stored feature that has no effects; tests attach effects to the returned container
// when they need them.
std::shared_ptr<UVLFeatureContainer> homeMadeSummaryFeature(ScopedStore& store, const std::string& name,
                                                            std::int64_t level) {
  auto* stored = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(stored->setName(name).ok());
  EXPECT_TRUE(stored->setLevel(level).ok());
  return std::make_shared<UVLFeatureContainer>(DnDFeatureType::leveledFeature, true, stored, std::nullopt,
                                               std::nullopt);
}

UVLSpell homeMadeSummarySpell(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(stored->setName(name).ok());
  EXPECT_TRUE(stored->setSchool(std::string("Evocation")).ok());
  return UVLSpell{true, std::nullopt, stored};
}

// The type is set after construction, so one builder serves both the expandedSpellList and the
// select effects used below.
std::shared_ptr<VLSESpells> summarySpellEffect(DnDSpecialEffectType type, std::vector<UVLSpell> spells) {
  auto effect = std::make_shared<VLSESpells>(true);
  effect->type = type;
  effect->customSpells = std::move(spells);
  return effect;
}

TEST(UVLClassSummary, CountsFeaturesSubclassesAndSpellOptions) {
  ScopedStore store;
  auto* circle = store.context().insert<CustomPSubclass>();
  EXPECT_TRUE(circle->setName(std::string("Circle of Spores")).ok());
  // The link to the built-in class is its name as text, and this is what makes the subclass count
  // for the druid.
  EXPECT_TRUE(circle->setStdClassName(std::string("Druid")).ok());
  const UVLClass druid{false, DnDClasses::druid, nullptr, {}};
  const auto summary = druid.contentSummary();
  EXPECT_EQ(summary.name, "Druid");
  EXPECT_EQ(summary.featureCount, static_cast<std::int64_t>(druid.features().size()));
  ASSERT_EQ(summary.features.size(), druid.features().size());
  EXPECT_TRUE(std::ranges::is_sorted(summary.features));
  // One built-in subclass plus the stored one.
  EXPECT_EQ(summary.subCount, 2);
  // Sorted by name: the two differ first at "S" and "t", so Spores comes first.
  EXPECT_EQ(summary.subNames, (std::vector<std::string>{"Circle of Spores", "Circle of the Land"}));
  EXPECT_TRUE(summary.hasSpellTable);
  // A built-in class has no stored class behind it, so these stay absent although the druid does
  // have a spell table.
  EXPECT_FALSE(summary.customSpellListCount);
  EXPECT_FALSE(summary.customSpellListNames);
  EXPECT_EQ(summary.specialEffectOptionsCount, 0);
}

TEST(UVLClassSummary, AHomeMadeClassWithItsOwnSpellListCountsItsSpells) {
  ScopedStore store;
  auto* witch = store.context().insert<CustomPClass>();
  EXPECT_TRUE(witch->setName(std::string("Witch")).ok());
  const UVLSpell hex = homeMadeSummarySpell(store, "Witch Hex");
  // Makes the witch a caster of this spell, so that availableSpells finds it when the class stands
  // in as its own caster.
  ASSERT_TRUE(hex.customSpell->addToCustomCasters(witch).ok());
  UVLClass homeMade{true, std::nullopt, witch, {}};
  EXPECT_FALSE(homeMade.contentSummary().customSpellListCount); // no custom list: absent, not zero

  // Only the flag changes between the two summaries as far as the spell list goes; the spell was
  // linked to the class before the first one.
  EXPECT_TRUE(witch->setHasCustomSpellList(true).ok());
  auto feature = homeMadeSummaryFeature(store, "Brew", 1);
  feature->spellEffects = {summarySpellEffect(DnDSpecialEffectType::expandedSpellList, {hex}),
                           summarySpellEffect(DnDSpecialEffectType::select, {hex})};
  // Assigned after the effects are attached, and read by every features() call that follows.
  homeMade.cacheFeatures = {feature};
  const auto summary = homeMade.contentSummary();
  const auto available = homeMade.availableSpells(std::nullopt);
  // Compared with availableSpells and not with a fixed number; the one spell known to belong there
  // is then looked up by name.
  EXPECT_EQ(summary.customSpellListCount, static_cast<std::int64_t>(available.size()));
  ASSERT_TRUE(summary.customSpellListNames);
  EXPECT_TRUE(std::ranges::find(*summary.customSpellListNames, "Witch Hex") !=
              summary.customSpellListNames->end());
  EXPECT_EQ(summary.spellOptionsCount, 2);
  // Both effects hold the same spell, but only the expandedSpellList one adds to this count.
  EXPECT_EQ(summary.expandedSpellsCount, 1);
  EXPECT_EQ(summary.features, (std::vector<std::pair<std::int64_t, std::string>>{{1, "Brew"}}));
  EXPECT_EQ(summary.subCount, 0);
}

TEST(UVLClassExports, OnlyHomeMadeClassesNameWhatTheirFeaturesPullIn) {
  ScopedStore store;
  UVLClass barbarian{false, DnDClasses::barbarian, nullptr, {}};
  // Absent because the class is built-in, whatever its features contain.
  EXPECT_FALSE(barbarian.customSpellsOfFeatures());
  EXPECT_FALSE(barbarian.customFeaturesForExport());
  EXPECT_TRUE(barbarian.expandedSpells().empty());

  auto* witch = store.context().insert<CustomPClass>();
  EXPECT_TRUE(witch->setName(std::string("Witch")).ok());
  UVLClass homeMade{true, std::nullopt, witch, {}};
  // Absent for another reason: the class is home-made but has no features yet, and an empty result
  // is turned into no value.
  EXPECT_FALSE(homeMade.customSpellsOfFeatures());
  EXPECT_FALSE(homeMade.customFeaturesForExport());

  const UVLSpell hex = homeMadeSummarySpell(store, "Witch Hex");
  const UVLSpell ward = homeMadeSummarySpell(store, "Ward");
  auto granted = homeMadeSummaryFeature(store, "Familiar", 2);
  auto brew = homeMadeSummaryFeature(store, "Brew", 1);
  // hex sits in two effects and ward in one, so the expected list below shows that a repeated
  // spell is named once.
  brew->spellEffects = {summarySpellEffect(DnDSpecialEffectType::expandedSpellList, {hex, ward}),
                        summarySpellEffect(DnDSpecialEffectType::select, {hex})};
  brew->freeFeatureEffects = {std::make_shared<VLSEFeatures>(2, granted, std::nullopt)};
  homeMade.cacheFeatures = {brew, granted};
  // The order is that of first appearance in the effects, not alphabetical, which would put Ward
  // first.
  EXPECT_EQ(homeMade.customSpellsOfFeatures(),
            (std::vector<CustomPSpell*>{hex.customSpell, ward.customSpell}));
  // Only the feature that brew's effect grants is named; brew itself is a feature of the class and
  // not something pulled in.
  EXPECT_EQ(homeMade.customFeaturesForExport(), std::vector<CustomPFeature*>{granted->customFeature});
  EXPECT_EQ(homeMade.expandedSpells().size(), 2u);
}

// Counts matches that do not overlap. The part must not be empty, because the search moves on by
// its length and would otherwise never end.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

TEST(UVLClassSelfTest, AClassWithoutAFixtureFailsAtOnce) {
  ScopedStore store;
  auto* stored = store.context().insert<CustomPClass>();
  EXPECT_TRUE(stored->setName(std::string("Tidecaller")).ok());
  UVLClass tidecaller{true, std::nullopt, stored, {}};
  // This feature would fail its own test too, so the exact report below shows that features are
  // not reached when the class has no fixture.
  tidecaller.cacheFeatures = {homeMadeSummaryFeature(store, "Undertow", 1)};
  EXPECT_EQ(runTest(tidecaller), (std::pair<bool, std::string>{false, "❌ No test for Tidecaller (class)"}));
}

// The fixture is found ignoring case; its summary differs, and of the features only the home-made
// one without a fixture of its own fails, with one line.
TEST(UVLClassSelfTest, TheSummaryAndEachFailingFeatureAddOneLine) {
  ScopedStore store;
  auto* stored = store.context().insert<CustomPClass>();
  // Upper case here must still find the fixture, and the report repeats the name as stored.
  EXPECT_TRUE(stored->setName(std::string("ARTIFICER")).ok());
  UVLClass artificer{true, std::nullopt, stored, {}};
  // One feature that fails and one built-in feature that passes, to show that only failures add
  // lines.
  artificer.cacheFeatures = {homeMadeSummaryFeature(store, "Undertow", 1),
                             convert(quorin::DnDFeatures::rage)};

  const auto [passed, report] = runTest(artificer);
  EXPECT_FALSE(passed);
  // The summary's comparison comes straight after the heading, ahead of the feature lines.
  EXPECT_TRUE(report.starts_with("❌ARTIFICER Fail\r\n❌ ARTIFICER Errors")) << report;
  // The summary's own heading says "Errors" with a capital and is not counted. One match in total
  // and one for Undertow together mean that the built-in feature added nothing.
  EXPECT_EQ(occurrences(report, " errors:"), 1u) << report;
  EXPECT_EQ(occurrences(report, "Undertow errors:"), 1u) << report;
}

} // namespace
