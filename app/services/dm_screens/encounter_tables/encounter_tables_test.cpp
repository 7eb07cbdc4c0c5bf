/*
 * Checks the encounter tables from name recovery through single rolls and nested chains to the
 * shape of the Underdark data. `ScriptedFaces` supplies chosen die results, so an expected text
 * can be traced roll by roll, and `FixedBits` makes the outcome depend on the die's size. The last
 * test walks the whole data tree with `count`, which covers rows that no scripted roll reaches.
 */
#include "app/services/dm_screens/encounter_tables/dnd_dm_screen_encounter_table_tiles.h"
#include "app/services/dm_screens/encounter_tables/encounter.h"
#include "app/services/dm_screens/encounter_tables/underdark_encounter_table.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScriptedFaces;

// Hands out the same bits on every draw, so that the face depends on the die's size.
class FixedBits final : public platform::foundation::RandomSource {
public:
  explicit FixedBits(std::uint64_t bits) : bits_(bits) {}
  std::uint64_t nextBits() override { return bits_; }

private:
  std::uint64_t bits_;
};

// A row without description or dice. The index comes first among the parameters although it is the
// fourth member of `Encounter`, so the braces below reorder the values.
Encounter plain(std::int64_t index, std::string name, std::vector<Encounter> nested = {}) {
  return {std::move(name), "", std::move(nested), index, {}};
}

std::shared_ptr<const quorin::VLDice> tableDie(std::int64_t faces) {
  return std::make_shared<const quorin::VLDice>(1, faces);
}

// Covers each source of a match: display name, raw value and the Underdark table's own recovery
// name, in mixed case. The display name "Whorlstone Tunnels" is spelled differently from the raw
// value `whorlestoneTunnels`, so "whorlestone tunnels" equals neither and gives none. A leading
// space also prevents a match.
TEST(EncounterTableTiles, RecoveredFromNamesAndKeys) {
  struct Case {
    std::string text;
    std::optional<DnDDMScreenEncounterTableTiles> expected;
  };
  const std::vector<Case> cases = {
      {"UNDERDARK ENCOUNTERS", DnDDMScreenEncounterTableTiles::underdark},
      {"underDarkEncounters", DnDDMScreenEncounterTableTiles::underdark},
      {"Underdark", DnDDMScreenEncounterTableTiles::underdark},
      {"underdark", DnDDMScreenEncounterTableTiles::underdark},
      {"Curse of Strahd", DnDDMScreenEncounterTableTiles::curseOfStrahd},
      {"curseofstrahd", DnDDMScreenEncounterTableTiles::curseOfStrahd},
      {"Whorlstone Tunnels", DnDDMScreenEncounterTableTiles::whorlestoneTunnels},
      {"whorlestone tunnels", std::nullopt},
      {" underdark", std::nullopt},
  };
  for (const Case& c : cases) {
    // One capture per case, so a failure line from an earlier case cannot satisfy this one.
    platform::foundation::LogCapture log;
    EXPECT_EQ(DnDDMScreenEncounterTableTiles::from(c.text), c.expected) << c.text;
    // The failure line must appear exactly when no case is expected.
    EXPECT_EQ(log.contains("failed encounter table recovery : " + c.text), !c.expected) << c.text;
  }
  EXPECT_EQ(DnDDMScreenEncounterTableTiles::allCases().size(), 13u);
  EXPECT_EQ(DnDDMScreenEncounterTableTiles(DnDDMScreenEncounterTableTiles::tombOfAnnilation).rawValue(),
            "tombOfAnnilation");
}

// The list is out of order on purpose. Results 1 and 2 go to the first row with index 2, 3 and 4
// to "middle", 5 and 6 to "high"; "second two" can never be chosen.
TEST(EncounterRolls, RangesPickTheSmallestCoveringIndexAndTheFirstOfEquals) {
  const std::vector<Encounter> list = {plain(6, "high"), plain(2, "first two"), plain(2, "second two"),
                                       plain(4, "middle")};
  struct Case {
    std::int64_t face;
    std::string expected;
  };
  for (const Case& c :
       std::vector<Case>{{1, "first two"}, {2, "first two"}, {3, "middle"}, {5, "high"}, {6, "high"}}) {
    ScriptedFaces faces({c.face});
    const auto rolled = rollEncounter(list, faces);
    ASSERT_TRUE(rolled);
    EXPECT_EQ(rolled->name, c.expected) << c.face;
  }
  // The die has as many faces as the largest index: 13025 is face 13 on a d13 but 6 on a d20.
  FixedBits bits(13025);
  const auto rolled = rollEncounter({plain(6, "six"), plain(13, "thirteen")}, bits);
  ASSERT_TRUE(rolled);
  // On a d20 the same bits would give 6 and pick "six", so this result shows that the die took its
  // size from the largest index.
  EXPECT_EQ(rolled->name, "thirteen");
  EXPECT_FALSE(rollEncounter({}, bits));
  // A largest index of 0 gives a die without faces, so there is no roll and no row, just as for
  // the empty list.
  EXPECT_FALSE(rollEncounter({plain(0, "nothing")}, bits));
}

// Covers too few dice, too many dice, and a description that is filled after the name. In "##0
// feet" the result 2 lands directly before the 0 and reads as 20.
TEST(EncounterRolls, DiceFillPlaceholdersInOrder) {
  struct Case {
    std::string name;
    std::string description;
    std::vector<std::int64_t> faces;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"## and ##", "", {3}, "3 and ##"},
      {"## bats", "", {2, 5}, "2 bats"},
      {"## wolves", "A drop of ##0 feet.", {4, 2}, "4 wolves\r\nA drop of 20 feet."},
      {"No dice", "", {}, "No dice"},
  };
  for (const Case& c : cases) {
    Encounter row{c.name, c.description, {}, 1, {}};
    // Adds one die per scripted face, so the number of faces in a case also sets the number of
    // dice in the row.
    for (std::size_t i = 0; i < c.faces.size(); ++i)
      row.dice.push_back(tableDie(6));
    ScriptedFaces faces({c.faces.begin(), c.faces.end()});
    EXPECT_EQ(row.rowText(faces), c.expected) << c.name;
  }
}

// Each list has a single row with index 1, so its die has one face and no scripted result is
// needed. The three-level chain starts with a line break, while a row without nested rows gives
// its bare text.
TEST(EncounterRolls, ChainTextStartsEachLevelOnANewLine) {
  const std::vector<Encounter> chain = {plain(1, "one", {plain(1, "two", {plain(1, "three")})})};
  ScriptedFaces faces({});
  EXPECT_EQ(encounterText(chain, faces), "\r\none\r\ntwo\r\nthree");
  EXPECT_EQ(encounterText({plain(1, "alone")}, faces), "alone");
  platform::foundation::LogCapture log;
  EXPECT_EQ(encounterText({}, faces), "");
  EXPECT_TRUE(log.contains("no encounters to nest"));
}

TEST(UnderdarkEncounters, FirstLevelAndResultTexts) {
  const UnderDarkEncounterTable& table = UnderDarkEncounterTable::shared();
  EXPECT_EQ(table.name(), "Underdark Encounters");
  EXPECT_EQ(table.recoveryName(), "underDarkEncounters");
  EXPECT_EQ(table.diceType(), 20);
  struct Case {
    std::int64_t face;
    std::string row;
  };
  // The cases sit on both sides of each range border: 13 and 14, 15 and 16, 17 and 18, and the top
  // face 20.
  for (const Case& c : std::vector<Case>{{1, "No encounter"},
                                         {13, "No encounter"},
                                         {14, "Terrain"},
                                         {15, "Terrain"},
                                         {16, "Creature"},
                                         {17, "Creature"},
                                         {18, "Terrain and Creature"},
                                         {20, "Terrain and Creature"}}) {
    ScriptedFaces faces({c.face});
    const auto base = table.rollBase(20, faces);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->name, c.row) << c.face;
  }
  // A die without faces cannot be rolled, so no base row comes back.
  EXPECT_FALSE(table.rollBase(0));

  // An empty script is enough here, because neither of these two texts takes a roll. A name that
  // is no base row gives "error".
  ScriptedFaces none({});
  EXPECT_EQ(table.resultText("No encounter", none), "No encounter");
  EXPECT_EQ(table.resultText("Monsters", none), "error");

  ScriptedFaces plainTerrain({1});
  EXPECT_EQ(table.resultText("Terrain", plainTerrain),
            "Terrain: Bone field\r\nThe floor is covered with old bones; crossing it quietly is hard.");

  // Ambush, among fungus stalks, tunnel ghouls (two of them), glowing quartz (five chips).
  ScriptedFaces deepest({1, 2, 3, 2, 4, 5});
  // The order of the script follows the chain: a row's own dice are rolled while its text is made,
  // before its nested list is rolled. That is why the 2 for the number of ghouls comes between the
  // 3 that chose them and the 4 that chooses the quartz.
  EXPECT_EQ(
      table.resultText("Creature", deepest),
      "Creature: \r\nAmbush\r\nSomething has been waiting for travellers."
      "\r\nAmong fungus stalks\r\nTall stalks hide the attackers until they are a few steps away."
      "\r\n2 tunnel ghouls\r\nThey wait without breathing and strike at the last in line."
      "\r\n5 chips of glowing quartz\r\nEach sheds dim light and fetches a few coins from a collector.");

  // The terrain chain comes before the creature chain.
  ScriptedFaces both({5, 3});
  // Face 5 settles the terrain and face 3 the creature, one level each. Each part starts on a new
  // line, unlike the single "Terrain: Bone field" above.
  EXPECT_EQ(
      table.resultText("Terrain and Creature", both),
      "Terrain and Creature:\r\nUnderground stream\r\nFast, cold water crosses the path; the far bank is "
      "slippery.\r\nTunnel crawler\r\nA many-legged scavenger that paralyses what it touches.");
}

// Totals gathered over a whole tree of lists; `deepest` is the depth of the lowest list that has
// rows, with the top list at 0.
struct TreeCounts {
  int rows = 0;
  int withDice = 0;
  int deepest = 0;
};

// Walks the tree depth first and adds to `counts`, checking each list and row on the way. An empty
// list returns before the depth is noted, so rows at the end of a chain do not add a level.
void count(const std::vector<Encounter>& list, int depth, TreeCounts& counts) {
  if (list.empty()) return;
  std::int64_t die = 0;
  for (const Encounter& row : list)
    die = std::max(die, row.index);
  // Uses the same rule as `rollEncounter`, which gives no row when the largest index is below 1
  // and would cut the chain short.
  EXPECT_GE(die, 1) << "a list that cannot be rolled";
  counts.deepest = std::max(counts.deepest, depth);
  for (const Encounter& row : list) {
    ++counts.rows;
    // Counts rows that have dice, not the dice themselves.
    if (!row.dice.empty()) ++counts.withDice;
    const auto placeholders = [](const std::string& text) {
      int found = 0;
      // Steps past both characters of a match, so "###" counts as one placeholder and "####" as
      // two, in line with how `rowText` replaces them.
      for (auto at = text.find("##"); at != std::string::npos; at = text.find("##", at + 2))
        ++found;
      return found;
    };
    // Equal counts mean that no rolled result is dropped and no "##" is left in the finished text.
    EXPECT_EQ(placeholders(row.name) + placeholders(row.description), static_cast<int>(row.dice.size()))
        << row.name;
    for (const auto& dice : row.dice) {
      EXPECT_GE(dice->num, 1) << row.name;
      EXPECT_LE(dice->num, quorin::VLDice::kMostDiceRolled) << row.name;
      EXPECT_GE(dice->type, 1) << row.name;
      EXPECT_LE(dice->type, quorin::VLDice::kMostFaces) << row.name;
    }
    count(row.encounter, depth + 1, counts);
  }
}

TEST(UnderdarkEncounters, DataHasTheTablesShape) {
  const auto items = UnderDarkEncounterTable::baseRollItems();
  // Fatal on a wrong size, because the lines below index the four items directly.
  ASSERT_EQ(items.size(), 4u);
  const std::vector<std::int64_t> baseIndexes = {items[0].baseIndex, items[1].baseIndex, items[2].baseIndex,
                                                 items[3].baseIndex};
  // These are the upper ends of the base ranges, so on a d20 the four rows cover 13, 2, 2 and 3
  // faces.
  EXPECT_EQ(baseIndexes, (std::vector<std::int64_t>{13, 15, 17, 20}));
  EXPECT_EQ(items[1].diceType, 20);
  EXPECT_EQ(items[0].diceType, 0);

  const auto& terrain = items[1].encounters;
  ASSERT_EQ(terrain.size(), 20u);
  std::vector<std::size_t> nestedSizes;
  // Collects the sizes of the nested lists in row order, so moving a nested row past another of a
  // different size also fails the comparison.
  for (const Encounter& row : terrain) {
    if (!row.encounter.empty()) nestedSizes.push_back(row.encounter.size());
  }
  EXPECT_EQ(nestedSizes, (std::vector<std::size_t>{3, 13, 3, 4, 2}));
  ASSERT_EQ(items[2].encounters.size(), 13u);

  // Kept apart so that the depth can be checked for creatures alone; the row and dice totals are
  // then summed over both trees.
  TreeCounts all;
  TreeCounts creatures;
  count(terrain, 0, all);
  count(items[2].encounters, 0, creatures);
  // Depth 3 means four levels of lists, as in the chain from ambush to quartz.
  EXPECT_EQ(creatures.deepest, 3);
  EXPECT_EQ(all.rows + creatures.rows, 189);
  EXPECT_EQ(all.withDice + creatures.withDice, 77);
}

} // namespace
} // namespace velmora
