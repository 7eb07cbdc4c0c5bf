#include "app/universal/roll_tables/dnd_magic_item_roll_tables.h"

#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/models/vl_equipment.h"
#include "framework/models/vl_magic_item.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace velmora;
using velmora::testing::ScriptedFaces;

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
  std::vector<std::string> ranges;
  for (const auto& row : tableA.rows())
    ranges.push_back(row.entries[0]->value());
  EXPECT_EQ(ranges,
            (std::vector<std::string>{"1-50", "51-60", "61-70", "71-90", "91-94", "95-98", "99", "100"}));
  EXPECT_EQ(tableA.rows()[0].entries[1]->size(), quorin::VLTableSize::VL11);
}

TEST(MagicItemRollTables, EveryTableGivesExactlyOneItemForEveryRoll) {
  for (const DnDMagicItemRollTables table : DnDMagicItemRollTables::allCases()) {
    const auto& items = table.items();
    ASSERT_FALSE(items.empty()) << table.rawValue();
    std::set<std::string> names;
    for (std::int64_t roll = 1; roll <= 100; ++roll) {
      int holding = 0;
      for (const miRollItem& item : items)
        holding += item.min <= roll && roll <= item.max ? 1 : 0;
      EXPECT_EQ(holding, 1) << table.rawValue() << " " << roll;
    }
    for (const miRollItem& item : items) {
      EXPECT_TRUE(item.description.empty());
      EXPECT_FALSE(item.options);
      names.insert(item.name);
    }
    EXPECT_EQ(names.size(), items.size()) << table.rawValue(); // no item twice
  }
}

TEST(MagicItemRollTables, TablesHoldTheirRarityAndKind) {
  const auto namesOf = [](DnDMagicItemRollTables table) {
    std::set<std::string> names;
    for (const miRollItem& item : table.items())
      names.insert(item.name);
    return names;
  };
  const auto nameOf = [](quorin::DnDEquipment item) {
    const quorin::VLEquipment record = item.object();
    return std::get<std::shared_ptr<quorin::VLMagicItem>>(record)->proper;
  };
  const std::string greaterHealing = nameOf(quorin::DnDEquipment::potionOfGreaterHealing);
  EXPECT_TRUE(namesOf(DnDMagicItemRollTables::magicTableB).contains(greaterHealing));
  EXPECT_FALSE(namesOf(DnDMagicItemRollTables::magicTableF).contains(greaterHealing));
  EXPECT_TRUE(namesOf(DnDMagicItemRollTables::magicTableE)
                  .contains(nameOf(quorin::DnDEquipment::potionOfStormGiantStrength)));
  EXPECT_FALSE(namesOf(DnDMagicItemRollTables::magicTableI)
                   .contains(nameOf(quorin::DnDEquipment::potionOfStormGiantStrength)));
  EXPECT_LE(DnDMagicItemRollTables(DnDMagicItemRollTables::magicTableG).items().size(), 88u);
}

TEST(MagicItemRollTables, RawValuesReadBackExactly) {
  EXPECT_EQ(DnDMagicItemRollTables::fromRawValue("magicTableC"), DnDMagicItemRollTables::magicTableC);
  EXPECT_FALSE(DnDMagicItemRollTables::fromRawValue("MagicTableC"));
  EXPECT_FALSE(DnDMagicItemRollTables::fromRawValue("magicTableJ"));
  EXPECT_EQ(DnDMagicItemRollTables::allCases().size(), 9u);
}

} // namespace
