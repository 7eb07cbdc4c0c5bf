// The table creator opened from the feature creator by its segue: rows added empty, duplicated,
// moved and pasted as text, the width a new column takes, the checks before the table goes back,
// and the table arriving in the feature's list.

#include "app/creators/table/custom_table_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "alert/testing/window_keys.h"
#include "app/creators/creator_storyboard.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/store/testing/scoped_store.h"
#include "app/ui/creator/creator_scenes.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_pages.h"
#include "platform/foundation/log.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::VLTableSize;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

TEST(TableCreatorColumns, ANewColumnTakesWhatIsLeftOfTheRowOrOne) {
  using W = VLTableSize;
  // `full` is needed because the width alone can't tell the cases apart: 1 is proposed both when
  // 0.5 is left and when nothing is. The logged line makes the difference.
  struct Case {
    std::vector<VLTableSize> widths;
    VLTableSize proposed;
    bool full;
  };
  const std::vector<Case> cases = {
      {{}, W::VL12, false},
      {{W::VL6, W::VL4}, W::VL2, false},
      {{W::VL6, W::VL4_5}, W::VL1_5, false},
      {{W::VL6, W::VL4, W::VL1_5}, W::VL1, false},
      {{W::VL12}, W::VL1, true},
      {{W::VL12, W::VL6}, W::VL1, true},
  };
  for (const Case& testCase : cases) {
    // Made anew for each case, so a line logged by an earlier one can't satisfy or spoil the
    // check.
    platform::foundation::LogCapture console;
    EXPECT_EQ(CustomTableCreationVC::remainingColumnSize(testCase.widths), testCase.proposed);
    EXPECT_EQ(console.contains("no space left"), testCase.full);
  }
}

// Runs the table creator behind a real feature creator instead of on its own, so the tests also
// cover the order it receives and the table it hands back.
class TableCreatorTest : public quorin_alert::testing::AlertScreenTest {
protected:
  TableCreatorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.table.creator")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCreatorScenes(storyboard_);
  }

  /// The feature creator presented, then the table creator opened from its table page.
  CustomTableCreationVC& open(std::optional<std::size_t> editedRow = std::nullopt) {
    navigation_ = storyboard_.instantiate(scene::customFeatureCreation);
    feature_ = dynamic_cast<NCustomFeatureCreationVC*>(navigation_->topViewController());
    // The feature creator gets its order before it is presented, and the table kind is added after
    // that, before a table is opened.
    feature_->receive({}, nullptr);
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    feature_->values.kinds.push_back(CFPages::table);
    // With a row given, the feature first gets a single table of two empty rows, so 0 is the one
    // row that exists to edit.
    if (editedRow) {
      feature_->values.effects.tables.push_back(std::make_shared<quorin::VLSETable>(
          "Wild Magic", "", std::vector<quorin::VLRow>{quorin::VLRow(), quorin::VLRow()}));
      feature_->editSpecialEffect(CFPages::table, static_cast<std::int64_t>(*editedRow));
    } else {
      feature_->addSpecialEffect(CFPages::table);
    }
    // The table creator is looked up after settling, once the segue has had time to present it.
    settle();
    auto* presented = dynamic_cast<platform::ui::NavigationController*>(feature_->presentedViewController());
    creator_ =
        presented != nullptr ? dynamic_cast<CustomTableCreationVC*>(presented->topViewController()) : nullptr;
    EXPECT_NE(creator_, nullptr);
    return *creator_;
  }

  // Looks for anything presented over the feature creator, whatever its type, so false also means
  // that no alert or other screen is left there.
  bool tableCreatorShown() { return feature_->presentedViewController() != nullptr; }

  testing::ScopedStore store_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  // Plain pointers into the presented screens: navigation_ keeps the feature creator alive, and
  // this class owns neither of the two.
  NCustomFeatureCreationVC* feature_ = nullptr;
  CustomTableCreationVC* creator_ = nullptr;
};

TEST_F(TableCreatorTest, RowsAreAddedEmptyDuplicatedAsAskedAndMoved) {
  CustomTableCreationVC& creator = open();
  creator.addEmptyRows(3);
  // Zero and no count are tried after a real one, so the three rows show that neither adds nor
  // clears anything.
  creator.addEmptyRows(0);
  creator.addEmptyRows(std::nullopt);
  ASSERT_EQ(creator.tempRows.size(), 3u);
  // The creator ignores which pane asks, so an empty one that is not on screen will do.
  vlo::VLOListPane pane;
  EXPECT_EQ(creator.VLOListPaneItemFor(pane, 2)->title, "Row 3");
  EXPECT_EQ(creator.VLOListPaneItemFor(pane, 2)->subtitle, "None");
  EXPECT_FALSE(creator.VLOListPaneItemFor(pane, 3).has_value());

  // The row then stands as many times as asked: one leaves it alone.
  struct Case {
    std::optional<std::int64_t> count;
    std::size_t rows;
  };
  // The cases build on each other. The first three leave 3 rows, a count of 2 adds one to make 4,
  // and a count of 3 adds two to make 6.
  for (const Case& testCase : {Case{std::nullopt, 3}, Case{0, 3}, Case{1, 3}, Case{2, 4}, Case{3, 6}}) {
    creator.duplicateRow(0, testCase.count);
    EXPECT_EQ(creator.tempRows.size(), testCase.rows) << testCase.count.value_or(-1);
  }

  // One cell and, on the next line, its width of 12, a full row. The right button appends it, so
  // it becomes the seventh row at index 6.
  creator.handlePastedText("First\n12");
  settle();
  press(alertShowing("(1) New Rows"), QuorinAlertButton::doubleTextRight);
  ASSERT_EQ(creator.tempRows.size(), 7u);
  // Moves the pasted row from index 6 to 5. The two moves after it would pass the top and the
  // bottom, so they must change nothing, and "First" is still found at 5.
  creator.moveRow(6, -1);
  creator.moveRow(0, -1);
  creator.moveRow(6, 1);
  EXPECT_EQ(creator.tempRows[5].readable(), "First");
  creator.toggleBold(5);
  EXPECT_TRUE(creator.tempRows[5].isHeader);
  creator.goToPage("tableCreation");
  settle();
  snapshot("table-row-by-row");
}

// Keys at a user's pace through the window after "3" typed into the New Rows prompt: the prompt
// answers once, as two taps on "Add" do, and a key that finds it leaving does nothing.
TEST_F(TableCreatorTest, TheNewRowsPromptAnswersOnceWhateverKeysFollow) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    double secondsApart;
    std::size_t rows;
  };
  // Twelve presses at 0.03 s stand for a key held down for about a third of a second.
  const std::vector<int> held(12, Qt::Key_Return);
  // When Return comes first, the prompt adds its 3 rows once; a second answer would show as 6.
  // When Escape comes first, the Return after it must add none.
  const Case cases[] = {
      {"Return twice 0.05 s apart", {Qt::Key_Return, Qt::Key_Return}, 0.05, 3},
      {"Return twice 0.2 s apart", {Qt::Key_Return, Qt::Key_Return}, 0.2, 3},
      {"Return held", held, 0.03, 3},
      {"Escape, then Return 0.05 s later", {Qt::Key_Escape, Qt::Key_Return}, 0.05, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CustomTableCreationVC& creator = open();
    creator.goToPage("tableCreation");
    settle();
    auto* rows = platform::ui::findSubview<vlo::VLOListPane>(
        *creator.vloPages->getPageAt(creator.pageIndex("tableCreation").value_or(-1)));
    ASSERT_NE(rows, nullptr);
    // Opens the prompt by a tap on the list's status line, the way a user would, so that the keys
    // below meet a prompt opened through the window.
    tap(*rows->status);
    settle();
    ASSERT_NE(alertShowing("New Rows"), nullptr);
    quorin_alert::testing::typeKeys(window(), "3");
    for (const int key : c.keys) {
      // Return is sent with its carriage return text, as a real key press would be; Escape is sent
      // without text.
      quorin_alert::testing::pressKey(window(), key,
                                      key == Qt::Key_Return ? QStringLiteral("\r") : QString());
      settle(c.secondsApart);
    }
    settle();
    EXPECT_EQ(creator.tempRows.size(), c.rows);
    EXPECT_FALSE(shows("New Rows"));
    // Clears the screens of this case, as the next round opens a new feature creator and a new
    // table creator.
    root().dismiss(false);
    settle();
  }
}

// In the pasted text "&&&" parts the rows and "###" the cells. The next line holds the widths,
// parted by "@@@", and a third line "bold" makes a header. Each row here is 3 and 9 wide, which
// fills the 12.
TEST_F(TableCreatorTest, PastedRowsAreAppendedOrReplaceTheRowsAndKeepTheirHeaders) {
  CustomTableCreationVC& creator = open();
  creator.addEmptyRows(2);
  const std::string pasted =
      "Level###Spells\n3@@@9\nbold&&&3rd###Aura of vitality\n3@@@9&&&5th###Aura of life\n3@@@9";
  creator.handlePastedText(pasted);
  settle();
  // The right button appends: 2 empty rows and 3 pasted ones make 5, with the pasted header at
  // index 2.
  press(alertShowing("(3) New Rows"), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator.tempRows.size(), 5u);
  EXPECT_TRUE(creator.tempRows[2].isHeader);
  creator.handlePastedText(pasted);
  settle();
  // The left button replaces: the 5 rows give way to the 3 pasted ones, and the header moves to
  // index 0.
  press(alertShowing("(3) New Rows"), QuorinAlertButton::doubleTextLeft);
  ASSERT_EQ(creator.tempRows.size(), 3u);
  EXPECT_TRUE(creator.tempRows[0].isHeader);
  EXPECT_EQ(creator.tempRows[1].readable(), "3rd , Aura of vitality");

  // Text of which nothing parses asks nothing and changes nothing.
  platform::foundation::LogCapture quiet;
  // A line without widths and no text at all are both tried, and the three rows from before must
  // remain.
  creator.handlePastedText("no widths here");
  creator.handlePastedText(std::nullopt);
  settle();
  EXPECT_FALSE(shows("New Rows"));
  EXPECT_EQ(creator.tempRows.size(), 3u);
  creator.goToPage("tableCreation");
  settle();
  snapshot("table-pasted");

  creator.showPasteAlert();
  settle();
  EXPECT_TRUE(shows("You can paste formatted table data here to quick-create your table."));
}

TEST_F(TableCreatorTest, TheTableNeedsANameAndRowsThenGoesToTheFeatureOnce) {
  CustomTableCreationVC& creator = open();
  // Name and rows are both missing here, yet just the name is asked for. The rows come up on the
  // next try, once a name is set.
  creator.validateCreation();
  settle();
  press(alertShowing("Please give your table a name!"), QuorinAlertButton::singleIcon);
  creator.tempName = "Wild Surges";
  creator.validateCreation();
  settle();
  press(alertShowing("Please give your table some content!"), QuorinAlertButton::singleIcon);
  // A failed check must not hand anything to the feature.
  EXPECT_TRUE(feature_->values.effects.tables.empty());

  creator.tempDescription = "Roll a d20.";
  creator.handlePastedText("Fireball###Nothing\n6@@@6");
  settle();
  press(alertShowing("(1) New Rows"), QuorinAlertButton::doubleTextLeft);
  // Two calls with no settling in between act like a double press. The feature must still end up
  // with one table, not two.
  creator.validateCreation();
  creator.validateCreation();
  settle();
  ASSERT_EQ(feature_->values.effects.tables.size(), 1u);
  const auto& table = *feature_->values.effects.tables.front();
  EXPECT_EQ(table.name, "Wild Surges");
  EXPECT_EQ(table.additionalInfo, "Roll a d20.");
  EXPECT_EQ(table.rows.size(), 1u);
  EXPECT_FALSE(tableCreatorShown());
}

// Starts from the seeded table, whose name and two rows must arrive in the working copies before
// anything is changed.
TEST_F(TableCreatorTest, AnEditedTableReplacesItsOwnRowAndBackSavesIt) {
  CustomTableCreationVC& creator = open(0);
  EXPECT_TRUE(creator.isEditing());
  EXPECT_EQ(creator.tempName, "Wild Magic");
  EXPECT_EQ(creator.tempRows.size(), 2u);
  creator.tempName = "Wilder Magic";
  // Going back while editing saves without a question, so there is no alert to press here.
  creator.confirmLeave();
  settle();
  // Still one table, now under the new name: the edited one took the place of the old instead of
  // being added after it.
  ASSERT_EQ(feature_->values.effects.tables.size(), 1u);
  EXPECT_EQ(feature_->values.effects.tables.front()->name, "Wilder Magic");
  EXPECT_FALSE(tableCreatorShown());
}

} // namespace
} // namespace velmora
