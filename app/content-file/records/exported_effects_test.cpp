/*
 * Builds features, effects and groups in a temporary store, exports them and checks the records.
 * The tests cover the cutting of cycles among granted features, the rules for leaving out empty
 * values, the naming of spell references, and a full round trip of a selection group. The round
 * trip goes through encodeFile, decodeFile, resolveCarriedEffects and applyDecision, and so also
 * shows that the import finds the stored group again.
 */
#include "app/content-file/records/exported_effects.h"

#include "app/content-codec/codec.h"
#include "app/content-file/records/carried_effect_content.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/stored_effects/connectors.h"
#include "app/universal/stored_effects/feature_special_effects.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

// Uses EXPECT because a fatal ASSERT needs a function that returns void, and this one returns the
// feature.
CustomPFeature* storedFeature(ScopedStore& store, const std::string& name) {
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName(name).ok());
  EXPECT_TRUE(feature->setType(std::string("leveledFeature")).ok());
  return feature;
}

/// Gives `feature` one granted-feature effect per feature of `granted`.
void grant(CustomPFeature& feature, const std::vector<CustomPFeature*>& granted) {
  // Each grant gets level 2, which the cycle test reads back. An empty list of granted features
  // gives a block without effects, as for Calm.
  FeatureEffectBlock block;
  block.pages = {CFPages::features};
  for (CustomPFeature* other : granted)
    block.freeFeatures.push_back(std::make_shared<VLSEFeatures>(
        2,
        std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, true, other,
                                              std::nullopt, std::nullopt),
        std::nullopt));
  // A failure here leaves this helper but not the test that called it, which runs on with the
  // failure recorded.
  ASSERT_TRUE(replaceSpecialEffects(feature, block).ok());
}

/// The names of the features carried below `record`, depth first.
void carriedNames(const DnDImportCustomFeature& record, std::vector<std::string>& names) {
  // Ends the descent at a feature that grants nothing.
  if (!record.newEffects || !record.newEffects->freeFeatures) return;
  for (const DnDImportEffectsObject& effect : *record.newEffects->freeFeatures) {
    // The dash marks an effect whose feature was cut. Without it a cut could not be told from an
    // effect that is missing altogether.
    names.push_back(effect.freeCustomFeature ? effect.freeCustomFeature->name : "-");
    if (effect.freeCustomFeature) carriedNames(*effect.freeCustomFeature, names);
  }
}

// A feature that grants itself, directly or through others, is cut where it would appear inside
// itself; a feature granted twice side by side is carried both times.
TEST(ExportedEffects, GrantedFeaturesAreCarriedAndACycleIsCut) {
  struct Case {
    const char* name;
    // Entry n lists what feature n grants: {{1}, {0}, {}} means Storm grants Gale and Gale grants
    // Storm.
    std::vector<std::vector<int>> grants; // by index into the features Storm, Gale, Calm
    std::vector<std::string> carried;
  };
  // In "through another", Storm carries Gale, and Gale's grant of Storm is cut because Storm is
  // still being exported: Gale, dash. In the last case Storm grants Gale twice and each Gale
  // grants Calm, which gives Gale, Calm, Gale, Calm.
  const Case cases[] = {
      {"itself", {{0}, {}, {}}, {"-"}},
      {"through another", {{1}, {0}, {}}, {"Gale", "-"}},
      {"the same feature twice", {{1, 1}, {2}, {}}, {"Gale", "Calm", "Gale", "Calm"}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    std::vector<CustomPFeature*> features = {storedFeature(store, "Storm"), storedFeature(store, "Gale"),
                                             storedFeature(store, "Calm")};
    // All three features exist before the first grant, since a feature may grant itself or one
    // that comes later in the list.
    for (std::size_t index = 0; index < features.size(); ++index) {
      std::vector<CustomPFeature*> granted;
      for (int other : testCase.grants[index])
        granted.push_back(features[static_cast<std::size_t>(other)]);
      grant(*features[index], granted);
    }
    UVLFeatureContainer storm(quorin::DnDFeatureType::leveledFeature, true, features[0], std::nullopt,
                              std::nullopt);
    // The export starts at Storm without a path from outside, so Storm's own name is not among
    // those collected below it.
    const auto record = customFeatureRecord(storm);
    ASSERT_TRUE(record);
    std::vector<std::string> names;
    carriedNames(*record, names);
    EXPECT_EQ(names, testCase.carried);
    ASSERT_TRUE(record->newEffects);
    // Holds for the self-granting case too: the effect whose feature was cut keeps its level.
    EXPECT_EQ(record->newEffects->freeFeatures->front().level, 2);
  }
}

TEST(ExportedEffects, EmptyValuesAreLeftOutAndReferencesKeepTheirStoredOrder) {
  ScopedStore store;
  auto* effects = store.context().insert<CustomPEffects>();
  auto* effect = store.context().insert<CustomPNSpecialEffectObject>();
  ASSERT_TRUE(effect->setType(std::string("weapon")).ok());
  // The next four values set the rules side by side: -1 must survive, 0.0 and false must vanish,
  // and the empty text must stay.
  ASSERT_TRUE(effect->setI1(-1).ok());
  ASSERT_TRUE(effect->setD2(0.0).ok());
  ASSERT_TRUE(effect->setB1(false).ok());
  ASSERT_TRUE(effect->setS3(std::string("")).ok());
  // Stored in an order that sorting by name would change to Axe, Mace, Zweihander, so the final
  // comparison would notice it.
  for (const char* name : {"Zweihander", "Axe", "Mace"})
    ASSERT_TRUE(effect->addToEquipment(makeConnector("equipment", name, true)).ok());
  ASSERT_TRUE(effects->addToWeaponProficiencies(effect).ok());

  FeatureExportPath path;
  const auto record = effectsRecord(effects, path);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->toggeable, false);
  EXPECT_EQ(record->textbox, false);
  EXPECT_EQ(record->textboxInitialValue, "");
  // The duration was not set, so it counts as zero and is absent, while the two flags and the text
  // above are present with their empty values.
  EXPECT_FALSE(record->duration);
  EXPECT_FALSE(record->skills) << "an empty list is left out";
  ASSERT_TRUE(record->weaponProficiencies);
  const DnDImportEffectsObject& exported = record->weaponProficiencies->front();
  EXPECT_EQ(exported.level, 0) << "the level is always written";
  EXPECT_EQ(exported.i1, -1);
  EXPECT_FALSE(exported.d2);
  EXPECT_FALSE(exported.b1);
  EXPECT_EQ(exported.s3, "") << "an empty text is kept";
  // In contrast to s3, this slot was not set at all, so it stays absent.
  EXPECT_FALSE(exported.s4);
  ASSERT_TRUE(exported.equipment);
  std::vector<std::string> names;
  for (const auto& reference : *exported.equipment)
    names.push_back(reference.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Zweihander", "Axe", "Mace"}));
  EXPECT_FALSE(exported.dice) << "proficiencies carry no dice";
  EXPECT_FALSE(effectsRecord(nullptr, path));
}

TEST(ExportedEffects, SpellReferencesNameTheSpellOrError) {
  ScopedStore store;
  auto* spell = store.context().insert<CustomPSpell>();
  ASSERT_TRUE(spell->setName(std::string("Ash Veil")).ok());
  // A home-made spell with its stored object, one without, a built-in spell without a value, and a
  // proper built-in one. The second and third both become "error" and differ in the custom flag,
  // which is passed on unchanged.
  const std::vector<UVLSpell> spells = {
      UVLSpell{true, std::nullopt, spell}, UVLSpell{true, std::nullopt, nullptr},
      UVLSpell{false, std::nullopt, nullptr}, UVLSpell{false, quorin::DnDSpells::light, nullptr}};
  const std::vector<DnDImportEffectsConnector> expected = {{"Ash Veil", "spell", true},
                                                           {"error", "spell", true},
                                                           {"error", "spell", false},
                                                           {"Light", "spell", false}};
  EXPECT_EQ(spellConnectors(spells), expected);
}

// A choice from a home-made group carries the group with its options; read back into the same store
// it finds the group it came from, which the user may keep.
TEST(ExportedEffects, AChoiceCarriesItsGroupAndFindsItAgain) {
  struct Case {
    const char* name;
    bool withOptions;
  };
  for (const Case testCase : {Case{"with options", true}, Case{"without options: no group carried", false}}) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    auto* group = store.context().insert<CustomPSelectionGroup>();
    ASSERT_TRUE(group->setName(std::string("Omens")).ok());
    ASSERT_TRUE(group->setType(std::string("custom")).ok());
    // Created in both cases, though a group without options does not refer to it.
    CustomPFeature* stormSoul = storedFeature(store, "Storm Soul");
    if (testCase.withOptions) {
      // isCustom is left unset on this option, and the record must leave it absent; the second
      // option sets it and names a feature.
      auto* plain = store.context().insert<CustomPSelectionItem>();
      ASSERT_TRUE(plain->setName(std::string("Crow")).ok());
      ASSERT_TRUE(plain->setContent(std::string("A black bird")).ok());
      ASSERT_TRUE(plain->setType(std::string("custom")).ok());
      auto* granted = store.context().insert<CustomPSelectionItem>();
      ASSERT_TRUE(granted->setName(std::string("Storm Soul")).ok());
      ASSERT_TRUE(granted->setIsCustom(true).ok());
      ASSERT_TRUE(granted->setCustomFeature(stormSoul).ok());
      ASSERT_TRUE(group->addToItems(plain).ok());
      ASSERT_TRUE(group->addToItems(granted).ok());
    }
    CustomPFeature* feature = storedFeature(store, "Portents");
    FeatureEffectBlock block;
    block.pages = {CFPages::selectionGroup};
    // The level 3 and the i1 of 1 are checked again at the end, after the whole trip through the
    // file.
    auto choice = std::make_shared<VLSESelectionGroup>(quorin::DnDFeatureGroupType::custom, 3);
    choice->i1 = 1;
    choice->group = std::make_shared<UVLSelectionGroup>();
    choice->group->isCustom = true;
    choice->group->customSelectionGroup = group;
    block.selectionGroups = {choice};
    ASSERT_TRUE(replaceSpecialEffects(*feature, block).ok());

    FeatureExportPath path;
    const auto exported = effectsRecord(feature->effects(), path);
    ASSERT_TRUE(exported && exported->selections);
    // Encoding and decoding shows that the group survives in the file's own form and not just in
    // the record in memory.
    const auto read = record::decodeFile<DnDImportEffects>(record::encodeFile(*exported));
    ASSERT_TRUE(read.ok());
    // The effect itself is exported in both cases; a group without options leaves this pointer
    // null.
    const auto& carried = read->selections->front().selectionGroup;
    if (!testCase.withOptions) {
      EXPECT_EQ(carried, nullptr);
      // Nothing was carried, so there is no group to resolve.
      continue;
    }
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->name, "Omens");
    ASSERT_EQ(carried->items.size(), 2u);
    EXPECT_EQ(carried->items[0].name, "Crow");
    EXPECT_EQ(carried->items[0].content, "A black bird");
    EXPECT_FALSE(carried->items[0].isCustom);
    ASSERT_TRUE(carried->items[1].customFeatures);
    EXPECT_EQ(carried->items[1].customFeatures->name, "Storm Soul");

    // The carried group waits as one pending decision, already matched to the stored group it came
    // from.
    CarriedEffects resolved = resolveCarriedEffects(*read);
    ASSERT_EQ(resolved.pending.size(), 1u);
    EXPECT_EQ(resolved.pending[0].storedGroup, group);
    // Skipping does not drop the choice: the selection comes back pointing at the group already in
    // the store.
    ASSERT_TRUE(applyDecision(resolved.pending[0], ImportDecision::skip, {}, resolved).ok());
    ASSERT_EQ(resolved.selections.size(), 1u);
    EXPECT_EQ(resolved.selections[0]->group->customSelectionGroup, group);
    EXPECT_EQ(resolved.selections[0]->i1, 1);
    EXPECT_EQ(resolved.selections[0]->level, 3);
  }
}

} // namespace
