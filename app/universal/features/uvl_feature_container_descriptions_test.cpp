/*
 * Checks the text a feature container builds for its description and the stored spells it finds in
 * its effects. Containers come from three sources: features inserted into a scoped store, built-in
 * features passed through convert, and a built-in feat constructed directly. The expected strings
 * fix the exact heading, separator and line break, so any change to that format shows up here.
 */
#include "app/universal/features/uvl_feature_container.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/testing/stored_features.h"
#include "framework/models/vl_feat.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using quorin::DnDFeatureType;

// Picks the kind from the level, as the two stored kinds differ in having one: level 2 gives
// leveledFeature, level 0 gives noLevelFeature.
std::shared_ptr<UVLFeatureContainer> stored(CustomPFeature* feature) {
  const DnDFeatureType kind =
      feature->level() >= 1 ? DnDFeatureType::leveledFeature : DnDFeatureType::noLevelFeature;
  return std::make_shared<UVLFeatureContainer>(kind, true, feature, std::nullopt, std::nullopt);
}

TEST(UVLFeatureContainerDescriptions, HeadingOfNameAndLevelOverTheDescription) {
  testing::ScopedStore store;
  CustomPFeature* feature = testing::insertFeature("Second Wind", "leveledFeature", 2);
  EXPECT_TRUE(feature->setFeatureDescription("Catch your breath.").ok());
  const auto container = stored(feature);
  const struct {
    bool name, level, plain;
    std::string text;
  } cases[] = {
      {true, true, true, "Second Wind - Level 2\r\nCatch your breath."},
      {true, false, false, "<bold>Second Wind</bold>\r\nCatch your breath."},
      {false, true, true, "Level 2\r\nCatch your breath."},
      {false, false, true, "Catch your breath."},
  };
  // The heading and its line break appear only if a name or level is asked for; with neither, the
  // text starts at the description. The non-plain case wraps the name in a bold tag.
  for (const auto& c : cases)
    EXPECT_EQ(container->descriptionSections(c.name, c.level, false, c.plain), c.text);

  const auto noLevel = stored(testing::insertFeature("Keen Senses", "noLevelFeature"));
  // Asking for the level of a feature without one adds no separator, and the line break stays
  // although no description was set.
  EXPECT_EQ(noLevel->descriptionSections(true, true, false, true), "Keen Senses\r\n");
}

TEST(UVLFeatureContainerDescriptions, BuiltInFeatureWithoutFlagsIsItsDescriptionAndAFeatItsBenefits) {
  const auto rage = convert(std::optional<quorin::DnDFeatures>(quorin::DnDFeatures::rage));
  ASSERT_TRUE(rage);
  EXPECT_EQ(rage->descriptionSections(false, false, false, true), rage->featureDescription());
  const quorin::DnDFeats feat = quorin::DnDFeats::allCases().front();
  const UVLFeatureContainer container(DnDFeatureType::feat, false, nullptr, std::nullopt, feat);
  // All three flags are on, yet the feat still answers with its benefits alone, without a heading.
  EXPECT_EQ(container.descriptionSections(true, true, true, false), feat.object().benefits());
}

TEST(UVLFeatureContainerDescriptions, StoredSpellsOfEffectsOncePerNaming) {
  testing::ScopedStore store;
  auto* hex = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(hex->setName("Hex").ok());
  const auto container = stored(testing::insertFeature("Hexblade", "noLevelFeature"));
  EXPECT_FALSE(container->customSpellsOfEffects());
  for (int i = 0; i < 2; ++i) {
    auto effect = std::make_shared<VLSESpells>(true);
    // Each effect names one stored and one built-in spell. The built-in one has no stored object
    // and is left out, while hex is returned twice because repeats across effects are kept.
    effect->customSpells = {UVLSpell{true, std::nullopt, hex},
                            UVLSpell{false, quorin::DnDSpells::light, nullptr}};
    container->spellEffects.push_back(effect);
  }
  EXPECT_EQ(container->customSpellsOfEffects(), (std::vector<CustomPSpell*>{hex, hex}));
  EXPECT_FALSE(
      convert(std::optional<quorin::DnDFeatures>(quorin::DnDFeatures::rage))->customSpellsOfEffects());
  EXPECT_FALSE(container->customSubFeatures());
}

} // namespace
} // namespace velmora
