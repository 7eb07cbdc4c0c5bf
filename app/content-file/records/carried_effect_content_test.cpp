/*
 * Runs carried effects through the two import steps: resolveCarriedEffects sorts records into
 * built effects and held-back ones, and applyDecision turns a held-back one into an effect once
 * the choice is made. Small helpers make the records and the stored items, and the tests then look
 * at the built lists, the pending list and the store. The ScopedStore is made first in each test,
 * because the resolver finds stored namesakes without being handed a store. The writers are
 * lambdas that return prepared items, so a test can see which previous item they were given
 * without running real savers.
 */
#include "app/content-file/records/carried_effect_content.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

// The item is inserted before it is named. A refused name fails the test but does not stop it, so
// the caller still gets the item.
template <class Stored>
Stored* named(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<Stored>();
  EXPECT_TRUE(stored->setName(name));
  return stored;
}

// The entity name must fit Stored, as the two are passed separately. A failed fetch counts as 0,
// so only an expected count above 0 also proves that the fetch worked.
template <class Stored>
std::size_t countOf(ScopedStore& store, const char* entity) {
  const auto all = store.context().fetch<Stored>(platform::store::FetchRequest(entity));
  return all ? all->size() : 0;
}

// The fixed numbers, level 3 and i1 2, are what later tests look for in the built effect; i2 is
// left alone. Without a group name the selectionGroup pointer stays null, which is how a record
// that carries no group looks.
DnDImportEffectsObject selection(const std::string& type, bool fromAll,
                                 std::optional<std::string> groupName) {
  DnDImportEffectsObject record;
  record.type = type;
  record.level = 3;
  record.i1 = 2;
  record.b1 = fromAll;
  if (groupName) {
    record.selectionGroup = std::make_shared<DnDImportSelectionGroup>();
    record.selectionGroup->name = *groupName;
    record.selectionGroup->type = type;
  }
  return record;
}

// b1 is true exactly when a feature is carried; a built-in feature is named through s1 instead.
// Level 5 and i2 1 differ from the numbers in selection(), so an effect built from the wrong
// record would show.
DnDImportEffectsObject grantedFeature(std::optional<std::string> builtInName,
                                      std::optional<std::string> carriedName) {
  DnDImportEffectsObject record;
  record.level = 5;
  record.i2 = 1;
  record.b1 = carriedName.has_value();
  record.s1 = builtInName;
  if (carriedName) {
    record.freeCustomFeature = std::make_shared<DnDImportCustomFeature>();
    record.freeCustomFeature->type = "leveledFeature";
    record.freeCustomFeature->name = *carriedName;
  }
  return record;
}

// Takes whichever group the catalogue lists first, so the tests do not depend on one particular
// built-in name.
std::string builtInGroupName() {
  const auto groups = UVLSelectionGroup::allSelectionGroups(true, false);
  return groups.empty() ? std::string() : groups.front()->name();
}

TEST(CarriedEffectContent, EffectsThatNeedNoStoredContentAreBuiltAtOnceAndNothingIsWritten) {
  struct Case {
    const char* name;
    DnDImportEffectsObject record;
    bool isSelection;
    std::size_t built;
  };
  const std::string builtIn = builtInGroupName();
  // Stops here when the catalogue is empty, since the row for a group named like a built-in one
  // would then have nothing to match.
  ASSERT_FALSE(builtIn.empty());
  // The padded group name and the lower-case "rage" show that names are compared trimmed and
  // without regard to case. A count of 0 means the record is dropped.
  const Case cases[] = {
      {"from every fighting style, no group carried", selection("fightingStyle", true, std::nullopt), true,
       1},
      {"a custom choice always needs its group", selection("custom", true, std::nullopt), true, 0},
      {"spells are never chosen from a group", selection("spell", false, "Omens"), true, 0},
      {"ability scores neither", selection("abilityScore", true, "Omens"), true, 0},
      {"a kind that does not exist", selection("sideways", true, std::nullopt), true, 0},
      {"a group named like a built-in one", selection("custom", false, "  " + builtIn + " "), true, 1},
      {"a built-in feature by name", grantedFeature("rage", std::nullopt), false, 1},
      {"a built-in feature that does not exist", grantedFeature("Sky Dance", std::nullopt), false, 0},
      {"a carried feature named like a built-in one", grantedFeature(std::nullopt, "Rage"), false, 1},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    // The spell and ability score rows carry a group of this very name. A stored namesake must not
    // cause them to be held back: their kinds take no group, so they are left out before any
    // decision is asked for.
    named<CustomPSelectionGroup>(store, "Omens");
    DnDImportEffects effects;
    (testCase.isSelection ? effects.selections : effects.freeFeatures) = {testCase.record};
    const CarriedEffects resolved = resolveCarriedEffects(effects);
    EXPECT_TRUE(resolved.pending.empty());
    EXPECT_EQ(testCase.isSelection ? resolved.selections.size() : resolved.freeFeatures.size(),
              testCase.built);
    // The one group is the "Omens" inserted above; a second one, or any feature, would mean that
    // resolving had written to the store.
    EXPECT_EQ(countOf<CustomPSelectionGroup>(store, "CustomPSelectionGroup"), 1u);
    EXPECT_EQ(countOf<CustomPFeature>(store, "CustomPFeature"), 0u);
  }
}

// The carried " RAGE" must come out as "Rage": the effect refers to the built-in feature and shows
// its spelling, not the file's.
TEST(CarriedEffectContent, ABuiltInMatchPointsToTheBuiltInContent) {
  ScopedStore store;
  DnDImportEffects effects;
  effects.selections = {selection("custom", false, builtInGroupName())};
  effects.freeFeatures = {grantedFeature(std::nullopt, " RAGE")};
  const CarriedEffects resolved = resolveCarriedEffects(effects);
  ASSERT_EQ(resolved.selections.size(), 1u);
  ASSERT_TRUE(resolved.selections[0]->group);
  EXPECT_FALSE(resolved.selections[0]->group->isCustom);
  EXPECT_EQ(resolved.selections[0]->i1, 2);
  EXPECT_EQ(resolved.selections[0]->i2, 0);
  EXPECT_EQ(resolved.selections[0]->level, 3);
  ASSERT_EQ(resolved.freeFeatures.size(), 1u);
  ASSERT_TRUE(resolved.freeFeatures[0]->feature);
  EXPECT_FALSE(resolved.freeFeatures[0]->feature->isCustom);
  EXPECT_EQ(resolved.freeFeatures[0]->feature->name(), "Rage");
  EXPECT_EQ(resolved.freeFeatures[0]->i2, 1);
}

// The user's decision for carried content with and without a stored namesake: what is written,
// over what, and what the effect points to.
TEST(CarriedEffectContent, TheDecisionSaysWhatIsWrittenAndWhatTheEffectPointsTo) {
  enum class Points { namesake, written, nothing };
  struct Case {
    const char* name;
    bool hasNamesake;
    ImportDecision decision;
    bool writes;
    // Tells whether the writer should receive the namesake as its previous item. It matters only
    // in rows where writes is true.
    bool overNamesake;
    Points points;
  };
  // The three decisions, with and without a namesake. Without one, overwrite and keepBoth come to
  // the same: the writer gets null and makes a new item.
  const Case cases[] = {
      {"overwrite the namesake", true, ImportDecision::overwrite, true, true, Points::written},
      {"keep both", true, ImportDecision::keepBoth, true, false, Points::written},
      {"skip keeps the namesake", true, ImportDecision::skip, false, false, Points::namesake},
      {"overwrite without namesake stores it new", false, ImportDecision::overwrite, true, false,
       Points::written},
      {"keep both without namesake", false, ImportDecision::keepBoth, true, false, Points::written},
      {"skip without namesake drops the effect", false, ImportDecision::skip, false, false, Points::nothing},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    CustomPSelectionGroup* groupNamesake = nullptr;
    CustomPFeature* featureNamesake = nullptr;
    if (testCase.hasNamesake) {
      // Both groups match " OMENS" once trimmed and lower-cased. "Omens" sorts first because
      // capital letters come before small ones, yet it is inserted second, so picking by insertion
      // order would fail the check below.
      named<CustomPSelectionGroup>(store, "omens");
      groupNamesake = named<CustomPSelectionGroup>(store, "Omens");
      featureNamesake = named<CustomPFeature>(store, "Storm Soul");
    }
    DnDImportEffects effects;
    effects.selections = {selection("custom", false, " OMENS")};
    effects.freeFeatures = {grantedFeature(std::nullopt, "storm soul")};
    CarriedEffects resolved = resolveCarriedEffects(effects);
    // Nothing is built yet, even in the rows without a namesake: carried content that would have
    // to be stored waits for a decision too.
    EXPECT_TRUE(resolved.selections.empty());
    EXPECT_TRUE(resolved.freeFeatures.empty());
    ASSERT_EQ(resolved.pending.size(), 2u);
    EXPECT_EQ(resolved.pending[0].storedGroup, groupNamesake) << "the first namesake by name, ascending";
    EXPECT_EQ(resolved.pending[1].storedFeature, featureNamesake);

    // Collects the previous pointer of each writer call in call order, null included, so one list
    // shows both how many writes took place and what they went over.
    std::vector<const void*> previousOfWrites;
    auto* writtenGroup = named<CustomPSelectionGroup>(store, "written");
    auto* writtenFeature = named<CustomPFeature>(store, "written");
    ASSERT_TRUE(writtenFeature->setType(std::string("leveledFeature")));
    CarriedContentWriters writers;
    writers.group =
        [&](const DnDImportSelectionGroup& record,
            CustomPSelectionGroup* previous) -> platform::foundation::Expected<CustomPSelectionGroup*> {
      EXPECT_EQ(record.name, " OMENS");
      previousOfWrites.push_back(previous);
      return writtenGroup;
    };
    writers.feature = [&](const DnDImportCustomFeature& record,
                          CustomPFeature* previous) -> platform::foundation::Expected<CustomPFeature*> {
      EXPECT_EQ(record.name, "storm soul");
      previousOfWrites.push_back(previous);
      return writtenFeature;
    };
    // The loop walks resolved.pending while resolved is also the target, so applyDecision may add
    // to the two effect lists but must leave pending unchanged, or the loop's iterators could
    // become invalid.
    for (const PendingCarriedEffect& pending : resolved.pending)
      EXPECT_TRUE(applyDecision(pending, testCase.decision, writers, resolved).ok());

    // The group comes first because selections precede features in pending. Overwriting namesakes
    // gives both their pointers, keepBoth gives two nulls, and skip gives an empty list.
    const std::vector<const void*> expectedWrites =
        testCase.writes ? std::vector<const void*>{testCase.overNamesake ? groupNamesake : nullptr,
                                                   testCase.overNamesake ? featureNamesake : nullptr}
                        : std::vector<const void*>{};
    EXPECT_EQ(previousOfWrites, expectedWrites);
    if (testCase.points == Points::nothing) {
      EXPECT_TRUE(resolved.selections.empty());
      EXPECT_TRUE(resolved.freeFeatures.empty());
      // The checks below read element 0, which does not exist when the effects were dropped.
      continue;
    }
    ASSERT_EQ(resolved.selections.size(), 1u);
    ASSERT_EQ(resolved.freeFeatures.size(), 1u);
    ASSERT_TRUE(resolved.selections[0]->group);
    ASSERT_TRUE(resolved.freeFeatures[0]->feature);
    EXPECT_EQ(resolved.selections[0]->group->customSelectionGroup,
              testCase.points == Points::written ? writtenGroup : groupNamesake);
    EXPECT_EQ(resolved.freeFeatures[0]->feature->customFeature,
              testCase.points == Points::written ? writtenFeature : featureNamesake);
    EXPECT_EQ(resolved.selections[0]->i1, 2);
    EXPECT_EQ(resolved.freeFeatures[0]->level, 5);
  }
}

// Only the feature writer is set, as the single pending effect is a feature. keepBoth makes sure
// the writer is called, and its message must arrive unchanged in the returned status.
TEST(CarriedEffectContent, AWritersRefusalIsPassedOnAndAddsNoEffect) {
  ScopedStore store;
  DnDImportEffects effects;
  effects.freeFeatures = {grantedFeature(std::nullopt, "Storm Soul")};
  CarriedEffects resolved = resolveCarriedEffects(effects);
  ASSERT_EQ(resolved.pending.size(), 1u);
  CarriedContentWriters writers;
  writers.feature = [](const DnDImportCustomFeature&,
                       CustomPFeature*) -> platform::foundation::Expected<CustomPFeature*> {
    return platform::foundation::Error{"refused"};
  };
  const auto status = applyDecision(resolved.pending[0], ImportDecision::keepBoth, writers, resolved);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message, "refused");
  EXPECT_TRUE(resolved.freeFeatures.empty());
}

} // namespace
