// The reference and roll tables of the built-in features: the druid's beast shapes, the cost of
// creating spell slots, and the tables of six magic items. Rules prose comes from the open rules
// data through tools/generate_feature_tables.py.

#include "framework/data/classes/dnd_features.h"

#include "framework/effects/vlse_table.h"
#include "framework/models/vl_entry.h"
#include "framework/models/vl_row.h"
#include "framework/models/vl_table_size.h"
#include "framework/records/features/feature_effect_rows.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorin {

namespace {

#include "framework/data/classes/dnd_feature_table_texts.inc"

using F = DnDFeatures;
using Cells = std::vector<std::string_view>;

// One column of a table. tableRowOf applies the size to the header cell and to the body cells
// below it, so a column has a single width. The widths of a table's columns have to add up to
// twelve, as in VL3 + VL9 or VL4 + VL8.
struct FeatureColumn {
  std::string_view header;
  VLTableSize size;
};

// Blueprint from which tableOf builds a table. The text members are views that own no characters,
// so they must point at string literals or other storage that lasts as long as the program, never
// at a temporary std::string.
struct TableDefinition {
  DnDFeatures feature;
  std::string_view name;
  // An empty view means there is no prose. The built table then still carries an empty string, not
  // a missing value.
  std::string_view additionalInformation;
  std::vector<FeatureColumn> columns;
  // Body rows only, since the header row is made from the columns. Each row needs a cell for every
  // column, in column order.
  std::vector<Cells> body;
};

// Width and Height are deduced from the array, so the row count follows the data. The compiler
// does not compare Width with the number of columns in the definition; the two must be kept equal
// by hand.
template <std::size_t Width, std::size_t Height>
std::vector<Cells> bodyFrom(const std::array<std::array<std::string_view, Width>, Height>& rows) {
  std::vector<Cells> body;
  for (const auto& row : rows)
    body.emplace_back(row.begin(), row.end());
  return body;
}

// Puts a lever number before each up/down pair, because the source array holds only the two
// effects. Index 0 becomes the row "1", up, down, and index 9 the row for lever "10".
std::vector<Cells> apparatusLevers() {
  static const std::array<std::string_view, 10> kLevers{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  std::vector<Cells> body;
  for (std::size_t lever = 0; lever < kLevers.size(); ++lever) {
    // The pair is found by position alone, so the source array must list the levers in order and
    // hold at least ten.
    const auto& [up, down] = kApparatusOfTheCrabLevers[lever];
    body.push_back({kLevers[lever], up, down});
  }
  return body;
}

// Numbers eight creatures with the faces of a d8: index 0 gets "1" and index 7 gets "8". The order
// of the argument therefore decides which roll gives which creature. The rows copy the views, not
// the array, so a temporary array is fine as long as its views refer to literals.
std::vector<Cells> bagOfTricks(const std::array<std::string_view, 8>& creatures) {
  std::vector<Cells> body;
  for (std::size_t roll = 0; roll < creatures.size(); ++roll) {
    static const std::array<std::string_view, 8> kRolls{"1", "2", "3", "4", "5", "6", "7", "8"};
    body.push_back({kRolls[roll], creatures[roll]});
  }
  return body;
}

std::vector<TableDefinition> magicItemTables() {
  // Copied into the three bag definitions, which keeps their columns identical.
  const std::vector<FeatureColumn> bagColumns{{"d8", VLTableSize::VL3}, {"Creature", VLTableSize::VL9}};
  // Several entries may name the same feature. The three bags do, and their order here (gray,
  // rust, tan) is the order in which callers find them at positions 0, 1 and 2.
  return {
      {F::wandOfWonderProperties,
       "Wand of Wonder Effects",
       "",
       {{"d100", VLTableSize::VL4}, {"Effect", VLTableSize::VL8}},
       bodyFrom(kWandOfWonderEffects)},
      {F::apparatusOfTheCrabProperties,
       "Apparatus of the Crab Actions",
       "",
       {{"Lever", VLTableSize::VL3}, {"Up", VLTableSize::VL4_5}, {"Down", VLTableSize::VL4_5}},
       apparatusLevers()},
      {F::amuletOfThePlanesProperties,
       "Amulet of the Planes",
       kAmuletOfThePlanesInformation,
       {{"d100", VLTableSize::VL4}, {"Result", VLTableSize::VL8}},
       bodyFrom(kAmuletOfThePlanesDestinations)},
      {F::bagOfTricksProperties, "Gray Bag of Tricks", "", bagColumns,
       bagOfTricks(
           {"Weasel", "Giant Rat", "Badger", "Boar", "Panther", "Giant Badger", "Dire Wolf", "Giant Elk"})},
      {F::bagOfTricksProperties, "Rust Bag of Tricks", "", bagColumns,
       bagOfTricks({"Rat", "Owl", "Mastiff", "Goat", "Giant Goat", "Giant Boar", "Lion", "Brown Bear"})},
      {F::bagOfTricksProperties, "Tan Bag of Tricks", "", bagColumns,
       bagOfTricks(
           {"Jackal", "Ape", "Baboon", "Axe Beak", "Black Bear", "Giant Weasel", "Giant Hyena", "Tiger"})},
      {F::deckOfIllusionsProperties,
       "Deck of Illusions",
       "",
       {{"Playing Card", VLTableSize::VL6}, {"Illusion", VLTableSize::VL6}},
       {{"Ace of hearts", "Red Dragon"},
        {"King of hearts", "Knight and four guards"},
        {"Queen of hearts", "Succubus or incubus"},
        {"Jack of hearts", "Druid"},
        {"Ten of hearts", "Cloud giant"},
        {"Nine of hearts", "Ettin"},
        {"Eight of hearts", "Bugbear"},
        {"Two of hearts", "Goblin"},
        {"Ace of diamonds", "Beholder"},
        {"King of diamonds", "Archmage and mage apprentice"},
        {"Queen of diamonds", "Night hag"},
        {"Jack of diamonds", "Assassin"},
        {"Ten of diamonds", "Fire giant"},
        {"Nine of diamonds", "Ogre mage"},
        {"Eight of diamonds", "Gnoll"},
        {"Two of diamonds", "Kobold"},
        {"Ace of spades", "Lich"},
        {"King of spades", "Priest and two acolytes"},
        {"Queen of spades", "Medusa"},
        {"Jack of spades", "Veteran"},
        {"Ten of spades", "Frost giant"},
        {"Nine of spades", "Troll"},
        {"Eight of spades", "Hobgoblin"},
        {"Two of spades", "Goblin"},
        {"Ace of clubs", "Iron golem"},
        {"King of clubs", "Bandit captain and three bandits"},
        {"Queen of clubs", "Erinyes"},
        {"Jack of clubs", "Berserker"},
        {"Ten of clubs", "Hill giant"},
        {"Nine of clubs", "Ogre"},
        {"Eight of clubs", "Orc"},
        {"Two of clubs", "Kobold"},
        {"Jokers (2)", "You (the deck's owner)"}}},
      {F::carpetOfFlyingProperties,
       "Carpet of Flying Sizes",
       "",
       {{"Size", VLTableSize::VL4}, {"Capacity", VLTableSize::VL4}, {"Flying Speed", VLTableSize::VL4}},
       {{"3 ft. x 5 ft.", "200 lb.", "80 feet"},
        {"4 ft. x 6 ft.", "400 lb.", "60 feet"},
        {"5 ft. x 7 ft.", "600 lb.", "40 feet"},
        {"6 ft. x 9 ft.", "800 lb.", "30 feet"}}},
  };
}

// The definitions are built on the first call and shared by later ones. Initialising a local
// static is thread-safe, and the const reference keeps callers from altering the shared list.
const std::vector<TableDefinition>& tableDefinitions() {
  static const std::vector<TableDefinition> definitions = [] {
    std::vector<TableDefinition> table{
        {F::wildShape,
         "Beast Shapes",
         kBeastShapesInformation,
         {{"Level", VLTableSize::VL3}, {"Max CR", VLTableSize::VL3}, {"Limitations", VLTableSize::VL6}},
         {{"2", "1/4", "No flying or swimming speed"}, {"4", "1/2", "No flying speed"}, {"8", "1", "-"}}},
        {F::fontOfMagic,
         "Creating Spell Slots",
         kCreatingSpellSlotsInformation,
         {{"SPELL SLOT LEVEL", VLTableSize::VL6}, {"SORCERY POINT COST", VLTableSize::VL6}},
         {{"1st", "2"}, {"2nd", "3"}, {"3rd", "5"}, {"4th", "6"}, {"5th", "7"}}},
    };
    // The temporary vector lives until the loop ends and nobody else holds it, so its elements can
    // be moved from.
    for (TableDefinition& definition : magicItemTables())
      table.push_back(std::move(definition));
    return table;
  }();
  return definitions;
}

// Header and body rows both pass through here, which gives them the same widths.
VLRow tableRowOf(const std::vector<FeatureColumn>& columns, const Cells& cells, bool isHeader) {
  std::vector<std::shared_ptr<VLEntry>> entries;
  // The columns set the bound and cells are read unchecked: a row with fewer cells than columns
  // would be read past its end, and surplus cells would be dropped.
  for (std::size_t column = 0; column < columns.size(); ++column)
    entries.push_back(std::make_shared<VLEntry>(std::string(cells[column]), columns[column].size));
  return VLRow(std::move(entries), isHeader);
}

// Builds a new table with new rows and entries on each call, copying the views into owned strings.
// A caller may thus change its table without touching the definition.
std::shared_ptr<VLSETable> tableOf(const TableDefinition& definition) {
  Cells headers;
  for (const FeatureColumn& column : definition.columns)
    headers.push_back(column.header);
  // The header must go in first, because readers take row 0 as the header. A body of 22 rows gives
  // a table of 23.
  std::vector<VLRow> rows{tableRowOf(definition.columns, headers, true)};
  for (const Cells& cells : definition.body)
    rows.push_back(tableRowOf(definition.columns, cells, false));
  return std::make_shared<VLSETable>(std::string(definition.name),
                                     std::string(definition.additionalInformation), std::move(rows));
}

} // namespace

// Passes this feature, the whole list and the builder to the shared lookup. A feature without a
// definition, such as rage, yields no value, while the bag of tricks yields three tables.
DnDFeatures::Effects<VLSETable> DnDFeatures::tableOptions() const {
  return feature_effects::recordsOf(*this, tableDefinitions(), tableOf);
}

} // namespace quorin
