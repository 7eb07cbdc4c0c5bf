/*
 * Builds the rows of the DM screen's roll tables and makes random rolls on them. A table's value
 * indexes its record from the .def list, the record names a layout, and the layout selects a pair
 * of functions, one for rows and one for rolls. Layouts shared by several tables then look up the
 * contents by case. Many rolls build the rows again and pick one, so the number they report is the
 * one printed in the table.
 */
#include "app/universal/reference_tables/dnd_dm_screen_roll_table_tiles.h"

#include "app/universal/reference_tables/d20_name_generator.h"
#include "app/universal/reference_tables/race_name_tables.h"
#include "app/universal/reference_tables/roll_table_contents.h"
#include "app/universal/reference_tables/table_cells.h"
#include "app/universal/roll_tables/dnd_magic_item_roll_tables.h"
#include "app/universal/roll_tables/magic_item_table_headings.h"
#include "framework/support/match_rule.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <span>
#include <string_view>

namespace velmora {

namespace {

using TableTilesTile = DnDDMScreenRollTableTiles;
using TableTilesRows = std::vector<quorin::VLRow>;
using platform::foundation::RandomSource;
using quorin::VLTableSize;
using reference_tables::row;

// The values index kLayouts, so a new layout needs its pair of functions at the same position
// there.
enum class Layout { combinedChimera, chimera, tavern, numbered, magicItems, d20Names, raceNames, madness };

struct RollTableRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view tableKey;
  // 0 means that the table has no die, and dice() then returns null.
  std::int64_t faces;
  Layout layout;
};

// The .def file is expanded into one record per table, with the case's name turned into its raw
// value by #name.
constexpr auto kRollTableTilesRows = std::to_array<RollTableRow>({
#define DND_DM_SCREEN_ROLL_TABLE_TILE(name, title, key, faces, layout)                                       \
  {#name, title, key, faces, Layout::layout},
#include "app/universal/reference_tables/dnd_dm_screen_roll_table_tiles.def"
#undef DND_DM_SCREEN_ROLL_TABLE_TILE
});

const RollTableRow& rollTableTilesRowOf(TableTilesTile table) {
  // A direct index, so the .def order must match the numbering of the cases.
  return kRollTableTilesRows[static_cast<std::size_t>(table.value())];
}

// Shared result of rolls that find nothing to pick; it carries no number.
const TableTilesTile::Roll kTableTilesError{"error", std::nullopt};

// --- The contents of each table, by case.

struct ChimeraTable {
  TableTilesTile::Case table;
  std::span<const ChimeraPart> (*parts)();
};

// The order matters twice: it is the order of the combined table and that of the labels in
// combinedChimeraRoll.
constexpr ChimeraTable kChimeraTables[] = {
    {TableTilesTile::chimeraHead1, roll_table_contents::chimeraHead1},
    {TableTilesTile::chimeraHead2, roll_table_contents::chimeraHead2},
    {TableTilesTile::chimeraHead3, roll_table_contents::chimeraHead3},
    {TableTilesTile::chimeraTail, roll_table_contents::chimeraTail},
};

struct NumberedTable {
  TableTilesTile::Case table;
  const char* title;
  // A function rather than a stored span, so the contents are fetched only when rows are built.
  std::span<const char* const> (*texts)();
};

constexpr NumberedTable kNumberedTables[] = {
    {TableTilesTile::somethingHappens, "Event", roll_table_contents::somethingHappens},
    {TableTilesTile::npcCharacteristics, "Characteristic", roll_table_contents::npcCharacteristics},
    {TableTilesTile::npcIdeals, "Ideals", roll_table_contents::npcIdeals},
    {TableTilesTile::npcBonds, "Bonds", roll_table_contents::npcBonds},
    {TableTilesTile::npcFlaws, "Flaws", roll_table_contents::npcFlaws},
};

struct MadnessTable {
  TableTilesTile::Case table;
  const char* title;
  const std::vector<rollItem2>& (*items)();
};

constexpr MadnessTable kMadnessTables[] = {
    {TableTilesTile::shortTermMadness, "Effect (lasts 1d10 minutes)",
     roll_table_contents::shortTermMadnessItems},
    {TableTilesTile::longTermMadness, "Effect (lasts 1d10 x 10 hours)",
     roll_table_contents::longTermMadnessItems},
    {TableTilesTile::indefiniteMadness, "Flaw (lasts until cured)",
     roll_table_contents::indefiniteMadnessItems},
};

// Searches by case, so the order of the entries is free. N is deduced from the array, which lets
// one template serve each of the lists.
template <typename Entry, std::size_t N>
const Entry& tableTilesEntryOf(const Entry (&entries)[N], TableTilesTile table) {
  const auto found = std::find_if(std::begin(entries), std::end(entries),
                                  [&](const Entry& entry) { return entry.table == table.value(); });
  // A table given one of these layouts must also have an entry in that layout's list; this assert
  // is the only check.
  assert(found != std::end(entries) && "contents for every table of the layout");
  return *found;
}

// --- Rows, one builder per layout.

TableTilesRows chimeraRows(TableTilesTile table) {
  // The widths add up to 12, a full row: 1 + 2 + 4 + 5.
  const std::vector<VLTableSize> widths{VLTableSize::VL1, VLTableSize::VL2, VLTableSize::VL4,
                                        VLTableSize::VL5};
  TableTilesRows rows{row({"d10", "Type", "Stat Incr.", "Features"}, widths, true)};
  const auto parts = tableTilesEntryOf(kChimeraTables, table).parts();
  for (std::size_t index = 0; index < parts.size(); ++index) {
    rows.push_back(
        row({std::to_string(index + 1), parts[index].type, parts[index].statIncrease, parts[index].features},
            widths));
  }
  return rows;
}

TableTilesRows combinedChimeraRows(TableTilesTile) {
  TableTilesRows rows;
  for (const ChimeraTable& part : kChimeraTables) {
    // The spacer goes between parts and not before the first. With each part's header this gives 3
    // x 11 + 6 rows and 3 spacers, 42 in all.
    if (!rows.empty()) rows.push_back(reference_tables::spacerRow());
    const TableTilesRows partRows = chimeraRows(part.table);
    rows.insert(rows.end(), partRows.begin(), partRows.end());
  }
  return rows;
}

TableTilesRows tavernRows(TableTilesTile) {
  const std::vector<VLTableSize> widths{VLTableSize::VL2, VLTableSize::VL5, VLTableSize::VL5};
  TableTilesRows rows{row({"d20", "First", "Second"}, widths, true)};
  // The number comes from the item itself, not from its position in the list.
  for (const rollItem1& item : roll_table_contents::tavernNameItems()) {
    rows.push_back(row({std::to_string(item.index), item.adjective, item.noun}, widths));
  }
  return rows;
}

TableTilesRows numberedRows(TableTilesTile table) {
  const std::vector<VLTableSize> widths{VLTableSize::VL3, VLTableSize::VL9};
  const NumberedTable& numbered = tableTilesEntryOf(kNumberedTables, table);
  TableTilesRows rows{row({"d20", numbered.title}, widths, true)};
  const auto texts = numbered.texts();
  for (std::size_t index = 0; index < texts.size(); ++index) {
    rows.push_back(row({std::to_string(index + 1), texts[index]}, widths));
  }
  return rows;
}

struct MagicItemTable {
  TableTilesTile::Case table;
  DnDMagicItemRollTables::Case items;
};

constexpr MagicItemTable kMagicItemTables[] = {
    {TableTilesTile::magicItemsA, DnDMagicItemRollTables::magicTableA},
    {TableTilesTile::magicItemsB, DnDMagicItemRollTables::magicTableB},
    {TableTilesTile::magicItemsC, DnDMagicItemRollTables::magicTableC},
    {TableTilesTile::magicItemsD, DnDMagicItemRollTables::magicTableD},
    {TableTilesTile::magicItemsE, DnDMagicItemRollTables::magicTableE},
    {TableTilesTile::magicItemsF, DnDMagicItemRollTables::magicTableF},
    {TableTilesTile::magicItemsG, DnDMagicItemRollTables::magicTableG},
    {TableTilesTile::magicItemsH, DnDMagicItemRollTables::magicTableH},
    {TableTilesTile::magicItemsI, DnDMagicItemRollTables::magicTableI},
};

DnDMagicItemRollTables magicItemTableOf(TableTilesTile table) {
  return tableTilesEntryOf(kMagicItemTables, table).items;
}

// The items in the heading's widths: the tables' own rows give the name eleven twelfths, wider than
// a tile's row.
TableTilesRows magicItemRows(TableTilesTile table) {
  const std::vector<VLTableSize> widths{VLTableSize::VL3, VLTableSize::VL9};
  TableTilesRows rows{magicItemTableHeaderRow()};
  // Takes the first two cells of each item row, so those rows must have at least two entries.
  for (const quorin::VLRow& item : magicItemTableOf(table).rows())
    rows.push_back(row({item.entries[0]->value(), item.entries[1]->value()}, widths));
  return rows;
}

TableTilesRows d20NameRows(TableTilesTile) {
  TableTilesRows rows{
      row({"d20", "Beginning", "Middle", "End"}, std::vector<VLTableSize>(4, VLTableSize::VL3), true)};
  const TableTilesRows body = d20NameGeneratorRows();
  rows.insert(rows.end(), body.begin(), body.end());
  return rows;
}

TableTilesRows madnessRows(TableTilesTile table) {
  const std::vector<VLTableSize> widths{VLTableSize::VL3, VLTableSize::VL9};
  const MadnessTable& madness = tableTilesEntryOf(kMadnessTables, table);
  TableTilesRows rows{row({"d100", madness.title}, widths, true)};
  for (const rollItem2& item : madness.items()) {
    // Prints the same inclusive bounds that madnessRoll compares with, so the text and the roll
    // agree.
    rows.push_back(
        row({std::to_string(item.low) + "-" + std::to_string(item.high), item.description}, widths));
  }
  return rows;
}

// --- Rolls, one per layout.

/// A uniform pick among the body rows actually present, whatever the die in the header says.
std::optional<std::size_t> pickBodyRow(const TableTilesRows& rows, RandomSource& random) {
  // A header alone leaves nothing to pick, and would ask for a number out of zero.
  if (rows.size() < 2) return std::nullopt;
  // Row 0 is the header: with 11 rows the draw is 0 to 9 and the result 1 to 10.
  return 1 + static_cast<std::size_t>(random.uniform(rows.size() - 1));
}

std::string cellOf(const quorin::VLRow& row, std::size_t column) {
  // A missing column gives empty text instead of a read past the end.
  return column < row.entries.size() ? row.entries[column]->value() : std::string();
}

TableTilesTile::Roll rowRoll(TableTilesTile table, RandomSource& random) {
  const TableTilesRows rows = table.tableRows();
  const auto picked = pickBodyRow(rows, random);
  if (!picked || rows[*picked].entries.size() < 2) return kTableTilesError;
  // The index doubles as the rolled number, since the header at 0 makes body row 1 the one printed
  // as 1.
  return {cellOf(rows[*picked], 1), static_cast<std::int64_t>(*picked)};
}

TableTilesTile::Roll chimeraRoll(TableTilesTile table, RandomSource& random) {
  const TableTilesRows rows = table.tableRows();
  const auto picked = pickBodyRow(rows, random);
  if (!picked) return kTableTilesError;
  const quorin::VLRow& part = rows[*picked];
  return {cellOf(part, 1) + "\r\nStat Bonus : " + cellOf(part, 2) + "\r\nFeatures : " + cellOf(part, 3),
          static_cast<std::int64_t>(*picked)};
}

// Rolls on each part's own table, not on the combined rows, where spacers and repeated headers
// could be picked.
TableTilesTile::Roll combinedChimeraRoll(TableTilesTile, RandomSource& random) {
  static constexpr const char* kLabels[] = {"Head 1 : ", "Head 2 : ", "Head 3 : ", "Tail : "};
  std::string result;
  for (std::size_t index = 0; index < std::size(kChimeraTables); ++index) {
    if (index > 0) result += "\r\n\r\n";
    result += kLabels[index] + chimeraRoll(kChimeraTables[index].table, random).result;
  }
  // Four separate picks have no single number to report, so the parts' numbers are dropped.
  return {result, std::nullopt};
}

TableTilesTile::Roll tavernRoll(TableTilesTile, RandomSource& random) {
  const auto& items = roll_table_contents::tavernNameItems();
  // Two draws, so the adjective and the noun usually come from different items; n items give n x n
  // names.
  const rollItem1& first = items[random.uniform(items.size())];
  const rollItem1& second = items[random.uniform(items.size())];
  return {"The " + first.adjective + " " + second.noun, std::nullopt};
}

TableTilesTile::Roll magicItemRoll(TableTilesTile table, RandomSource& random) {
  const auto [item, rolled] = magicItemTableOf(table).roll(random);
  // The item must be tested before its name is read; a roll without an item becomes the error
  // result.
  if (!item) return kTableTilesError;
  return {item->name, rolled};
}

TableTilesTile::Roll d20NameRoll(TableTilesTile, RandomSource& random) {
  return {d20GeneratedName(random), std::nullopt};
}

// Races without genders roll a generated name; the others a name from the list shown.
TableTilesTile::Roll raceNameRoll(TableTilesTile table, RandomSource& random) {
  // genasiNames is tested by itself, so it rolls from its rows whatever namesByGender gives for
  // it.
  if (table == TableTilesTile::genasiNames || race_name_tables::namesByGender(table))
    return rowRoll(table, random);
  return {table.randomName(std::nullopt, std::nullopt, random), std::nullopt};
}

TableTilesTile::Roll madnessRoll(TableTilesTile table, RandomSource& random) {
  const auto dice = table.dice();
  if (!dice) return kTableTilesError;
  // Rolls the die instead of picking a row, so an entry's chance follows the width of its range:
  // 1-20 is twice as likely as 21-30.
  const std::int64_t rolled = dice->roll(random);
  for (const rollItem2& item : tableTilesEntryOf(kMadnessTables, table).items()) {
    if (item.low <= rolled && rolled <= item.high) return {item.description, rolled};
  }
  return kTableTilesError;
}

// Both functions take the table even where a layout has just one, because all pairs must share
// these signatures.
struct LayoutBehaviour {
  TableTilesRows (*rows)(TableTilesTile);
  TableTilesTile::Roll (*roll)(TableTilesTile, RandomSource&);
};

// In the order of `Layout`.
constexpr LayoutBehaviour kLayouts[] = {
    {combinedChimeraRows, combinedChimeraRoll},
    {chimeraRows, chimeraRoll},
    {tavernRows, tavernRoll},
    {numberedRows, rowRoll},
    {magicItemRows, magicItemRoll},
    {d20NameRows, d20NameRoll},
    {race_name_tables::rows, raceNameRoll},
    {madnessRows, madnessRoll},
};

const LayoutBehaviour& behaviourOf(TableTilesTile table) {
  return kLayouts[static_cast<std::size_t>(rollTableTilesRowOf(table).layout)];
}

} // namespace

const TableTilesTile::Index& TableTilesTile::caseIndex() {
  // Built on the first call and kept; C++ makes this initialization happen once even with several
  // threads.
  static const Index index(kRollTableTilesRows);
  return index;
}

std::string TableTilesTile::title() const {
  return displayName();
}

std::string TableTilesTile::tableKey() const {
  return std::string(rollTableTilesRowOf(*this).tableKey);
}

std::vector<std::string> TableTilesTile::headers() const {
  // The combined table repeats a header for each part, so no single set of titles fits it.
  if (rollTableTilesRowOf(*this).layout == Layout::combinedChimera) return {};
  std::vector<std::string> titles;
  const std::vector<quorin::VLRow> rows = tableRows();
  // Relies on the first row being the header, so a row builder must never return an empty list for
  // these layouts.
  for (const auto& entry : rows.front().entries)
    titles.push_back(entry->value());
  return titles;
}

std::shared_ptr<quorin::VLDice> TableTilesTile::dice() const {
  const std::int64_t faces = rollTableTilesRowOf(*this).faces;
  if (faces == 0) return nullptr;
  return std::make_shared<quorin::VLDice>(1, faces);
}

// A table can be found by its title, raw value or table key, without regard to case.
std::optional<TableTilesTile> TableTilesTile::matching(const std::optional<std::string>& text) {
  return quorin::firstMatch(
      allCases(), text, quorin::MatchRule::caseInsensitive,
      [](TableTilesTile table) { return table.title(); },
      [](TableTilesTile table) { return table.rawValue(); },
      [](TableTilesTile table) { return table.tableKey(); });
}

std::vector<quorin::VLRow> TableTilesTile::tableRows() const {
  return behaviourOf(*this).rows(*this);
}

TableTilesTile::Roll TableTilesTile::roll(RandomSource& random) const {
  // Passes the caller's random source down, so a source with a fixed sequence gives repeatable
  // rolls.
  return behaviourOf(*this).roll(*this, random);
}

std::string TableTilesTile::randomName(std::optional<quorin::DnDGender> gender,
                                       std::optional<quorin::DnDGenasiType> genasiType,
                                       RandomSource& random) const {
  return race_name_tables::randomName(*this, gender, genasiType, random);
}

} // namespace velmora
