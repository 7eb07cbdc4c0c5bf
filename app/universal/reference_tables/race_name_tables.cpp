/*
 * Describes the name tables of the races as data and answers from that data both the full table of
 * names and a single random name. Each entry pairs column headings with functions that ask the
 * name generator for a list, and adds a function that makes one name. Small builders cover the
 * common layouts, and a few entries are written out by hand. Every public function starts with the
 * same lookup by tile, so a tile without an entry is treated as not being a race name table.
 */
#include "app/universal/reference_tables/race_name_tables.h"

#include "app/universal/reference_tables/table_cells.h"
#include "framework/data/names/dnd_name_generator.h"

#include <algorithm>
#include <functional>

namespace velmora::race_name_tables {

namespace {

using quorin::DnDGenasiType;
using quorin::DnDGender;
using quorin::DnDNameGenerator;
using quorin::VLTableSize;
using NameTablesTile = DnDDMScreenRollTableTiles;
using Names = std::vector<std::string>;
using Column = std::function<Names(const DnDNameGenerator&)>;
/// A name for the gender, or, for the races without genders, for no gender.
using NameOf = std::function<std::optional<std::string>(const DnDNameGenerator&, std::optional<DnDGender>)>;

// Holds functions instead of finished names, so one stored entry can serve any generator, with or
// without a caller's random source.
struct RaceNameTable {
  NameTablesTile::Case table;
  // The number of headings sets the column widths. Headings and columns match one to one, except
  // for the Simic hybrid entry, whose single heading is a notice and has no column under it.
  std::vector<std::string> headers;
  std::vector<Column> columns;
  // Tells whether a gender must be given for a random name. It has to agree with the name
  // function: those from byGender() and halves() read the gender without checking it.
  bool byGender;
  // Null for the genasi, whose names depend on an element instead of a gender. randomName()
  // handles them before it would call this, since calling an empty std::function throws.
  NameOf name;
};

constexpr DnDGender kMale = DnDGender::male;
constexpr DnDGender kFemale = DnDGender::female;

/// Names without gender: one list under "Names".
RaceNameTable oneList(NameTablesTile::Case table, Names (DnDNameGenerator::*all)() const,
                      std::string (DnDNameGenerator::*get)() const) {
  // The member pointers are captured by value, so the functions stay valid after this builder
  // returns. The gender argument is ignored.
  return {table,
          {"Names"},
          {[all](const DnDNameGenerator& names) { return (names.*all)(); }},
          false,
          [get](const DnDNameGenerator& names, std::optional<DnDGender>) { return (names.*get)(); }};
}

/// Names by gender: the male and female lists, then any lists shared by both.
RaceNameTable byGender(NameTablesTile::Case table, Names (DnDNameGenerator::*all)(DnDGender) const,
                       std::string (DnDNameGenerator::*get)(DnDGender) const,
                       std::vector<std::pair<std::string, Names (DnDNameGenerator::*)() const>> shared = {}) {
  RaceNameTable result{table,
                       {"Male", "Female"},
                       {[all](const DnDNameGenerator& names) { return (names.*all)(kMale); },
                        [all](const DnDNameGenerator& names) { return (names.*all)(kFemale); }},
                       true,
                       [get](const DnDNameGenerator& names, std::optional<DnDGender> gender) {
                         // Reading the optional directly relies on randomName(), which turns away
                         // a missing gender before it calls this function.
                         return (names.*get)(*gender);
                       }};
  // Heading and column are added together so that they stay in step. Goliaths, for example, end up
  // with Male, Female, Middle and Last. The member pointer is copied into the function, because
  // the shared list is gone once this builder returns.
  for (const auto& [title, list] : shared) {
    result.headers.push_back(title);
    result.columns.push_back([list](const DnDNameGenerator& names) { return (names.*list)(); });
  }
  return result;
}

/// First parts and endings for each gender, from which the generator joins a name.
RaceNameTable halves(NameTablesTile::Case table, Names (DnDNameGenerator::*all)(DnDGender, bool) const,
                     std::string (DnDNameGenerator::*get)(DnDGender) const) {
  RaceNameTable result{table,
                       {"First 1/2 \u2642", "Last 1/2 \u2642", "First 1/2 \u2640", "Last 1/2 \u2640"},
                       {},
                       true,
                       [get](const DnDNameGenerator& names, std::optional<DnDGender> gender) {
                         return (names.*get)(*gender);
                       }};
  // The loops must produce the columns in the order of the headings: male first parts, male
  // endings, female first parts, female endings. Swapping the loops would put lists under the
  // wrong headings.
  for (const DnDGender gender : {kMale, kFemale}) {
    for (const bool isFirst : {true, false}) {
      result.columns.push_back(
          [all, gender, isFirst](const DnDNameGenerator& names) { return (names.*all)(gender, isFirst); });
    }
  }
  return result;
}

// Built once, on first use, and never changed afterwards, so pointers to its entries stay valid
// until the program ends. Genasi, bugbears and Simic hybrids are written out by hand because none
// of the builders fits their columns or their way of making a name.
const std::vector<RaceNameTable>& raceNameTables() {
  using G = DnDNameGenerator;
  static const std::vector<RaceNameTable> tables{
      oneList(NameTablesTile::aarakocraNames, &G::allAarakocraNames, &G::getAarakocraName),
      {NameTablesTile::genasiNames,
       {"Fire", "Water", "Earth", "Air"},
       {[](const G& names) { return names.allGenasiNames(DnDGenasiType::fire); },
        [](const G& names) { return names.allGenasiNames(DnDGenasiType::water); },
        [](const G& names) { return names.allGenasiNames(DnDGenasiType::earth); },
        [](const G& names) { return names.allGenasiNames(DnDGenasiType::air); }},
       false,
       nullptr},
      oneList(NameTablesTile::kenkuNames, &G::allKenkuNames, &G::getKenkuName),
      oneList(NameTablesTile::tabaxiNames, &G::allTabaxiNames, &G::getTabaxiName),
      oneList(NameTablesTile::lizardfolkNames, &G::allLizardfolkNames, &G::getLizardfolkName),
      oneList(NameTablesTile::yuanTiNames, &G::allYuanTiNames, &G::getYuanTiName),
      {NameTablesTile::bugbearNames,
       {"First", "Last"},
       {[](const G& names) { return names.allBugbearFirstNames(); },
        [](const G& names) { return names.allBugbearLastNames(); }},
       false,
       [](const G& names, std::optional<DnDGender>) { return names.getBugbearName(); }},
      oneList(NameTablesTile::koboldNames, &G::allKoboldNames, &G::getKoboldName),
      oneList(NameTablesTile::warforgedNames, &G::allWarforgedNames, &G::getWarforgedName),
      oneList(NameTablesTile::kalashtarNames, &G::allKalashtarNames, &G::getKalashtarName),
      oneList(NameTablesTile::changelingNames, &G::allChangelingNames, &G::getChangelingName),
      oneList(NameTablesTile::viashinoNames, &G::allViashinoNames, &G::getViashinoName),
      byGender(NameTablesTile::dwarfNames, &G::allDwarfNames, &G::getDwarfName),
      byGender(NameTablesTile::dragonbornNames, &G::allDragonbornFirstNames, &G::getDragonbornName,
               {{"Last Name", &G::allDragonbornLastNames}}),
      byGender(NameTablesTile::elfNames, &G::allElfNames, &G::getElfName),
      byGender(NameTablesTile::gnomeNames, &G::allGnomeNames, &G::getGnomeName),
      byGender(NameTablesTile::halflingNames, &G::allHalflingNames, &G::getHalflingName),
      byGender(NameTablesTile::halfElfNames, &G::allHalfElfNames, &G::getHalfElfName),
      byGender(NameTablesTile::halfOrcNames, &G::allHalfOrcNames, &G::getHalfOrcName),
      byGender(NameTablesTile::humanNames, &G::allHumanFirstNames, &G::getHumanName,
               {{"Last Name", &G::allHumanLastNames}}),
      byGender(NameTablesTile::tieflingNames, &G::allTieflingNames, &G::getTieflingName),
      byGender(NameTablesTile::aasimarNames, &G::allAasimarNames, &G::getAasimarName),
      byGender(NameTablesTile::firbolgNames, &G::allFirbolgNames, &G::getFirbolgName),
      byGender(NameTablesTile::goliathNames, &G::allGoliathFirstNames, &G::getGoliathName,
               {{"Middle", &G::allGoliathMiddleNames}, {"Last", &G::allGoliathLastNames}}),
      byGender(NameTablesTile::tritonNames, &G::allTritonFirstNames, &G::getTritonName,
               {{"Last Name", &G::allTritonLastNames}}),
      byGender(NameTablesTile::tortleNames, &G::allTortleNames, &G::getTortleName),
      byGender(NameTablesTile::githNames, &G::allGithNames, &G::getGithName),
      byGender(NameTablesTile::hobgoblinNames, &G::allHobgoblinNames, &G::getHobgoblinName),
      byGender(NameTablesTile::goblinNames, &G::allGoblinNames, &G::getGoblinName),
      byGender(NameTablesTile::orcNames, &G::allOrcFirstNames, &G::getOrcName,
               {{"Last Name", &G::allOrcLastNames}}),
      byGender(NameTablesTile::centaurNames, &G::allCentaurFirstNames, &G::getCentaurName,
               {{"Middle", &G::alllCentaurMiddleNames}, {"Last", &G::getCentaurLastNames}}),
      byGender(NameTablesTile::minotaurNames, &G::allMinotaurFirstNames, &G::getMinotaurName,
               {{"Last Name", &G::allMinotaurLastNames}}),
      byGender(NameTablesTile::shifterNames, &G::allShifterNames, &G::getShifterName),
      halves(NameTablesTile::loxodonNames, &G::allLoxodonNames, &G::getLoxodonName),
      {NameTablesTile::simicHybridNames,
       {"Any human, elf, or vedalken name"},
       {},
       true,
       [](const G& names, std::optional<DnDGender> gender) {
         // This lookup goes by the race's name, and a result without a value becomes "error" in
         // randomName().
         return names.getNameFor("Simic Hybrid", gender);
       }},
      halves(NameTablesTile::veldalkenNames, &G::allVeldalkenNames, &G::getVedalkenName),
  };
  return tables;
}

// Gives a pointer into the static list, or null for a tile that has no entry; callers test for
// null to tell race tables from the others.
const RaceNameTable* find(NameTablesTile table) {
  const auto& tables = raceNameTables();
  const auto found = std::find_if(tables.begin(), tables.end(), [&](const RaceNameTable& candidate) {
    return candidate.table == table.value();
  });
  return found == tables.end() ? nullptr : &*found;
}

// Every column of a layout has the same width, twelve twelfths shared among them.
VLTableSize columnWidth(std::size_t columns) {
  // Indexed by the number of columns, so 3 gives VL4 and 4 gives VL3. The entry for 0 only fills
  // the first place. Four columns are the most it covers; a wider layout needs a further entry.
  static constexpr VLTableSize kWidths[] = {VLTableSize::VL12, VLTableSize::VL12, VLTableSize::VL6,
                                            VLTableSize::VL4, VLTableSize::VL3};
  return kWidths[columns];
}

} // namespace

bool isRaceNameTable(DnDDMScreenRollTableTiles table) {
  return find(table) != nullptr;
}

// False has two meanings here: the race has no gendered names, or the tile is not a race name
// table at all. isRaceNameTable() tells them apart.
bool namesByGender(DnDDMScreenRollTableTiles table) {
  const RaceNameTable* race = find(table);
  return race && race->byGender;
}

// Turns the lists, which stand in columns, into rows. A tile that is not a race name table gives
// no rows, not even a header.
std::vector<quorin::VLRow> rows(DnDDMScreenRollTableTiles table) {
  const RaceNameTable* race = find(table);
  if (!race) return {};
  const std::vector<VLTableSize> widths(race->headers.size(), columnWidth(race->headers.size()));
  std::vector<quorin::VLRow> result{reference_tables::row(race->headers, widths, true)};
  // Made without a random source, as only the complete lists are read here.
  const DnDNameGenerator names;
  std::vector<Names> lists;
  std::size_t longest = 0;
  for (const Column& column : race->columns) {
    lists.push_back(column(names));
    // The longest list sets the number of body rows. Simic hybrids have no lists, so this stays 0
    // and the table is its heading alone.
    longest = std::max(longest, lists.back().size());
  }
  for (std::size_t index = 0; index < longest; ++index) {
    std::vector<std::string> texts;
    // Shorter lists are filled up with empty cells: with lists of 3 and 5 names, the last two rows
    // are blank in the first column. Every row thus keeps one text per width.
    for (const Names& list : lists)
      texts.push_back(index < list.size() ? list[index] : "");
    result.push_back(reference_tables::row(texts, widths));
  }
  return result;
}

// Makes one name with the caller's random source. Failure is reported as the text "error", not by
// an exception or an empty result, and genasiType is ignored for every other race.
std::string randomName(DnDDMScreenRollTableTiles table, std::optional<quorin::DnDGender> gender,
                       std::optional<quorin::DnDGenasiType> genasiType,
                       platform::foundation::RandomSource& random) {
  const RaceNameTable* race = find(table);
  // The gender must be present exactly when the race needs one. A missing gender for elves is
  // refused, and so is a given gender for kenku.
  if (!race || race->byGender != gender.has_value()) return "error";
  const DnDNameGenerator names(random);
  // Must come before the general call below, because the genasi entry has no name function.
  if (table == NameTablesTile::genasiNames) {
    static constexpr DnDGenasiType kKinds[] = {DnDGenasiType::fire, DnDGenasiType::water,
                                               DnDGenasiType::earth, DnDGenasiType::air};
    // The argument of value_or is evaluated before the call, so a number is drawn from the random
    // source even when the caller gives the kind. With a fixed seed this draw affects the name
    // that follows.
    return names.getGenasiName(genasiType.value_or(kKinds[random.uniform(std::size(kKinds))]));
  }
  return race->name(names, gender).value_or("error");
}

} // namespace velmora::race_name_tables
