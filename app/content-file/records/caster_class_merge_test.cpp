#include "app/content-file/records/caster_class_merge.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/ui/main_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using velmora::testing::ScopedStore;
using Names = std::vector<std::string>;

std::shared_ptr<UVLClass> builtInCaster(DnDClasses::Case value) {
  return std::make_shared<UVLClass>(UVLClass{false, DnDClasses(value), nullptr, {}});
}

using velmora::testing::namesOf;

TEST(MergeCasterClasses, AddsEachNameOnceAfterWhatTheListHolds) {
  ScopedStore store;
  auto* witch = store.context().insert<CustomPClass>();
  ASSERT_TRUE(witch->setName(" witch\n"));
  auto* wizardAlike = store.context().insert<CustomPClass>();
  ASSERT_TRUE(wizardAlike->setName("WIZARD "));
  const auto homeMadeWitch = std::make_shared<UVLClass>(UVLClass{true, std::nullopt, witch, {}});
  const auto homeMadeWizard = std::make_shared<UVLClass>(UVLClass{true, std::nullopt, wizardAlike, {}});

  struct Case {
    const char* what;
    UVLClass::List casters;
    UVLClass::List found;
    Names expected;
  };
  const std::vector<Case> cases{
      {"nothing found keeps the list", {builtInCaster(DnDClasses::wizard)}, {}, {"Wizard"}},
      {"found classes follow in order",
       {builtInCaster(DnDClasses::cleric)},
       {homeMadeWitch, builtInCaster(DnDClasses::bard)},
       {"Cleric", " witch\n", "Bard"}},
      {"a name already held differs only in case and blanks",
       {builtInCaster(DnDClasses::wizard)},
       {homeMadeWizard, homeMadeWitch},
       {"Wizard", " witch\n"}},
      {"repeats within the found list count once", {}, {homeMadeWitch, homeMadeWitch}, {" witch\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto casters = std::make_shared<UVLClass::List>(c.casters);
    std::vector<Names> delivered;
    mergeCasterClasses(c.found, casters,
                       [&](const UVLClass::List& list) { delivered.push_back(namesOf(list)); });
    EXPECT_TRUE(delivered.empty()); // posted, never inline
    EXPECT_EQ(namesOf(*casters), namesOf(c.casters));
    platform::ui::MainQueue::main().runUntilIdle();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered.front(), c.expected);
    EXPECT_EQ(namesOf(*casters), c.expected); // the caller's shared list holds the result
  }
}

} // namespace
