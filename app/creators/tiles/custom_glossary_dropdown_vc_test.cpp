// The glossary-dropdown tile creator over a fresh store with a main DM screen: adding entries in
// the entry alert and its prompts, moving and resetting them, the content check, the stored rows
// and their order read back on edit.

#include "app/creators/tiles/custom_glossary_dropdown_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_view.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/dm_tiles/stored_roll_table.h"
#include "app/universal/object/uvl_object.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Drives the creator through its entry alert, by button presses and typed text, so the tests cover
// the alerts as well as the list behind them. The member pointer names the field of the screen
// option in which this kind of tile is kept.
class GlossaryDropdownCreatorTest
    : public testing::TileCreatorTest<CustomGlossaryDropdownVC, CDMSGlossaryDropdown> {
protected:
  GlossaryDropdownCreatorTest()
      : TileCreatorTest("test.glossary.dropdown.creator", scene::glossaryDropdownCreatorNavigation,
                        &UVLDMScreenOption::customGlossaryDropdown) {}

  // Opens the prompt of `button` on the entry alert, types `text` and closes it as the keyboard's
  // done key does.
  void answer(QuorinAlert* entryAlert, QuorinAlertButton button, const char* question,
              const std::string& text) {
    press(entryAlert, button);
    QuorinAlert* prompt = alertShowing(question);
    // A failed ASSERT leaves only this helper, not the test that called it, so the question is
    // printed to tell which prompt was missing.
    ASSERT_NE(prompt, nullptr) << question;
    type(text);
    prompt->dismissActions();
    prompt->dismiss();
    settle();
  }

  void addEntry(const std::string& title, const std::string& content) {
    creator_->addEntry();
    settle();
    // A new alert shows placeholders for both missing texts, so either "No Title" or "No Content"
    // finds it.
    QuorinAlert* entry = alertShowing("No Content");
    answer(entry, QuorinAlertButton::threeIconsLeft,
           "What would you like the title of this dropdown entry to be?", title);
    answer(entry, QuorinAlertButton::threeIconsCenter,
           "What would you like this content of this dropdown entry to say?", content);
    // The right icon puts the entry into the list, which works only once both the title and the
    // content are given. That is why it is pressed last.
    press(entry, QuorinAlertButton::threeIconsRight);
  }
};

TEST_F(GlossaryDropdownCreatorTest, AnEntryNeedsATitleAndAContentAndIsKeptAsTyped) {
  open();
  EXPECT_TRUE(shows("❌ None"));
  creator_->addEntry();
  settle();
  QuorinAlert* entry = alertShowing("No Title");
  ASSERT_NE(entry, nullptr);
  answer(entry, QuorinAlertButton::threeIconsLeft,
         "What would you like the title of this dropdown entry to be?", "Rest");
  press(entry, QuorinAlertButton::threeIconsRight); // no content yet: stays open, adds nothing
  EXPECT_TRUE(creator_->tempEntries.empty());
  EXPECT_TRUE(shows("Rest"));
  answer(entry, QuorinAlertButton::threeIconsCenter,
         "What would you like this content of this dropdown entry to say?", "x");
  press(entry, QuorinAlertButton::threeIconsRight);
  // Three spaces count as a title: an entry is refused for a missing text, not for a blank one,
  // and nothing is trimmed.
  addEntry("   ", "y");
  EXPECT_EQ(creator_->tempEntries, (Entries{{"Rest", "x"}, {"   ", "y"}}));
  EXPECT_FALSE(shows("❌ None"));
}

TEST_F(GlossaryDropdownCreatorTest, MovesApplyAtOnceAndTheStoredRowsKeepTheOrder) {
  open();
  // The name is filled in first so that the missing entries are what the check reports.
  creator_->basics.name = "Conditions";
  creator_->validateCreation();
  settle();
  EXPECT_TRUE(shows("Please give your DM screen tile some content!"));
  press(alertShowing("Please give your DM screen tile some content!"), QuorinAlertButton::singleIcon);
  creator_->tempEntries = {{"A", "1"}, {"B", "2"}, {"C", "3"}};
  // Assigning tempEntries directly bypasses the alerts, so the list has to be refreshed by hand.
  creator_->refreshEntryList(true);
  // Positions count from zero, so 2 opens the third entry, "C".
  creator_->editEntry(2);
  settle();
  QuorinAlert* entry = findVisible<QuorinAlert>();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->titleContent, "C");
  press(entry, QuorinAlertButton::fourIconThree); // already last
  EXPECT_EQ(creator_->tempEntries, (Entries{{"A", "1"}, {"B", "2"}, {"C", "3"}}));
  // Each press moves the entry one place towards the front: A B C becomes A C B, then C A B. The
  // alert has to follow its entry to the new position; if it stayed at 2, the second press would
  // move B and give A B C again.
  press(entry, QuorinAlertButton::fourIconFour);
  press(entry, QuorinAlertButton::fourIconFour);
  EXPECT_EQ(creator_->tempEntries, (Entries{{"C", "3"}, {"A", "1"}, {"B", "2"}}));
  entry->dismissActions();
  entry->dismiss();
  settle();
  creator_->validateCreation();
  settle();
  const auto tiles = storedRecords<CDMSGlossaryDropdown>();
  // Exactly one tile also shows that the earlier, refused attempt stored nothing.
  ASSERT_EQ(tiles.size(), 1u);
  Entries stored;
  for (CDMSTableRow* row : getTableRows(*tiles[0])) {
    // An entry is stored as a row of two cells, told apart by their order alone: the title first,
    // the content second. They are sorted before being read by position.
    const auto cells = sortEntriesByOrder(row->entries());
    ASSERT_EQ(cells.size(), 2u);
    stored.emplace_back(cells[0]->content().value_or(""), cells[1]->content().value_or(""));
  }
  EXPECT_EQ(stored, (Entries{{"C", "3"}, {"A", "1"}, {"B", "2"}}));

  // Opening the creator on the stored tile takes the editing path, which must rebuild the working
  // list in the moved order, not the order of entry.
  open(tiles[0]);
  EXPECT_EQ(creator_->tempEntries, (Entries{{"C", "3"}, {"A", "1"}, {"B", "2"}}));
  creator_->confirmReset();
  settle();
  press(alertShowing("Are you sure you would like to reset all your entries?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(creator_->tempEntries.empty());
}

} // namespace
} // namespace velmora
