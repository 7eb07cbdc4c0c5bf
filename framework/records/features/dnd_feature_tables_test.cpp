/*
 * Checks the tables that features hand out through tableOptions, from their number and layout down
 * to single cells. Some tests sweep all features through a helper that gathers the tables, while
 * others look up one feature and compare its rows with literal values. Row 0 of a table is its
 * header, so body positions are shifted by one throughout. The last test changes one result and
 * asks again, to prove that calls share no state.
 */
#include "framework/data/classes/dnd_features.h"

#include "framework/effects/vlse_table.h"
#include "framework/models/vl_entry.h"
#include "framework/models/vl_row.h"
#include "framework/models/vl_table_size.h"
#include "framework/records/features/testing/feature_effect_tally.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorin {
namespace {

using testing::EffectTally;
using testing::tallyOverAllFeatures;
using F = DnDFeatures;
using Z = VLTableSize;

// Flattens a row to its cell texts in column order, so that a whole row can be compared with a
// literal list.
std::vector<std::string> featureCellsOf(const VLRow& row) {
  std::vector<std::string> cells;
  for (const auto& entry : row.entries)
    cells.push_back(entry->value());
  return cells;
}

// Collects the tables in feature order. Features without tables contribute an empty list instead
// of stopping the sweep.
std::vector<std::shared_ptr<VLSETable>> everyTable() {
  std::vector<std::shared_ptr<VLSETable>> tables;
  for (F feature : F::allCases()) {
    // value_or returns the vector by value, so it stays alive for the whole loop and its pointers
    // can be moved out.
    for (auto& table : feature.tableOptions().value_or(std::vector<std::shared_ptr<VLSETable>>{}))
      tables.push_back(std::move(table));
  }
  return tables;
}

// Seven features have one table and the bag of tricks has three, which makes 8 features and 10
// tables.
TEST(DnDFeatureTablesTest, EightFeaturesHaveTenTables) {
  EXPECT_EQ(tallyOverAllFeatures([](F f) { return f.tableOptions(); }), (EffectTally{8, 10}));
  // The enumerator is wrapped in the class first, because a bare enumerator has no member
  // functions.
  EXPECT_FALSE(F(F::rage).tableOptions());
  EXPECT_FALSE(F(F::quickened).tableOptions());
}

TEST(DnDFeatureTablesTest, NamesColumnsAndSizes) {
  struct Case {
    F feature;
    // Position among the feature's own tables; only the bag of tricks goes beyond 0.
    std::size_t index;
    const char* name;
    std::vector<std::string> headers;
    std::vector<VLTableSize> sizes;
    // Does not count the header row.
    std::size_t bodyRows;
    // Length of the prose in bytes, as std::string::size counts it; 0 stands for an empty string.
    std::size_t informationLength;
  };
  const Case cases[] = {
      {F::wildShape, 0, "Beast Shapes", {"Level", "Max CR", "Limitations"}, {Z::VL3, Z::VL3, Z::VL6}, 3, 248},
      {F::fontOfMagic,
       0,
       "Creating Spell Slots",
       {"SPELL SLOT LEVEL", "SORCERY POINT COST"},
       {Z::VL6, Z::VL6},
       5,
       325},
      {F::wandOfWonderProperties, 0, "Wand of Wonder Effects", {"d100", "Effect"}, {Z::VL4, Z::VL8}, 22, 0},
      {F::apparatusOfTheCrabProperties,
       0,
       "Apparatus of the Crab Actions",
       {"Lever", "Up", "Down"},
       {Z::VL3, Z::VL4_5, Z::VL4_5},
       10,
       0},
      {F::amuletOfThePlanesProperties,
       0,
       "Amulet of the Planes",
       {"d100", "Result"},
       {Z::VL4, Z::VL8},
       2,
       468},
      {F::bagOfTricksProperties, 0, "Gray Bag of Tricks", {"d8", "Creature"}, {Z::VL3, Z::VL9}, 8, 0},
      {F::bagOfTricksProperties, 1, "Rust Bag of Tricks", {"d8", "Creature"}, {Z::VL3, Z::VL9}, 8, 0},
      {F::bagOfTricksProperties, 2, "Tan Bag of Tricks", {"d8", "Creature"}, {Z::VL3, Z::VL9}, 8, 0},
      {F::deckOfIllusionsProperties,
       0,
       "Deck of Illusions",
       {"Playing Card", "Illusion"},
       {Z::VL6, Z::VL6},
       33,
       0},
      {F::carpetOfFlyingProperties,
       0,
       "Carpet of Flying Sizes",
       {"Size", "Capacity", "Flying Speed"},
       {Z::VL4, Z::VL4, Z::VL4},
       4,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The local copy owns the tables, so the reference taken from it below stays valid.
    const auto tables = c.feature.tableOptions().value();
    // An assertion that ends the test, since the next line indexes with this value.
    ASSERT_LT(c.index, tables.size());
    const VLSETable& table = *tables[c.index];
    EXPECT_EQ(table.name, c.name);
    EXPECT_FALSE(table.level);
    // The prose must be present even when its expected length is 0: empty text and no text are
    // different results.
    ASSERT_TRUE(table.additionalInfo);
    EXPECT_EQ(table.additionalInfo->size(), c.informationLength);
    // One more than the body for the header, so the deck's 33 cards need 34 rows. It also guards
    // the access to row 0.
    ASSERT_EQ(table.rows.size(), c.bodyRows + 1);
    EXPECT_TRUE(table.rows[0].isHeader);
    EXPECT_EQ(featureCellsOf(table.rows[0]), c.headers);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      EXPECT_EQ(table.rows[i].sizes(), c.sizes) << i;
      // Only the first row may be marked as a header.
      EXPECT_EQ(table.rows[i].isHeader, i == 0) << i;
    }
  }
}

TEST(DnDFeatureTablesTest, EveryRowFillsTheWholeWidthAndEveryTableIsValid) {
  const auto tables = everyTable();
  // Without this count an empty list would let the loops below pass without checking anything.
  ASSERT_EQ(tables.size(), 10U);
  for (const auto& table : tables) {
    SCOPED_TRACE(table->name.value_or(""));
    EXPECT_TRUE(table->isValid().first);
    // The row count in this sentence includes the header.
    EXPECT_EQ(table->readable(), "This special effect has the following related table : " + *table->name +
                                     ", " + std::to_string(table->rows.size()) + " row(s)");
    for (const VLRow& row : table->rows) {
      // A double, because VL4_5 is not a whole number: the lever table adds 3 + 4.5 + 4.5. Halves
      // are exact in binary, so the sum can be compared with 12.0 directly.
      double twelfths = 0;
      for (VLTableSize size : row.sizes())
        twelfths += size.rawValue();
      EXPECT_EQ(twelfths, 12.0);
      for (const auto& entry : row.entries)
        EXPECT_FALSE(entry->value().empty());
    }
  }
  EXPECT_EQ(F(F::wandOfWonderProperties).tableOptions().value()[0]->readable(),
            "This special effect has the following related table : Wand of Wonder Effects, 23 row(s)");
}

TEST(DnDFeatureTablesTest, ShortBodyCells) {
  using Rows = std::vector<std::vector<std::string>>;
  // Returns the rows without the header, so index 0 here is row 1 of the table.
  const auto body = [](F feature, std::size_t index) {
    // Copies the shared pointer, which keeps the table alive after the temporary list is gone.
    const auto table = feature.tableOptions().value()[index];
    Rows rows;
    for (std::size_t i = 1; i < table->rows.size(); ++i)
      rows.push_back(featureCellsOf(table->rows[i]));
    return rows;
  };
  EXPECT_EQ(
      body(F::wildShape, 0),
      (Rows{{"2", "1/4", "No flying or swimming speed"}, {"4", "1/2", "No flying speed"}, {"8", "1", "-"}}));
  EXPECT_EQ(body(F::fontOfMagic, 0),
            (Rows{{"1st", "2"}, {"2nd", "3"}, {"3rd", "5"}, {"4th", "6"}, {"5th", "7"}}));
  EXPECT_EQ(body(F::bagOfTricksProperties, 0), (Rows{{"1", "Weasel"},
                                                     {"2", "Giant Rat"},
                                                     {"3", "Badger"},
                                                     {"4", "Boar"},
                                                     {"5", "Panther"},
                                                     {"6", "Giant Badger"},
                                                     {"7", "Dire Wolf"},
                                                     {"8", "Giant Elk"}}));
  // Index 7 is the roll of 8, and index 3 in the next check is the roll of 4.
  EXPECT_EQ(body(F::bagOfTricksProperties, 1)[7], (std::vector<std::string>{"8", "Brown Bear"}));
  EXPECT_EQ(body(F::bagOfTricksProperties, 2)[3], (std::vector<std::string>{"4", "Axe Beak"}));
  EXPECT_EQ(body(F::carpetOfFlyingProperties, 0), (Rows{{"3 ft. x 5 ft.", "200 lb.", "80 feet"},
                                                        {"4 ft. x 6 ft.", "400 lb.", "60 feet"},
                                                        {"5 ft. x 7 ft.", "600 lb.", "40 feet"},
                                                        {"6 ft. x 9 ft.", "800 lb.", "30 feet"}}));

  const Rows deck = body(F::deckOfIllusionsProperties, 0);
  EXPECT_EQ(deck.front(), (std::vector<std::string>{"Ace of hearts", "Red Dragon"}));
  // Each suit has eight cards, ace first. Hearts fill 0 to 7, so diamonds start at 8 with their
  // king at 9, and clubs start at 24 with their king at 25.
  EXPECT_EQ(deck[9], (std::vector<std::string>{"King of diamonds", "Archmage and mage apprentice"}));
  EXPECT_EQ(deck[25], (std::vector<std::string>{"King of clubs", "Bandit captain and three bandits"}));
  EXPECT_EQ(deck.back(), (std::vector<std::string>{"Jokers (2)", "You (the deck's owner)"}));
}

TEST(DnDFeatureTablesTest, RollRangesAndProse) {
  const auto wand = F(F::wandOfWonderProperties).tableOptions().value()[0];
  // The ranges follow on from one another without gap or overlap; the closing 00 is the usual way
  // to write 100 on percentile dice.
  const char* ranges[] = {"01-05", "06-10", "11-15", "16-20", "21-25", "26-30", "31-33", "34-36",
                          "37-46", "47-49", "50-53", "54-58", "59-62", "63-65", "66-69", "70-79",
                          "80-84", "85-87", "88-90", "91-95", "96-97", "98-00"};
  // Must hold before the loop, which reads one table row for each range.
  ASSERT_EQ(wand->rows.size(), std::size(ranges) + 1);
  for (std::size_t i = 0; i < std::size(ranges); ++i)
    EXPECT_EQ(wand->rows[i + 1].entries[0]->value(), ranges[i]);
  // One effect per range: the open data runs 16-20 into the row above.
  EXPECT_EQ(wand->rows[3].entries[1]->value(),
            "You are stunned until the start of your next turn, believing something awesome just happened.");
  EXPECT_EQ(wand->rows[4].entries[1]->value(), "You cast gust of wind.");
  EXPECT_EQ(wand->additionalInfo, "");

  const auto apparatus = F(F::apparatusOfTheCrabProperties).tableOptions().value()[0];
  // The header takes row 0, so the lever number and the row index are equal.
  for (std::size_t lever = 1; lever <= 10; ++lever)
    EXPECT_EQ(apparatus->rows[lever].entries[0]->value(), std::to_string(lever));
  EXPECT_EQ(apparatus->rows[10].entries[2]->value(), "The rear hatch closes and seals.");

  const auto amulet = F(F::amuletOfThePlanesProperties).tableOptions().value()[0];
  EXPECT_EQ(featureCellsOf(amulet->rows[1])[0], "1-60");
  EXPECT_EQ(featureCellsOf(amulet->rows[2])[0], "61-100");
  EXPECT_NE(amulet->additionalInfo->find("DC 15 Intelligence check"), std::string::npos);

  const auto slots = F(F::fontOfMagic).tableOptions().value()[0];
  const std::string& information = *slots->additionalInfo;
  const auto breakAt = information.find("\r\n\r\n");
  ASSERT_NE(breakAt, std::string::npos);
  // The search resumes four characters on, just past the first break, so finding nothing proves
  // that the prose has exactly two paragraphs.
  EXPECT_EQ(information.find("\r\n\r\n", breakAt + 4), std::string::npos);
  EXPECT_NE(information.back(), ' ');
}

// Guards against handing out cached tables: a row is removed and the name changed in one result,
// and a second request must show neither change.
TEST(DnDFeatureTablesTest, EachCallBuildsNewTables) {
  auto first = F(F::carpetOfFlyingProperties).tableOptions().value();
  first[0]->rows.pop_back();
  first[0]->name = "changed";
  const auto second = F(F::carpetOfFlyingProperties).tableOptions().value();
  // Four carpet sizes and the header.
  EXPECT_EQ(second[0]->rows.size(), 5U);
  EXPECT_EQ(second[0]->name, "Carpet of Flying Sizes");
  // Compares pointers, not texts: even the single entries must be new objects.
  EXPECT_NE(first[0]->rows[1].entries[0], second[0]->rows[1].entries[0]);
}

} // namespace
} // namespace quorin
