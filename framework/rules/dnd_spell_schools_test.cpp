/*
 * Checks the spell school table through its public interface: case order, names, raw values, rules
 * paragraphs, text parsing and colours. The tests pin the whole list of eight, so adding, renaming
 * or reordering a school in the .def list makes several of them fail. Exact lookup by raw value
 * and case-insensitive lookup by display name are tested apart, since the same text can succeed in
 * one and fail in the other.
 */
#include "framework/rules/dnd_spell_schools.h"

#include <gtest/gtest.h>

#include "framework/rules/dnd_damage_types.h"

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
  // Raw value lookup is exact: the capital letter that getSpellSchoolFrom accepts is refused here,
  // as is a trailing space.
  EXPECT_EQ(School::fromRawValue("Evocation"), std::nullopt);
  EXPECT_EQ(School::fromRawValue("evocation "), std::nullopt);
  EXPECT_EQ(School::fromRawValue("evoker"), std::nullopt);
}

TEST(DnDSpellSchoolsTest, DescriptionParagraphs) {
  for (DnDSpellSchools school : School::allCases()) {
    const auto paragraphs = school.description();
    // Necromancy is the one school that fills both paragraph slots; for the others the empty
    // second slot must have been dropped.
    EXPECT_EQ(paragraphs.size(), school == School::necromancy ? 2u : 1u) << school.rawValue();
    for (const auto& paragraph : paragraphs) {
      EXPECT_FALSE(paragraph.empty());
      // Paragraphs must be plain single-line text, so a line break or an asterisk left in the
      // table text fails here.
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
  // Both sizes are asserted before the loop, which indexes the two lists with the same position.
  ASSERT_EQ(names.size(), 8u);
  ASSERT_EQ(descriptions.size(), 8u);
  EXPECT_EQ(names.front(), "Abjuration");
  EXPECT_EQ(names.back(), "Transmutation");
  for (std::size_t position = 0; position < names.size(); ++position) {
    // Goes from the name back to the school and compares its own first paragraph, so the test
    // fails if the name-sorted descriptions ever drift from the declaration-ordered names.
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
  // Covers mixed case first, then near misses: spaces on either side, punctuation, a related word
  // and a prefix must all give no school, as must empty and absent text.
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
    // An absent text has nothing to print, so the failure message substitutes a marker.
    EXPECT_EQ(School::actions().getSpellSchoolFrom(c.text), c.expected) << c.text.value_or("<no text>");
  }
}

TEST(DnDSpellSchoolsTest, EverySchoolHasItsPaletteColour) {
  struct ColorCase {
    DnDSpellSchools school;
    int red;
    int green;
    int blue;
  };
  const std::vector<ColorCase> cases{
      {School::abjuration, 213, 82, 55},  {School::conjuration, 107, 152, 63},
      {School::divination, 53, 115, 195}, {School::enchantment, 244, 158, 72},
      {School::evocation, 175, 49, 86},   {School::illusion, 72, 53, 150},
      {School::necromancy, 53, 65, 71},   {School::transmutation, 0, 155, 101}};
  // Forces a new school to get a colour row here, since the loop below visits just the listed
  // ones.
  ASSERT_EQ(cases.size(), School::allCases().size());
  for (const auto& c : cases) {
    const auto color = c.school.color();
    EXPECT_EQ(color.red255(), c.red) << c.school.rawValue();
    EXPECT_EQ(color.green255(), c.green) << c.school.rawValue();
    EXPECT_EQ(color.blue255(), c.blue) << c.school.rawValue();
    // Palette colours must be fully opaque.
    EXPECT_EQ(color.alpha(), 1.0) << c.school.rawValue();
  }
  // Schools and damage types share palette entries.
  EXPECT_EQ(School(School::divination).color(), DnDDamageTypes(DnDDamageTypes::force).color());
  EXPECT_EQ(School(School::necromancy).color(), DnDDamageTypes(DnDDamageTypes::necrotic).color());
  EXPECT_EQ(School(School::transmutation).color(), DnDDamageTypes(DnDDamageTypes::acid).color());
}

} // namespace
} // namespace quorin
