/*
 * Pins the sentence for granted languages: the order of the names, the place of the level, and the
 * texts that stand in for missing content.
 */
#include "app/universal/effects/vlse_language.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quorin::DnDLanguages;
using velmora::UVLLanguage;
using velmora::VLSELanguage;

TEST(VLSELanguage, ListsTheLanguagesWithTheLevelLast) {
  VLSELanguage effect(5, {UVLLanguage{false, DnDLanguages::common, nullptr},
                          UVLLanguage{false, DnDLanguages::thievesCant, nullptr}});
  EXPECT_EQ(effect.readable(),
            "This special effect grants you knowledge of the following languages : Common, "
            "Thieves' Cant @ level 5");
  // Changing the level on the same effect shows that the text is built anew on each call and that
  // an unset level drops the whole suffix.
  effect.level = std::nullopt;
  EXPECT_EQ(effect.readable(),
            "This special effect grants you knowledge of the following languages : Common, "
            "Thieves' Cant");
}

TEST(VLSELanguage, MissingContentShowsInPlaceOfItsName) {
  velmora::testing::ScopedStore store;
  // Has no name set, so it must read the same as the null custom language further down the list.
  auto* nameless = store.context().insert<velmora::CustomPLanguage>();
  auto* named = store.context().insert<velmora::CustomPLanguage>();
  ASSERT_TRUE(named->setName(std::string("Gith")));
  // An entry without content keeps its place in the list, so four entries give four names.
  const VLSELanguage effect(
      std::nullopt, {UVLLanguage{true, std::nullopt, named}, UVLLanguage{true, std::nullopt, nameless},
                     UVLLanguage{true, std::nullopt, nullptr}, UVLLanguage{false, std::nullopt, nullptr}});
  EXPECT_EQ(effect.readable(),
            "This special effect grants you knowledge of the following languages : Gith, error - "
            "custom language, error - custom language, error - standard language");
  EXPECT_EQ(VLSELanguage().readable(), "❌ Please select some languages.");
}

} // namespace
