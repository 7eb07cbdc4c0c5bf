/*
 * Checks the roll table tiles from three sides: the rows each one builds, the lookup of a tile by
 * text, and the results it rolls. Where a test names an exact result it feeds a queue of chosen
 * draws, and where it asks for membership or coverage it uses a seeded source, so both kinds
 * repeat from run to run. Row 0 of a table is its header throughout, so a draw of n from the queue
 * lands on row n + 1 in the tables that pick by row. The race name tests compare against the name
 * generator's own lists instead of copied names.
 */
#include "app/universal/reference_tables/dnd_dm_screen_roll_table_tiles.h"

#include "app/universal/reference_tables/d20_name_generator.h"
#include "framework/data/names/dnd_name_generator.h"
#include "framework/support/text_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

using RollTableTiles = DnDDMScreenRollTableTiles;
using quorin::DnDGenasiType;
using quorin::DnDGender;
using quorin::VLRow;

/// Gives the queued draws in turn as the results of `uniform` for the bounds these tests use (all
/// dividing 2100): the bits are the draw plus 2100, above every rejection threshold of an unbiased
/// draw and with the draw as their remainder.
class QueuedRandomSource final : public platform::foundation::RandomSource {
public:
  explicit QueuedRandomSource(std::deque<std::uint64_t> draws) : draws_(std::move(draws)) {}
  // Draws are used up front to back, so a test must list them in the order the rolled table asks
  // for them. An empty queue gives a plain 0 without the 2100, so every draw whose value matters
  // has to be queued. For example a queued 19 becomes 2119, and 2119 modulo 20 is 19 again.
  std::uint64_t nextBits() override {
    if (draws_.empty()) return 0;
    const std::uint64_t next = draws_.front();
    draws_.pop_front();
    return next + 2100;
  }

private:
  std::deque<std::uint64_t> draws_;
};

// Both at calls check their bounds, so a table that lost a row or column throws and fails the test
// instead of reading past the end. Row 0 gives the header titles.
std::string cell(const std::vector<VLRow>& rows, std::size_t row, std::size_t column) {
  return rows.at(row).entries.at(column)->value();
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The positions matter as much as the names, since the loop below finds the race tables by index
// alone. Adding or moving a tile before them shifts that range.
TEST(DnDDMScreenRollTableTilesTest, SixtyTablesWithTheirNamesAndKeys) {
  const auto& all = RollTableTiles::allCases();
  ASSERT_EQ(all.size(), 60u);
  EXPECT_EQ(all.front(), RollTableTiles::chimeraRollTable);
  EXPECT_EQ(all.back(), RollTableTiles::indefiniteMadness);
  EXPECT_EQ(RollTableTiles::fromRawValue("chimeraRollTable"), RollTableTiles::chimeraRollTable);
  // Raw values are compared with their case, unlike the lookup by matching, which lower-cases both
  // sides.
  EXPECT_EQ(RollTableTiles::fromRawValue("ChimeraRollTable"), std::nullopt);
  // The race tables' titles are their raw values in words, but for three with hyphens.
  const std::map<RollTableTiles::Case, std::string> hyphenated{
      {RollTableTiles::yuanTiNames, "Yuan-Ti Names"},
      {RollTableTiles::halfElfNames, "Half-Elf Names"},
      {RollTableTiles::halfOrcNames, "Half-Orc Names"}};
  // The 36 race name tables sit together at 21 to 56, which leaves the three madness tables at 57
  // to 59. A race tile added to the list must widen this range and the total of 60.
  for (std::size_t index = 21; index <= 56; ++index) {
    const RollTableTiles table = all[index];
    const auto fixed = hyphenated.find(table.value());
    EXPECT_EQ(table.title(),
              fixed != hyphenated.end() ? fixed->second : quorin::camelCaseToWords(table.rawValue()));
    EXPECT_EQ(table.tableKey(), table.rawValue());
  }
  EXPECT_EQ(RollTableTiles(RollTableTiles::magicItemsA).title(), "Magic Items \"A\"");
  // Twelve bytes for the two words and their spaces plus three for the quoted letter. Curly quotes
  // would take three bytes each in UTF-8 and make the title longer, so this pins the plain ones.
  EXPECT_EQ(RollTableTiles(RollTableTiles::magicItemsA).title().size(), 15u);
  EXPECT_EQ(RollTableTiles(RollTableTiles::magicItemsI).tableKey(), "magicItemsITable");
  EXPECT_EQ(RollTableTiles(RollTableTiles::chimeraHead1).tableKey(), "chimeraHead1Table");
  EXPECT_EQ(RollTableTiles(RollTableTiles::tavernNameGenerator).tableKey(), "tavernNameGenerator");
}

// One tile is reached by its title, its raw value and its key in turn. The text with a space in
// place of the hyphen finds nothing, because it equals neither the title nor the raw value, and no
// partial match is tried.
TEST(DnDDMScreenRollTableTilesTest, MatchingTakesTitleRawValueOrKeyInAnyCaseButWhole) {
  const struct {
    std::optional<std::string> text;
    std::optional<RollTableTiles> found;
  } cases[] = {
      {"npc ideals", RollTableTiles::npcIdeals},
      {"NPCIDEALSTABLE", RollTableTiles::npcIdeals},
      {"npcIdeals", RollTableTiles::npcIdeals},
      {"Half-Orc Names", RollTableTiles::halfOrcNames},
      {"Half Orc Names", std::nullopt},
      {"CHIMERA ROLL TABLE", RollTableTiles::chimeraRollTable},
      {"chimerahead1table", RollTableTiles::chimeraHead1},
      {"Aarakocra Names", RollTableTiles::aarakocraNames},
      {std::nullopt, std::nullopt},
  };
  for (const auto& [text, found] : cases) {
    EXPECT_EQ(RollTableTiles::matching(text), found) << text.value_or("(none)");
  }
}

TEST(DnDDMScreenRollTableTilesTest, RowsHaveTheirCountsHeadersAndFullWidths) {
  // Counts include the header, so 11 means ten rows to roll on and the 1 of simicHybridNames means
  // none. The combined chimera table has 42 rows: its parts give 11 + 11 + 11 + 6 = 39, and the
  // remaining three are not headers, as the header count of four below shows.
  const std::map<RollTableTiles::Case, std::size_t> rowCounts{
      {RollTableTiles::chimeraRollTable, 42},   {RollTableTiles::chimeraHead1, 11},
      {RollTableTiles::chimeraHead2, 11},       {RollTableTiles::chimeraHead3, 11},
      {RollTableTiles::chimeraTail, 6},         {RollTableTiles::tavernNameGenerator, 21},
      {RollTableTiles::somethingHappens, 21},   {RollTableTiles::d20NameGenerator, 21},
      {RollTableTiles::npcCharacteristics, 21}, {RollTableTiles::npcIdeals, 21},
      {RollTableTiles::npcBonds, 11},           {RollTableTiles::npcFlaws, 13},
      {RollTableTiles::genasiNames, 29},        {RollTableTiles::bugbearNames, 21},
      {RollTableTiles::tortleNames, 11},        {RollTableTiles::simicHybridNames, 1},
      {RollTableTiles::shortTermMadness, 11},   {RollTableTiles::longTermMadness, 13},
      {RollTableTiles::indefiniteMadness, 13},  {RollTableTiles::aarakocraNames, 51},
      {RollTableTiles::warforgedNames, 37},
  };
  for (const RollTableTiles table : RollTableTiles::allCases()) {
    SCOPED_TRACE(table.rawValue());
    const auto rows = table.tableRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows.front().isHeader);
    // Tables without an entry in the map skip only the count; their header, widths and titles are
    // still checked.
    const auto expected = rowCounts.find(table.value());
    if (expected != rowCounts.end()) {
      EXPECT_EQ(rows.size(), expected->second);
    }
    std::size_t headers = 0;
    for (const VLRow& row : rows) {
      // The cell sizes of a row must add up to 12, whatever the number of columns. A column added
      // to a table therefore has to take its width from the others.
      double width = 0;
      for (const auto& entry : row.entries)
        width += entry->size().rawValue();
      EXPECT_DOUBLE_EQ(width, 12.0);
      headers += row.isHeader ? 1 : 0;
    }
    // The combined table repeats the header of each head and of the tail, hence four.
    EXPECT_EQ(headers, table == RollTableTiles::chimeraRollTable ? 4u : 1u);
    // The titles from headers() must agree with the cells of row 0. The combined table is left out
    // because it has several headers and so returns no titles, which the last check of this test
    // confirms.
    if (table != RollTableTiles::chimeraRollTable) {
      std::vector<std::string> titles;
      for (const auto& entry : rows.front().entries)
        titles.push_back(entry->value());
      EXPECT_EQ(table.headers(), titles);
    }
  }
  EXPECT_TRUE(RollTableTiles(RollTableTiles::chimeraRollTable).headers().empty());
}

// Samples first, last and irregular rows, so a row dropped or inserted in the middle shifts the
// later samples and fails. Entries with row 0 check header cells.
TEST(DnDDMScreenRollTableTilesTest, FixedRowsKeepTheirTellingTexts) {
  const struct {
    RollTableTiles table;
    std::size_t row, column;
    const char* text;
  } cases[] = {
      {RollTableTiles::chimeraTail, 0, 0, "d10"},
      {RollTableTiles::chimeraHead1, 10, 0, "10"},
      {RollTableTiles::chimeraHead1, 1, 2, "+2 STR, +2 CON"},
      {RollTableTiles::chimeraHead3, 4, 1, "Elephant"},
      {RollTableTiles::chimeraTail, 3, 3,
       "The chimera gains a tail attack. Tail. Melee Weapon Attack: Strength Modifier + 3 to hit, reach 10 "
       "ft., one "
       "target. Hit: (2d8 + Strength Modifier) bludgeoning damage."},
      {RollTableTiles::tavernNameGenerator, 1, 1, "Dirty"},
      {RollTableTiles::tavernNameGenerator, 17, 2, "Dive"},
      {RollTableTiles::tavernNameGenerator, 20, 1, "Empty"},
      {RollTableTiles::somethingHappens, 1, 1, "A door opens"},
      {RollTableTiles::somethingHappens, 14, 1, "Someone has to go to the bathroom"},
      {RollTableTiles::somethingHappens, 20, 1, "Unexplained magic occurs"},
      {RollTableTiles::npcCharacteristics, 12, 1, "Prone to predictions of certain doom"},
      {RollTableTiles::npcIdeals, 10, 1, "Greed (evil)"},
      {RollTableTiles::npcBonds, 10, 1, "Roll twice, ignoring further rolls of 10"},
      {RollTableTiles::npcBonds, 0, 0, "d20"},
      {RollTableTiles::npcFlaws, 1, 1, "Forbidden love or romantic susceptibility"},
      {RollTableTiles::npcFlaws, 12, 1, "Foolhardy bravery"},
      {RollTableTiles::shortTermMadness, 1, 0, "1-20"},
      {RollTableTiles::shortTermMadness, 10, 1, "The character falls unconscious."},
      {RollTableTiles::longTermMadness, 7, 1, "The character is blinded (25%) or deafened (75%)."},
      {RollTableTiles::indefiniteMadness, 2, 1, "I keep whatever I find."},
      {RollTableTiles::d20NameGenerator, 6, 1, "Be-"},
      {RollTableTiles::d20NameGenerator, 20, 3, "-us"},
      {RollTableTiles::magicItemsC, 0, 1, "Item"},
      {RollTableTiles::loxodonNames, 0, 1, "Last 1/2 \u2642"},
      {RollTableTiles::simicHybridNames, 0, 0, "Any human, elf, or vedalken name"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(cell(test.table.tableRows(), test.row, test.column), test.text)
        << test.table.rawValue() << " row " << test.row << " column " << test.column;
  }
  // The characteristics are kept in strictly rising byte order, so a duplicate fails as well as a
  // misplaced row. The loop starts at 2 because row 1 follows the header and has no earlier text
  // to compare with.
  const auto npc = RollTableTiles(RollTableTiles::npcCharacteristics).tableRows();
  for (std::size_t row = 2; row < npc.size(); ++row)
    EXPECT_LT(cell(npc, row - 1, 1), cell(npc, row, 1));
}

TEST(DnDDMScreenRollTableTilesTest, MadnessRangesCoverEveryPercentOnce) {
  for (const RollTableTiles table : {RollTableTiles::shortTermMadness, RollTableTiles::longTermMadness,
                                     RollTableTiles::indefiniteMadness}) {
    const auto rows = table.tableRows();
    // Holds the lowest percent not yet covered. After the range 1-20 it is 21, and the next row
    // must start there, so both a gap and an overlap fail. Ending at 101 means the last row
    // reaches 100.
    std::int64_t next = 1;
    for (std::size_t row = 1; row < rows.size(); ++row) {
      const std::string range = cell(rows, row, 0);
      // A single number without a dash works too: find gives npos, the first substr takes the
      // whole text, and npos + 1 wraps to 0, so the second takes it whole as well. A cell of 100
      // would read as the range from 100 to 100.
      const auto dash = range.find('-');
      EXPECT_EQ(std::stoll(range.substr(0, dash)), next) << table.rawValue() << " " << range;
      next = std::stoll(range.substr(dash + 1)) + 1;
    }
    EXPECT_EQ(next, 101) << table.rawValue();
  }
}

// The draws 19 and 20 sit on both sides of one border: the die shows 20, the last number of the
// range 1-20, then 21, the first of the next. The draws 0 and 99 try the two ends of the die.
TEST(DnDDMScreenRollTableTilesTest, MadnessRollsReadTheDieAgainstTheRanges) {
  const struct {
    RollTableTiles table;
    std::uint64_t draw; // the die shows draw + 1
    std::int64_t roll;
    const char* result;
  } cases[] = {
      {RollTableTiles::shortTermMadness, 19, 20,
       "The character withdraws into their own mind and is paralyzed. The effect ends "
       "if they take damage."},
      {RollTableTiles::shortTermMadness, 20, 21,
       "The character is incapacitated and spends the time screaming, laughing or "
       "weeping."},
      {RollTableTiles::shortTermMadness, 74, 75,
       "The character does whatever anyone tells them to, unless it is plainly "
       "self-destructive."},
      {RollTableTiles::shortTermMadness, 99, 100, "The character falls unconscious."},
      {RollTableTiles::longTermMadness, 99, 100,
       "The character falls unconscious and cannot be woken by any means."},
      {RollTableTiles::indefiniteMadness, 0, 1, "Being drunk keeps me sane."},
  };
  for (const auto& test : cases) {
    // A new source for each case keeps a draw left over by one table from reaching the next.
    QueuedRandomSource random({test.draw});
    const auto rolled = test.table.roll(random);
    EXPECT_EQ(rolled.roll, test.roll) << test.table.rawValue();
    EXPECT_EQ(rolled.result, test.result) << test.table.rawValue();
  }
  EXPECT_EQ(RollTableTiles(RollTableTiles::shortTermMadness).dice()->type, 100);
  // Having no die of its own does not stop this table from reporting a number: its roll goes
  // through the treasure table and gives a d100 result, as a later test shows.
  EXPECT_EQ(RollTableTiles(RollTableTiles::magicItemsA).dice(), nullptr);
}

// Dice in the header larger than the rows (a d20 over 10 bonds, a d10 over 5 tails) still pick only
// among the rows present, each of them.
TEST(DnDDMScreenRollTableTilesTest, RowRollsPickAmongTheRowsPresent) {
  // The fixed seed makes the 400 rolls of each table the same in every run, so the coverage check
  // below cannot fail by chance from one run to the next.
  platform::foundation::SeededRandomSource random(54);
  for (const RollTableTiles table : {RollTableTiles::npcBonds, RollTableTiles::npcFlaws,
                                     RollTableTiles::chimeraTail, RollTableTiles::somethingHappens}) {
    // Leaves out the header, which must never be picked. This gives 10 bonds, 12 flaws, 5 tails
    // and 20 events.
    const std::size_t bodyRows = table.tableRows().size() - 1;
    std::set<std::int64_t> seen;
    // The longest table here has 20 rows, and a fair draw misses a given one of them 400 times in
    // a row with a chance of 0.95 to the power 400, about one in 800 million. A longer table would
    // need more attempts.
    for (int attempt = 0; attempt < 400; ++attempt) {
      const auto rolled = table.roll(random);
      ASSERT_TRUE(rolled.roll.has_value()) << table.rawValue();
      EXPECT_GE(*rolled.roll, 1);
      EXPECT_LE(*rolled.roll, static_cast<std::int64_t>(bodyRows));
      seen.insert(*rolled.roll);
    }
    // All numbers seen lie between 1 and bodyRows, so as many different numbers as rows means that
    // each row came up.
    EXPECT_EQ(seen.size(), bodyRows) << table.rawValue();
  }
}

TEST(DnDDMScreenRollTableTilesTest, RollsFormTheirResultTexts) {
  // The draw 9 is the highest for ten rows and picks row 10, so the number reported is the row's
  // position and not a d20 result.
  QueuedRandomSource bonds({9});
  const auto bond = RollTableTiles(RollTableTiles::npcBonds).roll(bonds);
  EXPECT_EQ(bond.result, "Roll twice, ignoring further rolls of 10");
  EXPECT_EQ(bond.roll, 10);

  QueuedRandomSource tail({2});
  const auto dragonTail = RollTableTiles(RollTableTiles::chimeraTail).roll(tail);
  // Searching backwards from position 0 can only match at the very start, so this checks a prefix
  // and leaves the rest of the long attack text open.
  EXPECT_EQ(dragonTail.result.rfind(
                "Dragon\r\nStat Bonus : none\r\nFeatures : The chimera gains a tail attack.", 0),
            0u);
  EXPECT_EQ(dragonTail.roll, 3);

  // The tavern name takes two draws, one for each word: 1 picks the adjective in row 2 and 19 the
  // noun in row 20.
  QueuedRandomSource tavern({1, 19});
  EXPECT_EQ(RollTableTiles(RollTableTiles::tavernNameGenerator).roll(tavern).result, "The Dry Tree");

  // Four draws in order, one for each head and one for the tail. Three zeros pick the first row of
  // each head table, and the 2 picks the third tail, the same Dragon as above. With four separate
  // rolls there is no single number to report, so roll stays empty.
  QueuedRandomSource chimera({0, 0, 0, 2});
  const auto whole = RollTableTiles(RollTableTiles::chimeraRollTable).roll(chimera);
  EXPECT_EQ(whole.roll, std::nullopt);
  EXPECT_EQ(whole.result.rfind("Head 1 : Black Dragon\r\nStat Bonus : ", 0), 0u);
  // A blank line parts the sections, and all line ends are CR LF, so the texts must be compared
  // with both characters.
  EXPECT_NE(whole.result.find("\r\n\r\nHead 2 : Ankheg\r\n"), std::string::npos);
  EXPECT_NE(whole.result.find("\r\n\r\nHead 3 : Ape\r\n"), std::string::npos);
  EXPECT_NE(whole.result.find("\r\n\r\nTail : Dragon\r\n"), std::string::npos);

  // The three draws choose the parts in the order they are joined. Draw 5 is row 6 of the table,
  // shown there as "Be-"; the hyphens mark where a part attaches and do not reach the name.
  QueuedRandomSource parts({5, 4, 7}); // Be, gran, ar
  EXPECT_EQ(d20GeneratedName(parts), "Begranar");
  // A name need not have text from all three parts, and its first letter is a capital even so.
  QueuedRandomSource emptyParts({0, 19, 0});
  EXPECT_EQ(d20GeneratedName(emptyParts), "Zen");

  // This table is only a header, so there is no row to pick and the outcome does not depend on the
  // random source. That is why the standard one will do here.
  EXPECT_EQ(RollTableTiles(RollTableTiles::simicHybridNames).roll().result, "error");
  EXPECT_EQ(RollTableTiles(RollTableTiles::simicHybridNames).roll().roll, std::nullopt);
}

// The magic-item tiles show and roll the built-in treasure tables, in the tile's widths.
TEST(DnDDMScreenRollTableTilesTest, MagicItemTilesShowAndRollTheirTreasureTables) {
  const auto rows = RollTableTiles(RollTableTiles::magicItemsA).tableRows();
  // One header and eight ranges. The first cell may be a range or, as in the last row, a single
  // number.
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(cell(rows, 1, 0), "1-50");
  EXPECT_EQ(cell(rows, 1, 1), "potion of healing");
  EXPECT_EQ(cell(rows, 8, 0), "100");
  EXPECT_EQ(cell(rows, 8, 1), "Driftglobe");
  for (const RollTableTiles table :
       {RollTableTiles::magicItemsB, RollTableTiles::magicItemsE, RollTableTiles::magicItemsI})
    EXPECT_GT(table.tableRows().size(), 1u) << table.rawValue();

  // The 99 falls just short of the last row, which holds 100 alone, so the result must come from
  // an earlier row than the Driftglobe. The number reported is the d100 result, not the position
  // of the row.
  QueuedRandomSource random({98}); // a d100 of 99
  const auto rolled = RollTableTiles(RollTableTiles::magicItemsA).roll(random);
  EXPECT_EQ(rolled.result, "Bag of holding");
  EXPECT_EQ(rolled.roll, 99);
}

TEST(DnDDMScreenRollTableTilesTest, RaceNameTablesListAndDrawTheGeneratorsNames) {
  const quorin::DnDNameGenerator names;
  const auto bugbear = RollTableTiles(RollTableTiles::bugbearNames).tableRows();
  // The name columns differ in length, and the shorter ones are filled up with empty cells so that
  // every row keeps its full width. Here the first column has run out by row 20 while the last
  // names reach it.
  EXPECT_EQ(cell(bugbear, 20, 0), "");
  EXPECT_EQ(cell(bugbear, 20, 1), names.allBugbearLastNames().back());

  const auto genasi = RollTableTiles(RollTableTiles::genasiNames).tableRows();
  const auto water = names.allGenasiNames(DnDGenasiType::water);
  const auto earth = names.allGenasiNames(DnDGenasiType::earth);
  EXPECT_EQ(cell(genasi, 1, 1), water.front());
  // The expected cell depends on whether water is the longest list. With 29 rows there are 28
  // places for names: 28 water names would end in the last row, while 27 would leave it empty.
  EXPECT_EQ(cell(genasi, genasi.size() - 1, 1), water.size() + 1 < genasi.size() ? "" : water.back());
  // The header takes row 0, so the nth name stands in row n and the size of the list is also the
  // row of its last name.
  EXPECT_EQ(cell(genasi, earth.size(), 2), earth.back());

  const auto centaur = RollTableTiles(RollTableTiles::centaurNames).tableRows();
  EXPECT_EQ(cell(centaur, 1, 2), names.alllCentaurMiddleNames().front());
  EXPECT_EQ(cell(centaur, 1, 3), names.getCentaurLastNames().front());

  // The tiles that the DM screen rolls by gender or kind roll on the second column of a row.
  QueuedRandomSource firstRow({0});
  // The draw 0 picks row 1, and the result is the water name because water is the second column.
  // Swapping columns in the table would change what its roll returns.
  EXPECT_EQ(RollTableTiles(RollTableTiles::genasiNames).roll(firstRow).result, water.front());
  QueuedRandomSource femaleRow({0});
  EXPECT_EQ(RollTableTiles(RollTableTiles::elfNames).roll(femaleRow).result,
            names.allElfNames(DnDGender::female).front());
  // For this table the second column holds the male second halves, so a roll gives a name ending
  // and not a whole name.
  QueuedRandomSource endingRow({0});
  EXPECT_EQ(RollTableTiles(RollTableTiles::loxodonNames).roll(endingRow).result,
            names.allLoxodonNames(DnDGender::male, false).front());

  platform::foundation::SeededRandomSource random(7);
  EXPECT_TRUE(contains(
      names.allGenasiNames(DnDGenasiType::air),
      RollTableTiles(RollTableTiles::genasiNames).randomName(std::nullopt, DnDGenasiType::air, random)));
  // Without a kind the table draws one itself, so the name may come from any of the four lists.
  // The loop accepts a hit in whichever list holds it.
  const std::string anyGenasi =
      RollTableTiles(RollTableTiles::genasiNames).randomName(std::nullopt, std::nullopt, random);
  bool someKind = false;
  for (const auto kind :
       {DnDGenasiType::fire, DnDGenasiType::water, DnDGenasiType::earth, DnDGenasiType::air}) {
    someKind = someKind || contains(names.allGenasiNames(kind), anyGenasi);
  }
  EXPECT_TRUE(someKind) << anyGenasi;
  EXPECT_TRUE(contains(
      names.allTortleNames(DnDGender::female),
      RollTableTiles(RollTableTiles::tortleNames).randomName(DnDGender::female, std::nullopt, random)));
  EXPECT_TRUE(contains(names.allAarakocraNames(),
                       RollTableTiles(RollTableTiles::aarakocraNames).roll(random).result));
  // This table has no rows to roll on and its roll gives "error", yet randomName still forms a
  // name for it when a gender is given. The two methods therefore cannot stand in for each other.
  EXPECT_FALSE(RollTableTiles(RollTableTiles::simicHybridNames)
                   .randomName(DnDGender::male, std::nullopt, random)
                   .empty());
  EXPECT_NE(
      RollTableTiles(RollTableTiles::simicHybridNames).randomName(DnDGender::male, std::nullopt, random),
      "error");

  // Covers the three grounds for refusal: a gender given for aarakocra, kenku and genasi, which
  // have none; no gender given for goblin and dwarf, which need one; and npcFlaws, which is not a
  // name table at all.
  const struct {
    RollTableTiles table;
    std::optional<DnDGender> gender;
  } refused[] = {
      {RollTableTiles::aarakocraNames, DnDGender::male}, {RollTableTiles::goblinNames, std::nullopt},
      {RollTableTiles::dwarfNames, std::nullopt},        {RollTableTiles::kenkuNames, DnDGender::female},
      {RollTableTiles::npcFlaws, std::nullopt},          {RollTableTiles::genasiNames, DnDGender::male},
  };
  for (const auto& test : refused) {
    EXPECT_EQ(test.table.randomName(test.gender, std::nullopt, random), "error") << test.table.rawValue();
  }
}

} // namespace
} // namespace velmora
