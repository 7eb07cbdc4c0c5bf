/*
 * Builds a stored class with one home-made language and two built-in names, then checks which
 * languages it grants and when it grants none.
 */
#include "app/universal/classes/class_languages.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

using velmora::testing::namesOf;

TEST(ClassLanguages, HomeMadeThenBuiltInLanguagesNamesThatAreNoLanguageDropped) {
  ScopedStore store;
  auto* stored = store.context().insert<CustomPClass>();
  ASSERT_TRUE(stored->setName(std::string("Witch")).ok());
  auto* aarakocran = store.context().insert<CustomPLanguage>();
  ASSERT_TRUE(aarakocran->setName(std::string("Aarakocran")).ok());
  ASSERT_TRUE(stored->addToCustomLanguages(aarakocran).ok());
  // Only Elvish names a built-in language, so Gibberish must be missing from the result without
  // stopping the rest.
  for (const std::string name : {"Elvish", "Gibberish"}) {
    auto* reference = store.context().insert<QuorinObject>();
    ASSERT_TRUE(reference->setName(name).ok());
    ASSERT_TRUE(stored->addToStdLanguages(reference).ok());
  }
  EXPECT_EQ(namesOf(classLanguages(UVLClass{true, std::nullopt, stored, {}})),
            (std::vector<std::string>{"Aarakocran", "Elvish"}));
  // The stored class still has its languages here, so the empty result shows that isCustom
  // decides, not the pointer alone.
  EXPECT_TRUE(
      classLanguages(UVLClass{false, quorin::DnDClasses(quorin::DnDClasses::wizard), stored, {}}).empty());
  EXPECT_TRUE(classLanguages(UVLClass{true, std::nullopt, nullptr, {}}).empty());
}

} // namespace
