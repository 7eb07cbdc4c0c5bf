#include "app/universal/roll_tables/dnd_magic_item_roll_tables.h"

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_magic_item_type.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/models/vl_equipment.h"
#include "framework/models/vl_magic_item.h"
#include "framework/support/text_lists.h"
#include "platform/foundation/log.h"

#include <array>
#include <string_view>

namespace velmora {

using quorin::DnDEquipment;
using quorin::DnDMagicItemType;
using quorin::DnDRarity;

namespace {

struct TableRow {
  std::string_view rawValue;
  std::size_t rowCount;
  DnDRarity::Case rarity;
  bool consumables;
};

constexpr auto kRollTablesRows = std::to_array<TableRow>({
#define DND_MAGIC_ITEM_ROLL_TABLE_CASE(name, raw, rows, rarity, consumables)                                 \
  {raw, rows, DnDRarity::rarity, consumables},
#include "app/universal/roll_tables/dnd_magic_item_roll_tables.def"
});

struct NamedBound {
  std::string_view name;
  std::int64_t upper;
};

constexpr auto kTableA = std::to_array<NamedBound>({
    {"potion of healing", 50},
    {"Spell Scroll (cantrip)", 60},
    {"Potion of climbing", 70},
    {"Spell scroll (1st level)", 90},
    {"Spell scroll (2nd level)", 94},
    {"Potion of greater healing", 98},
    {"Bag of holding", 99},
    {"Driftglobe", 100},
});

constexpr std::int64_t kDieFaces = 100;

bool isConsumable(const quorin::VLMagicItem& item, const DnDEquipment& equipment) {
  static const std::array consumableKinds{DnDMagicItemType(DnDMagicItemType::potion),
                                          DnDMagicItemType(DnDMagicItemType::scroll),
                                          DnDMagicItemType(DnDMagicItemType::ammunition)};
  return std::ranges::find(consumableKinds, item.type) != consumableKinds.end() ||
         equipment.rawValue().starts_with("ammunition");
}

/// The built-in magic items of the table's rarity and kind, in catalogue order. The plain +1, +2
/// and +3 weapons and armour (no text of their own) are left out, so that they do not crowd out
/// every other item.
std::vector<std::string> itemNames(const TableRow& row) {
  std::vector<std::string> names;
  for (const DnDEquipment& equipment :
       DnDEquipment::actions().getAllEquipmentWith(quorin::DnDEquipmentType::magicItem)) {
    const quorin::VLEquipment record = equipment.object();
    const auto* item = std::get_if<std::shared_ptr<quorin::VLMagicItem>>(&record);
    if (!item || !*item || (*item)->itemDescription.empty()) continue;
    if ((*item)->rarity != DnDRarity(row.rarity) || isConsumable(**item, equipment) != row.consumables)
      continue;
    names.push_back((*item)->proper);
    if (names.size() == row.rowCount) break;
  }
  return names;
}

/// Bounds spread over the d100 as evenly as whole numbers allow; they rise strictly while there
/// are at most 100 names, and the last is 100.
std::vector<NamedBound> evenBounds(const std::vector<std::string>& names) {
  std::vector<NamedBound> bounds;
  const auto count = static_cast<std::int64_t>(names.size());
  for (std::int64_t index = 0; index < count; ++index)
    bounds.push_back({names[static_cast<std::size_t>(index)], (index + 1) * kDieFaces / count});
  return bounds;
}

std::vector<miRollItem> itemsOf(DnDMagicItemRollTables table, const std::vector<NamedBound>& bounds) {
  const std::string title = quorin::camelCaseToWords(table.rawValue());
  std::vector<miRollItem> items;
  std::int64_t lower = 1;
  for (const NamedBound& bound : bounds) {
    items.push_back({std::string(bound.name), "", lower, bound.upper, title, std::nullopt});
    lower = bound.upper + 1;
  }
  return items;
}

std::vector<miRollItem> buildItems(DnDMagicItemRollTables table) {
  if (table == DnDMagicItemRollTables::magicTableA) return itemsOf(table, {kTableA.begin(), kTableA.end()});
  const std::vector<std::string> names = itemNames(kRollTablesRows[table.value()]);
  return itemsOf(table, evenBounds(names));
}

std::string rangeText(const miRollItem& item) {
  if (item.min == item.max) return std::to_string(item.min);
  return std::to_string(item.min) + "-" + std::to_string(item.max);
}

} // namespace

const DnDMagicItemRollTables::Index& DnDMagicItemRollTables::caseIndex() {
  static const Index index(kRollTablesRows);
  return index;
}

const std::vector<miRollItem>& DnDMagicItemRollTables::items() const {
  static const auto tables = [] {
    std::vector<std::vector<miRollItem>> built;
    for (const DnDMagicItemRollTables table : allCases())
      built.push_back(buildItems(table));
    return built;
  }();
  return tables[value_];
}

std::vector<quorin::VLRow> DnDMagicItemRollTables::rows() const {
  std::vector<quorin::VLRow> rows;
  for (const miRollItem& item : items())
    rows.emplace_back(
        std::vector{std::make_shared<quorin::VLEntry>(rangeText(item), quorin::VLTableSize::VL3),
                    std::make_shared<quorin::VLEntry>(item.name, quorin::VLTableSize::VL11)},
        false);
  return rows;
}

std::pair<std::optional<miRollItem>, std::int64_t>
DnDMagicItemRollTables::roll(platform::foundation::RandomSource& source) const {
  const std::int64_t rolled = source.uniformInRange(1, kDieFaces);
  std::optional<miRollItem> found;
  for (const miRollItem& item : items()) {
    if (item.min <= rolled && rolled <= item.max) {
      found = item;
      platform::foundation::log("item found");
    }
  }
  return {found, rolled};
}

} // namespace velmora
