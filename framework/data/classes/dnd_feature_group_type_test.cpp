/*
 * Pins the labels, the case order and the text lookup of the group kinds, together with the
 * separate hand-ordered list used for selection groups. The plural texts are checked in full, the
 * singular names by sample.
 */
#include "framework/data/classes/dnd_feature_group_type.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorin {
namespace {

// The two lists must stay equal in content and order, because names() walks one of them and the
// row table is indexed by the other's cases.
TEST(DnDFeatureGroupTypeTest, PinnedCases) {
  EXPECT_EQ(DnDFeatureGroupType::constants::all(), DnDFeatureGroupType::allCases());
}

TEST(DnDFeatureGroupTypeTest, NamesAndPlurals) {
  struct Named {
    DnDFeatureGroupType kind;
    const char* proper;
    const char* plural;
  };
  // The sample covers regular plurals, plurals that change the ending ("Deities"), kinds whose
  // plural equals the singular, and custom, whose plural shares no word with its name.
  const Named cases[] = {
      {DnDFeatureGroupType::custom, "Custom", "Abilities"},
      {DnDFeatureGroupType::pactBoon, "Pact Boon", "Pact Boons"},
      {DnDFeatureGroupType::terrain, "Terrain", "Terrain"},
      {DnDFeatureGroupType::toolProficiency, "Tool Proficiency", "Tool Proficiencies"},
      {DnDFeatureGroupType::skillHalfProficiency, "Skill Half Proficiency", "Skill Half Proficiencies"},
      {DnDFeatureGroupType::skillExpertise, "Skill Expertise", "Skill Expertise"},
      {DnDFeatureGroupType::simple, "Simple", "Simple"},
      {DnDFeatureGroupType::freeFeature, "Free Feature", "Free Feature"},
      {DnDFeatureGroupType::deity, "Deity", "Deities"},
  };
  for (const Named& named : cases) {
    EXPECT_EQ(named.kind.proper(), named.proper);
    EXPECT_EQ(named.kind.plural(), named.plural);
  }
  const auto names = DnDFeatureGroupType::actions().names();
  // Stops the test when the count is wrong, as front() and back() need a list that is not empty.
  ASSERT_EQ(names.size(), 21u);
  EXPECT_EQ(names.front(), "Custom");
  EXPECT_EQ(names.back(), "Deity");
}

// Plurals are fixed texts, not made from the names, so each one is checked.
TEST(DnDFeatureGroupTypeTest, EveryPluralInCaseOrder) {
  // Collected in case order, so the comparison catches a plural that sits in the wrong row as well
  // as a wrong text.
  std::vector<std::string> plurals;
  for (DnDFeatureGroupType kind : DnDFeatureGroupType::allCases())
    plurals.push_back(kind.plural());
  EXPECT_EQ(plurals, (std::vector<std::string>{"Abilities",
                                               "Fighting Styles",
                                               "Metamagic Augments",
                                               "Eldritch Invocations",
                                               "Terrain",
                                               "Favored Enemies",
                                               "Pact Boons",
                                               "Spells",
                                               "Languages",
                                               "Feats",
                                               "Monsters",
                                               "Tool Proficiencies",
                                               "Ability Scores",
                                               "Skill Proficiencies",
                                               "Skill Half Proficiencies",
                                               "Skill Expertise",
                                               "Simple",
                                               "Variants",
                                               "Free Feature",
                                               "Saving Throw Proficiencies",
                                               "Deities"}));
}

TEST(DnDFeatureGroupTypeTest, GetFeatureGroupTypeFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDFeatureGroupType> expected;
  };
  // "  Pact Boon\n" passes because spaces and the line break are trimmed before comparing. "Pact
  // Boons" is a plural label and finds nothing, and an empty text gives no kind instead of falling
  // back to custom.
  const Parsed cases[] = {
      {"  Pact Boon\n", DnDFeatureGroupType::pactBoon},
      {"SAVINGTHROWPROFICIENCY", DnDFeatureGroupType::savingThrowProficiency},
      {"skill half proficiency", DnDFeatureGroupType::skillHalfProficiency},
      {"Pact Boons", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    // Gives the row without text a label in the failure output.
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(DnDFeatureGroupType::actions().getFeatureGroupTypeFrom(parsed.text), parsed.expected);
  }
  // fromRawValue compares exactly: "pactBoon" is found, but a single capital letter at the start
  // already makes it fail, where getFeatureGroupTypeFrom would accept it.
  EXPECT_EQ(DnDFeatureGroupType::fromRawValue("pactBoon"), DnDFeatureGroupType::pactBoon);
  EXPECT_FALSE(DnDFeatureGroupType::fromRawValue("PactBoon").has_value());
}

TEST(DnDFeatureGroupTypeTest, SelectionGroupKinds) {
  const auto& kinds = DnDFeatureGroupType::constants::alphaCustomLast();
  // Compares raw values in sequence, so moving deity or custom fails the test just as adding or
  // dropping a kind does.
  EXPECT_EQ(testing::rawValuesOf(kinds),
            (std::vector<std::string>{"eldritchInvocation", "favoredEnemy", "feat", "fightingStyle",
                                      "language", "metamagicAugment", "monster", "pactBoon", "simple",
                                      "terrain", "toolProficiency", "deity", "custom"}));
  // Spell is a valid kind with its own labels, yet it must stay out of this list.
  EXPECT_EQ(std::find(kinds.begin(), kinds.end(), DnDFeatureGroupType::spell), kinds.end());
}

} // namespace
} // namespace quorin
