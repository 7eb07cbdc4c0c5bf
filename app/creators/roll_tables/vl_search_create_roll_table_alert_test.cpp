// The roll-table editor over a screen: its rows, the refusals when confirming, pasting, and that
// the table it was given changes only through the finished table it hands back.

#include "app/creators/roll_tables/vl_search_create_roll_table_alert.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/dice_picker/dice_picker_columns.h"
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/universal/roll_tables/inline_markers.h"
#include "platform/foundation/random_source.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/desktop_program.h"
#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmora {
namespace {

std::shared_ptr<VLCustomRollTableOption> tableOption(std::int64_t lower, std::optional<std::int64_t> upper,
                                                     std::string result) {
  // The last argument stays null in these tests, and an empty `upper` makes a single-roll option:
  // `tableOption(1, 2, "Gold")` covers 1 and 2, `tableOption(3, std::nullopt, "Gems")` covers 3.
  return std::make_shared<VLCustomRollTableOption>(lower, upper, std::move(result), nullptr);
}

// Opens the editor over the fixture's root screen and records what it hands back. Tests that close
// the editor look afterwards at `answers`, `handedBack` and the given table, not at the editor
// reference, whose object may be gone.
class RollTableEditorTest : public quorin_alert::testing::AlertScreenTest {
protected:
  VLSearchCreateRollTableAlert& open(const VLCustomRollTable* previous) {
    // `present` takes over the alert that `make` returns, so the fixture keeps a plain pointer and
    // must not delete it.
    editor_ = &quorin::VLSearchAlert::present(
        VLSearchCreateRollTableAlert::make(&root(), previous,
                                           [this](std::shared_ptr<VLCustomRollTable> table) {
                                             // Counted apart from the table, so that no call and a
                                             // call with a null table can be told apart.
                                             ++answers;
                                             handedBack = std::move(table);
                                           }),
        &root());
    // Lets the presentation finish, so that `shows` finds the rows as soon as `open` returns.
    settle();
    return *editor_;
  }

  int answers = 0;
  std::shared_ptr<VLCustomRollTable> handedBack;

private:
  VLSearchCreateRollTableAlert* editor_ = nullptr;
};

// With no previous table the editor starts as a d20 without options. The 20 in the header row is
// therefore the number of sides, not the number of options entered.
TEST_F(RollTableEditorTest, ANewTableAsksForContentBeforeItIsHandedBack) {
  VLSearchCreateRollTableAlert& editor = open(nullptr);
  EXPECT_TRUE(shows("1d20 - Result"));
  EXPECT_TRUE(shows("Table Header - 20 total option(s)"));
  EXPECT_TRUE(shows("Add option(s)"));
  snapshot("new");
  // An empty list gets a message of its own, different from the one for uncovered rolls.
  editor.confirmTable();
  settle();
  EXPECT_TRUE(shows("Please give your roll table some content!"));
  EXPECT_EQ(answers, 0);
}

TEST_F(RollTableEditorTest, GapsAreRefusedAndAFullTableIsACopy) {
  // The ranges 1 - 2 and 3 leave roll 4 of the d4 uncovered, so the first confirmation must fail.
  const VLCustomRollTable given("Loot", 4, {tableOption(1, 2, "Gold"), tableOption(3, std::nullopt, "Gems")});
  VLSearchCreateRollTableAlert& editor = open(&given);
  EXPECT_TRUE(shows("1d4 - Loot"));
  EXPECT_TRUE(shows("1 - 2"));
  editor.confirmTable();
  settle();
  EXPECT_TRUE(shows("Please make sure you cover all possible roll options!"));
  EXPECT_EQ(answers, 0);

  // An accepted edit reaches the working copy only.
  editor.draft.tempOptions[0]->result = "Silver";
  // Rolls 1 - 2, 3 and 4 now cover the whole d4, and the second confirmation succeeds.
  editor.draft.tempOptions.push_back(tableOption(4, std::nullopt, "Rope"));
  editor.refreshRows();
  EXPECT_EQ(given.options[0]->result, "Gold");
  ASSERT_EQ(given.options.size(), 2u);
  editor.confirmTable();
  settle();
  // A fatal check, because the lines below read through the table that was handed back.
  ASSERT_EQ(answers, 1);
  ASSERT_TRUE(handedBack);
  EXPECT_EQ(handedBack->name, "Loot");
  EXPECT_EQ(handedBack->type, 4);
  ASSERT_EQ(handedBack->options.size(), 3u);
  EXPECT_EQ(handedBack->options[0]->result, "Silver");
  // Compares the pointers, not the texts: sharing the option objects would let an edit reach the
  // given table even if the list itself were copied.
  EXPECT_NE(handedBack->options[0], given.options[0]);
  EXPECT_EQ(given.options[0]->result, "Gold");
}

TEST_F(RollTableEditorTest, CancellingLeavesTheGivenTableAsItWas) {
  const VLCustomRollTable given("Loot", 2, {tableOption(1, 2, "Gold")});
  VLSearchCreateRollTableAlert& editor = open(&given);
  editor.draft.tempOptions[0]->result = "Nothing";
  // Changes the range as well as the text, so that both fields are shown to be independent of the
  // given option.
  editor.draft.tempOptions[0]->upper = 1;
  // Closes without `confirmTable`, so the completion must not run and `answers` stays 0.
  editor.cleanDismiss();
  settle();
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(given.options[0]->result, "Gold");
  EXPECT_EQ(given.options[0]->upper, 2);
}

TEST_F(RollTableEditorTest, TheOptionPromptsRowsAddAndEditOptions) {
  using quorin_alert::QuorinAlertButton;
  const VLCustomRollTable given("Loot", 4, {tableOption(1, 2, "Gold")});
  VLSearchCreateRollTableAlert& editor = open(&given);

  // A new option: the "New Option" list, then the rows of the "Custom" prompt.
  editor.addOption();
  settle();
  tap("Custom");
  settle();
  // The given option ends at 2, so the prompt for a new one proposes 3, the next free roll.
  ASSERT_TRUE(shows("On roll : 3"));
  EXPECT_TRUE(shows("❌ No table"));
  tap("Result : None");
  settle();
  ASSERT_TRUE(shows("What would you like the result of this roll range to be?"));
  type("Gems");
  tapButton(topAlert(), QuorinAlertButton::singleIcon);
  EXPECT_TRUE(shows("Result : Gems"));
  snapshot("custom-option");
  // The first tap accepted the text and this one accepts the option, which is when the draft is
  // checked for its second entry.
  tapButton(topAlert(), QuorinAlertButton::doubleIconRight);
  ASSERT_EQ(editor.draft.tempOptions.size(), 2u);
  EXPECT_EQ(editor.draft.tempOptions[1]->lower, 3);
  EXPECT_EQ(editor.draft.tempOptions[1]->result, "Gems");
  EXPECT_FALSE(shows("On roll : 3"));

  // An existing option: its result gains inline dice from the dice picker and a monster's name
  // from the content picker, each a word of its own so that a roll expands it.
  editor.editOption(0);
  settle();
  ASSERT_TRUE(shows("On roll : 1 - 2"));
  tap("Result : Gold");
  settle();
  ASSERT_TRUE(shows("What would you like the result of this roll range to be?"));
  root().view()->endEditing(); // the keyboard goes down, as a tap beside it takes it down
  settle();
  tapButton(topAlert(), QuorinAlertButton::doubleTextRightIconLeftText);
  const auto pickers = platform::ui::subviewsOf<QuorinDicePickerAlert>(*root().view());
  ASSERT_EQ(pickers.size(), 1u);
  // These are rows of the picker's columns, not dice values as such; together they give the 2d6
  // expected in the final text.
  pickers.front()->setPicker(std::vector<std::int64_t>{2, 4, dice_picker::kNoModifierRow});
  tapButton(topAlert(), QuorinAlertButton::doubleIconRight);
  tapButton(topAlert(), QuorinAlertButton::doubleTextRightIconRightText);
  const auto objects = platform::ui::subviewsOf<VLSearchUVLObjectAlert>(*root().view());
  ASSERT_EQ(objects.size(), 1u);
  // Typing the name narrows the list, so that the first row picked below is this monster.
  objects.front()->view->searchBar->searchTextField()->insertText("Aboleth");
  settle();
  objects.front()->didSelectRowAt(*objects.front()->view->table, {0, 0});
  settle();
  // Two prompts are still stacked: this tap accepts the text, the next one the option that holds
  // it.
  tapButton(topAlert(), QuorinAlertButton::doubleTextRightIconIcon);
  tapButton(topAlert(), QuorinAlertButton::doubleIconRight);
  // Dice stand between ### and names between @@@, with a space after each insertion. That keeps
  // neighbouring markers apart.
  EXPECT_EQ(editor.draft.tempOptions[0]->result, "Gold ###2d6### @@@Aboleth@@@ ");
  EXPECT_EQ(given.options[0]->result, "Gold");
  // A fixed seed makes the roll repeatable. The checks look for left-over # signs and the name,
  // not for a particular total.
  platform::foundation::SeededRandomSource source(7);
  const std::string text = expandingInlineMarkers(editor.draft.tempOptions[0]->result, source);
  EXPECT_EQ(text.find('#'), std::string::npos) << text;
  EXPECT_NE(text.find("Aboleth"), std::string::npos) << text;
}

// On the desktop, whose keyboard takes no room, the editor stays where it rests behind a row's
// "Content" prompt: typed into key by key, closed by a click beside it, the option ticked.
TEST_F(RollTableEditorTest, TheEditorStaysInPlaceBehindARowsContentPromptOnTheDesktop) {
  using quorin_alert::QuorinAlertButton;
  // Held in a local until the test ends, so the desktop behaviour covers every step below.
  const platform::ui::testing::DesktopProgram desktop(window());
  const VLCustomRollTable given("Loot", 4, {tableOption(1, 4, "Gold")});
  VLSearchCreateRollTableAlert& editor = open(&given);
  // Taken once, after `open` has settled; the later steps compare the editor's frame with this
  // same rectangle.
  const platform::graphics::Rect resting = editor.bounds();
  // Settles before comparing, so a movement still under way cannot hide a shift, and names the
  // step in the failure text.
  const auto expectResting = [&](const char* step) {
    settle();
    EXPECT_EQ(editor.view->frame(), resting) << step;
  };
  expectResting("opened on its search field");
  tap("1 - 4");
  expectResting("the option's prompt opened");
  tap("Result : Gold");
  ASSERT_TRUE(shows("What would you like the result of this roll range to be?"));
  expectResting("the Content prompt opened on its text");
  type(" coins", 0.2);
  expectResting("typed into");
  // A point near the corner of the prompt's background, outside the prompt itself.
  tapRepeatedly(*topAlert()->backgroundView, {12, 12}, 1, 0);
  settle();
  ASSERT_FALSE(shows("What would you like the result of this roll range to be?"));
  expectResting("the Content prompt closed beside it");
  tapButton(topAlert(), QuorinAlertButton::doubleIconRight);
  // Closing the prompt from beside it kept the typed " coins" rather than dropping it.
  EXPECT_EQ(editor.draft.tempOptions[0]->result, "Gold coins");
  expectResting("the option ticked");
}

TEST_F(RollTableEditorTest, PastingReportsBadLinesAndAppliesNothingOfThem) {
  VLSearchCreateRollTableAlert& editor = open(nullptr);
  editor.draft.setSides(6);
  editor.pastedTextEntered("1###A trick\n&&&\n6-2###A treat");
  settle();
  EXPECT_TRUE(
      shows("Nothing was pasted. Please mend these lines:\r\nLine 3: a range is two whole numbers with one "
            "dash, the first less than the second."));
  EXPECT_TRUE(editor.draft.tempOptions.empty());
  snapshot("paste-refused");
}

TEST_F(RollTableEditorTest, PastedOptionsReplaceTheListAfterYes) {
  VLSearchCreateRollTableAlert& editor = open(nullptr);
  editor.draft.setSides(6);
  // Mixes separators on their own line and within a line. The third option starts at 7, past the
  // d6, so the question speaks of 2 options.
  editor.pastedTextEntered("1###A trick\r\n&&&\r\n2-6###A treat&&&7###Past the die");
  settle();
  EXPECT_TRUE(
      shows("Would you like to replace the options you currently have with the 2 new options you pasted?"));
  // Until "Yes" is tapped the draft is untouched.
  EXPECT_TRUE(editor.draft.tempOptions.empty());
  tap("Yes");
  settle();
  ASSERT_EQ(editor.draft.tempOptions.size(), 2u);
  EXPECT_TRUE(shows("2 - 6"));
  EXPECT_TRUE(shows("A treat"));
  // 1 and 2 - 6 together cover the six rolls.
  EXPECT_TRUE(editor.draft.coversAllRolls());
}

} // namespace
} // namespace velmora
