/*
 * Runs mergedCasterClasses over a table of lists and compares the resulting names in order. The
 * home-made classes point to items in the store, which therefore has to outlive the lists.
 */
#include "app/content-file/records/caster_class_merge.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"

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
  // The blank and the line break stay in the expected results: names are cleaned only for
  // comparing, and the class itself is passed on unchanged.
  ASSERT_TRUE(witch->setName(" witch\n"));
  auto* wizardAlike = store.context().insert<CustomPClass>();
  // Trimmed and lower-cased this equals the built-in wizard's name, so the third row drops it
  // although it is a different, home-made class.
  ASSERT_TRUE(wizardAlike->setName("WIZARD "));
  const auto homeMadeWitch = std::make_shared<UVLClass>(UVLClass{true, std::nullopt, witch, {}});
  const auto homeMadeWizard = std::make_shared<UVLClass>(UVLClass{true, std::nullopt, wizardAlike, {}});

  struct Case {
    const char* what;
    UVLClass::List casters;
    UVLClass::List found;
    Names expected;
  };
  // In the last row the caster list starts empty, so the second witch can be recognised only by
  // the name the first one left in the set.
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
    EXPECT_EQ(namesOf(mergedCasterClasses(c.casters, c.found)), c.expected);
  }
}

} // namespace
