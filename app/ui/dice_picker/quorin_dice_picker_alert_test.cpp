/*
 * Runs the picker on a test screen, presses its buttons and checks the answers collected by the
 * completions. Each test presents a form, compares the selected rows and closes the picker, which
 * is what produces the answer. The form opened over a parent answers through the main queue, so
 * its tests settle once more before they read the answers.
 */
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"

#include "alert/testing/alert_screen_test_fixture.h"
#include "app/ui/dice_picker/dice_picker_columns.h"
#include "platform/ui/subview_search.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDDamageTypes;
using quorin::VLDice;
using quorin::VLDiceRoll;
using quorin_alert::QuorinAlertButton;
using Rows = std::vector<std::int64_t>;

// Holds the presented picker weakly, since ownership moves to the presentation: shown turns null
// when the alert is destroyed, and the reference returned by show is good only until then.
class DicePicker : public quorin_alert::testing::AlertScreenTest {
protected:
  QuorinDicePickerAlert& show(std::unique_ptr<QuorinDicePickerAlert> alert) {
    QuorinDicePickerAlert& presented = quorin_alert::QuorinAlert::present(std::move(alert), &root());
    shown = &presented;
    settle();
    return presented;
  }
  void press(QuorinAlertButton button) { tapButton(shown, button); }
  // Sets the selection directly instead of turning the wheels.
  void select(const Rows& rows) {
    shown->setPicker(rows);
    settle();
  }
  // A missing result becomes an empty list, which then fails the comparison with the expected
  // rows.
  Rows rows() const { return shown->getIntArrayResult().value_or(Rows{}); }

  QPointer<QuorinDicePickerAlert> shown;
};

std::int64_t pickerDamageRow(std::string_view name) {
  const auto& column = dice_picker::damageColumn();
  return std::find(column.begin(), column.end(), name) - column.begin();
}

TEST_F(DicePicker, TheDiceFormShowsTheGivenDiceAndAnswersThemWhenClosed) {
  std::vector<std::shared_ptr<VLDice>> answers;
  show(QuorinDicePickerAlert::make(std::make_shared<VLDice>(2, 6, 3),
                                   [&](std::shared_ptr<VLDice> dice) { answers.push_back(dice); }));
  EXPECT_EQ(rows(), (Rows{2, 4, 1002}));
  EXPECT_TRUE(shows("Dice"));
  snapshot("dice");
  // The right icon closes the picker; the completion runs on the way, and the null pointer below
  // shows that the alert is destroyed.
  press(QuorinAlertButton::doubleIconRight);
  EXPECT_TRUE(shown.isNull());
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_NE(answers[0], nullptr);
  EXPECT_EQ(answers[0]->num, 2);
  EXPECT_EQ(answers[0]->type, 6);
  EXPECT_EQ(answers[0]->base, 3);
}

TEST_F(DicePicker, NothingChosenAnswersNone) {
  std::vector<std::shared_ptr<VLDice>> answers;
  show(QuorinDicePickerAlert::make(std::make_shared<VLDice>(1, 8, -2),
                                   [&](std::shared_ptr<VLDice> dice) { answers.push_back(dice); }));
  press(QuorinAlertButton::doubleIconLeft);
  EXPECT_EQ(rows(), (Rows{0, 0, dice_picker::kNoModifierRow})) << "reset";
  press(QuorinAlertButton::doubleIconRight);
  // One answer that is null, which differs from no answer: closing with nothing chosen still calls
  // the completion.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], nullptr);
}

TEST_F(DicePicker, TheDamageFormLeavesTheBaseOutAndAnswersTheDamageKind) {
  std::vector<std::shared_ptr<VLDiceRoll>> answers;
  auto& alert =
      show(QuorinDicePickerAlert::make(std::make_shared<VLDice>(1, 8, 2), DnDDamageTypes::slashing,
                                       [&](std::shared_ptr<VLDiceRoll> roll) { answers.push_back(roll); }));
  // The given base 2 is left off the wheel, and the "-" shown there comes back as base 0 in the
  // answer.
  EXPECT_EQ(rows(), (Rows{1, 5, dice_picker::kNoModifierRow, pickerDamageRow("Slashing")}));
  ASSERT_NE(alert.roll, nullptr);
  EXPECT_EQ(alert.roll->type, DnDDamageTypes::slashing);
  snapshot("damage");
  press(QuorinAlertButton::doubleIconRight);
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_NE(answers[0], nullptr);
  EXPECT_EQ(answers[0]->dice->base, 0);
  EXPECT_EQ(answers[0]->type, DnDDamageTypes::slashing);
}

TEST_F(DicePicker, WithOptionsTheAverageDamageRidesOnTheAnswer) {
  std::vector<std::shared_ptr<VLDiceRoll>> answers;
  auto& alert = show(QuorinDicePickerAlert::make(
      &root(), nullptr, true, true, [&](std::shared_ptr<VLDiceRoll> roll) { answers.push_back(roll); }));
  EXPECT_EQ(rows(), (Rows{0, 0, dice_picker::kNoModifierRow, pickerDamageRow("None")}));
  // 3d8+2 averages 3 x 4.5 + 2 = 15.5, so the 12 expected below can only come from the entry.
  select({3, 5, 1001, pickerDamageRow("Fire")});
  snapshot("options");
  press(QuorinAlertButton::doubleTextRightIconLeftText);
  ASSERT_TRUE(shows("Average Damage"));
  type("12");
  // The prompt is a second alert on the same screen, so it is found as the one that is not the
  // picker.
  quorin_alert::QuorinAlert* prompt = nullptr;
  for (auto* candidate : platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*root().view()))
    if (candidate != &alert) prompt = candidate;
  ASSERT_NE(prompt, nullptr);
  // Closing the prompt stores the number on the picker; the picker's own answer comes only after
  // its cancel icon.
  tapButton(prompt, QuorinAlertButton::singleIcon);
  EXPECT_EQ(alert.avgDamage, 12);
  press(QuorinAlertButton::doubleTextRightIconIcon);
  settle();
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_NE(answers[0], nullptr);
  EXPECT_EQ(answers[0]->standardDamage, 12);
  EXPECT_EQ(answers[0]->type, DnDDamageTypes::fire);
  EXPECT_EQ(answers[0]->dice->num, 3);
  EXPECT_EQ(answers[0]->dice->type, 8);
  EXPECT_EQ(answers[0]->dice->base, 2);
}

TEST_F(DicePicker, WithOptionsResetReturnsToNoneAndNoEntryGivesTheDiceAverage) {
  std::vector<std::shared_ptr<VLDiceRoll>> answers;
  // 2d6+1 averages 2 x 3.5 + 1 = 8, and its modifier +1 is row 1000.
  auto given = std::make_shared<VLDiceRoll>(
      std::make_shared<VLDice>(2, 6, 1), DnDDamageTypes::cold, std::nullopt, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  show(QuorinDicePickerAlert::make(&root(), given, false, true,
                                   [&](std::shared_ptr<VLDiceRoll> roll) { answers.push_back(roll); }));
  EXPECT_EQ(rows(), (Rows{2, 4, 1000}));
  press(QuorinAlertButton::doubleTextRightIconIcon);
  settle();
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_NE(answers[0], nullptr);
  EXPECT_EQ(answers[0]->type, DnDDamageTypes::cold) << "three columns keep the given damage kind";
  EXPECT_EQ(answers[0]->standardDamage, 8) << "2d6 + 1 with no average entered";

  // Emptied so that the count of one below refers to the second picker alone.
  answers.clear();
  show(QuorinDicePickerAlert::make(&root(), given, true, true,
                                   [&](std::shared_ptr<VLDiceRoll> roll) { answers.push_back(roll); }));
  EXPECT_EQ(rows(), (Rows{2, 4, 1000, pickerDamageRow("Cold")}));
  press(QuorinAlertButton::doubleTextRightIconRightText);
  EXPECT_EQ(rows(), (Rows{0, 0, dice_picker::kNoModifierRow, pickerDamageRow("None")}));
  press(QuorinAlertButton::doubleTextRightIconIcon);
  settle();
  // After a reset there is no roll to carry an average, so the answer is null even with options.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], nullptr);
}

} // namespace
