// The information-table tile creator over a fresh store with a main DM screen: rows added in
// number or pasted as text, a row's columns, font, copies, moves and deletion in the stacked
// alerts, the width a new column is offered, the checks, and the stored rows read back on edit.

#include "app/creators/tiles/custom_information_table_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_view.h"
#include "alert/testing/window_keys.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/creator/creator_table_row_alerts.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored_effects/stored_table_rows.h"
#include "platform/foundation/log.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/desktop_program.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

using quorin::VLEntry;
using quorin::VLRow;
using quorin::VLTableSize;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonCellState;
using velmora::testing::storedRecords;

std::shared_ptr<VLEntry> cell(std::string value, VLTableSize size) {
  return std::make_shared<VLEntry>(std::move(value), size);
}

std::vector<std::string> valuesOf(const VLRow& row) {
  std::vector<std::string> values;
  for (const auto& entry : row.entries)
    values.push_back(entry->value());
  return values;
}

TEST(InformationTableColumns, ANewColumnIsOfferedWhatIsLeftOfTheRow) {
  const struct {
    std::vector<VLTableSize> sizes;
    VLTableSize offered;
    bool full;
  } cases[] = {
      {{}, VLTableSize::VL12, false},
      {{VLTableSize::VL4, VLTableSize::VL4}, VLTableSize::VL4, false},
      {{VLTableSize::VL1_5, VLTableSize::VL3}, VLTableSize::VL7_5, false},
      {{VLTableSize::VL5, VLTableSize::VL1_5}, VLTableSize::VL1, false}, // 5.5 is no width
      {{VLTableSize::VL12}, VLTableSize::VL1, true},
      {{VLTableSize::VL9, VLTableSize::VL9}, VLTableSize::VL1, true},
  };
  for (const auto& c : cases) {
    platform::foundation::LogCapture log;
    EXPECT_EQ(sizeForNewColumn(c.sizes), c.offered) << c.sizes.size() << " columns";
    EXPECT_EQ(log.lines() == std::vector<std::string>{"no space left"}, c.full);
  }
}

class InformationTableCreatorTest
    : public testing::TileCreatorTest<CustomInformationTableVC, CDMSInformationTable> {
protected:
  InformationTableCreatorTest()
      : TileCreatorTest("test.information.table.creator", scene::informationTableCreatorNavigation,
                        &UVLDMScreenOption::customInformationTable) {}

  // Types into the prompt that asks `question` and closes it as the keyboard's done key does.
  void answer(const char* question, const std::string& text) {
    QuorinAlert* prompt = alertShowing(question);
    ASSERT_NE(prompt, nullptr) << question;
    type(text);
    prompt->dismissActions();
    prompt->dismiss();
    settle();
  }

  // Saves the tile and reads back the rows of the one table stored.
  std::vector<VLRow> savedRows() {
    creator_->validateCreation();
    settle();
    const auto tables = storedRecords<CDMSInformationTable>();
    EXPECT_EQ(tables.size(), 1U);
    return tables.size() == 1 ? getEntryRows(tables[0]) : std::vector<VLRow>{};
  }
};

TEST_F(InformationTableCreatorTest, RowsAreAddedInNumberAndEditedInTheRowAlerts) {
  open();
  creator_->goToPage("tableCreation");
  settle();
  creator_->showAddRowsPrompt();
  settle();
  answer("How many rows would you like to add to your table?", "3");
  ASSERT_EQ(creator_->tempRows.size(), 3U);
  EXPECT_NE(creator_->tempRows[0].entries[0], creator_->tempRows[1].entries[0]);
  EXPECT_EQ(creator_->tempRows[2].sizes(), std::vector{VLTableSize(VLTableSize::VL12)});
  EXPECT_TRUE(shows("Row 3"));
  creator_->addRows(0);
  EXPECT_EQ(creator_->tempRows.size(), 3U);

  creator_->tempRows[1] = VLRow({cell("Gold", VLTableSize::VL4), cell("Gems", VLTableSize::VL4)}, true);
  creator_->reloadRowList();
  EXPECT_TRUE(shows(creator_->tempRows[1].readable()));
  creator_->editRow(1);
  settle();
  QuorinAlert* rowAlert = alertShowing("Bold Font");
  ASSERT_NE(rowAlert, nullptr);
  EXPECT_TRUE(shows("2 column(s)"));

  // A new column is offered the width left and keeps the row bold.
  choose(rowAlert, 0);
  QuorinAlert* columns = alertShowing("Row 2 Columns");
  ASSERT_NE(columns, nullptr);
  EXPECT_TRUE(shows("33.3% - Gold"));
  press(columns, QuorinAlertButton::doubleIconRight);
  QuorinAlert* added = alertShowing("Select a size and add content to your column");
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(shows("Size - 4/12 (33.3%)"));
  choose(added, 0);
  answer("What would you like this column entry to say?", "Coins");
  press(added, QuorinAlertButton::doubleIconRight);
  EXPECT_EQ(valuesOf(creator_->tempRows[1]), (std::vector<std::string>{"Gold", "Gems", "Coins"}));
  EXPECT_TRUE(creator_->tempRows[1].isHeader);
  EXPECT_TRUE(shows("3 column(s)"));

  // Moving a column makes the row regular; the copy made before keeps its own cells.
  const VLRow before = creator_->tempRows[1];
  choose(columns, 0);
  QuorinAlert* column = alertShowing("Select a size or edit column content");
  ASSERT_NE(column, nullptr);
  press(column, QuorinAlertButton::fourIconFour);
  press(column, QuorinAlertButton::fourIconFour);
  press(column, QuorinAlertButton::fourIconFour); // already last
  EXPECT_EQ(valuesOf(creator_->tempRows[1]), (std::vector<std::string>{"Gems", "Coins", "Gold"}));
  EXPECT_FALSE(creator_->tempRows[1].isHeader);
  choose(column, 1);
  choose(alertShowing("What size would you like this column to be?"), 7);
  EXPECT_EQ(creator_->tempRows[1].entries[2]->size(), VLTableSize::VL6);
  EXPECT_EQ(before.entries[0]->size(), VLTableSize::VL4); // a change makes a new cell
  press(column, QuorinAlertButton::fourIconOne);
  press(columns, QuorinAlertButton::doubleIconLeft);

  // Two copies stand before the row; moving and deleting follow the row.
  choose(rowAlert, 2);
  answer("How many times would you like to duplicate this row?", "2");
  ASSERT_EQ(creator_->tempRows.size(), 5U);
  for (std::size_t at : {1U, 2U, 3U})
    EXPECT_EQ(creator_->tempRows[at].entries, creator_->tempRows[1].entries);
  press(rowAlert, QuorinAlertButton::fourIconFour);
  EXPECT_EQ(rowAlert->titleContent, "Row 1");
  press(rowAlert, QuorinAlertButton::fourIconFour); // already first
  EXPECT_EQ(rowAlert->titleContent, "Row 1");
  press(rowAlert, QuorinAlertButton::fourIconThree);
  press(alertShowing("Are you sure you want to delete this row?"), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator_->tempRows.size(), 4U);
  EXPECT_EQ(valuesOf(creator_->tempRows[0]), std::vector<std::string>{""});
}

// Counts typed key by key into "New Rows" and ended with Return: one beyond what the table's page
// lays out at once, or below one row, is refused with the range named and adds nothing.
TEST_F(InformationTableCreatorTest, NewRowsRefusesACountBeyondItsBoundAndAddsNothing) {
  const std::string range = "The number of rows must be a whole number from 1 to 1000.";
  const struct {
    const char* typed;
    const char* title;
  } refused[] = {{"9999999", "Too Large"},
                 {"1001", "Too Large"},
                 {"12345678901234567890", "Too Large"},
                 {"0", "Too Small"},
                 {"-2", "Too Small"}};
  open();
  creator_->goToPage("tableCreation");
  settle();
  for (const auto& c : refused) {
    SCOPED_TRACE(c.typed);
    tap("Add row(s)");
    settle();
    ASSERT_NE(alertShowing("How many rows would you like to add to your table?"), nullptr);
    type(c.typed, 0.15);
    quorin_alert::testing::pressReturn(window());
    settle();
    EXPECT_FALSE(shows("How many rows would you like to add to your table?"));
    ASSERT_NE(alertShowing(c.title), nullptr);
    EXPECT_TRUE(shows(range));
    if (std::string_view(c.typed) == "9999999") snapshot("new_rows_refused");
    press(alertShowing(c.title), QuorinAlertButton::singleIcon);
    EXPECT_TRUE(creator_->tempRows.empty());
  }
  // Each bound is a count of rows.
  std::size_t rows = 0;
  for (const char* bound : {"1", "1000"}) {
    SCOPED_TRACE(bound);
    tap("Add row(s)");
    settle();
    type(bound, 0.15);
    quorin_alert::testing::pressReturn(window());
    settle();
    EXPECT_EQ(alertShowing("Too Large"), nullptr);
    rows += std::stoul(bound);
    EXPECT_EQ(creator_->tempRows.size(), rows);
  }
  EXPECT_TRUE(shows("Row 1"));
}

TEST_F(InformationTableCreatorTest, NewRowsAddsOnlyThroughAddAndItsPasteLeadsToThePastePrompt) {
  const struct {
    QuorinAlertButton button;
    std::size_t rows;
    bool pastePrompt;
  } cases[] = {
      {QuorinAlertButton::doubleTextRightIconRightText, 3, false},
      {QuorinAlertButton::doubleTextRightIconIcon, 0, false},
      {QuorinAlertButton::doubleTextRightIconLeftText, 0, true},
  };
  open();
  for (const auto& c : cases) {
    const std::size_t before = creator_->tempRows.size();
    creator_->showAddRowsPrompt();
    settle();
    QuorinAlert* prompt = alertShowing("How many rows would you like to add to your table?");
    ASSERT_NE(prompt, nullptr);
    type("3");
    press(prompt, c.button);
    EXPECT_FALSE(shows("How many rows would you like to add to your table?"));
    EXPECT_EQ(creator_->tempRows.size(), before + c.rows) << static_cast<int>(c.button);
    EXPECT_EQ(shows("You can paste formatted table data here to quick-create your table."), c.pastePrompt);
  }
}

// Two clicks on "Add" at a user's pace: the first adds the rows and closes the prompt, the second
// falls on the prompt on its way out and opens nothing of the table under it.
TEST_F(InformationTableCreatorTest, ASecondQuickClickOnAddAddsNothingAndOpensNoRow) {
  open();
  creator_->goToPage("tableCreation");
  settle();
  for (const char* count : {"3", "1"}) {
    tap("Add row(s)");
    settle();
    type(count);
    platform::ui::View* add = find("Add");
    ASSERT_NE(add, nullptr);
    tapRepeatedly(window(), add->convertPoint(add->bounds().center(), nullptr), 2, 0.2);
    settle();
  }
  EXPECT_EQ(creator_->tempRows.size(), 4U);
  EXPECT_EQ(topAlert(), nullptr);
  EXPECT_FALSE(shows("Bold Font"));
}

// On the desktop, with the number pad up: five rows, then "1" and a double click on "Add", its second
// click 0.2 s or 0.3 s after the first, where a row lies once the prompt has gone. The first adds
// the row; the second opens nothing, although the prompt has gone from under it.
TEST_F(InformationTableCreatorTest, ADoubleClickOnAddAddsOneRowAndOpensNoRowOnTheDesktop) {
  const platform::ui::testing::DesktopProgram desktop(window());
  open();
  creator_->goToPage("tableCreation");
  settle();
  tap("Add row(s)");
  settle();
  type("5\n", 0.15);
  settle();
  ASSERT_EQ(creator_->tempRows.size(), 5U);
  std::size_t rows = 5;
  for (const double gap : {0.2, 0.3}) {
    SCOPED_TRACE(gap);
    tap("Add row(s)");
    settle();
    type("1", 0.15);
    platform::ui::View* add = find("Add");
    ASSERT_NE(add, nullptr);
    tapRepeatedly(window(), add->convertPoint(add->bounds().center(), nullptr), 2, gap);
    settle();
    EXPECT_EQ(creator_->tempRows.size(), ++rows);
    EXPECT_EQ(topAlert(), nullptr);
    EXPECT_FALSE(shows("What would you like to do?"));
    if (topAlert() != nullptr) topAlert()->dismiss();
    settle();
  }
}

// A slow frame: a click on a row, made 0.2 s after the click on "Add" while the prompt leaves, is
// handed over only once the prompt has gone; it opens no row. A click made after that opens it.
TEST_F(InformationTableCreatorTest, AClickHeldBackPastThePromptsExitOpensNoRow) {
  open();
  creator_->goToPage("tableCreation");
  settle();
  tap("Add row(s)");
  settle();
  type("4");
  tap("Add");
  runUntilIdle();
  platform::ui::View* row = find("Row 2");
  ASSERT_NE(row, nullptr);
  const platform::graphics::Point spot = row->convertPoint(row->bounds().center(), nullptr);
  time().advance(0.2);
  platform::ui::input::HeldClick held(window(), spot);
  time().advance(0.4);
  EXPECT_FALSE(shows("How many rows would you like to add to your table?"));
  held.deliver();
  settle();
  EXPECT_EQ(creator_->tempRows.size(), 4U);
  EXPECT_EQ(findVisible<QuorinAlert>(), nullptr);
  tapRepeatedly(window(), spot, 1, 0);
  settle();
  auto* opened = findVisible<QuorinAlert>();
  ASSERT_NE(opened, nullptr) << "a click after the exit opens the row";
  EXPECT_EQ(opened->titleContent, "Row 2");
}

TEST_F(InformationTableCreatorTest, PastedRowsAreAppendedOrReplaceTheRowsAndAreStoredWithTheirHeaders) {
  open();
  creator_->basics.name = "Spells by Level";
  creator_->goToPage("tableCreation");
  settle();
  creator_->addRows(2);
  const std::string pasted =
      "Level###Additional Spells\n3@@@9\nbold\n&&&\n3rd###Aura of vitality, Spirit Shroud*\n3@@@9\n&&&\n"
      "5th###Aura of life, Aura of purity\n3@@@9";

  // The question mark shows the format over the prompt; "Cancel" drops the text.
  creator_->showPasteTablePrompt();
  settle();
  QuorinAlert* prompt = alertShowing("You can paste formatted table data here to quick-create your table.");
  ASSERT_NE(prompt, nullptr);
  press(prompt, QuorinAlertButton::doubleTextRightIconIcon);
  QuorinAlert* help = alertShowing("👋 Help");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(shows("You can paste formatted table data here to quick-create your table."));
  press(help, QuorinAlertButton::singleIcon);
  prompt->startEditing();
  type(pasted);
  press(prompt, QuorinAlertButton::doubleTextRightIconLeftText);
  EXPECT_FALSE(shows("New Rows"));

  creator_->showPasteTablePrompt();
  settle();
  type(pasted);
  press(alertShowing("You can paste formatted table data here to quick-create your table."),
        QuorinAlertButton::doubleTextRightIconRightText);
  press(alertShowing("(3) New Rows"), QuorinAlertButton::doubleTextRight);
  ASSERT_EQ(creator_->tempRows.size(), 5U);
  EXPECT_TRUE(creator_->tempRows[2].isHeader);
  EXPECT_EQ(valuesOf(creator_->tempRows[4]),
            (std::vector<std::string>{"5th", "Aura of life, Aura of purity"}));
  EXPECT_TRUE(shows("Row 5"));

  creator_->handlePastedText(pasted);
  settle();
  press(alertShowing("(3) New Rows"), QuorinAlertButton::doubleTextLeft);
  ASSERT_EQ(creator_->tempRows.size(), 3U);
  EXPECT_EQ(creator_->tempRows[1].sizes(), (std::vector<VLTableSize>{VLTableSize::VL3, VLTableSize::VL9}));

  // Text of which nothing parses asks nothing and changes nothing.
  platform::foundation::LogCapture quiet;
  creator_->handlePastedText("no widths here");
  creator_->handlePastedText(std::nullopt);
  settle();
  EXPECT_FALSE(shows("New Rows"));
  EXPECT_EQ(creator_->tempRows.size(), 3U);

  const std::vector<VLRow> stored = savedRows();
  ASSERT_EQ(stored.size(), 3U);
  EXPECT_TRUE(stored[0].isHeader);
  EXPECT_FALSE(stored[2].isHeader);
  EXPECT_EQ(valuesOf(stored[1]), (std::vector<std::string>{"3rd", "Aura of vitality, Spirit Shroud*"}));
}

TEST_F(InformationTableCreatorTest, TheChecksThenTheStoredRowsReadBackOnEdit) {
  open();
  creator_->basics.name = "Spells by Level";
  creator_->validateCreation();
  settle();
  EXPECT_TRUE(shows("Please give your DM screen table some content!"));
  press(alertShowing("Please give your DM screen table some content!"), QuorinAlertButton::singleIcon);
  creator_->tempRows = {
      VLRow({cell("Level", VLTableSize::VL3), cell("Additional Spells", VLTableSize::VL9)}, true),
      VLRow({cell("3rd", VLTableSize::VL3), cell("  ", VLTableSize::VL9)}, false), VLRow({}, false)};
  const std::vector<VLRow> stored = savedRows();
  const auto tables = storedRecords<CDMSInformationTable>();
  ASSERT_EQ(tables.size(), 1U);
  ASSERT_EQ(stored.size(), 3U);
  EXPECT_TRUE(stored[0].isHeader);
  EXPECT_FALSE(stored[1].isHeader);
  EXPECT_EQ(valuesOf(stored[1]), (std::vector<std::string>{"3rd", "  "}));
  EXPECT_EQ(stored[0].sizes(), (std::vector<VLTableSize>{VLTableSize::VL3, VLTableSize::VL9}));
  EXPECT_TRUE(stored[2].entries.empty());

  open(tables[0]);
  ASSERT_EQ(creator_->tempRows.size(), 3U);
  EXPECT_EQ(valuesOf(creator_->tempRows[0]), (std::vector<std::string>{"Level", "Additional Spells"}));
  EXPECT_EQ(creator_->columnDescriptions(1), (std::vector<std::string>{"25% - 3rd", "75% - None"}));
  creator_->confirmReset();
  settle();
  press(alertShowing("Are you sure you want to remove all the rows from this table and start over?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(creator_->tempRows.empty());
}

} // namespace
} // namespace velmora
