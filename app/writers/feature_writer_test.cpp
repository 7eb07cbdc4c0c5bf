/*
 * Writes features through `mastermind` into a test store and reads them back as records, as cached
 * containers or as effect lists. The cases cover the tags and level chosen by the type text,
 * refused levels, the cache refresh and the effect block. Several tests reopen the store between
 * writing and reading, so that they see what was saved and not what is left in memory. The cache
 * holds records of the store, so it is cleared before each reopening, and the feature is fetched
 * again afterwards.
 */
#include "app/writers/feature_writer.h"

#include "app/store/testing/stored_records.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/stored_effects/testing/same_effect.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/effects/vlse_speed.h"
#include "framework/effects/vlse_table.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::VLSource;
using velmora::testing::fieldsOf;
using velmora::testing::referenceNames;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

// Adds nothing to the shared fixture but a suite name; `cache`, `store` and `drain()` in the tests
// come from it.
class FeatureWriter : public velmora::testing::FeatureCacheTest {};

// Every row hands over the same three tags and level 7 over a feature first written with level 2.
// The stored level therefore tells whether the write touched it: 7 means stored, 2 means left
// alone.
TEST_F(FeatureWriter, TheTypeDecidesTheKindTagAndWhetherTheLevelIsStored) {
  struct Case {
    const char* type;
    const char* storedTags;
    std::int64_t storedLevel;
  };
  // A tag is dropped only when it belongs to the kind being written: "feat" loses "Type: Feat" and
  // keeps "Type: Feature", while "pactBoon" keeps both, as neither is its own. "No Level" and the
  // unknown text are tagged as features, so they lose "Type: Feature", yet they are not leveled
  // and keep level 2. The padded first row shows that the type is trimmed before it is read.
  const Case cases[] = {
      {" leveledFeature ", "Type: Feat#####Charm", 7},
      {"No Level", "Type: Feat#####Charm", 2},
      {"feat", "Charm#####Type: Feature", 2},
      {"Fighting Style", "Type: Feat#####Charm#####Type: Feature", 2},
      {"metamagicAugment", "Type: Feat#####Charm#####Type: Feature", 2},
      {"pactBoon", "Type: Feat#####Charm#####Type: Feature", 2},
      {"a kind of its own", "Type: Feat#####Charm", 2},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.type);
    // A fresh leveled feature for each row, so no row inherits the type, tags or level of the one
    // before.
    CustomPFeature* feature =
        *mastermind(nullptr, FeatureValues{"Old", "", "leveledFeature", 2, nullptr, {}, {}});
    // The name and description carry outer spaces and a line break to show the trimming. The last
    // empty braces mean no effect block, which differs from an empty one.
    const FeatureValues values{" Lucky Charm\n",
                               " Roll twice. ",
                               testCase.type,
                               7,
                               nullptr,
                               Names{"Type: Feat", "Charm", "Type: Feature"},
                               {}};
    // A rewrite must hand back the same record, not a second one.
    ASSERT_EQ(*mastermind(feature, values), feature);
    EXPECT_EQ(feature->tags(), testCase.storedTags);
    EXPECT_EQ(feature->level(), testCase.storedLevel) << "a feature of another type keeps its previous level";
    EXPECT_EQ(feature->name(), "Lucky Charm");
    EXPECT_EQ(feature->featureDescription(), "Roll twice.");
    EXPECT_EQ(feature->type(), platform::foundation::trimmingWhitespaceAndNewlines(testCase.type));
  }
  // The kind tags that stayed in the features' tag texts are not among the tag references, and
  // "Charm" is listed once although every row wrote it.
  EXPECT_EQ(referenceNames("tag"), Names{"Charm"});
}

// 40000 is above 32767, the largest signed 16-bit value. The same number is refused for a leveled
// feature and accepted for a feat, because a feat's level is never written and so never has to
// fit.
TEST_F(FeatureWriter, ALevelOutsideSixteenBitsRefusesOnlyWhereTheLevelIsStored) {
  const VLSource source(std::nullopt, 3, "Notes", std::nullopt);
  CustomPFeature* feature =
      *mastermind(nullptr, FeatureValues{"Surge", "", "leveledFeature", 3, &source, {}, {}});

  const auto refused =
      mastermind(feature, FeatureValues{"Renamed", "", "leveledFeature", 40000, nullptr, {}, {}});
  ASSERT_FALSE(refused);
  // The quotes are part of the search, so the message must give the field as a quoted name and not
  // just use the word.
  EXPECT_NE(refused.error().message.find("\"level\""), std::string::npos);
  cache.clearFeatureCache("reopening"); // the cache holds the store's objects
  store.reopen();
  // The record is fetched again because the pointer from before the reopening belongs to the
  // closed state of the store.
  feature = storedRecords<CustomPFeature>().at(0);
  EXPECT_EQ(feature->name(), "Surge");
  EXPECT_EQ(feature->level(), 3);
  EXPECT_NE(feature->source(), nullptr);

  // The new name, type and missing source are taken over while level 3 survives from the first
  // write.
  ASSERT_TRUE(mastermind(feature, FeatureValues{"Renamed", "", "feat", 40000, nullptr, {}, {}}));
  EXPECT_EQ(feature->level(), 3);
  EXPECT_EQ(feature->source(), nullptr) << "written without a source, the old one goes";
  // The old source record is deleted, not merely unlinked from the feature.
  EXPECT_EQ(storedCount<VLCDSource>(), 0u);
}

// The description is read from the cached container before and after a rewrite. The single
// container at the end shows that the new version took the old one's place and was not added
// beside it.
TEST_F(FeatureWriter, TheCachedContainerShowsTheNewVersion) {
  CustomPFeature* feature =
      *mastermind(nullptr, FeatureValues{"Storm Call", "Thunder.", "leveledFeature", 3, nullptr, {}, {}});
  // Asks the cache anew on each call and finds the container by its record pointer, which works
  // because a rewrite keeps the same record. The fallback text makes a missing container fail
  // differently from a stale one.
  const auto cachedDescription = [&] {
    for (const auto& container : cache.currentFeatureContainers(true))
      if (container->customFeature == feature) return container->featureDescription();
    return std::string("<not cached>");
  };
  EXPECT_EQ(cachedDescription(), "Thunder.");

  ASSERT_TRUE(
      mastermind(feature, FeatureValues{"Storm Call", "Lightning.", "leveledFeature", 3, nullptr, {}, {}}));
  EXPECT_EQ(cachedDescription(), "Lightning.");
  EXPECT_EQ(cache.currentFeatureContainers(true).size(), 1u);
  drain();
}

// Returns the only stored feature, or null when there are none or several, so callers assert on it
// before use. Feature pointers obtained earlier must not be used after this call.
CustomPFeature* writtenFeature(DnDCache& cache, velmora::testing::ScopedStore& store) {
  cache.clearFeatureCache("reopening"); // the cache holds the store's objects
  store.reopen();
  const auto features = storedRecords<CustomPFeature>();
  return features.size() == 1 ? features.front() : nullptr;
}

// The type is fixed to a leveled feature, which fits the callers because they all write that type.
UVLFeatureContainer containerOf(CustomPFeature* feature) {
  return UVLFeatureContainer(quorin::DnDFeatureType::leveledFeature, true, feature, std::nullopt,
                             std::nullopt);
}

// The first write fills several pages and the second lists only the speed page. What the second
// block omits must be gone afterwards, since a block replaces the stored effects as a whole and is
// not merged into them.
TEST_F(FeatureWriter, StoresTheEffectBlockAndReplacesItOnTheNextWrite) {
  FeatureValues values{"Gale Step", "", "leveledFeature", 3, nullptr, {}, {}};
  values.effects.emplace();
  values.effects->pages = {CFPages::name,     CFPages::abilityScores, CFPages::speed,  CFPages::table,
                           CFPages::duration, CFPages::textbox,       CFPages::toggle, CFPages::review};
  values.effects->abilityScores = {quorin::VLSEAbilityScore::bonus(1, {quorin::DnDStats::dexterity}, 5),
                                   quorin::VLSEAbilityScore::bonus(2, {quorin::DnDStats::wisdom}, 1)};
  values.effects->speeds = {quorin::VLSESpeed::speed(10, 5, 3, true, std::string("while unarmoured"))};
  values.effects->tables = {std::make_shared<quorin::VLSETable>(
      "Gusts", "Roll on a windy day",
      std::vector<quorin::VLRow>{
          quorin::VLRow({std::make_shared<quorin::VLEntry>("1", quorin::VLTableSize::VL3)}, true)})};
  values.effects->duration = 4;
  values.effects->content = "Leaves swirl";
  values.effects->hasCustomContent = true;
  values.effects->toggleable = true;
  ASSERT_TRUE(mastermind(nullptr, values));
  // The expected texts are taken after the write because the effects receive their numbers during
  // it; a copy made earlier could differ from what is read back.
  const auto abilityScores = fieldsOf(values.effects->abilityScores); // numbered by level group now
  const auto speeds = fieldsOf(values.effects->speeds);
  const auto tables = fieldsOf(values.effects->tables);

  CustomPFeature* feature = writtenFeature(cache, store);
  ASSERT_NE(feature, nullptr);
  ASSERT_NE(feature->effects(), nullptr);
  EXPECT_EQ(feature->effects()->duration(), 4);
  EXPECT_EQ(feature->effects()->content(), "Leaves swirl");
  EXPECT_TRUE(feature->effects()->hasCustomContent());
  EXPECT_TRUE(feature->effects()->toggleable());
  EXPECT_EQ(fieldsOf(containerOf(feature).getAbilityScoreEffects()), abilityScores);
  EXPECT_EQ(fieldsOf(containerOf(feature).getSpeedEffects()), speeds);
  EXPECT_EQ(fieldsOf(containerOf(feature).getTableEffects()), tables);

  FeatureValues rewrite{"Gale Step", "", "leveledFeature", 3, nullptr, {}, {}};
  rewrite.effects.emplace();
  rewrite.effects->pages = {CFPages::speed};
  // A flying speed in place of the walking one, so leftovers of the first block would show up in
  // the comparison.
  rewrite.effects->speeds = {quorin::VLSESpeed::fly(30, std::nullopt, 3, false, std::nullopt)};
  ASSERT_TRUE(mastermind(feature, rewrite));
  const auto flying = fieldsOf(rewrite.effects->speeds);
  feature = writtenFeature(cache, store);
  ASSERT_NE(feature, nullptr);
  EXPECT_EQ(fieldsOf(containerOf(feature).getSpeedEffects()), flying);
  EXPECT_TRUE(containerOf(feature).getAbilityScoreEffects().empty());
  EXPECT_TRUE(containerOf(feature).getTableEffects().empty());
  EXPECT_FALSE(feature->effects()->toggleable()) << "a page left out keeps a new record's value";
  // Two writes leave one effects record, so the first one does not stay behind unlinked.
  EXPECT_EQ(storedCount<CustomPEffects>(), 1u);
}

// Writers that carry no effects (a content-file import) update the feature's fields only.
TEST_F(FeatureWriter, AWriteWithoutEffectsKeepsTheStoredEffects) {
  FeatureValues values{"Gale Step", "", "leveledFeature", 3, nullptr, {}, {}};
  values.effects.emplace();
  values.effects->pages = {CFPages::speed};
  values.effects->speeds = {quorin::VLSESpeed::speed(10, std::nullopt, 3, false, std::nullopt)};
  CustomPFeature* feature = *mastermind(nullptr, values);
  const auto speeds = fieldsOf(values.effects->speeds);

  // The effects are left at none here, not emplaced as an empty block, which would have cleared
  // the stored speed.
  FeatureValues fieldsOnly{"Gale Step", "Now with a description", "leveledFeature", 3, nullptr, {}, {}};
  ASSERT_TRUE(mastermind(feature, fieldsOnly));
  feature = writtenFeature(cache, store);
  ASSERT_NE(feature, nullptr);
  EXPECT_EQ(feature->featureDescription(), "Now with a description");
  EXPECT_EQ(fieldsOf(containerOf(feature).getSpeedEffects()), speeds);
}

// The level 40000 does not fit and stops the write. The reopened store must still hold the speed
// effect from the first write.
TEST_F(FeatureWriter, ARefusedWriteKeepsTheStoredEffects) {
  FeatureValues values{"Gale Step", "", "leveledFeature", 3, nullptr, {}, {}};
  values.effects.emplace();
  values.effects->pages = {CFPages::speed};
  values.effects->speeds = {quorin::VLSESpeed::speed(10, std::nullopt, 3, false, std::nullopt)};
  CustomPFeature* feature = *mastermind(nullptr, values);
  const auto speeds = fieldsOf(values.effects->speeds);

  FeatureValues refused{"Gale Step", "", "leveledFeature", 40000, nullptr, {}, {}};
  ASSERT_FALSE(mastermind(feature, refused));
  feature = writtenFeature(cache, store);
  ASSERT_NE(feature, nullptr);
  EXPECT_EQ(fieldsOf(containerOf(feature).getSpeedEffects()), speeds);
}

} // namespace
