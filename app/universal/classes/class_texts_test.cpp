/*
 * Checks the class texts against classes built in a scoped store and against the built-in wizard.
 * textedClass and feature insert the stored objects, a UVLClass is wrapped around them, and the
 * strings and rows are compared whole or by a part of them. The expected rows rely on the fixed
 * layout of one header, 20 level rows and then the spell part.
 */
#include "app/universal/classes/class_texts.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/models/vl_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

CustomPClass* textedClass(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPClass>();
  EXPECT_TRUE(stored->setName(name).ok());
  return stored;
}

CustomPFeature* feature(ScopedStore& store, CustomPClass& owner, const std::string& name,
                        const std::string& type, std::int64_t level) {
  auto* stored = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(stored->setName(name).ok());
  EXPECT_TRUE(stored->setType(type).ok());
  EXPECT_TRUE(stored->setLevel(level).ok());
  EXPECT_TRUE(owner.addToFeatures(stored).ok());
  return stored;
}

std::vector<std::string> featureColumn(const std::vector<quorin::VLRow>& rows) {
  std::vector<std::string> texts;
  // Level rows are the only plain rows with two cells: blank rows have one, spell rows 11 or 12.
  // That keeps the spell part out of the column.
  for (const quorin::VLRow& row : rows)
    if (!row.isHeader && row.entries.size() == 2) texts.push_back(row.entries[1]->value());
  return texts;
}

TEST(ClassTexts, AHomeMadeClassListsItsFeaturesByLevel) {
  struct Case {
    const char* name;
    const char* type;
    std::int64_t level;
    std::int64_t listedAt; // 0: in no row
  };
  // Levels 0 and 25 match no value of the 1 to 20 loop, so those features vanish, whereas the
  // feat's stored 7 is ignored and it lands on level 1.
  const Case cases[] = {
      {"a levelled feature at its level", "leveledFeature", 5, 5},
      {"a feat at level 1 whatever its level", "feat", 7, 1},
      {"a levelled feature at level 0 in no row", "leveledFeature", 0, 0},
      {"a levelled feature beyond 20 in no row", "leveledFeature", 25, 0},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    CustomPClass* stored = textedClass(store, "Witch");
    ASSERT_TRUE(stored->setAbScoreLevels(std::string("4")).ok());
    feature(store, *stored, "Hex", testCase.type, testCase.level);
    const auto rows = classTableRows(UVLClass{true, std::nullopt, stored, {}});
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_TRUE(rows[0].isHeader);
    std::vector<std::string> expected(20, "-");
    // Rows start at level 1, so the increase stored for level 4 is expected at index 3.
    expected[3] = "Ability Score Increase";
    if (testCase.listedAt > 0) {
      std::string& text = expected[static_cast<std::size_t>(testCase.listedAt - 1)];
      text = text == "-" ? "Hex" : text + ", Hex";
    }
    EXPECT_EQ(featureColumn(rows), expected);
  }
}

TEST(ClassTexts, StartingEquipmentAndTheLastSection) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    std::string text;
    bool hasSection;
  };
  // The empty text is the odd one: it counts as stored, so it gives no "None", and the section
  // goes missing from the description.
  const Case cases[] = {
      {"no stored text", std::nullopt, "None", true},
      {"an empty stored text", std::string(""), "", false},
      {"a list", std::string("A pack##Two daggers"), "1. A pack\r\n2. Two daggers", true},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    CustomPClass* stored = textedClass(store, "Witch");
    ASSERT_TRUE(stored->setStartingEquipment(testCase.stored).ok());
    const UVLClass uvlClass{true, std::nullopt, stored, {}};
    EXPECT_EQ(startingEquipmentText(uvlClass), testCase.text);
    const std::string description = descriptionSections(uvlClass, true);
    // Looks for heading and text together; for the empty text this is the heading alone, so it
    // must be absent altogether.
    EXPECT_EQ(description.find("Starting Equipment\r\n" + testCase.text) != std::string::npos,
              testCase.hasSection);
    const std::string ending = "Additional Information\r\nNone";
    EXPECT_EQ(description.substr(description.size() - ending.size()), ending);
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(description.rfind("Primary Stat(s) : None", 0), 0u);
  }
}

TEST(ClassTexts, AHomeMadeCasterSummarisesItsSpellcasting) {
  ScopedStore store;
  CustomPClass* stored = textedClass(store, "Witch");
  quorin::VLSpellTable table;
  table.castingAbility = quorin::DnDStats::wisdom;
  table.isPreparedCaster = true;
  ASSERT_TRUE(stored->setSpellTable(customSpellTable(table, false)).ok());
  const UVLClass uvlClass{true, std::nullopt, stored, {}};
  const auto text = spellcastingText(uvlClass);
  ASSERT_TRUE(text);
  // The table sets neither the half nor the third flag, hence Full with no fraction. A single \r
  // parts the two caster lines, while \r\n\r\n stands between entries.
  EXPECT_NE(text->find(
                "\r\n\r\nCaster Type : Prepared, Full\r# Prepared Spells : Wisdom mod + class level\r\n\r\n"),
            std::string::npos)
      << *text;
  const auto tables = classTables(uvlClass);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].title, "Witch Features");
  EXPECT_EQ(tables[1].title, "Witch Spell Table");
  EXPECT_EQ(tables[1].text, text);
  const auto rows = classTableRows(uvlClass);
  ASSERT_GT(rows.size(), 24u);
  // One header, 20 levels and two blank rows fill indexes 0 to 22, so the title is at 23; more
  // than 24 rows means spell rows follow it.
  EXPECT_EQ(rows[23].entries.at(0)->value(), "Witch Spells");
  EXPECT_TRUE(rows[23].isHeader);
}

TEST(ClassTexts, ABuiltInClassTakesItsTablesFromTheRules) {
  const UVLClass wizard{false, quorin::DnDClasses(quorin::DnDClasses::wizard), nullptr, {}};
  EXPECT_EQ(classTableRows(wizard).size(), wizard.classSTD->classTableRows().size());
  EXPECT_EQ(spellcastingText(wizard), wizard.classSTD->spellTable()->characteristicsString());
  const auto proficiencies = proficienciesText(wizard, false);
  ASSERT_TRUE(proficiencies);
  EXPECT_EQ(proficiencies->rfind("Weapons : ", 0), 0u);
  const UVLClass neither{false, std::nullopt, nullptr, {}};
  EXPECT_TRUE(classTableRows(neither).empty());
  EXPECT_FALSE(spellcastingText(neither));
  EXPECT_FALSE(proficienciesText(neither, true));
  EXPECT_EQ(startingEquipmentText(neither), "None");
}

} // namespace
