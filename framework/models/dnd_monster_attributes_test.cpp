/*
 * Fixes the stat-block headings, their raw values and above all their order, which the line parser
 * depends on. One table of rows serves both directions: each row is checked by itself, and the
 * lists gathered from the rows are then compared whole with the declared ones.
 */
#include "framework/models/dnd_monster_attributes.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Attribute = DnDMonsterAttributes;

TEST(DnDMonsterAttributesTest, HeadingsInParserOrder) {
  struct Row {
    DnDMonsterAttributes attribute;
    std::string rawValue;
    std::string proper;
  };
  const std::vector<Row> rows{
      {Attribute::savingThrows, "savingThrows", "Saving Throws"},
      {Attribute::skills, "skills", "Skills"},
      {Attribute::damageResistances, "damageResistances", "Damage Resistances"},
      {Attribute::damageImmunities, "damageImmunities", "Damage Immunities"},
      {Attribute::damageVulnerabilities, "damageVulnerabilities", "Damage Vulnerabilities"},
      {Attribute::conditionImmunities, "conditionImmunities", "Condition Immunities"},
      {Attribute::senses, "senses", "Senses"},
      {Attribute::languages, "languages", "Languages"},
      {Attribute::spellcastingPsionics, "spellcastingPsionics", "Spellcasting (Psionics)"},
      {Attribute::innateSpellcasting, "innateSpellcasting", "Innate Spellcasting"},
      {Attribute::spellcasting, "spellcasting", "Spellcasting"},
      {Attribute::experiencePoints, "experiencePoints", "Experience Points"},
      {Attribute::challenge, "challenge", "Challenge"},
      {Attribute::unusualNature, "unusualNature", "Unusual Nature"},
      {Attribute::proficiencyBonus, "proficiencyBonus", "Proficiency Bonus"},
      {Attribute::unique, "unique", "Unique"},
  };
  // Filled in row order, so comparing it with `allCases()` fails on a heading that was added,
  // removed or moved, not only on a renamed one.
  std::vector<DnDMonsterAttributes> declared;
  std::vector<std::string> names;
  for (const Row& row : rows) {
    declared.push_back(row.attribute);
    names.push_back(row.proper);
    EXPECT_EQ(row.attribute.rawValue(), row.rawValue);
    EXPECT_EQ(row.attribute.proper(), row.proper);
    EXPECT_EQ(Attribute::fromRawValue(row.rawValue), row.attribute);
  }
  EXPECT_EQ(Attribute::allCases(), declared);
  EXPECT_EQ(Attribute::constants::all(), declared);
  const std::vector<std::string> headings = Attribute::actions().names();
  EXPECT_EQ(headings, names);
  ASSERT_EQ(headings.size(), 16u);
  // "Spellcasting (Psionics)" begins with the word "Spellcasting", so a parser that tried the
  // plain heading first would stop there. The longer one is at position 8, the plain one at 10.
  EXPECT_EQ(headings[8], "Spellcasting (Psionics)");
}

TEST(DnDMonsterAttributesTest, RawValueIsExact) {
  // The lookup neither trims nor ignores case, and it does not accept the display name in place of
  // the raw value.
  for (const char* text : {"Saving Throws", "savingthrows", "senses ", ""}) {
    EXPECT_EQ(Attribute::fromRawValue(text), std::nullopt) << text;
  }
}

} // namespace
} // namespace quorin
