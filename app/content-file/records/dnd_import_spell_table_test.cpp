/*
 * Tests the spell table record along its whole path: encoded to JSON, decoded from text, turned
 * into the rules table and built back from one. The tests start either from a shared table of
 * twenty rows or from a rules table filled in place. Tables of cases then change one part of the
 * JSON at a time and check either the resulting rules table or the key at which decoding is
 * refused. The shared rows carry no casting ability, so a case that needs a rules table has to add
 * one.
 */
#include "app/content-file/records/dnd_import_spell_table.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"
#include "framework/data/spells/dnd_spells.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDSpellCastingClasses;
using quorin::DnDSpells;
using quorin::DnDStats;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

/// Rows numbered 1 to 20; the third has four first-level slots and the last has no slot record.
DnDImportSpellTable twentyRows() {
  DnDImportSpellTable table;
  for (std::size_t i = 0; i < DnDImportSpellTable::rows.size(); ++i) {
    // The rows are separate members, reached by position through a list of member pointers: index
    // 2 is the member three.
    DnDImportSpellTableLevel& row = table.*DnDImportSpellTable::rows[i];
    row.level = static_cast<std::int64_t>(i) + 1;
    row.cantrips = 2;
    // Differs from row to row, so swapped rows would show: row 3 knows 4 and row 20 knows 21.
    row.known = row.level + 1;
    // Allocated inside the loop so that no two rows share a slot record; otherwise the change to
    // the third row below would show up in others.
    row.slots = std::make_shared<DnDImportSpellTableSlot>(DnDImportSpellTableSlot{.one = 2});
  }
  table.three.slots->one = 4;
  table.twenty.slots = nullptr;
  return table;
}

nlohmann::json twentyRowsJSON() {
  return record::encode(twentyRows());
}

TEST(DnDImportSpellTableTest, EveryFieldSurvivesTheFile) {
  DnDImportSpellTable full = twentyRows();
  full.castingAbility = DnDImportStats{.wisdom = true};
  full.isPreparedCaster = true;
  full.isHalfCaster = true;
  full.shouldRoundUp = false;
  full.hasShortRestSlots = true;
  full.casterLists = DnDImportSpellCasterClasses{.wizard = true, .bard = false, .cleric = true};
  full.spells = std::vector<std::string>{"Fireball", "Cure Wounds"};
  expectRoundTrip(full);
  // The sparse table is checked as well, since its optional parts are absent rather than filled.
  expectRoundTrip(twentyRows());
  EXPECT_FALSE(twentyRowsJSON().contains("spells")); // files without spells stay as they were
}

TEST(DnDImportSpellTableTest, RecordsConvertToTheRulesTableAsTheFileMeansThem) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> change;
    std::function<void(const quorin::VLSpellTable&)> expect;
  };
  const std::vector<Case> cases{
      {"the first set ability casts",
       [](auto& json) {
         // Charisma also comes first in the JSON text, because the object sorts its keys, yet
         // wisdom is expected. The choice therefore follows a fixed order of abilities, not the
         // order in the file.
         json["castingAbility"] = {{"charisma", true}, {"wisdom", true}};
       },
       [](const auto& table) { EXPECT_EQ(table.castingAbility, DnDStats::wisdom); }},
      {"no set ability stands for any", [](auto& json) { json["castingAbility"] = nlohmann::json::object(); },
       [](const auto& table) { EXPECT_EQ(table.castingAbility, DnDStats::any); }},
      {"absent flags are false",
       [](auto& json) {
         // Set only so that a rules table is made at all; the flags under test are left out.
         json["castingAbility"] = {{"wisdom", true}};
       },
       [](const auto& table) {
         EXPECT_FALSE(table.shouldRoundUp);
         EXPECT_FALSE(table.hasShortRestSlots);
         EXPECT_TRUE(table.spells.empty());
       }},
      {"caster lists in their fixed order",
       [](auto& json) {
         json["castingAbility"] = {{"wisdom", true}};
         json["casterLists"] = {{"wizard", true}, {"bard", true}, {"cleric", false}};
       },
       [](const auto& table) {
         // Cleric is present but false, so it stays out just as an absent list would.
         EXPECT_EQ(table.casterLists, (std::vector<DnDSpellCastingClasses>{DnDSpellCastingClasses::bard,
                                                                           DnDSpellCastingClasses::wizard}));
       }},
      {"a zero count and an absent one mean no slots; no slot record stays none",
       [](auto& json) {
         json["castingAbility"] = {{"wisdom", true}};
         // Replaces the whole slot record of the third row, leaving seven counts absent and one at
         // 0.
         json["three"]["slots"] = {{"one", 4}, {"two", 0}};
       },
       [](const auto& table) {
         EXPECT_EQ(table.three->slots->one, 4);
         // Reading the slots as an array turns absent counts into 0, so the two kinds of "none"
         // look alike here.
         EXPECT_EQ(table.three->slots->array(), (std::array<std::int64_t, 9>{4, 0, 0, 0, 0, 0, 0, 0, 0}));
         // Only the first level has slots, so the highest slot level is 1; the 0 for the second
         // level does not raise it.
         EXPECT_EQ(table.maxSlotLevelAt(3), 1);
         EXPECT_EQ(table.twenty->slots, nullptr);
         EXPECT_EQ(table.twenty->level, 20);
       }},
      {"known spells by name, unknown names skipped",
       [](auto& json) {
         json["castingAbility"] = {{"intelligence", true}};
         // The names differ in capitals on purpose: lower-case "fireball" is still found, and the
         // unknown name in the middle drops out without disturbing the order of the others.
         json["spells"] = {"fireball", "No Such Spell", "Cure Wounds"};
       },
       [](const auto& table) {
         EXPECT_EQ(table.spells, (std::vector<DnDSpells>{DnDSpells::fireball, DnDSpells::cureWounds}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Encoded afresh for each case, so that one change cannot leak into the next.
    nlohmann::json json = twentyRowsJSON();
    c.change(json);
    const auto record = record::decodeFile<DnDImportSpellTable>(json.dump());
    // A failed assertion leaves the whole test function, so the remaining cases are not run after
    // it.
    ASSERT_TRUE(record.ok()) << record.error().message;
    const auto table = record->toSpellTable();
    ASSERT_NE(table, nullptr);
    c.expect(*table);
  }
}

TEST(DnDImportSpellTableTest, WithoutACastingAbilityThereIsNoRulesTableButTheClassStillCasts) {
  const auto record = record::decodeFile<DnDImportSpellTable>(twentyRowsJSON().dump());
  ASSERT_TRUE(record.ok()) << record.error().message;
  // A missing ability gives no rules table, unlike an empty ability object, which stands for any
  // ability.
  EXPECT_EQ(record->toSpellTable(), nullptr);
  // This route still hands over a table, with its ability unset and its rows filled, so a class
  // without a casting ability keeps its slots.
  const auto handed = importedSpellTable(*record);
  ASSERT_NE(handed, nullptr);
  EXPECT_FALSE(handed->castingAbility);
  EXPECT_EQ(handed->twenty->level, 20);
  EXPECT_EQ(importedSpellTable(std::nullopt), nullptr);
}

TEST(DnDImportSpellTableTest, ARulesTableKeepsItsSpellsFlagsAndCountsThroughTheFile) {
  quorin::VLSpellTable table;
  table.castingAbility = DnDStats::charisma;
  table.isPreparedCaster = true;
  table.isThirdCaster = true;
  table.shouldRoundUp = true;
  table.spells = {DnDSpells::fireball, DnDSpells::shield};
  // Given out of the fixed order on purpose. The file holds one flag per list, so this order
  // cannot survive and bard comes back before warlock.
  table.casterLists = {DnDSpellCastingClasses::warlock, DnDSpellCastingClasses::bard};
  table.setCantrips(1, 3);
  table.setKnown(4, 5);
  table.setSlotLevel(2, 1, 2);
  table.setSlotLevel(9, 3, 1);

  const auto record = DnDImportSpellTable::fromSpellTable(&table);
  ASSERT_TRUE(record);
  const nlohmann::json written = record::encode(*record);
  EXPECT_EQ(written.at("casterLists").size(), 8u); // every list written, true or false
  EXPECT_EQ(written.at("hasShortRestSlots"), false);
  // Only the ability that is set gets written; the others are left out, not written as false.
  EXPECT_EQ(written.at("castingAbility"), (nlohmann::json{{"charisma", true}}));

  const auto back = record::decodeFile<DnDImportSpellTable>(written.dump());
  ASSERT_TRUE(back.ok()) << back.error().message;
  const auto model = back->toSpellTable();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->spells, table.spells);
  EXPECT_EQ(model->casterLists, (std::vector<DnDSpellCastingClasses>{DnDSpellCastingClasses::bard,
                                                                     DnDSpellCastingClasses::warlock}));
  table.casterLists = model->casterLists; // only their order differs
  EXPECT_EQ(model->readable(), table.readable());
  const auto levels = model->levels();
  const auto expected = table.levels();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::tie(levels[i]->level, levels[i]->cantrips, levels[i]->known),
              std::tie(expected[i]->level, expected[i]->cantrips, expected[i]->known));
    // Rows that were never given a slot count must still come back with a slot record, and the
    // next check dereferences it.
    ASSERT_NE(levels[i]->slots, nullptr);
    // Compared as arrays, so a count that is absent on one side and 0 on the other still passes.
    EXPECT_EQ(levels[i]->slots->array(), expected[i]->slots->array());
  }
  EXPECT_EQ(
      std::tie(model->isPreparedCaster, model->isHalfCaster, model->isThirdCaster, model->shouldRoundUp),
      std::tie(table.isPreparedCaster, table.isHalfCaster, table.isThirdCaster, table.shouldRoundUp));

  quorin::VLSpellTable withoutAbility;
  // Without a casting ability no record is made, even though the table itself exists; a null table
  // gives the same result.
  EXPECT_FALSE(DnDImportSpellTable::fromSpellTable(&withoutAbility));
  EXPECT_FALSE(DnDImportSpellTable::fromSpellTable(nullptr));
}

TEST(DnDImportSpellTableTest, AnyAbilityAndEveryBuiltInSpellComeBackAsTheyWere) {
  quorin::VLSpellTable table;
  table.castingAbility = DnDStats::any;
  // Taking the full list of cases means that a spell whose written name does not lead back to it
  // fails the comparison at the end.
  for (const DnDSpells spell : DnDSpells::allCases())
    table.spells.push_back(spell);
  const auto record = DnDImportSpellTable::fromSpellTable(&table);
  ASSERT_TRUE(record);
  // "Any" is recorded as an ability object with nothing set. An absent object would fail here, and
  // would give no rules table on the way back.
  EXPECT_EQ(record->castingAbility, DnDImportStats{});
  const auto back = record::decodeFile<DnDImportSpellTable>(record::encodeFile(*record));
  ASSERT_TRUE(back.ok()) << back.error().message;
  const auto model = back->toSpellTable();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->castingAbility, DnDStats::any);
  EXPECT_EQ(model->spells, table.spells);
}

TEST(DnDImportSpellTableTest, BadFilesAreRefusedAtTheirFirstFailingKey) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> change;
    // The path to the refused value: dots lead into nested records and brackets give a list index,
    // as in "spells[0]".
    const char* failingKey;
  };
  // Values are not converted to fit: the text "4" is no count. The number 1e20 is refused because
  // the largest signed 64-bit value is about 9.2e18.
  const std::vector<Case> cases{
      {"a missing row", [](auto& json) { json.erase("twenty"); }, "twenty"},
      {"a row without its level", [](auto& json) { json["three"].erase("level"); }, "three.level"},
      {"no caster lists", [](auto& json) { json.erase("casterLists"); }, "casterLists"},
      {"a flag of text", [](auto& json) { json["isHalfCaster"] = "no"; }, "isHalfCaster"},
      {"a count of text", [](auto& json) { json["one"]["slots"]["one"] = "4"; }, "one.slots.one"},
      {"a count beyond 64 bits", [](auto& json) { json["five"]["known"] = 1e20; }, "five.known"},
      {"a spell that is no text", [](auto& json) { json["spells"] = {3}; }, "spells[0]"},
      {"an ability of a number",
       [](auto& json) {
         // A number is not taken for a flag, so 1 does not count as true.
         json["castingAbility"] = {{"wisdom", 1}};
       },
       "castingAbility.wisdom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The unchanged JSON decodes without error, so a refusal comes from the one change made here.
    nlohmann::json json = twentyRowsJSON();
    c.change(json);
    expectRefused<DnDImportSpellTable>(json.dump(), c.failingKey);
  }
}

} // namespace
} // namespace velmora
