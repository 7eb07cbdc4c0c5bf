/*
 * Checks the spell table texts by comparing whole strings and cells, so a changed word, space or
 * line break fails. The summary tests build a VLSpellTable, split the resulting text into its five
 * paragraphs and compare them by position. The row test fills the first two levels of a table and
 * reads the rows back as plain cell texts. No store is needed, since each table is made in memory.
 */
#include "app/universal/classes/spell_table_texts.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quorin;

// A lone "\r" does not split, so the prepared-spell rule stays in the same element as the caster
// type.
std::vector<std::string> paragraphs(const std::string& text) {
  return platform::foundation::split(text, "\r\n\r\n");
}

std::vector<std::string> cellsOf(const VLRow& row) {
  std::vector<std::string> cells;
  for (const auto& entry : row.entries)
    cells.push_back(entry->value());
  return cells;
}

// Neither flag set means "Full", and only the prepared cases carry the second line with its 1/2,
// 1/3 or unscaled level.
TEST(SpellTableTexts, TheCasterTypeLineNamesKindAndPreparedRule) {
  struct Case {
    const char* label;
    bool prepared;
    bool half;
    bool third;
    std::string line;
  };
  const std::vector<Case> cases{
      {"prepared half", true, true, false,
       "Caster Type : Prepared, Half\r# Prepared Spells : Wisdom mod + class level x 1/2"},
      {"prepared third", true, false, true,
       "Caster Type : Prepared, Third\r# Prepared Spells : Wisdom mod + class level x 1/3"},
      {"prepared full", true, false, false,
       "Caster Type : Prepared, Full\r# Prepared Spells : Wisdom mod + class level"},
      {"fixed full", false, false, false, "Caster Type : Fixed, Full"},
      {"fixed half", false, true, false, "Caster Type : Fixed, Half"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    VLSpellTable table;
    table.castingAbility = DnDStats::wisdom;
    table.isPreparedCaster = c.prepared;
    table.isHalfCaster = c.half;
    table.isThirdCaster = c.third;
    const auto lines = paragraphs(velmora::spellcastingSummary(table, velmora::casterListLine({"Druid"})));
    // Stops the test here on a wrong count, as the indexes below would otherwise read past the
    // end.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Spellcasting Ability : Wisdom");
    EXPECT_EQ(lines[1], c.line);
    EXPECT_EQ(lines[2], "Caster List(s) : Druid");
    EXPECT_EQ(lines[3], "Spell Save DC : 8 + proficiency bonus + Wisdom mod");
    EXPECT_EQ(lines[4], "Spell Attack Bonus : proficiency bonus + Wisdom mod");
  }
}

TEST(SpellTableTexts, ATableWithoutAbilitySaysSoAndNamesItErr) {
  VLSpellTable table;
  // Being prepared makes the ability appear in the caster type paragraph too, so "ERR" is checked
  // there as well as in the save DC.
  table.isPreparedCaster = true;
  const auto lines = paragraphs(velmora::spellcastingSummary(table, velmora::customSpellListLine(12)));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "\u274C Spellcasting Ability : None");
  EXPECT_EQ(lines[1], "Caster Type : Prepared, Full\r# Prepared Spells : ERR mod + class level");
  EXPECT_EQ(lines[2], "Custom Spell List : 12 spell(s)");
  EXPECT_EQ(lines[3], "Spell Save DC : 8 + proficiency bonus + ERR mod");
}

TEST(SpellTableTexts, CasterListsWithoutNamesShowNone) {
  EXPECT_EQ(velmora::casterListLine({}), "Caster List(s) : None");
  EXPECT_EQ(velmora::casterListLine({"Wizard", "Witch"}), "Caster List(s) : Wizard, Witch");
}

TEST(SpellTableTexts, RowsShowDashesForMissingCountsAndZeroSlots) {
  for (const bool prepared : {false, true}) {
    SCOPED_TRACE(prepared ? "prepared" : "fixed");
    VLSpellTable table;
    table.isPreparedCaster = prepared;
    // Zero is treated in two ways: 0 cantrips become "-", while 0 second-level slots stay "0".
    // Slots three to nine are left unset and give "-".
    table.one->cantrips = 0;
    table.one->known = 2;
    table.one->slots->one = 2;
    table.one->slots->two = 0;
    table.two->slots = nullptr;
    const auto rows = velmora::spellTableRows(table);
    // One header and 20 levels, so a row's index is its character level.
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_TRUE(rows[0].isHeader);
    const std::vector<std::string> slotHeadings{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::vector<std::string> header =
        prepared ? std::vector<std::string>{"L", "C"} : std::vector<std::string>{"L", "C", "Sp"};
    header.insert(header.end(), slotHeadings.begin(), slotHeadings.end());
    EXPECT_EQ(cellsOf(rows[0]), header);

    std::vector<std::string> first =
        prepared ? std::vector<std::string>{"1", "-"} : std::vector<std::string>{"1", "-", "2"};
    for (const std::string cell : {"2", "0", "-", "-", "-", "-", "-", "-", "-"})
      first.push_back(cell);
    EXPECT_EQ(cellsOf(rows[1]), first);
    EXPECT_FALSE(rows[1].isHeader);
    EXPECT_EQ(cellsOf(rows[2]).back(), "-");
    EXPECT_EQ(cellsOf(rows[20]).front(), "20");

    // Both layouts must fill the same width of 12: a fixed caster has 12 cells, a prepared one 11,
    // whose first cell is the wider VL2 to make up for the "Sp" column.
    double width = 0;
    for (const auto& entry : rows[5].entries)
      width += entry->size().rawValue();
    EXPECT_EQ(width, 12.0);
    EXPECT_EQ(rows[5].entries.front()->size(), prepared ? VLTableSize::VL2 : VLTableSize::VL1);
  }
}

} // namespace
