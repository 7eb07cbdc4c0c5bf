/*
 * Tests the feature and subclass lists of classes, and the features of subclasses, against a
 * temporary store. Small helpers insert references, features and a sample class, and each test
 * wraps these in UVLClass or UVLSubclass and compares names, levels and parents. Entries are
 * inserted out of order on purpose, so that the sorting shows. Names that resolve to nothing are
 * mixed in to check that they are dropped and logged.
 */
#include "app/universal/classes/uvl_class.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/data/classes/dnd_features.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using quorin::DnDSubclasses;
using velmora::testing::ScopedStore;

using NameAndLevel = std::pair<std::string, std::optional<std::int64_t>>;

// `type` tells what the name refers to: the tests pass "feature" or "subclass". EXPECT is used in
// these helpers because ASSERT cannot be used in a function that returns a value.
QuorinObject* featureReference(ScopedStore& store, const std::string& name, const std::string& type) {
  auto* stored = store.context().insert<QuorinObject>();
  EXPECT_TRUE(stored->setName(name).ok());
  EXPECT_TRUE(stored->setType(type).ok());
  return stored;
}

// A stored `level` of 0 comes back from the container as no level at all.
CustomPFeature* leveledFeature(ScopedStore& store, const std::string& name, std::int64_t level) {
  auto* stored = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(stored->setName(name).ok());
  EXPECT_TRUE(stored->setLevel(level).ok());
  return stored;
}

// Keeps the order of the containers, so one comparison checks both content and sorting.
std::vector<NameAndLevel> namesAndLevels(const UVLFeatureContainerList& containers) {
  std::vector<NameAndLevel> result;
  for (const auto& container : containers)
    result.emplace_back(container->name(), container->level());
  return result;
}

using velmora::testing::namesOf;

// A home-made class holding references to Stonecunning (no level), Rage (level 1) and a name of no
// feature, and stored features at levels 0, 2 and 3.
CustomPClass* classWithFeatures(ScopedStore& store) {
  auto* stored = store.context().insert<CustomPClass>();
  EXPECT_TRUE(stored->setName(std::string("Witch")).ok());
  for (const std::string name : {"Rage", "Not a feature", "stonecunning"})
    EXPECT_TRUE(stored->addToStdFeatures(featureReference(store, name, "feature")).ok());
  // Zeal appears at levels 3 and 2 and shares level 3 with Aura, so a sort by name alone or by
  // level alone would give another order.
  for (auto [name, level] :
       std::vector<std::pair<std::string, std::int64_t>>{{"Zeal", 3}, {"Aura", 3}, {"Zeal", 2}, {"Brew", 0}})
    EXPECT_TRUE(stored->addToFeatures(leveledFeature(store, name, level)).ok());
  return stored;
}

TEST(UVLClassFeatures, HomeMadeFeaturesComeByLevelThenName) {
  ScopedStore store;
  const UVLClass witch{true, std::nullopt, classWithFeatures(store), {}};
  // Must exist before `features()` runs, as the unknown name is logged during that call.
  platform::foundation::LogCapture log;
  const auto features = witch.features();
  EXPECT_TRUE(log.contains("failed to find"));
  const std::string stonecunning = DnDFeatures(DnDFeatures::stonecunning).proper();
  const std::string rage = DnDFeatures(DnDFeatures::rage).proper();
  // No-level features (stored level 0, built-in without level) sort before every level-1 feature.
  const std::vector<NameAndLevel> expected{
      {"Brew", std::nullopt}, {stonecunning, std::nullopt}, {rage, 1}, {"Zeal", 2}, {"Aura", 3}, {"Zeal", 3}};
  // Three references and four stored features go in and six containers come out: "Not a feature"
  // is dropped, while "stonecunning" is found despite its lower case.
  EXPECT_EQ(namesAndLevels(features), expected);
  for (const auto& container : features) {
    SCOPED_TRACE(container->name());
    EXPECT_EQ(container->type,
              container->level() ? DnDFeatureType::leveledFeature : DnDFeatureType::noLevelFeature);
    EXPECT_EQ(container->parentName, "Witch");
    EXPECT_EQ(container->parentType, UVLType::classObject);
    // A class sets no parent level, unlike the prepared features of a subclass, which carry 0.
    EXPECT_EQ(container->parentLevel, std::nullopt);
  }
  // Listing leaves the wrapper's own cache alone; filling it is left to the list builders.
  EXPECT_TRUE(witch.cacheFeatures.empty());
}

TEST(UVLClassFeatures, BuiltInFeaturesAreTheRulesFeaturesInFeatureOrder) {
  const UVLClass barbarian{false, DnDClasses::barbarian, nullptr, {}};
  const auto features = barbarian.features();
  ASSERT_EQ(features.size(), DnDClasses(DnDClasses::barbarian).features().size());
  // Starts at the lowest key, level 0 with an empty name, so the first feature passes. Pairs
  // compare by level first, then by name, and LE lets equal keys follow each other.
  std::pair<std::int64_t, std::string> previous{0, ""};
  for (const auto& container : features) {
    EXPECT_FALSE(container->isCustom);
    EXPECT_EQ(container->parentName, "Barbarian");
    const std::pair<std::int64_t, std::string> key{container->level().value_or(0), container->name()};
    EXPECT_LE(previous, key);
    previous = key;
  }
}

TEST(UVLClassFeatures, AFilledCacheIsReturnedAsItIs) {
  UVLClass cached{false, DnDClasses::barbarian, nullptr, {}};
  auto late = std::make_shared<UVLFeatureContainer>(DnDFeatureType::leveledFeature, false, nullptr,
                                                    DnDFeatures::retaliation, std::nullopt);
  auto early = std::make_shared<UVLFeatureContainer>(DnDFeatureType::leveledFeature, false, nullptr,
                                                     DnDFeatures::rage, std::nullopt);
  // Put in reverse order and limited to two entries, so a rebuilt or sorted list would differ. The
  // pointer comparisons below also show that the containers are the same objects, not copies.
  cached.cacheFeatures = {late, early};
  const auto features = cached.features();
  ASSERT_EQ(features.size(), 2u);
  EXPECT_EQ(features[0], late);
  EXPECT_EQ(features[1], early);
}

TEST(UVLClassFeatures, MissingSourcesGiveNothing) {
  ScopedStore store;
  auto* gone = classWithFeatures(store);
  // Saved before the delete, so that the delete acts on a stored class. The wrapper below still
  // holds the pointer, and only the deleted state makes it count as missing.
  ASSERT_TRUE(store.context().save().ok());
  ASSERT_TRUE(store.context().deleteObject(gone).ok());
  // The three ways to have no source: a deleted entity, a null entity and a built-in wrapper
  // without a case.
  const std::vector<UVLClass> empty{
      {true, std::nullopt, gone, {}}, {true, std::nullopt, nullptr, {}}, {false, std::nullopt, nullptr, {}}};
  for (const UVLClass& uvlClass : empty) {
    EXPECT_TRUE(uvlClass.features().empty());
    EXPECT_TRUE(uvlClass.subclasses(true).empty());
  }
}

TEST(UVLClassSubclasses, BuiltInClassesListTheirOwnAndTheStoredSubclassesNamingThem) {
  ScopedStore store;
  // `className` and `customParent` are the two values that decide whether a stored subclass
  // belongs under a built-in class.
  auto storedSubclass = [&](const std::string& name, std::optional<std::string> className,
                            bool customParent) {
    auto* stored = store.context().insert<CustomPSubclass>();
    EXPECT_TRUE(stored->setName(name).ok());
    EXPECT_TRUE(stored->setStdClassName(std::move(className)).ok());
    EXPECT_TRUE(stored->setIsCustomClass(customParent).ok());
    return stored;
  };
  // Five subclasses, two matches: "sorcerer" and "SORCERER" resolve regardless of case.
  // "Sorcerers" resolves to no class, which causes the log line checked below, and "Wizard"
  // resolves to a different class.
  storedSubclass("Wild Magic", "sorcerer", false);
  storedSubclass("Storm Sorcery", "SORCERER", false);
  storedSubclass("Shadow Magic", "Sorcerer", true); // its parent is a home-made class
  storedSubclass("Divine Soul", "Sorcerers", false);
  storedSubclass("Bladesinging", "Wizard", false);
  platform::foundation::LogCapture log;
  const UVLClass sorcerer{false, DnDClasses::sorcerer, nullptr, {}};
  // Wild Magic was inserted before Storm Sorcery but comes after it, which shows the sort by name.
  EXPECT_EQ(namesOf(sorcerer.subclasses(false)),
            (std::vector<std::string>{DnDSubclasses(DnDSubclasses::draconic).fullName(), "Storm Sorcery",
                                      "Wild Magic"}));
  EXPECT_TRUE(log.contains("failed recovery"));
}

TEST(UVLClassSubclasses, HomeMadeClassesListTheirStoredAndNamedBuiltInSubclasses) {
  ScopedStore store;
  auto* witch = store.context().insert<CustomPClass>();
  EXPECT_TRUE(witch->setName(std::string("Witch")).ok());
  auto* coven = store.context().insert<CustomPSubclass>();
  EXPECT_TRUE(coven->setName(std::string("Coven")).ok());
  EXPECT_TRUE(coven->setIsCustomClass(true).ok());
  // Coven is listed through this relation; no class name is set on it.
  ASSERT_TRUE(witch->addToCustomSubclasses(coven).ok());
  // "Thief" names a built-in subclass and is listed, while the other name is logged and left out.
  for (const std::string name : {"Thief", "Not a subclass"})
    ASSERT_TRUE(witch->addToStdSubclasses(featureReference(store, name, "subclass")).ok());
  platform::foundation::LogCapture log;
  const UVLClass homeMade{true, std::nullopt, witch, {}};
  EXPECT_EQ(namesOf(homeMade.subclasses(false)), (std::vector<std::string>{"Coven", "Thief"}));
  EXPECT_TRUE(log.contains("not valid subclass"));
}

TEST(UVLClassSubclasses, WithFeaturesEachSubclassCachesItsFeaturesUnderItsName) {
  ScopedStore store;
  auto* stored = store.context().insert<CustomPSubclass>();
  EXPECT_TRUE(stored->setName(std::string("Circle of Spores")).ok());
  // The custom-parent flag is left at its default, which must count as a built-in parent for the
  // subclass to be found.
  EXPECT_TRUE(stored->setStdClassName(std::string("druid")).ok());
  ASSERT_TRUE(stored->addToFeatures(leveledFeature(store, "Halo of Spores", 2)).ok());
  // The class wrapper is a temporary, but the list holds shared pointers, so the subclasses
  // outlive it.
  const auto subclasses = UVLClass({false, DnDClasses::druid, nullptr, {}}).subclasses(true);
  // One built-in druid subclass and the stored one, so the loop below covers both kinds.
  ASSERT_EQ(subclasses.size(), 2u);
  for (const auto& subclass : subclasses) {
    SCOPED_TRACE(subclass->name());
    ASSERT_FALSE(subclass->cacheFeatures.empty());
    for (const auto& container : subclass->cacheFeatures) {
      EXPECT_EQ(container->parentName, subclass->name());
      EXPECT_EQ(container->parentType, UVLType::subclass);
      EXPECT_EQ(container->parentLevel, 0);
      EXPECT_TRUE(container->isCached); // effects gathered
    }
  }
  // Each call makes new subclass wrappers, so the caches filled above do not show up here.
  for (const auto& subclass : UVLClass({false, DnDClasses::druid, nullptr, {}}).subclasses(false))
    EXPECT_TRUE(subclass->cacheFeatures.empty());
}

TEST(UVLSubclassFeatures, BuiltInAndStoredSubclassesListTheirOwnFeatures) {
  ScopedStore store;
  const auto lore = UVLSubclass{false, DnDSubclasses::lore, nullptr, {}}.features();
  ASSERT_EQ(lore.size(), DnDSubclasses(DnDSubclasses::lore).features().size());
  for (const auto& container : lore)
    EXPECT_EQ(container->parentName, "College of Lore");

  auto* stored = store.context().insert<CustomPSubclass>();
  EXPECT_TRUE(stored->setName(std::string("Coven")).ok());
  // Frenzy is added before Hex Ward but has level 3 against 1, so it must come second in the
  // result.
  ASSERT_TRUE(stored->addToStdFeatures(featureReference(store, "Frenzy", "feature")).ok());
  ASSERT_TRUE(stored->addToStdFeatures(featureReference(store, "Nothing known", "feature")).ok());
  ASSERT_TRUE(stored->addToFeatures(leveledFeature(store, "Hex Ward", 1)).ok());
  platform::foundation::LogCapture log;
  const UVLSubclass coven{true, std::nullopt, stored, {}};
  // Three entries go in and two come out, as "Nothing known" matches no feature and is only
  // logged.
  EXPECT_EQ(namesAndLevels(coven.features()),
            (std::vector<NameAndLevel>{{"Hex Ward", 1}, {DnDFeatures(DnDFeatures::frenzy).proper(), 3}}));
  EXPECT_TRUE(log.contains("failed to find"));
  for (const auto& container : coven.features())
    EXPECT_EQ(container->parentType, UVLType::subclass);
  // A home-made subclass without its stored entity gives an empty list.
  EXPECT_TRUE(UVLSubclass({true, std::nullopt, nullptr, {}}).features().empty());
}

} // namespace
