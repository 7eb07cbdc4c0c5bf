/*
 * Drives the quick-roll modal on a real screen with additions, taps, prompt answers and waits,
 * then checks the list, the visible buttons, the texts and the saved records. Every test begins
 * with a modal already presented, an empty list and a character whose answers are fixed numbers.
 * Prompts come up as alerts over the modal, so a step that opens one has to settle before its rows
 * or buttons are tapped. The modal deletes itself on closing, which is why it is watched through a
 * QPointer.
 */
#include "app/ui/quick_rolls/vl_quick_roll_alert.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/services/quick_rolls/saved_roll_lines.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "platform/foundation/log.h"
#include "platform/store/object_context.h"
#include "platform/ui/testing/touch_helpers.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using Kind = DnDQuickRollTypes;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::ScriptedFaces;

// An ability answers with its index plus one, so the index and the modifier can be told apart once
// they are stored in a component.
class Character : public VLQuickRollAlertDataSource {
public:
  std::optional<std::int64_t> proficiencyBonus() override { return 3; }
  std::optional<std::int64_t> initiativeModifier() override { return 2; }
  std::optional<std::int64_t> abilityModifier(quorin::DnDStats stat) override { return stat.index() + 1; }
  std::optional<platform::graphics::Color> rollOwnerColor() override { return std::nullopt; }
};

class QuickRollModal : public quorin_alert::testing::AlertScreenTest {
protected:
  // The character is attached while the test still owns the modal; present then passes ownership
  // to the host, and the fixture keeps only an observing pointer.
  QuickRollModal() {
    auto made = std::make_unique<VLQuickRollAlert>();
    made->dataSource = &character;
    modal = &VLQuickRollAlert::present(std::move(made), &root());
    settle();
  }
  VLQuickRollAlertView& composer() { return *modal->view; }
  // Some kinds open a prompt first; for those the list is unchanged until the prompt is answered.
  void add(Kind kind) {
    composer().addComponent(kind);
    settle();
  }
  // Names come in list order, so a comparison checks where a component was placed as well as that
  // it is there.
  std::vector<std::string> kinds() {
    std::vector<std::string> names;
    for (const auto& component : composer().objects)
      names.push_back(component->type->rawValue());
    return names;
  }
  bool shown(platform::ui::View* view) { return view && !view->isHidden(); }

  velmora::testing::ScopedStore store;
  Character character;
  QPointer<VLQuickRollAlert> modal;
};

// With an empty list, add is the only one of the five list buttons on screen. canUpdateRoll is a
// plain field, so updateButtons has to run before a change to it is seen.
TEST_F(QuickRollModal, ButtonsFollowTheListAndTheState) {
  auto& view = composer();
  EXPECT_TRUE(shown(view.add));
  EXPECT_FALSE(shown(view.roll) || shown(view.saveRoll) || shown(view.trash) || shown(view.reset));
  EXPECT_TRUE(shows("Press '+' to build a roll"));
  snapshot("empty");
  add(Kind::toHit);
  EXPECT_TRUE(shown(view.roll) && shown(view.saveRoll) && shown(view.trash));
  view.canUpdateRoll = false;
  view.updateButtons();
  EXPECT_FALSE(shown(view.saveRoll));
  EXPECT_TRUE(shows("🎲 d20 To-Hit"));
}

// rollPressed is called directly because the Roll button is hidden while the list is empty.
TEST_F(QuickRollModal, RollingAnEmptyListSaysHowToBuildOne) {
  composer().rollPressed();
  settle();
  EXPECT_TRUE(shows("Error"));
  EXPECT_FALSE(composer().showingResults);
}

// A list with just the flat 4 has nothing to throw again, so the results offer reset but no
// reroll. Reset must then bring Roll back under its editing title, spaces included.
TEST_F(QuickRollModal, AFlatOnlyRollCannotBeRerolledAndResetReturnsToTheList) {
  composer().addFlatNumber(4);
  settle();
  tap("Other");
  settle();
  ASSERT_EQ(kinds(), std::vector<std::string>{"flat"});
  composer().rollPressed();
  settle();
  EXPECT_TRUE(composer().showingResults);
  EXPECT_FALSE(shown(composer().roll));
  EXPECT_TRUE(shown(composer().reset));
  EXPECT_EQ(composer().results->roll->text(), "4");
  snapshot("results");
  tap(*composer().reset);
  settle();
  EXPECT_FALSE(composer().showingResults);
  EXPECT_TRUE(shown(composer().table));
  EXPECT_EQ(composer().roll->title(), " Roll ");
}

TEST_F(QuickRollModal, TheChooserOffersBothGroupsAndCancellingAddsNothing) {
  add(Kind::proficiencyBonus);
  EXPECT_TRUE(shows("Add to..."));
  tapButton(topAlert(), QuorinAlertButton::singleIcon);
  EXPECT_TRUE(composer().objects.empty());
  EXPECT_FALSE(shows("Add to...")) << "cancelled";

  composer().addDice(std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(2, 6, 3), quorin::DnDDamageTypes::fire, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
      std::nullopt));
  settle();
  ASSERT_EQ(kinds(), std::vector<std::string>{"dice"}) << "the first dice need no chooser";
  add(Kind::proficiencyBonus);
  ASSERT_TRUE(shows("Dice"));
  tap("Other");
  settle();
  ASSERT_EQ(composer().objects.size(), 2u);
  // Other puts the bonus in a group of its own, index 1 beside the dice; the 3 is the character's
  // proficiency bonus.
  EXPECT_EQ(composer().objects[1]->objIndex, 1);
  EXPECT_EQ(composer().objects[1]->i1, 3);

  // The to-hit row goes in ahead of the waiting bonus instead of at the end, and the advantage
  // added next takes index 1 as well.
  add(Kind::toHit);
  EXPECT_EQ(kinds(), (std::vector<std::string>{"dice", "toHit", "proficiencyBonus"}));
  add(Kind::advantage);
  EXPECT_EQ(composer().objects.back()->objIndex, 1);
}

TEST_F(QuickRollModal, InitiativeNeedsADiceCheckAndSaysSo) {
  add(Kind::toHit);
  add(Kind::initiativeModifier);
  EXPECT_TRUE(shows("This quick roll type requires that you have the Dice Check roll type in your list."));
  EXPECT_EQ(kinds(), std::vector<std::string>{"toHit"});
  tapButton(topAlert(), QuorinAlertButton::singleIcon);

  // Emptying the list directly skips the clear prompt. The 2 checked below is the character's
  // initiative modifier.
  composer().objects.clear();
  add(Kind::diceCheck);
  add(Kind::initiativeModifier);
  EXPECT_EQ(kinds(), (std::vector<std::string>{"diceCheck", "initiativeModifier"}));
  EXPECT_EQ(composer().objects[1]->i1, 2);
}

// The flat 2 is put in the To-Hit group too, yet it must survive the deletion that takes the
// critical and the advantage.
TEST_F(QuickRollModal, DeletingATo_HitTakesItsCriticalAndAdvantage) {
  add(Kind::toHit);
  add(Kind::critical);
  add(Kind::advantage);
  composer().addFlatNumber(2);
  settle();
  tap("To-Hit");
  settle();
  ASSERT_EQ(kinds(), (std::vector<std::string>{"toHit", "critical", "advantage", "flat"}));
  snapshot("list");
  composer().showOptions({0, 0});
  settle();
  // The label names what a press would do, so a row that is on offers Off.
  EXPECT_TRUE(shows("🔴 Off"));
  tapButton(topAlert(), QuorinAlertButton::doubleTextRightIconRightText);
  EXPECT_EQ(kinds(), std::vector<std::string>{"flat"});
}

// Off is a flag on the component and not a removal, so the order of the list survives both
// presses.
TEST_F(QuickRollModal, SwitchingOffKeepsTheRowInPlace) {
  add(Kind::toHit);
  composer().addFlatNumber(2);
  settle();
  tap("To-Hit");
  settle();
  composer().showOptions({0, 1});
  settle();
  tapButton(topAlert(), QuorinAlertButton::doubleTextRightIconLeftText);
  EXPECT_TRUE(composer().objects[1]->isOff);
  composer().showOptions({0, 1});
  settle();
  EXPECT_TRUE(shows("🟢 On"));
  tapButton(topAlert(), QuorinAlertButton::doubleTextRightIconLeftText);
  EXPECT_FALSE(composer().objects[1]->isOff);
  EXPECT_EQ(kinds(), (std::vector<std::string>{"toHit", "flat"}));
}

// In seconds, the first stop is due at 3; the second animation starts at 2 and is due to stop at
// 5. The checks fall at 3.5, between the two stops, and at 5.5, after both.
TEST_F(QuickRollModal, ASecondRollKeepsItsAnimationPastTheFirstRollsStop) {
  auto& view = composer();
  view.showConfetti(3);
  settle(2);
  view.showSkulls(3);
  EXPECT_EQ(view.celebration(), QuickRollCelebration::skulls);
  ASSERT_TRUE(view.confetti->pieceImage().has_value());
  settle(1.5);
  EXPECT_EQ(view.celebration(), QuickRollCelebration::skulls) << "the first roll's stop came and went";
  EXPECT_TRUE(view.confetti->isActive());
  settle(2);
  EXPECT_EQ(view.celebration(), QuickRollCelebration::none);
  EXPECT_FALSE(view.confetti->isActive());
}

TEST_F(QuickRollModal, ACriticalAttackCelebratesAndShowsBothGroups) {
  // The script fixes the outcome: the attack shows 20, and the four sixes at the end make 24,
  // twice as many dice as the 2d6 in the list. The composer keeps only a pointer, so the source
  // has to outlive the roll.
  ScriptedFaces faces({20, 3, 1, 1, 6, 6, 6, 6});
  composer().randomSource = &faces;
  add(Kind::toHit);
  add(Kind::critical);
  composer().addDice(std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(2, 6, 0), quorin::DnDDamageTypes::slashing, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
      std::nullopt));
  settle();
  tap("Other");
  settle();
  composer().rollPressed();
  // The wait is short so that the celebration is still running; once its stop fires, the state
  // goes back to none.
  settle(0.5);
  EXPECT_EQ(composer().celebration(), QuickRollCelebration::confetti);
  EXPECT_EQ(composer().results->roll1->text(), "20");
  EXPECT_EQ(composer().results->roll2->text(), "24");
  EXPECT_EQ(composer().results->roll1Header->text(), "To-Hit");
  EXPECT_EQ(composer().roll->title(), "Reroll");
  snapshot("critical");
}

TEST_F(QuickRollModal, ATapBesideTheComposerClosesTheModal) {
  tap(*composer().alertBacker);
  settle();
  ASSERT_FALSE(modal.isNull()) << "a tap on the composer's body leaves it open";
  // The body is centred with at least 16 free at each side and 48 above, so the point 4, 4 always
  // falls on the backer.
  platform::ui::input::press(*composer().backer, {4, 4});
  platform::ui::input::release(*composer().backer, {4, 4});
  settle();
  EXPECT_TRUE(modal.isNull());
}

TEST_F(QuickRollModal, ClosingWithUpdateOnDismissAsksForANameAndSaves) {
  add(Kind::toHit);
  modal->updateOnDismiss = true;
  composer().dismissPressed();
  settle();
  // The modal is already gone when the name is typed, so the prompt and the save after it must not
  // depend on the modal or its composer.
  EXPECT_TRUE(modal.isNull());
  ASSERT_TRUE(shows("Name"));
  type("Longsword");
  tapButton(topAlert(), QuorinAlertButton::doubleIconRight);
  settle();
  const auto rolls = store.context().fetch<SavedRoll>(platform::store::FetchRequest("SavedRoll"));
  ASSERT_TRUE(rolls);
  ASSERT_EQ(rolls->size(), 1u);
  EXPECT_EQ(rolls->front()->name(), "Longsword");
  EXPECT_EQ(rolls->front()->lines().size(), 1u);
}

// updateOnDismiss keeps its default of false here, so the typed title gives way to the standard
// one.
TEST_F(QuickRollModal, ClearingKeepsTheTitleOnlyWhenClosingSaves) {
  add(Kind::toHit);
  composer().title->setText("Longsword");
  composer().confirmClear();
  settle();
  tapButton(topAlert(), QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(composer().objects.empty());
  EXPECT_EQ(composer().title->text(), "Quick Roller");
  EXPECT_FALSE(shown(composer().trash));
}

// The range is checked before a group is asked for, so no chooser comes up.
TEST_F(QuickRollModal, AFlatNumberTooLargeForASavedRollIsRefusedWithAMessage) {
  composer().addFlatNumber(40'000);
  settle();
  EXPECT_TRUE(shows(kNumberOutOfRangeMessage));
  EXPECT_FALSE(shows("Add to..."));
  EXPECT_TRUE(composer().objects.empty());
}

// Without a data source the class level prompt puts nothing up, while the saving throw prompt
// still lets a stat be chosen and passes it on without a modifier.
TEST_F(QuickRollModal, PromptsWithoutACharacterAnswerAsTheyMust) {
  modal->dataSource = nullptr;
  std::vector<std::string> answers;
  modal->spellAttackBonusPrompt([&](auto answer) { answers.push_back(answer ? "bonus" : "none"); });
  EXPECT_EQ(answers, std::vector<std::string>{"none"}) << "answered at once, without a prompt";
  modal->classLevelPrompt([&](auto) { answers.push_back("class"); });
  settle();
  EXPECT_FALSE(shows("Class Level"));

  modal->savingThrowPrompt([&](std::optional<quorin::DnDStats> stat, std::optional<std::int64_t> modifier) {
    answers.push_back(stat ? stat->proper() + (modifier ? " with" : " without") : "no row");
  });
  settle();
  tap("Charisma");
  settle();
  EXPECT_EQ(answers.back(), "Charisma without");

  VLQuickRollAlert::spellLevelPrompt(
      [&](std::optional<std::int64_t> level) { answers.push_back(level ? std::to_string(*level) : "none"); });
  settle();
  ASSERT_TRUE(shows("Spell Level"));
  tap("3");
  settle();
  EXPECT_EQ(answers.back(), "3");
}

TEST_F(QuickRollModal, TheMultiplierTakesOnlyAWholeDecimal) {
  auto bonus = VLQuickRollObject::make(Kind::proficiencyBonus);
  bonus->i1 = 2;
  bonus->m1 = 1.0;
  composer().objects.push_back(bonus);
  // The component went straight into objects, and the table does not notice that by itself.
  composer().table->reloadData();
  platform::ui::View sender;
  // editComponentValue takes the row from the sender's tag, so a bare view tagged 0 can act for
  // the first row.
  sender.setTag(0);
  for (const char* text : {"1.5", "1,5", ""}) {
    SCOPED_TRACE(text);
    composer().editComponentValue(sender);
    settle();
    ASSERT_TRUE(shows("Multiplier"));
    topAlert()->setTextfield(std::optional<std::string>(text));
    // Closing by the icon still hands over the typed text, because the prompt sets
    // performDismissActions.
    tapButton(topAlert(), QuorinAlertButton::singleIcon);
    EXPECT_EQ(bonus->m1, 1.5) << "set by the first text and kept by the others";
  }
  EXPECT_TRUE(shows("1.5X"));
}

TEST_F(QuickRollModal, TheAbilityPromptAsksTheCharacter) {
  add(Kind::abilityStatModifier);
  ASSERT_TRUE(shows("Ability Modifier"));
  tap("Charisma");
  settle();
  ASSERT_TRUE(shows("Add to..."));
  tap("Other");
  settle();
  ASSERT_EQ(kinds(), std::vector<std::string>{"abilityStatModifier"});
  // i1 holds the stat's index, 5, and i2 the character's answer for it, 5 + 1 = 6.
  EXPECT_EQ(composer().objects[0]->i1, 5);
  EXPECT_EQ(composer().objects[0]->i2, 6);
}

} // namespace
