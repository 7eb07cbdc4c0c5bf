/*
 * Checks the finished tables from outside, through items(), rows() and roll(). ScriptedFaces takes
 * the place of the random source, so a chosen number comes up and the row it falls in can be
 * compared. Some tests pin named rows and their range texts, one walks every table for gaps,
 * overlaps and repeated names, and others check which catalogue items fill the open spans and how
 * raw values are read.
 */
#include "app/universal/roll_tables/dnd_magic_item_roll_tables.h"

#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/models/vl_equipment.h"
#include "framework/models/vl_magic_item.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace velmora;
using velmora::testing::ScriptedFaces;

// The rolls sit on edges: 50 and 51 part the first two rows, 98 to 100 the last three, so a bound
// off by one picks the wrong name.
TEST(MagicItemRollTables, TableARollsItsFixedRows) {
  const DnDMagicItemRollTables tableA = DnDMagicItemRollTables::magicTableA;
  const struct {
    std::int64_t roll;
    std::string name;
  } cases[] = {{1, "potion of healing"},          {50, "potion of healing"}, {51, "Spell Scroll (cantrip)"},
               {98, "Potion of greater healing"}, {99, "Bag of holding"},    {100, "Driftglobe"}};
  for (const auto& c : cases) {
    ScriptedFaces faces({c.roll});
    const auto [item, rolled] = tableA.roll(faces);
    EXPECT_EQ(rolled, c.roll);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->name, c.name);
    EXPECT_EQ(item->table, "Magic Table A");
  }
  // The first cell of a row holds the range, the second the name.
  std::vector<std::string> ranges;
  for (const auto& row : tableA.rows())
    ranges.push_back(row.entries[0]->value());
  EXPECT_EQ(ranges,
            (std::vector<std::string>{"1-50", "51-60", "61-70", "71-90", "91-94", "95-98", "99", "100"}));
  EXPECT_EQ(tableA.rows()[0].entries[1]->size(), quorin::VLTableSize::VL11);
}

TEST(MagicItemRollTables, EveryTableHasItsRowsAndGivesExactlyOneItemForEveryRoll) {
  // In case order, as table.value() is the index; the size check that follows keeps the lookup in
  // range.
  const std::vector<std::size_t> rowCounts{8, 35, 28, 16, 7, 60, 88, 69, 52};
  ASSERT_EQ(DnDMagicItemRollTables::allCases().size(), rowCounts.size());
  for (const DnDMagicItemRollTables table : DnDMagicItemRollTables::allCases()) {
    const auto& items = table.items();
    EXPECT_EQ(items.size(), rowCounts[table.value()]) << table.rawValue();
    // The lowest number not yet covered. Table A takes it through 51, 61, 71, 91, 95, 99, 100 and
    // 101.
    std::int64_t next = 1;
    std::set<std::string> names;
    for (const miRollItem& item : items) {
      EXPECT_EQ(item.min, next) << table.rawValue() << " " << item.name; // no gap, no overlap
      EXPECT_LE(item.min, item.max) << table.rawValue() << " " << item.name;
      next = item.max + 1;
      EXPECT_TRUE(item.description.empty());
      EXPECT_FALSE(item.options);
      names.insert(platform::foundation::lowercased(item.name));
    }
    // 101 means that the last row ended at 100.
    EXPECT_EQ(next, 101) << table.rawValue();
    EXPECT_EQ(names.size(), items.size()) << table.rawValue(); // no item twice, whatever its capitals
  }
}

// Checks a named row twice, by rolling one of its numbers and by its displayed range. Rows after
// an open span, such as 99-100 behind the filled 31 to 98 in table E, also show that the filling
// ended on its bound.
TEST(MagicItemRollTables, TablesHoldTheRowsTheyNameAsWritten) {
  const struct {
    DnDMagicItemRollTables table;
    std::int64_t roll;
    std::string name;
    std::string range;
  } cases[] = {
      {DnDMagicItemRollTables::magicTableB, 1, "Potion of greater healing", "1-15"},
      {DnDMagicItemRollTables::magicTableB, 99, "Wand of magic detection", "99"},
      {DnDMagicItemRollTables::magicTableB, 100, "Wand of secrets", "100"},
      {DnDMagicItemRollTables::magicTableE, 30, "Spell scroll (8th level)", "1-30"},
      {DnDMagicItemRollTables::magicTableE, 99, "Sovereign glue", "99-100"},
      {DnDMagicItemRollTables::magicTableF, 15, "Weapon, +1", "1-15"},
      {DnDMagicItemRollTables::magicTableI, 5, "Defender", "1-5"},
      {DnDMagicItemRollTables::magicTableI, 100, "Tome of the stilled tongue", "100"},
  };
  for (const auto& c : cases) {
    ScriptedFaces faces({c.roll});
    const auto [item, rolled] = c.table.roll(faces);
    ASSERT_TRUE(item) << c.name;
    EXPECT_EQ(item->name, c.name);
    // Held in a local because rows() returns a new vector and the iterator found in it must stay
    // valid.
    const auto rows = c.table.rows();
    const auto row =
        std::ranges::find_if(rows, [&](const auto& r) { return r.entries[1]->value() == c.name; });
    ASSERT_NE(row, rows.end()) << c.name;
    EXPECT_EQ(row->entries[0]->value(), c.range) << c.name;
  }
}

// Kind sets an order, not a filter: filledNames keeps items of the other kind as later candidates,
// so a name can be missing just because the table was full before its turn. A change to the row
// counts or the catalogue can therefore flip these expectations.
TEST(MagicItemRollTables, TablesAreFilledFromTheirRarityAndKind) {
  // Keeps capitals, unlike the duplicate check in filledNames, so two spellings of one item count
  // as different names here.
  const auto namesOf = [](DnDMagicItemRollTables table) {
    std::set<std::string> names;
    for (const miRollItem& item : table.items())
      names.insert(item.name);
    return names;
  };
  // std::get throws when the record is not a magic item, which fails the test.
  const auto nameOf = [](quorin::DnDEquipment item) {
    const quorin::VLEquipment record = item.object();
    return std::get<std::shared_ptr<quorin::VLMagicItem>>(record)->proper;
  };
  // Table B names the greater healing potion itself, so the catalogue's spelling is not added.
  EXPECT_FALSE(namesOf(DnDMagicItemRollTables::magicTableB)
                   .contains(nameOf(quorin::DnDEquipment::potionOfGreaterHealing)));
  EXPECT_TRUE(namesOf(DnDMagicItemRollTables::magicTableB)
                  .contains(nameOf(quorin::DnDEquipment::potionOfAnimalFriendship)));
  EXPECT_FALSE(namesOf(DnDMagicItemRollTables::magicTableF)
                   .contains(nameOf(quorin::DnDEquipment::potionOfAnimalFriendship)));
  EXPECT_TRUE(namesOf(DnDMagicItemRollTables::magicTableE)
                  .contains(nameOf(quorin::DnDEquipment::potionOfStormGiantStrength)));
  EXPECT_TRUE(
      namesOf(DnDMagicItemRollTables::magicTableI).contains(nameOf(quorin::DnDEquipment::vorpalSword)));
  // Too few legendary items: table I takes very rare ones after them.
  EXPECT_TRUE(
      namesOf(DnDMagicItemRollTables::magicTableI).contains(nameOf(quorin::DnDEquipment::amuletOfThePlanes)));
  EXPECT_TRUE(
      namesOf(DnDMagicItemRollTables::magicTableG).contains(nameOf(quorin::DnDEquipment::amuletOfHealth)));
  EXPECT_FALSE(
      namesOf(DnDMagicItemRollTables::magicTableH).contains(nameOf(quorin::DnDEquipment::amuletOfHealth)));
}

// Lookup is case-sensitive, and a name past the last table gives an empty result instead of
// another case.
TEST(MagicItemRollTables, RawValuesReadBackExactly) {
  EXPECT_EQ(DnDMagicItemRollTables::fromRawValue("magicTableC"), DnDMagicItemRollTables::magicTableC);
  EXPECT_FALSE(DnDMagicItemRollTables::fromRawValue("MagicTableC"));
  EXPECT_FALSE(DnDMagicItemRollTables::fromRawValue("magicTableJ"));
  EXPECT_EQ(DnDMagicItemRollTables::allCases().size(), 9u);
}

} // namespace
