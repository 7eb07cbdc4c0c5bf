/*
 * Tests the class lists against a scoped store: their order, the effect of the include flags, the
 * feature caches and the delayed delivery through the main queue. Expected sizes are taken from
 * the built-in list itself, so they follow it when it grows.
 */
#include "app/universal/classes/uvl_class.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using velmora::testing::ScopedStore;

using velmora::testing::namesOf;

void storeClasses(ScopedStore& store, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    EXPECT_TRUE(store.context().insert<CustomPClass>()->setName(name).ok());
}

TEST(UVLClassLists, BuiltInAndStoredClassesShareOneStableNameOrder) {
  ScopedStore store;
  // "Wizard" repeats a built-in name on purpose of the tie check below, and "witch" is lower case
  // to show that the order respects case.
  storeClasses(store, {"witch", "Wizard", "Alchemist"});
  const auto names = namesOf(UVLClass::allClasses(true, true, false));
  // All three stored classes count, so the stored Wizard does not replace the built-in one.
  ASSERT_EQ(names.size(), DnDClasses::constants::ogl().size() + 3);
  EXPECT_EQ(names.front(), "Alchemist");
  EXPECT_EQ(names.back(), "witch"); // lower case after every capital
  const auto wizard = std::ranges::find(names, "Wizard");
  ASSERT_NE(wizard, names.end());
  // Equal names end up next to each other; which of the two comes first is checked on the objects
  // below.
  EXPECT_EQ(*(wizard + 1), "Wizard");
  const auto classes = UVLClass::allClasses(true, true, false);
  const auto firstWizard = std::ranges::find_if(classes, [](const auto& c) { return c->name() == "Wizard"; });
  EXPECT_FALSE((*firstWizard)->isCustom); // built-in first on equal names
  EXPECT_TRUE((*(firstWizard + 1))->isCustom);

  EXPECT_EQ(namesOf(UVLClass::allClasses(false, true, false)),
            (std::vector<std::string>{"Alchemist", "Wizard", "witch"}));
  EXPECT_EQ(UVLClass::allClasses(true, false, false).size(), DnDClasses::constants::ogl().size());
  EXPECT_TRUE(UVLClass::allClasses(false, false, false).empty());
}

TEST(UVLClassLists, WithFeaturesEachClassCachesItsFeaturesAtLevelZero) {
  ScopedStore store;
  for (const auto& uvlClass : UVLClass::allClasses(true, false, true)) {
    SCOPED_TRACE(uvlClass->name());
    ASSERT_FALSE(uvlClass->cacheFeatures.empty());
    for (const auto& container : uvlClass->cacheFeatures) {
      EXPECT_EQ(container->parentName, uvlClass->name());
      EXPECT_EQ(container->parentType, UVLType::classObject);
      EXPECT_EQ(container->parentLevel, 0);
      EXPECT_TRUE(container->isCached); // effects gathered
    }
  }
  // Without the flag the caches stay empty, so a caller has to ask for them.
  for (const auto& uvlClass : UVLClass::allClasses(true, false, false))
    EXPECT_TRUE(uvlClass->cacheFeatures.empty());
}

TEST(UVLClassLists, TheCompletionListArrivesLaterWithTheStoredClassesOfTheCall) {
  ScopedStore store;
  storeClasses(store, {"Witch"});
  std::vector<std::vector<std::string>> delivered;
  UVLClass::getAllClasses(false, true, false,
                          [&](const UVLClass::List& list) { delivered.push_back(namesOf(list)); });
  UVLClass::getAllClasses(false, false, false,
                          [&](const UVLClass::List& list) { delivered.push_back(namesOf(list)); });
  // Stored after both calls but before the queue runs, so a fetch made inside the task would
  // wrongly deliver this name too.
  storeClasses(store, {"Alchemist"}); // not in the fetches made above
  EXPECT_TRUE(delivered.empty());
  platform::services::MainQueue::main().runDueTasks();
  // Completions arrive in call order; the second call leaves out both kinds and still delivers,
  // with an empty list.
  EXPECT_EQ(delivered, (std::vector<std::vector<std::string>>{{"Witch"}, {}}));
}

} // namespace
