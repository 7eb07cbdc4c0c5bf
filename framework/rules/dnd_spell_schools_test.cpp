#include "framework/rules/dnd_spell_schools.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using School = DnDSpellSchools;
using Schools = std::vector<DnDSpellSchools>;

TEST(DnDSpellSchoolsTest, CasesAndNamesInDeclarationOrder) {
  const Schools expected{School::abjuration, School::conjuration, School::divination, School::enchantment,
                         School::evocation,  School::illusion,    School::necromancy, School::transmutation};
  EXPECT_EQ(School::allCases(), expected);
  EXPECT_EQ(School::constants::all(), expected);
  EXPECT_EQ(School::actions().allNames(),
            (std::vector<std::string>{"Abjuration", "Conjuration", "Divination", "Enchantment", "Evocation",
                                      "Illusion", "Necromancy", "Transmutation"}));
}

TEST(DnDSpellSchoolsTest, RawValuesRoundTripExactly) {
  for (DnDSpellSchools school : School::allCases()) {
    EXPECT_EQ(School::fromRawValue(school.rawValue()), school) << school.rawValue();
  }
  EXPECT_EQ(School::fromRawValue("evocation"), School::evocation);
  EXPECT_EQ(School::fromRawValue("Evocation"), std::nullopt);
  EXPECT_EQ(School::fromRawValue("evocation "), std::nullopt);
  EXPECT_EQ(School::fromRawValue("evoker"), std::nullopt);
}

TEST(DnDSpellSchoolsTest, DescriptionParagraphs) {
  for (DnDSpellSchools school : School::allCases()) {
    const auto paragraphs = school.description();
    EXPECT_EQ(paragraphs.size(), school == School::necromancy ? 2u : 1u) << school.rawValue();
    for (const auto& paragraph : paragraphs) {
      EXPECT_FALSE(paragraph.empty());
      EXPECT_EQ(paragraph.find_first_of("\r\n*"), std::string::npos) << paragraph;
    }
  }
  EXPECT_EQ(
      School(School::evocation).description(),
      std::vector<std::string>{"These spells usually manipulate magical energy to produce a desired effect. "
                               "Some call up blasts of fire or lightning. Others channel positive energy "
                               "to heal wounds."});
}

TEST(DnDSpellSchoolsTest, DescriptionsAreFirstParagraphsParallelToNames) {
  const auto names = School::actions().allNames();
  const auto descriptions = School::actions().descriptions();
  ASSERT_EQ(names.size(), 8u);
  ASSERT_EQ(descriptions.size(), 8u);
  EXPECT_EQ(names.front(), "Abjuration");
  EXPECT_EQ(names.back(), "Transmutation");
  for (std::size_t position = 0; position < names.size(); ++position) {
    const auto school = School::actions().getSpellSchoolFrom(names[position]);
    ASSERT_TRUE(school.has_value());
    EXPECT_EQ(descriptions[position], school->description().front());
  }
  // The second paragraph of necromancy never reaches the list.
  EXPECT_EQ(descriptions[6], School(School::necromancy).description()[0]);
}

TEST(DnDSpellSchoolsTest, ParserIgnoresOnlyLetterCase) {
  struct ParseCase {
    std::optional<std::string> text;
    std::optional<DnDSpellSchools> expected;
  };
  const std::vector<ParseCase> cases{
      {"NECROMANCY", School::necromancy},
      {"Necromancy", School::necromancy},
      {"necromancy", School::necromancy},
      {"abjuration", School::abjuration},
      {"TransMutation", School::transmutation},
      {"necromancy ", std::nullopt},
      {" necromancy", std::nullopt},
      {"Necromancy.", std::nullopt},
      {"necromancer", std::nullopt},
      {"evoker", std::nullopt},
      {"Evoc", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(School::actions().getSpellSchoolFrom(c.text), c.expected) << c.text.value_or("<no text>");
  }
}

} // namespace
} // namespace quorin
