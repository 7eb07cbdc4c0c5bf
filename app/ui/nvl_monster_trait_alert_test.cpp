/*
 * Opens the alert on a test screen, types and presses as a user would, and checks what the
 * callbacks receive. The first two tests go through the general form and log answers and moves in
 * one list, so their order can be compared too. The last one runs a table of cases through the
 * named form.
 */
#include "app/ui/nvl_monster_trait_alert.h"

#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::ui::findSubview;
using quorin::VLMonsterAttribute;
using velmora::NVLMonsterTraitAlert;

// Shared steps for the tests: open builds and shows an alert, and press taps a button and lets the
// screen settle before anything is checked. Tests that open several alerts clear the log between
// them where earlier answers would interfere.
class MonsterTraitAlert : public platform::ui::testing::ScreenTest {
protected:
  /// `movable`: the caller can move the entry.
  void open(std::optional<VLMonsterAttribute> trait, bool movable) {
    // Left unset, the function is empty, which make treats as an entry that cannot move.
    NVLMonsterTraitAlert::Move move;
    if (movable) move = [this] { events.push_back("move"); };
    alert = &vle::VLESheetAlert::present(
        NVLMonsterTraitAlert::make(
            trait, move,
            [this](const std::optional<VLMonsterAttribute>& entry) {
              // An answer is logged as "save name|description", or "save none" without an entry.
              // The word "save" is also logged for the answer that precedes a move.
              events.push_back(entry ? "save " + entry->name() + "|" + entry->description() : "save none");
            }),
        &root());
    settle();
  }
  platform::ui::TextField& nameField() { return *findSubview<platform::ui::TextField>(*alert); }
  platform::ui::TextView& descriptionBox() { return *findSubview<platform::ui::TextView>(*alert); }
  void press(const char* title) {
    tap(title);
    settle();
  }

  // A QPointer turns null when its object is destroyed, so isNull shows that the closed alert is
  // really gone.
  QPointer<NVLMonsterTraitAlert> alert;
  std::vector<std::string> events;
};

TEST_F(MonsterTraitAlert, EditsComeBackTrimmedAndANewEntryNeverEditedIsNone) {
  open(std::nullopt, false);
  for (const char* text : {"Custom Trait", "Trait Name", "Description", "Cancel", "Save"})
    EXPECT_TRUE(shows(text)) << text;
  EXPECT_FALSE(shows("Move"));
  snapshot("new-trait");
  press("Save");
  EXPECT_EQ(events, std::vector<std::string>{"save none"});
  EXPECT_TRUE(alert.isNull());

  // Only the description typed: an empty name and the trimmed description.
  events.clear();
  open(std::nullopt, false);
  // The name field is left without typing. Its empty text equals the empty stored name, so that
  // alone creates no entry.
  tap(descriptionBox());
  type("\n Breathes water. ");
  press("Save");
  EXPECT_EQ(events, std::vector<std::string>{"save |Breathes water."});

  events.clear();
  open(std::nullopt, false);
  tap(nameField());
  type("  Amphibious \n");
  press("Save");
  EXPECT_EQ(events, std::vector<std::string>{"save Amphibious|"});
}

TEST_F(MonsterTraitAlert, MoveHandsTheEditedEntryOverBeforeMovingAndCancelHandsNothing) {
  open(VLMonsterAttribute("Keen Smell", "Advantage on smell."), true);
  EXPECT_EQ(nameField().text(), "Keen Smell");
  for (const char* text : {"Cancel", "Move", "Save"})
    EXPECT_TRUE(shows(text)) << text;
  snapshot("editing-trait");
  tap(descriptionBox());
  // The typed text lands after the existing one. Its leading space survives because only the ends
  // of the whole text are trimmed.
  type(" and hearing");
  press("Move");
  // The order matters here: the entry must arrive before the move, with the text typed just before
  // the press.
  EXPECT_EQ(events, (std::vector<std::string>{"save Keen Smell|Advantage on smell. and hearing", "move"}));
  EXPECT_TRUE(alert.isNull());

  events.clear();
  open(VLMonsterAttribute("Keen Smell", "Advantage on smell."), true);
  press("Cancel");
  EXPECT_TRUE(events.empty());

  // An entry without a way to move it offers "Save" second and hands the entry back untouched.
  open(VLMonsterAttribute("Keen Smell", "Advantage on smell."), false);
  EXPECT_FALSE(shows("Move"));
  press("Save");
  EXPECT_EQ(events, std::vector<std::string>{"save Keen Smell|Advantage on smell."});
}

// The character editor's form shows itself over its parent and answers the name apart from the
// description: none for a name left empty, whatever the description.
TEST_F(MonsterTraitAlert, TheNamedFormAnswersNoNameForANameLeftEmpty) {
  // A null typedName leaves the name field alone. The expected text is "name|description", with
  // "none" written for an absent name.
  const struct {
    std::optional<std::string> name;
    std::optional<std::string> description;
    const char* typedName;
    const char* expected;
  } cases[] = {
      {std::nullopt, std::nullopt, nullptr, "none|"},
      {"", "", " Pack Tactics ", "Pack Tactics|"},
      {"Keen Smell", "Advantage on smell.", nullptr, "Keen Smell|Advantage on smell."},
      {"Keen Smell", "Advantage on smell.", "  ", "none|Advantage on smell."},
      {std::nullopt, "Breathes water.", "Amphibious", "Amphibious|Breathes water."},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.expected);
    // Fresh for each case, so the comparison below also proves that "Save" answered exactly once.
    std::vector<std::string> answers;
    alert = &NVLMonsterTraitAlert::present(
        root(), row.name, row.description,
        [&answers](const std::optional<std::string>& name, const std::string& description) {
          answers.push_back(name.value_or("none") + "|" + description);
        });
    settle();
    EXPECT_TRUE(shows("Custom Trait"));
    EXPECT_EQ(nameField().text(), row.name.value_or(""));
    EXPECT_FALSE(shows("Move"));
    if (row.typedName != nullptr) {
      tap(nameField());
      // The prefilled name is cleared first so that typing replaces it. For "Keen Smell" the two
      // typed blanks then trim to an empty name, which is answered as none.
      nameField().setText("");
      type(row.typedName);
    }
    press("Save");
    EXPECT_EQ(answers, std::vector<std::string>{row.expected});
    EXPECT_TRUE(alert.isNull());
  }
}

} // namespace
