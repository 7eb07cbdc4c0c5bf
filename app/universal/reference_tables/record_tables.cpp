// The reference tables whose cells are formed from small records: armour, the four weapon lists,
// damage by level, objects, encounter distances and the prices of food, drink and lodging.

#include "app/universal/reference_tables/reference_table_builders.h"
#include "app/universal/reference_tables/table_cells.h"

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace velmora::reference_tables {

namespace {

using T = VLTableSize;
using quorin::DnDCurrency;
using quorin::VLDice;
using RecordTablesRows = std::vector<quorin::VLRow>;

// One line of the armour table before it is formatted. Cost is a number of gold coins and weight a
// number of pounds, because standardArmorRows adds those units itself.
struct ArmorRecord {
  const char* name;
  const char* category;
  std::int64_t cost;
  const char* armorClass;
  std::optional<std::int64_t> strength;
  bool stealthDisadvantage;
  std::int64_t weight;
};

// The rows are shown in this order: light, medium, heavy, then the shield. The shield has an empty
// category, so its first cell keeps an empty second line. The armour class is text because it
// holds forms such as "11 + Dex" and "+2".
constexpr ArmorRecord kArmor[] = {
    {"Padded", "light", 5, "11 + Dex", std::nullopt, true, 8},
    {"Leather", "light", 10, "11 + Dex", std::nullopt, false, 10},
    {"Studded Leather", "light", 45, "12 + Dex", std::nullopt, false, 13},
    {"Hide", "medium", 10, "12 + Dex (Max +2)", std::nullopt, false, 12},
    {"Chain Shirt", "medium", 50, "13 + Dex (Max +2)", std::nullopt, false, 20},
    {"Scale Mail", "medium", 50, "14 + Dex (Max +2)", std::nullopt, true, 45},
    {"Breastplate", "medium", 400, "14 + Dex (Max +2)", std::nullopt, false, 20},
    {"Half Plate", "medium", 750, "15 + Dex (Max +2)", std::nullopt, true, 40},
    {"Ring Mail", "heavy", 30, "14", std::nullopt, true, 40},
    {"Chain Mail", "heavy", 75, "16", 13, true, 55},
    {"Splint", "heavy", 200, "17", 15, true, 60},
    {"Plate", "heavy", 1500, "18", 15, true, 65},
    {"Shield", "", 10, "+2", std::nullopt, false, 6},
};

// Fits seven fields into four columns by stacking two values in a cell. Chain Mail becomes "Chain
// Mail" over "heavy", 75 gold over "55 lbs", then "16", and "Str 13" over "Disadv.".
RecordTablesRows standardArmorRows() {
  // Four columns of three units make twelve, the same total as the single cell of fullWidthRow.
  // The other width lists in this file also add up to twelve, so keep that sum when a column
  // changes.
  const std::vector<VLTableSize> widths(4, T::VL3);
  RecordTablesRows rows{
      row({"Armor Type", twoLines("Cost", "Weight"), "AC", twoLines("STR req.", "Stealth")}, widths, true)};
  for (const ArmorRecord& armor : kArmor) {
    // The optional is tested before it is read. Without a requirement the upper half is a dash, so
    // Padded shows "-" over "Disadv.".
    const std::string strength = armor.strength ? "Str " + std::to_string(*armor.strength) : "-";
    rows.push_back(
        row({twoLines(armor.name, armor.category),
             twoLines(costText(armor.cost, DnDCurrency::gold), std::to_string(armor.weight) + " lbs"),
             armor.armorClass, twoLines(strength, armor.stealthDisadvantage ? "Disadv." : "-")},
            widths));
  }
  return rows;
}

// Cost and weight are finished texts here, not numbers as in ArmorRecord, which leaves room for
// mixed coins, "1/4 lb." and empty values. Properties and damage type may be empty too.
struct WeaponRecord {
  const char* name;
  const char* cost;
  // Dice count, faces and flat modifier; no count, faces or modifier is the "-" of the net.
  std::int64_t num;
  std::int64_t type;
  // Empty means no modifier. The blowgun has 0, 0 and a base of 1, while the net has 0, 0 and no
  // base at all, and this field is what tells them apart.
  std::optional<std::int64_t> base;
  const char* weight;
  const char* properties;
  const char* damageType;
};

// Ties a weapon list to the table case that shows it. Two entries with the same case would be
// joined under one header, since weaponRows does not stop at the first match.
struct WeaponTable {
  DnDDMScreenTableTiles::Case table;
  std::vector<WeaponRecord> weapons;
};

const std::vector<WeaponTable>& weaponTables() {
  // Filled on the first call and kept until the program ends, so the returned reference stays
  // valid for callers.
  static const std::vector<WeaponTable> tables{
      {DnDDMScreenTableTiles::simpleMeleeWeapons,
       {{"Club", "1 sp", 1, 4, {}, "2 lb.", "Light", "B"},
        {"Dagger", "2 gp", 1, 4, {}, "1 lb.", "Finesse, Light, Thrown (20/60)", "P"},
        {"Greatclub", "2 sp", 1, 8, {}, "10 lb.", "Two-handed", "B"},
        {"Handaxe", "5 gp", 1, 6, {}, "2 lb.", "Light, Thrown (20/60)", "S"},
        {"Javelin", "5 sp", 1, 6, {}, "2 lb.", "Thrown (30/120)", "P"},
        {"Light Hammer", "2 gp", 1, 4, {}, "2 lb.", "Light, Thrown (20/60)", "B"},
        {"Mace", "5 gp", 1, 6, {}, "4 lb.", "", "B"},
        {"Quarterstaff", "2 sp", 1, 6, {}, "4 lb.", "Versatile (1d8)", "B"},
        {"Sickle", "1 gp", 1, 4, {}, "2 lb.", "Light", "S"},
        {"Spear", "1 gp", 1, 6, {}, "3 lb.", "Thrown (20/60), Versatile (1d8)", "P"},
        {"Unarmed Strike", "", 0, 0, 1, "", "", "B"}}},
      {DnDDMScreenTableTiles::simpleRangedWeapons,
       {{"Light Crossbow", "25 gp", 1, 8, {}, "5 lb.", "Ammunition (80/320), Loading, Two-handed", "P"},
        {"Dart", "5 cp", 1, 4, {}, "1/4 lb.", "Finesse, Thrown (20/60)", "P"},
        {"Shortbow", "25 gp", 1, 6, {}, "2 lb.", "Ammunition (80/320), Two-handed", "P"},
        {"Sling", "1 sp", 1, 4, {}, "", "Ammunition (30/120)", "B"}}},
      {DnDDMScreenTableTiles::martialMeleeWeapons,
       {{"Battleaxe", "10 gp", 1, 8, {}, "4 lb.", "Versatile (1d10)", "S"},
        {"Flail", "10 gp", 1, 8, {}, "2 lb.", "", "B"},
        {"Glaive", "20 gp", 1, 10, {}, "6 lb.", "Heavy, Reach, Two-handed", "S"},
        {"Greataxe", "30 gp", 1, 12, {}, "7 lb.", "Heavy, Two-handed", "S"},
        {"Greatsword", "50 gp", 2, 6, {}, "6 lb.", "Heavy, Two-handed", "S"},
        {"Halberd", "20 gp", 1, 10, {}, "6 lb.", "Heavy, Reach, Two-handed", "S"},
        {"Lance", "10 gp", 1, 12, {}, "6 lb.", "Reach, Special", "P"},
        {"Longsword", "15 gp", 1, 8, {}, "3 lb.", "Versatile (1d10)", "S"},
        {"Maul", "10 gp", 2, 6, {}, "10 lb.", "Heavy, Two-handed", "B"},
        {"Morningstar", "15 gp", 1, 8, {}, "4 lb.", "", "P"},
        {"Pike", "5 gp", 1, 10, {}, "18 lb.", "Heavy, Reach, Two-handed", "P"},
        {"Rapier", "25 gp", 1, 8, {}, "2 lb.", "Finesse", "P"},
        {"Scimitar", "25 gp", 1, 6, {}, "3 lb.", "Finesse, Light", "S"},
        {"Shortsword", "10 gp", 1, 6, {}, "2 lb.", "Finesse, Light", "P"},
        {"Trident", "5 gp", 1, 6, {}, "4 lb.", "Thrown (20/60), Versatile (1d8)", "P"},
        {"War Pick", "5 gp", 1, 8, {}, "2 lb.", "", "P"},
        {"Warhammer", "15 gp", 1, 8, {}, "2 lb.", "Versatile (1d10)", "B"},
        {"Whip", "2 gp", 1, 4, {}, "3 lb.", "Finesse, Reach", "S"}}},
      {DnDDMScreenTableTiles::martialRangedWeapons,
       {{"Blowgun", "10 gp", 0, 0, 1, "1 lb.", "Ammunition (25/100), Loading", "P"},
        {"Hand Crossbow", "75 gp", 1, 6, {}, "3 lb.", "Ammunition (30/120), Light, Loading", "P"},
        {"Heavy Crossbow",
         "50 gp",
         1,
         10,
         {},
         "18 lb.",
         "Ammunition (100/400), Heavy, Loading, Two-handed",
         "P"},
        {"Longbow", "50 gp", 1, 8, {}, "2 lb.", "Ammunition (150/600), Heavy, Two-handed", "P"},
        {"Net", "1 gp", 0, 0, {}, "3 lb.", "Special, Thrown (5/15)", ""}}},
  };
  return tables;
}

// Joins the dice text, a blank and the damage letter. For the Greatsword the dice are built from
// 2, 6 and no modifier, and " S" follows their text.
std::string recordTablesDamageText(const WeaponRecord& weapon) {
  const VLDice dice(weapon.num, weapon.type, weapon.base);
  // A weapon that deals no damage at all (the net) shows a dash rather than a bare letter.
  if (!dice.isValid()) return "-";
  return dice.readable() + " " + weapon.damageType;
}

// Builds any of the weapon tables with one layout. A case without an entry in weaponTables matches
// nothing and gives the header row alone, with no error.
RecordTablesRows weaponRows(DnDDMScreenTableTiles table) {
  const std::vector<VLTableSize> widths{T::VL3, T::VL2, T::VL3, T::VL4};
  RecordTablesRows rows{row({"Weapon", twoLines("Cost", "Weight"), "Damage", "Properties"}, widths, true)};
  for (const WeaponTable& weapons : weaponTables()) {
    if (weapons.table != table.value()) continue;
    for (const WeaponRecord& weapon : weapons.weapons) {
      // Either half of the second cell may be empty. The Sling has its cost over an empty line,
      // and Unarmed Strike has nothing but the line break.
      rows.push_back(row({weapon.name, twoLines(weapon.cost, weapon.weight), recordTablesDamageText(weapon),
                          weapon.properties},
                         widths));
    }
  }
  return rows;
}

// A range of levels, both ends included, with the number of ten-sided dice for each severity.
struct DamageBand {
  int first, last;
  int setback, dangerous, deadly;
};

// The bands cover levels 1 to 20 without a gap. Each band's setback and dangerous counts equal the
// dangerous and deadly counts of the band before it, so look at the neighbours when changing one
// number.
constexpr DamageBand kDamageBands[] = {
    {1, 4, 1, 2, 4}, {5, 10, 2, 4, 10}, {11, 16, 4, 10, 18}, {17, 20, 10, 18, 24}};

// Writes each band as a level range and three dice texts: the second band becomes "5-10", "2d10",
// "4d10" and "10d10".
RecordTablesRows damageByLevelRows() {
  const std::vector<VLTableSize> widths(4, T::VL3);
  RecordTablesRows rows{row({"Level", "Setback", "Dangerous", "Deadly"}, widths, true)};
  const auto d10 = [](int count) { return std::to_string(count) + "d10"; };
  for (const DamageBand& band : kDamageBands) {
    rows.push_back(row({std::to_string(band.first) + "-" + std::to_string(band.last), d10(band.setback),
                        d10(band.dangerous), d10(band.deadly)},
                       widths));
  }
  return rows;
}

// Each average is stored next to its dice and is not calculated from them, so the two have to be
// changed together.
struct ObjectHitPointItem {
  const char* size;
  std::int64_t fragileAverage, fragileDice, fragileFaces;
  std::int64_t resilientAverage, resilientDice, resilientFaces;
};

// The averages are rounded down: 3d6 averages 10.5 and is stored as 10, and 5d10 averages 27.5 and
// is stored as 27.
constexpr ObjectHitPointItem kObjectHitPoints[] = {
    {"Tiny (bottle, lock)", 2, 1, 4, 5, 2, 4},
    {"Small (chest, lute)", 3, 1, 6, 10, 3, 6},
    {"Medium (barrel, chandelier)", 4, 1, 8, 18, 4, 8},
    {"Large (cart, 10-ft by 10-ft window)", 5, 1, 10, 27, 5, 10},
};

RecordTablesRows objectHitPointRows() {
  const std::vector<VLTableSize> widths{T::VL6, T::VL3, T::VL3};
  RecordTablesRows rows{row({"Size", "Fragile", "Resilient"}, widths, true)};
  // Gives both hit point columns the same form, the average first and the dice in brackets after
  // it.
  const auto hitPoints = [](std::int64_t average, std::int64_t num, std::int64_t faces) {
    return std::to_string(average) + " (" + VLDice(num, faces).readable() + ")";
  };
  for (const ObjectHitPointItem& item : kObjectHitPoints) {
    rows.push_back(row({item.size, hitPoints(item.fragileAverage, item.fragileDice, item.fragileFaces),
                        hitPoints(item.resilientAverage, item.resilientDice, item.resilientFaces)},
                       widths));
  }
  return rows;
}

struct ObjectACItem {
  const char* substance;
  std::int64_t ac;
};

// The armour class rises by two from row to row, from 11 for cloth to 23 for adamantine.
constexpr ObjectACItem kObjectArmorClasses[] = {
    {"Cloth, paper, rope", 11}, {"Crystal, glass, ice", 13},
    {"Wood, bone", 15},         {"Stone", 17},
    {"Iron, steel", 19},        {"Mithral", 21},
    {"Adamantine", 23},
};

RecordTablesRows objectArmorClassRows() {
  const std::vector<VLTableSize> widths{T::VL9, T::VL3};
  RecordTablesRows rows{row({"Substance", "AC"}, widths, true)};
  for (const ObjectACItem& item : kObjectArmorClasses) {
    rows.push_back(row({item.substance, std::to_string(item.ac)}, widths));
  }
  return rows;
}

// The distance is a roll multiplied by the feet. The forest row holds 2, 8 and 10, so it reads
// "2d8 x 10 feet" and ranges from 20 to 160 feet.
struct DistanceItem {
  const char* name;
  std::int64_t num, type, feet;
};

// The dice are those of the rules: a count of dice of a few faces, times the feet.
constexpr DistanceItem kTerrain[] = {
    {"Arctic, desert, farmland, or grassland", 6, 6, 10},
    {"Forest, swamp, or woodland", 2, 8, 10},
    {"Hills or wastelands", 2, 10, 10},
    {"Jungle", 2, 6, 10},
    {"Mountains", 4, 10, 10},
};

// The roll is 2d6 in every row and only the multiplier grows: 10 to 60 feet when quiet, 20 to 120
// at a normal level and 100 to 600 when very loud.
constexpr DistanceItem kNoise[] = {
    {"Trying to be quiet", 2, 6, 5},
    {"Normal noise level", 2, 6, 10},
    {"Very loud", 2, 6, 50},
};

// These distances are not rolled, so the text goes into its cell as it stands and does not pass
// through distanceText.
struct VisibilityItem {
  const char* name;
  const char* distance;
};

constexpr VisibilityItem kVisibility[] = {
    {"Clear day, no obstructions", "2 miles"}, {"Rain", "1 mile"}, {"Fog", "100 to 300 feet"}};

// Stacks three sections in one table with the same two widths. The table header serves the terrain
// section, and the order of the calls below is the order of the rows.
RecordTablesRows encounterDistanceRows() {
  const std::vector<VLTableSize> widths{T::VL5, T::VL7};
  RecordTablesRows rows{row({"Terrain", "Encounter Distance"}, widths, true)};
  // The parameter is generic because kTerrain and kNoise have different lengths and so are
  // different array types. Their elements must still be DistanceItem.
  const auto addDistances = [&](const auto& items) {
    for (const DistanceItem& item : items) {
      rows.push_back(row({item.name, distanceText(VLDice(item.num, item.type), item.feet)}, widths));
    }
  };
  // Sets a section apart with two empty rows before its title. The title needs an empty second
  // text because row expects one text for every width.
  const auto openSection = [&](const std::string& title) {
    rows.push_back(spacerRow());
    rows.push_back(spacerRow());
    rows.push_back(row({title, ""}, widths, true));
  };
  addDistances(kTerrain);
  openSection("Audible Distance");
  addDistances(kNoise);
  openSection("Visibility Outdoors");
  for (const VisibilityItem& item : kVisibility) {
    rows.push_back(row({item.name, item.distance}, widths));
  }
  return rows;
}

// A row with no price is a group title.
struct PriceItem {
  const char* name;
  // Only an absent value makes a title; a cost of 0 would be printed as a price.
  std::optional<std::int64_t> cost;
  // A title row has to fill this field as well. It holds kCopper there, which is never read.
  DnDCurrency::Case coin;
};

constexpr auto kCopper = DnDCurrency::copper;
constexpr auto kSilver = DnDCurrency::silver;
constexpr auto kGold = DnDCurrency::gold;

// The order carries meaning: "Squalid" costs 7 copper under "Inn stay (per day)" and 3 copper
// under "Meals (per day)", and only the title above tells the two apart.
const std::vector<PriceItem>& foodDrinkLodging() {
  static const std::vector<PriceItem> items{
      {"Ale", {}, kCopper},
      {"Gallon", 2, kSilver},
      {"Mug", 4, kCopper},
      {"Banquet (per person)", 10, kGold},
      {"Bread, loaf", 2, kCopper},
      {"Cheese, hunk", 1, kSilver},
      {"Inn stay (per day)", {}, kCopper},
      {"Squalid", 7, kCopper},
      {"Poor", 1, kSilver},
      {"Modest", 5, kSilver},
      {"Comfortable", 8, kSilver},
      {"Wealthy", 2, kGold},
      {"Aristocratic", 4, kGold},
      {"Meals (per day)", {}, kCopper},
      {"Squalid", 3, kCopper},
      {"Poor", 6, kCopper},
      {"Modest", 3, kSilver},
      {"Comfortable", 5, kSilver},
      {"Wealthy", 8, kSilver},
      {"Aristocratic", 2, kGold},
      {"Meat, chunk", 3, kSilver},
      {"Wine", {}, kCopper},
      {"Common (pitcher)", 2, kSilver},
      {"Fine (bottle)", 10, kGold},
  };
  return items;
}

// The middle column is empty in every row, the header included, and just takes up three units
// between the name and the price.
RecordTablesRows foodDrinkLodgingRows() {
  const std::vector<VLTableSize> widths{T::VL5, T::VL3, T::VL4};
  RecordTablesRows rows{row({"Item", "", "Cost"}, widths, true)};
  for (const PriceItem& item : foodDrinkLodging()) {
    rows.push_back(row({item.name, "", item.cost ? costText(*item.cost, item.coin) : ""}, widths));
  }
  return rows;
}

} // namespace

// The first builder whose case matches is used, and any other case goes to weaponRows. A new table
// of this kind therefore needs an entry in kBuilders, or it comes out as a weapon header without
// rows.
std::vector<quorin::VLRow> recordRows(DnDDMScreenTableTiles table) {
  // The weapon lists share one builder; every other table here has its own.
  static constexpr std::pair<DnDDMScreenTableTiles::Case, RecordTablesRows (*)()> kBuilders[] = {
      {DnDDMScreenTableTiles::standardArmor, standardArmorRows},
      {DnDDMScreenTableTiles::damageByCharacterLevel, damageByLevelRows},
      {DnDDMScreenTableTiles::objectHitPoints, objectHitPointRows},
      {DnDDMScreenTableTiles::objectArmorClass, objectArmorClassRows},
      {DnDDMScreenTableTiles::encounterDistance, encounterDistanceRows},
      {DnDDMScreenTableTiles::foodDrinkLodging, foodDrinkLodgingRows},
  };
  for (const auto& [owner, build] : kBuilders) {
    if (owner == table.value()) return build();
  }
  return weaponRows(table);
}

} // namespace velmora::reference_tables
