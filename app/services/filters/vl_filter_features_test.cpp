/*
 * Covers the stored feature filter in a scoped store and the filtering and sorting of hand-built
 * features. The first tests attach a filter with `loadedFeatureFilter`, write it with `save` and
 * read it back, including saves that are refused or only partly applied. The later ones build
 * objects with `featuresOf` and pass options directly to `applyFilter` through `namesAfter`, so
 * they do not depend on a stored filter. The store has to be created first in each test, because
 * both stored filters and stored features live in it.
 */
#include "app/services/filters/vl_filter_features.h"

#include "app/services/filters/filter_option_lists.h"
#include "app/services/filters/testing/chosen_flags.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDFeatureType;
using testing::ScopedStore;

using velmora::testing::only;
// The lists are in field order: kinds, origins, letters, levels. All have full length, so a save
// writes each block and clears whatever an earlier save had set.
FeatureFilterChoices noFeatureChosen() {
  return {
      std::vector<bool>(6), std::vector<bool>(4), std::vector<bool>(36), true, std::vector<bool>(20), true};
}

// Loading with an empty object list attaches the stored filter without filtering anything. This
// overload calls its completion before returning, so no queue has to be run.
VLFilterFeatures loadedFeatureFilter() {
  VLFilterFeatures filter;
  filter.getMainFilterManager(UVLObjectList{}, [](const UVLObjectList&) {});
  return filter;
}

TEST(VLFilterFeaturesTest, EveryKindAndLevelFlagReadsBackAsItsOption) {
  ScopedStore store;
  VLFilterFeatures filter = loadedFeatureFilter();
  const std::vector<std::string> kinds{"Leveled",        "No Level",          "Feat",
                                       "Fighting Style", "Metamagic Augment", "Pact Boon"};
  for (std::size_t position = 0; position < kinds.size(); ++position) {
    FeatureFilterChoices choices = noFeatureChosen();
    choices.types = only(6, position);
    filter.save(choices);
    EXPECT_EQ(filter.displayOptions().types, std::vector<std::string>{kinds[position]});
    // Comparing with the option list at the same position checks that the flag table and
    // `filterFeatureTypes` share one order; a swapped pair of flags would read back as the wrong
    // kind.
    EXPECT_EQ(filter.filterOptions().types, std::vector<DnDFeatureType>{filterFeatureTypes()[position]});
  }
  // Each save clears the level set in the round before, so exactly one level must read back.
  // Position 0 gives level 1 and the label "1", position 19 gives level 20.
  for (std::size_t position = 0; position < 20; ++position) {
    FeatureFilterChoices choices = noFeatureChosen();
    choices.levels = only(20, position);
    // The direction is stored because the level list has its full 20 flags.
    choices.levelForward = false;
    filter.save(choices);
    EXPECT_EQ(filter.filterOptions().levels,
              std::vector<std::int64_t>{static_cast<std::int64_t>(position) + 1});
    EXPECT_EQ(filter.displayOptions().levels, std::vector<std::string>{std::to_string(position + 1)});
    EXPECT_FALSE(filter.displayOptions().levelForward);
    EXPECT_TRUE(filter.isActive());
  }
  for (std::size_t position = 0; position < 36; ++position) {
    FeatureFilterChoices choices = noFeatureChosen();
    choices.alphabet = only(36, position);
    filter.save(choices);
    EXPECT_EQ(filter.displayOptions().alphabet, std::vector<std::string>{filterAlphabet()[position]});
  }
}

TEST(VLFilterFeaturesTest, UnloadedFilterReadsEmptyAndOnlyLogsASave) {
  ScopedStore store;
  VLFilterFeatures filter;
  EXPECT_FALSE(filter.selectedTypes().has_value());
  EXPECT_FALSE(filter.selectedLevels().has_value());
  EXPECT_TRUE(filter.displayOptions().types.empty());
  // Without a stored record both directions fall back to ascending.
  EXPECT_TRUE(filter.displayOptions().alphabetForward && filter.displayOptions().levelForward);
  EXPECT_FALSE(filter.isActive());
  platform::foundation::LogCapture log;
  // The log line is the only effect: `save` returns before it looks at the lists.
  filter.save(noFeatureChosen());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"no compendium filter set"});
}

TEST(VLFilterFeaturesTest, AMissingOriginRecordRefusesTheWholeSave) {
  ScopedStore store;
  VLFilterFeatures filter = loadedFeatureFilter();
  ASSERT_TRUE(store.context().deleteObject(filter.saved->sources()).ok());
  // The deletion is saved so that the context starts without changes; a flag written by the
  // refused save would then show up in `hasChanges`.
  ASSERT_TRUE(CoreDataStack::saveContext());
  FeatureFilterChoices choices = noFeatureChosen();
  // Kinds and levels are valid and their records exist, so only the missing origin record can stop
  // them from being written. The origin list has four flags, which is enough to trigger that
  // check.
  choices.types = only(6, 2);
  choices.levels = only(20, 0);
  platform::foundation::LogCapture log;
  filter.save(choices);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"no feature source filter exists"});
  EXPECT_FALSE(store.context().hasChanges());
  // A default feature filter starts with no kinds and no levels chosen, so empty lists here mean
  // that neither the feat flag nor level 1 was stored.
  EXPECT_TRUE(filter.displayOptions().types.empty());
  EXPECT_TRUE(filter.displayOptions().levels.empty());
}

TEST(VLFilterFeaturesTest, AShortLetterListStillSavesTheOtherBlocks) {
  ScopedStore store;
  {
    VLFilterFeatures filter = loadedFeatureFilter();
    FeatureFilterChoices choices = noFeatureChosen();
    choices.types = only(6, 2);
    choices.sources = only(4, 1);
    // One flag short of 36: the letter block is skipped although every flag is true, while kinds
    // and origins are written.
    choices.alphabet = std::vector<bool>(35, true);
    filter.save(choices);
  }
  // The first filter went out of scope before this, so its raw pointer is not used across the
  // reopening. The second one is attached afresh, which shows that the choices came back from the
  // store and not from memory.
  store.reopen();
  VLFilterFeatures filter = loadedFeatureFilter();
  EXPECT_EQ(filter.displayOptions().types, std::vector<std::string>{"Feat"});
  EXPECT_EQ(filter.displayOptions().sources, std::vector<std::string>{"Unearthed Arcana"});
  EXPECT_TRUE(filter.displayOptions().alphabet.empty());
}

// One stored feature in raw form. Type and origin are the strings kept in the store, a null
// `sourceType` means that no source is attached, and the tests use level 0 for features expected
// to have no level.
struct FeatureRow {
  const char* name;
  const char* type;
  std::int64_t level;
  const char* sourceType;
};

// Inserts each row as a custom feature and wraps it in an object, keeping the row order. It needs
// an open store, and the objects refer to records in that store.
UVLObjectList featuresOf(const std::vector<FeatureRow>& rows) {
  UVLObjectList objects;
  for (const FeatureRow& row : rows) {
    CustomPFeature* stored = testing::insertFeature(std::string(row.name), std::string(row.type), row.level);
    if (row.sourceType != nullptr) {
      auto* source = CoreDataStack::persistentContainer().viewContext().insert<VLCDSource>();
      EXPECT_TRUE(source->setSourceType(std::string(row.sourceType)).ok());
      EXPECT_TRUE(stored->setSource(source).ok());
    }
    // The result is dereferenced below, so each row has to use a type string that `DnDFeatureType`
    // knows.
    const auto type = quorin::DnDFeatureType::fromRawValue(row.type);
    objects.push_back(UVLObject::make(
        std::make_shared<UVLFeatureContainer>(*type, true, stored, std::nullopt, std::nullopt)));
  }
  return objects;
}

// `applyFilter` runs its completion before it returns, so the lambda may fill the local `names` by
// reference.
std::vector<std::string> namesAfter(const FeatureFilterOptions& options, const UVLObjectList& objects) {
  std::vector<std::string> names;
  VLFilterFeatures::applyFilter(options, objects, [&names](const UVLObjectList& filtered) {
    for (const UVLObjectPtr& object : filtered)
      names.push_back(object->feature->name());
  });
  return names;
}

TEST(VLFilterFeaturesTest, BlocksAndSortsKeepTheRightFeaturesInTheRightOrder) {
  ScopedStore store;
  UVLObjectList objects = featuresOf({
      {"zeal", "leveledFeature", 3, "homebrew"},
      {"Aura", "leveledFeature", 3, "canon"},
      {"Tough", "feat", 0, nullptr},
      {"Blast", "leveledFeature", 11, "unearthedArcana"},
      {"Archery", "fightingStyle", 0, "homebrew"},
  });
  // The goblin has no feature, so it must be missing from every expected list, even when nothing
  // is chosen.
  auto monster = std::make_shared<UVLMonster>();
  monster->monster = quorin::DnDMonster::goblin;
  objects.push_back(monster->asObject());

  struct Case {
    const char* label;
    void (*choose)(FeatureFilterOptions&);
    std::vector<std::string> kept;
  };
  // With nothing chosen the sort keys are 0 for Archery and Tough, 3 for Aura and zeal, and 11 for
  // Blast. Upper case precedes lower case by code point, which puts Aura before zeal. Descending
  // levels reverse only the groups: names inside a level still ascend, so Archery stays ahead of
  // Tough at the end.
  const std::vector<Case> cases{
      {"nothing chosen: no level first, then by level and code point",
       [](FeatureFilterOptions&) {},
       {"Archery", "Tough", "Aura", "zeal", "Blast"}},
      {"20...1 with A...Z",
       [](FeatureFilterOptions& o) { o.levelForward = false; },
       {"Blast", "Aura", "zeal", "Archery", "Tough"}},
      {"level 3 drops every feature without a level",
       [](FeatureFilterOptions& o) { o.levels = {3}; },
       {"Aura", "zeal"}},
      {"feats and fighting styles",
       [](FeatureFilterOptions& o) {
         // Either kind is enough to pass. Both remaining features have sort level 0, so the name
         // alone decides their order.
         o.types = {DnDFeatureType::feat, DnDFeatureType::fightingStyle};
       },
       {"Archery", "Tough"}},
      {"letter Z matches lower case", [](FeatureFilterOptions& o) { o.alphabet = {"Z"}; }, {"zeal"}},
      {"homebrew: a feature without a source passes",
       [](FeatureFilterOptions& o) { o.sources = {quorin::DnDSourceType::homebrew}; },
       {"Archery", "Tough", "zeal"}},
  };
  for (const Case& testCase : cases) {
    // Options start from their defaults in every round, so a case restricts only what its own
    // function sets.
    FeatureFilterOptions options;
    testCase.choose(options);
    EXPECT_EQ(namesAfter(options, objects), testCase.kept) << testCase.label;
  }
}

TEST(VLFilterFeaturesTest, ALevelRestrictionLogsEachFeatureWithoutALevel) {
  ScopedStore store;
  const UVLObjectList objects = featuresOf({{"Tough", "feat", 0, nullptr}, {"Boon", "pactBoon", 0, nullptr}});
  FeatureFilterOptions options;
  // Two of the twenty levels are a partial choice, so the level block runs and both features,
  // having no level, are dropped.
  options.levels = {1, 2};
  platform::foundation::LogCapture log;
  EXPECT_TRUE(namesAfter(options, objects).empty());
  // Expects one line for each dropped feature, not one for the whole call.
  EXPECT_EQ(std::ranges::count(log.lines(), std::string("no level")), 2);
}

} // namespace
} // namespace velmora
