/*
 * Turns compact table data into complete d100 tables and rolls on them. Fixed rows and open spans
 * come from kNamedRows, the size, rarity and kind of a table from the .def list; buildItems walks
 * the bounds and asks filledNames for catalogue items to spread over an open span. items() does
 * this for all tables on its first call and keeps the result, which rows() formats for display and
 * roll() searches. The enum value indexes all of these arrays, so their order must stay the same.
 */
#include "app/universal/roll_tables/dnd_magic_item_roll_tables.h"

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_magic_item_type.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/models/vl_equipment.h"
#include "framework/models/vl_magic_item.h"
#include "framework/support/text_lists.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <set>
#include <span>
#include <string_view>

namespace velmora {

using quorin::DnDEquipment;
using quorin::DnDMagicItemType;
using quorin::DnDRarity;

namespace {

struct TableRow {
  std::string_view rawValue;
  // Includes the named rows: with 35 rows in table B and 3 of them named, 32 are left to fill.
  std::size_t rowCount;
  DnDRarity::Case rarity;
  bool consumables;
  // Ranks behind `rarity`: its items are reached once the table's own rarity gives too few names.
  DnDRarity::Case nextRarity;
};

// The header expands the same list into the enum, so a case's value is also its index here.
constexpr auto kRollTablesRows = std::to_array<TableRow>({
#define DND_MAGIC_ITEM_ROLL_TABLE_CASE(name, raw, rows, rarity, consumables, nextRarity)                     \
  {raw, rows, DnDRarity::rarity, consumables, DnDRarity::nextRarity},
#include "app/universal/roll_tables/dnd_magic_item_roll_tables.def"
});

/// A row the table names, up to its upper bound; a row without a name stands for the items filled
/// in from the table's rarity, spread up to that bound.
struct NamedBound {
  std::string_view name;
  // Inclusive. Bounds must rise and end at 100, since a row starts one above the bound before it.
  std::int64_t upper;
};

// Default-constructed and therefore empty, which is how buildItems tells an open span from a named
// row.
constexpr std::string_view kFilled;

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
constexpr auto kTableB = std::to_array<NamedBound>({{"Potion of greater healing", 15},
                                                    {kFilled, 98},
                                                    {"Wand of magic detection", 99},
                                                    {"Wand of secrets", 100}});
constexpr auto kTableE =
    std::to_array<NamedBound>({{"Spell scroll (8th level)", 30}, {kFilled, 98}, {"Sovereign glue", 100}});
constexpr auto kTableF = std::to_array<NamedBound>({{"Weapon, +1", 15}, {kFilled, 100}});
constexpr auto kTableI =
    std::to_array<NamedBound>({{"Defender", 5}, {kFilled, 99}, {"Tome of the stilled tongue", 100}});
constexpr auto kFilledOnly = std::to_array<NamedBound>({{kFilled, 100}});

/// The rows of each table in case order.
constexpr auto kNamedRows = std::to_array<std::span<const NamedBound>>(
    {kTableA, kTableB, kFilledOnly, kFilledOnly, kTableE, kTableF, kFilledOnly, kFilledOnly, kTableI});
// Catches a missing or extra table but not two swapped ones; the order is kept by hand.
static_assert(kNamedRows.size() == kRollTablesRows.size());

constexpr std::int64_t kDieFaces = 100;

// The raw-value prefix also catches ammunition whose item type is something else.
bool isConsumable(const quorin::VLMagicItem& item, const DnDEquipment& equipment) {
  static const std::array consumableKinds{DnDMagicItemType(DnDMagicItemType::potion),
                                          DnDMagicItemType(DnDMagicItemType::scroll),
                                          DnDMagicItemType(DnDMagicItemType::ammunition)};
  return std::ranges::find(consumableKinds, item.type) != consumableKinds.end() ||
         equipment.rawValue().starts_with("ammunition");
}

/// The names a table's filled rows take: the built-in magic items of its rarity in catalogue
/// order, first those of its kind (consumables or lasting items) that have a text of their own,
/// then the plain +1, +2 and +3 weapons and armour, then the items of the other kind, then the
/// same of the next rarity when the table's own has too few; each name once (ignoring case) and
/// none the table names itself, until `count` are found.
std::vector<std::string> filledNames(const TableRow& row, std::span<const NamedBound> named,
                                     std::size_t count) {
  struct Candidate {
    std::string name;
    int preference;
  };
  std::vector<Candidate> candidates;
  for (const DnDEquipment& equipment :
       DnDEquipment::actions().getAllEquipmentWith(quorin::DnDEquipmentType::magicItem)) {
    // Keeps the variant alive while `item` points into it.
    const quorin::VLEquipment record = equipment.object();
    const auto* item = std::get_if<std::shared_ptr<quorin::VLMagicItem>>(&record);
    if (!item || !*item) continue;
    const bool ofRarity = (*item)->rarity == DnDRarity(row.rarity);
    if (!ofRarity && (*item)->rarity != DnDRarity(row.nextRarity)) continue;
    const bool ofKind = isConsumable(**item, equipment) == row.consumables;
    const bool plain = (*item)->itemDescription.empty();
    // Lower is better, from 0 to 7, with rarity outweighing kind and kind outweighing plainness: a
    // plain item of the right rarity and kind gets 1, a described one of the next rarity and the
    // wrong kind 4 + 2 = 6.
    candidates.push_back({(*item)->proper, (ofRarity ? 0 : 4) + (ofKind ? 0 : 2) + (plain ? 1 : 0)});
  }
  // Stable, so that items of equal preference stay in catalogue order.
  std::ranges::stable_sort(candidates, {}, &Candidate::preference);

  std::set<std::string> taken;
  for (const NamedBound& bound : named)
    taken.insert(platform::foundation::lowercased(bound.name));
  std::vector<std::string> names;
  for (Candidate& candidate : candidates) {
    // The candidates may run out before this; buildItems therefore divides by the number of names
    // it really gets.
    if (names.size() == count) break;
    if (taken.insert(platform::foundation::lowercased(candidate.name)).second)
      names.push_back(std::move(candidate.name));
  }
  return names;
}

std::vector<miRollItem> buildItems(DnDMagicItemRollTables table) {
  const TableRow& row = kRollTablesRows[table.value()];
  const std::span<const NamedBound> named = kNamedRows[table.value()];
  const auto namedCount = static_cast<std::size_t>(
      std::ranges::count_if(named, [](const NamedBound& bound) { return !bound.name.empty(); }));
  // Unsigned, so the row count must not be below the named count; table A has 8 of each and fills
  // none.
  const std::size_t fillCount = row.rowCount - namedCount;
  const std::vector<std::string> filled = filledNames(row, named, fillCount);
  const std::string title = quorin::camelCaseToWords(table.rawValue());

  std::vector<miRollItem> items;
  std::int64_t lower = 1;
  for (const NamedBound& bound : named) {
    if (!bound.name.empty()) {
      items.push_back({std::string(bound.name), "", lower, bound.upper, title, std::nullopt});
      lower = bound.upper + 1;
      continue;
    }
    // The filled rows share the span up to the bound as evenly as whole numbers allow.
    const std::int64_t first = lower;
    const std::int64_t span = bound.upper - first + 1;
    const auto count = static_cast<std::int64_t>(filled.size());
    // With more names than numbers, some rows would end below their own start.
    assert(count > 0 && count <= span && "a table's filled rows fit its span");
    for (std::int64_t index = 0; index < count; ++index) {
      // Multiplying before dividing carries the remainders along, and the last row lands exactly
      // on the bound. Table E spreads 5 names over 31 to 98, a span of 68: 30 plus 13, 27, 40, 54
      // and 68 gives the upper ends 43, 57, 70, 84 and 98.
      const std::int64_t upper = first - 1 + (index + 1) * span / count;
      items.push_back({filled[static_cast<std::size_t>(index)], "", lower, upper, title, std::nullopt});
      lower = upper + 1;
    }
  }
  return items;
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
  // Built once, by the first caller, under the language's thread-safe initialisation; the
  // references handed out stay valid until the program ends. allCases() must give the cases in
  // value order, as value_ picks the table.
  static const auto tables = [] {
    std::vector<std::vector<miRollItem>> built;
    for (const DnDMagicItemRollTables table : allCases())
      built.push_back(buildItems(table));
    return built;
  }();
  return tables[value_];
}

// Makes new rows and cells on each call; the stored items are not shared with the caller.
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
  // Stays empty if no row holds the roll; the number rolled is returned either way.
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
