// A stored roll table read back as the model: the header's die as this and other programs write
// it, and a die of no faces that rolls nothing whatever the rows hold.

#include "app/universal/dm_tiles/stored_roll_table.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

class StoredRollTableTest : public ::testing::Test {
protected:
  CDMSTableRow* addRow(CDMSRollTable& table, std::int16_t order, const std::vector<std::string>& cells) {
    auto* row = store_.context().insert<CDMSTableRow>();
    EXPECT_TRUE(row->setOrder(order));
    EXPECT_TRUE(row->setRollTable(&table));
    for (std::size_t at = 0; at < cells.size(); ++at) {
      auto* cell = store_.context().insert<CDMSTableRowEntry>();
      EXPECT_TRUE(cell->setContent(cells[at]));
      EXPECT_TRUE(cell->setOrder(static_cast<std::int16_t>(at)));
      EXPECT_TRUE(cell->setRow(row));
    }
    return row;
  }

  CDMSRollTable& tableWithHeader(const std::string& die) {
    auto* table = store_.context().insert<CDMSRollTable>();
    EXPECT_TRUE(table->setName("Loot"));
    addRow(*table, 0, {die, "Loot"});
    return *table;
  }

  testing::ScopedStore store_;
};

TEST_F(StoredRollTableTest, TheHeaderNamesTheDieWithOrWithoutACount) {
  const std::vector<std::pair<std::string, std::int64_t>> cases{
      {"d20", 20}, {"d8", 8},   {"1d8", 8},  {"1d100", 100}, {"12", 12},
      {"d+4", 4},  {"d0", 0},   {"d-3", -3}, {"D8", 20},     {"", 20},
      {"d", 20},   {"xd6", 20}, {"d 8", 20}, {"dd10", 20},   {"d99999999999999999999", 20}};
  for (const auto& [die, faces] : cases)
    EXPECT_EQ(customRollTableFrom(tableWithHeader(die))->type, faces) << die;
}

TEST_F(StoredRollTableTest, ADieOfNoFacesRollsNothingEvenWhereARowHoldsZero) {
  for (const std::string die : {"d0", "d-5"}) {
    CDMSRollTable& table = tableWithHeader(die);
    CDMSTableRow* row = addRow(table, 1, {"0", "Trap"});
    EXPECT_TRUE(row->setStartProbability(0));
    EXPECT_TRUE(row->setEndProbability(0));
    const auto model = customRollTableFrom(table);
    ASSERT_EQ(model->options.size(), 1U) << die;
    testing::ScriptedFaces faces({1});
    EXPECT_EQ(model->roll(faces), std::make_pair(std::int64_t{0}, std::string("None"))) << die;
  }
}

// An option of one value is stored with equal bounds and read back without an upper bound: the
// list shows the same text either way, rolls the same and stores the same rows again.
TEST_F(StoredRollTableTest, EqualBoundsReadBackAsOneValueWithTheSameText) {
  struct Case {
    std::int16_t lower;
    std::int16_t upper;
    std::optional<std::int64_t> readUpper;
    std::string text;
  };
  for (const Case& each : std::vector<Case>{{7, 7, std::nullopt, "7"}, {3, 5, 5, "3-5"}}) {
    CDMSRollTable& table = tableWithHeader("d8");
    CDMSTableRow* row = addRow(table, 1, {each.text, "Gold"});
    EXPECT_TRUE(row->setStartProbability(each.lower));
    EXPECT_TRUE(row->setEndProbability(each.upper));
    const auto model = customRollTableFrom(table);
    ASSERT_EQ(model->options.size(), 1U) << each.text;
    EXPECT_EQ(model->options.front()->upper, each.readUpper) << each.text;
    EXPECT_EQ(model->options.front()->rangeText(), each.text);
  }
}

} // namespace
} // namespace velmora
