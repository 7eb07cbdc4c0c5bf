// The preview of a stored roll table: its title and description, and its rows read from the store
// in order, nested tables after their row, every tier of a multi-tier table, a loop cut short.

#include "app/creators/roll_tables/roll_table_preview.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/stored_effects/stored_table_rows.h"
#include "framework/models/vl_entry.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

class RollTablePreview : public platform::ui::testing::ScreenTest {
protected:
  void SetUp() override { openWindow(platform::ui::testing::ScreenSize::tablet); }

  // A table of `texts`, stored out of order to show that `order` decides; "#" marks a header.
  CDMSRollTable* table(std::optional<std::string> name, const std::vector<std::string>& texts) {
    auto* stored = store_.context().insert<CDMSRollTable>();
    if (name) {
      EXPECT_TRUE(stored->setName(*name));
    }
    // Inserting from the last text to the first makes storage order the reverse of `order`. The
    // signed size lets the index reach -1, and an empty list inserts no rows.
    for (std::int64_t index = std::ssize(texts) - 1; index >= 0; --index) {
      const std::string& text = texts[static_cast<std::size_t>(index)];
      // The marker becomes the header flag and is cut from the content: "#d4" is stored as a
      // header reading "d4".
      const bool header = text.starts_with("#");
      auto* row = store_.context().insert<CDMSTableRow>();
      EXPECT_TRUE(row->setOrder(index));
      EXPECT_TRUE(row->setIsHeader(header));
      auto* cell = store_.context().insert<CDMSTableRowEntry>();
      EXPECT_TRUE(cell->setContent(header ? text.substr(1) : text));
      EXPECT_TRUE(cell->setSize(12));
      EXPECT_TRUE(row->addToEntries(cell));
      EXPECT_TRUE(row->setRollTable(stored));
    }
    return stored;
  }

  // Undoes what table() does to its texts, putting "#" back on headers, so expectations can be
  // written in the same form as the input. Just the first entry of a row is read, and at() throws
  // if a row has none.
  static std::vector<std::string> texts(const std::vector<quorin::VLRow>& rows) {
    std::vector<std::string> result;
    for (const quorin::VLRow& row : rows)
      result.push_back((row.isHeader ? "#" : "") + row.entries.at(0)->value());
    return result;
  }

  // Orders count from 0 and include the header, so order 2 of {"#d4", "1 Rain", "2 Storm", "3
  // Fog"} is "2 Storm". Without a match the result is null.
  CDMSTableRow* rowOf(CDMSRollTable& rollTable, std::size_t order) {
    for (CDMSTableRow* row : rollTable.rows())
      if (row->order() == static_cast<std::int64_t>(order)) return row;
    return nullptr;
  }

  testing::ScopedStore store_;
};

TEST_F(RollTablePreview, RowsComeInOrderWithNestedTablesAfterTheirRow) {
  CDMSRollTable* weather = table("Weather", {"#d4", "1 Rain", "2 Storm", "3 Fog"});
  CDMSRollTable* storms = table("Storms", {"#d2", "1 Thunder", "2 Hail"});
  // Order 2 is "2 Storm", so the three rows of the second table are expected right after it and
  // before "3 Fog".
  ASSERT_TRUE(rowOf(*weather, 2)->setChildRollTable(storms));
  EXPECT_EQ(texts(getRollTableRows(*weather)),
            (std::vector<std::string>{"#d4", "1 Rain", "2 Storm", "#d2", "1 Thunder", "2 Hail", "3 Fog"}));
  // A table nested in itself ends where it meets itself again.
  ASSERT_TRUE(rowOf(*storms, 1)->setChildRollTable(weather));
  // Four weather rows plus three storm rows make 7; the link back to the weather table adds none.
  EXPECT_EQ(getRollTableRows(*weather).size(), 7u);
}

TEST_F(RollTablePreview, AMultiTierTableShowsEveryTierInTurn) {
  // The parent has no rows of its own, so whatever comes out must stem from the tiers.
  CDMSRollTable* tiers = table("Treasure", {});
  ASSERT_TRUE(tiers->setIsMultitieredTable(true));
  ASSERT_TRUE(tiers->addToMultitierTables(table("Tier 1", {"#d2", "1 Copper", "2 Silver"})));
  ASSERT_TRUE(tiers->addToMultitierTables(table("Tier 2", {"#d2", "1 Gold", "2 Gems"})));
  EXPECT_EQ(texts(getRollTableRows(*tiers)),
            (std::vector<std::string>{"#d2", "1 Copper", "2 Silver", "#d2", "1 Gold", "2 Gems"}));
}

TEST_F(RollTablePreview, TitledByTheTableAndDescribedWhenItHasADescription) {
  CDMSRollTable* named = table("Weather", {"#d2", "1 Rain", "2 Sun"});
  ASSERT_TRUE(named->setTableDescription(std::string("What the sky does today")));
  // present takes ownership and returns a reference; the weak pointer does not keep the alert
  // alive.
  QPointer<NVLTableAlert> alert = &vle::VLESheetAlert::present(makeRollTablePreview(*named), &root());
  settle();
  for (const char* text : {"Weather", "What the sky does today", "2 Sun", "Done"})
    EXPECT_TRUE(shows(text)) << text;
  snapshot("preview");
  // The first preview is closed and settled before the second opens, so the last check looks at
  // the unnamed table.
  alert->dismissView();
  settle();
  QPointer<NVLTableAlert> unnamed =
      &vle::VLESheetAlert::present(makeRollTablePreview(*table(std::nullopt, {})), &root());
  settle();
  // With no name stored, the title falls back to the words made from "rollTable".
  EXPECT_TRUE(shows("name error - Roll Table"));
}

} // namespace
} // namespace velmora
