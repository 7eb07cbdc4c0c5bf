/*
 * Checks the record that groups a feature's effects into named lists, both alone and inside the
 * feature that owns it. Small builders make marked effects and whole features, which the tests
 * nest, encode and decode again. The refusal cases wrap broken effects in a valid feature, so the
 * reported path must lead from the feature down to the bad value.
 */
#include "app/content-file/records/dnd_import_effects.h"

#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;
using Effects = std::vector<DnDImportEffectsObject>;

// The number in `i1` acts as a marker by which the tests tell one effect from another.
DnDImportEffectsObject flatBonus(std::int64_t points) {
  DnDImportEffectsObject effect;
  effect.type = "flatBonus";
  effect.i1 = points;
  return effect;
}

// The level is not set here and keeps the record's default. Passing `std::nullopt` gives a feature
// without effects.
DnDImportCustomFeature featureWith(const std::string& name, std::optional<DnDImportEffects> effects) {
  DnDImportCustomFeature feature;
  feature.type = "feat";
  feature.name = name;
  feature.featureDescription = name + " in words.";
  feature.newEffects = std::move(effects);
  return feature;
}

DnDImportEffects everyList() {
  DnDImportEffects effects;
  effects.toggeable = true;
  effects.textbox = false;
  effects.textboxInitialValue = "Notes";
  effects.duration = 2;
  std::int64_t points = 0;
  // The braced list of addresses compiles because these members share one type. Each list gets its
  // own number, `abilityScores` 1, `armorClasses` 2 and so on, so a list that came back with
  // another's contents would compare unequal. A new list has to be added here to be covered.
  for (auto* list : {&effects.abilityScores,
                     &effects.armorClasses,
                     &effects.skills,
                     &effects.spells,
                     &effects.charges,
                     &effects.speed,
                     &effects.savingThrows,
                     &effects.selections,
                     &effects.equations,
                     &effects.prerequisites,
                     &effects.weaponProficiencies,
                     &effects.armorProficiencies,
                     &effects.hitpoints,
                     &effects.toolProficiencies,
                     &effects.initiatives,
                     &effects.passiveInsights,
                     &effects.passiveInvestigations,
                     &effects.passivePerceptions,
                     &effects.spellAttackBonuses,
                     &effects.spellSaveDCBonuses,
                     &effects.resistances,
                     &effects.toHitBonuses,
                     &effects.damageBonuses,
                     &effects.languages,
                     &effects.freeFeatures,
                     &effects.concentrations,
                     &effects.deathSavingThrows})
    *list = Effects{flatBonus(++points)};
  // Tables hold a different record type, so they cannot join the loop above.
  effects.tables = std::vector<DnDImportTableEffect>{{"Wild Surge", "Roll on it.", {}}};
  return effects;
}

TEST(EffectsRecord, EveryListReadsBackAndFeaturesInEffectsNestAgain) {
  expectRoundTrip(everyList());
  EXPECT_EQ(record::encodeFile(DnDImportEffects{}), "{}");

  DnDImportEffects inner;
  inner.hitpoints = Effects{flatBonus(3)};
  DnDImportEffectsObject grant;
  grant.type = "freeFeature";
  grant.freeCustomFeature = std::make_shared<DnDImportCustomFeature>(featureWith("Tough", inner));
  DnDImportEffects outer;
  outer.freeFeatures = Effects{grant};
  const DnDImportCustomFeature feature = featureWith("Hardy", outer);
  expectRoundTrip(feature);
  // Walking down to the innermost effect shows that the 3 itself survived, without relying on the
  // record comparison to follow the shared pointers. The pointer is asserted before it is used,
  // since a lost feature would leave it null.
  const auto back = record::decodeFile<DnDImportCustomFeature>(record::encodeFile(feature));
  ASSERT_TRUE(back.ok()) << back.error().message;
  const auto& carried = back->newEffects->freeFeatures->at(0).freeCustomFeature;
  ASSERT_TRUE(carried);
  EXPECT_EQ(carried->newEffects->hitpoints->at(0).i1, 3);
}

// The usual spelling is skipped as an unknown key, so it raises no error and sets nothing.
// Respelling the schema key would therefore silently lose the toggle of files that use
// `toggeable`.
TEST(EffectsRecord, OnlyTheFilesOwnSpellingOfTheToggleCounts) {
  const auto misspelt = record::decodeFile<DnDImportEffects>(R"({"toggleable": true, "duration": null})");
  ASSERT_TRUE(misspelt.ok()) << misspelt.error().message;
  EXPECT_FALSE(misspelt->toggeable);
  EXPECT_FALSE(misspelt->duration);
  const auto kept = record::decodeFile<DnDImportEffects>(R"({"toggeable": true})");
  ASSERT_TRUE(kept.ok());
  EXPECT_EQ(kept->toggeable, true);
}

TEST(EffectsRecord, BadEffectsRefuseTheWholeFeatureAtTheirKey) {
  struct Case {
    const char* effects;
    const char* failingKey;
  };
  const Case cases[] = {
      {R"({"toggeable": 1})", "newEffects.toggeable"},
      {R"({"skills": {"type": "proficiency"}})", "newEffects.skills"},
      {R"({"skills": [{"type": "proficiency", "i1": 2.5}]})", "newEffects.skills[0].i1"},
      {R"({"tables": [{"name": "T", "additionalInfo": ""}]})", "newEffects.tables[0].tables"},
      {R"({"freeFeatures": [{"freeCustomFeature": {"type": "feat", "name": "A", "level": 0,
          "featureDescription": "", "newEffects": {"speed": [{"level": "1"}]}}}]})",
       "newEffects.freeFeatures[0].freeCustomFeature.newEffects.speed[0].level"},
  };
  // The text around each case is a complete feature, so the failure can come only from the spliced
  // effects and its path starts at `newEffects`. The last case fails two features deep, where the
  // level is the text "1" instead of a number.
  for (const Case& c : cases)
    expectRefused<DnDImportCustomFeature>(
        std::string(
            R"({"type": "feat", "name": "Alert", "level": 1, "featureDescription": "", "newEffects": )") +
            c.effects + "}",
        c.failingKey);
}

} // namespace
