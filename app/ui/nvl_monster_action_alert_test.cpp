/*
 * Drives the monster attack card the way a game master would and checks what it shows, what it
 * refuses and what it hands back. A fixture presents the card with callbacks that record into
 * `saved` and `events`, presses rows through the sheet delegate, and answers the prompts that open
 * on top. Tests then compare the card's working fields, its visible texts and the recorded calls.
 * The order matters: a row press opens a prompt, closing the prompt delivers its value to the
 * card, and only a later "Done" or "Move" can reach the callbacks.
 */
#include "app/ui/nvl_monster_action_alert.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/ui/dice_picker/testing/dice_picker_taps.h"
#include "platform/graphics/color.h"
#include "platform/ui/button.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/subview_search.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::graphics::Color;
using platform::ui::Button;
using platform::ui::findSubview;
using quorin::DnDDamageTypes;
using quorin::DnDMonsterAttackShape;
using quorin::DnDMonsterAttackType;
using quorin::VLDice;
using quorin::VLDiceRoll;
using quorin::VLMonsterAction;
using quorin::VLMonsterAttack;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::NVLMonsterActionAlert;

// `standard` is the fixed damage stored beside the dice; left out, the roll carries none. Thus
// `roll(1, 6, 2, piercing, 5)` is 1d6 + 2 with a standard damage of 5.
std::shared_ptr<VLDiceRoll> roll(std::int64_t num, std::int64_t faces, std::int64_t base, DnDDamageTypes type,
                                 std::optional<std::int64_t> standard = std::nullopt) {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(num, faces, base), type, standard);
}

// A savable melee attack whose range is empty, so a test that fills in the range can tell it apart
// from the reach. Tests vary only the bonus and the damage.
VLMonsterAction shownBite(std::int64_t toHit = 4, std::vector<std::shared_ptr<VLDiceRoll>> damage = {}) {
  return VLMonsterAction("Bite", "",
                         VLMonsterAttack(DnDMonsterAttackType::melee, toHit, "5 ft.", "",
                                         DnDMonsterAttackShape::singleTarget, std::move(damage),
                                         "The target is grappled."));
}

class MonsterActionAlert : public quorin_alert::testing::AlertScreenTest {
protected:
  // The card gets a null parent, so its prompts open over the top-most screen. Without `withMove`
  // the move callback stays an empty function, which the card treats as no move offered.
  void open(std::optional<VLMonsterAction> action, bool withMove = false) {
    NVLMonsterActionAlert::Move move;
    if (withMove) move = [this] { events.push_back("move"); };
    card = &vle::VLESheetAlert::present(NVLMonsterActionAlert::make(
                                            nullptr, std::move(action),
                                            [this](const VLMonsterAction& action) {
                                              // Stores a copy, so the checks can read the action
                                              // after the card has closed.
                                              saved.push_back(action);
                                              events.push_back("completion");
                                            },
                                            move),
                                        &root());
    settle();
  }
  // Calls the delegate method directly instead of tapping. Elements as used here: 1 name, 2 attack
  // kind, 3 to-hit, 4 reach and range, 5 target, 6 damage, 7 add dice, 8 extra info. `secondary`
  // picks the half of row 4, where 1 is the range.
  void pressRow(std::int64_t element, std::optional<std::int64_t> secondary = std::nullopt) {
    card->VLESheetUserInteractedWith(0, 0, element, secondary);
    settle();
  }
  void press(const char* title) {
    tap(title);
    settle();
  }
  /// The prompt on top (the last alert shown), found by its title.
  QuorinAlert* prompt(const std::string& title) {
    return findSubview<QuorinAlert>(*root().view(),
                                    [&](const QuorinAlert& alert) { return alert.titleContent == title; });
  }
  // Closing is what delivers the prompt's value to the card. The assertion returns from this
  // helper alone, so a missing prompt is reported but the calling test carries on.
  void closePrompt(const std::string& title) {
    QuorinAlert* shown = prompt(title);
    ASSERT_NE(shown, nullptr) << title;
    tapButton(shown, QuorinAlertButton::singleIcon);
  }
  // `card` turns null once the alert is destroyed, so this tests the card's lifetime rather than
  // its visibility.
  bool isOpen() const { return !card.isNull(); }
  /// Builds `dice` in the dice picker on view and closes it with its cancel icon.
  void pickDice(const velmora::testing::PickedDice& dice) {
    auto* picker = findVisible<velmora::QuorinDicePickerAlert>();
    ASSERT_NE(picker, nullptr) << "no dice picker";
    ASSERT_TRUE(velmora::testing::tapDiceInto(*picker, dice, [this] { settle(); }));
    tapButton(picker, QuorinAlertButton::doubleTextRightIconIcon);
    settle();
  }

  // Does not own the card. It must not be dereferenced after a successful save or a cancel, since
  // the card is gone by then.
  QPointer<NVLMonsterActionAlert> card;
  // Both records gather over the whole test; opening another card does not empty them.
  std::vector<VLMonsterAction> saved;
  std::vector<std::string> events;
};

// Only the attack kind must be chosen: an empty name, a zero bonus and no damage are all accepted.
TEST_F(MonsterActionAlert, ANewMeleeActionSavesWithEmptyDefaults) {
  open(std::nullopt);
  for (const char* text : {"Monster Action", "❌ None selected", "+0", "single target", "❌ No damage",
                           "🎲 Add Dice", "Extra Info.", "Cancel", "Done"})
    EXPECT_TRUE(shows(text)) << text;
  EXPECT_FALSE(shows("Move"));
  snapshot("new");

  pressRow(2);
  press("Melee");
  EXPECT_TRUE(shows("Melee"));
  EXPECT_FALSE(shows("❌ None selected"));
  press("Done");

  ASSERT_EQ(saved.size(), 1u);
  const VLMonsterAction& action = saved.front();
  EXPECT_EQ(action.name(), "");
  EXPECT_EQ(action.description(), "");
  ASSERT_TRUE(action.attack());
  EXPECT_EQ(action.attack()->attackType(), DnDMonsterAttackType::melee);
  EXPECT_EQ(action.attack()->attackBonus(), 0);
  EXPECT_EQ(action.attack()->shape(), DnDMonsterAttackShape::singleTarget);
  EXPECT_TRUE(action.attack()->damage().empty());
  EXPECT_EQ(action.attack()->additionalDescription(), "");
  EXPECT_FALSE(isOpen());
}

TEST_F(MonsterActionAlert, WithoutAnAttackKindDoneIsRefusedAndTheEntriesStay) {
  open(std::nullopt);
  pressRow(1);
  type("Claw");
  closePrompt("Name");
  // Toggles the target from single to multi, giving the refused save a second entry to preserve
  // besides the name.
  pressRow(5);
  press("Done");

  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(isOpen());
  EXPECT_TRUE(shows(std::string(NVLMonsterActionAlert::kErrorLead) + "No Attack Type"));
  snapshot("refused");
  EXPECT_EQ(card->tempName, "Claw");
  EXPECT_EQ(card->tempTarget, DnDMonsterAttackShape::multiTarget);
  EXPECT_TRUE(shows("Claw"));
}

// The limits are inclusive: 100 passes and 101 does not, 10,000 dice pass and 10,001 do not. Zero
// dice with zero faces are accepted too, which leaves a flat amount such as 5 fire damage.
TEST_F(MonsterActionAlert, ValuesOutsideWhatCanBeRolledAreRefusedWithTheirReason) {
  const struct {
    const char* what;
    std::int64_t toHit;
    std::shared_ptr<VLDiceRoll> damage;
    const char* reason; // empty: saves
  } cases[] = {
      {"highest bonus", 100, roll(2, 6, 3, DnDDamageTypes::slashing), ""},
      {"lowest bonus", -100, roll(0, 0, 5, DnDDamageTypes::fire), ""},
      {"most dice and faces", 0, roll(10'000, 1'000'000, 0, DnDDamageTypes::fire), ""},
      {"bonus too high", 101, roll(1, 6, 0, DnDDamageTypes::fire), "To-Hit must lie between -100 and +100"},
      {"bonus too low", -150, roll(1, 6, 0, DnDDamageTypes::fire), "To-Hit must lie between -100 and +100"},
      {"too many dice", 3, roll(10'001, 6, 0, DnDDamageTypes::fire),
       "Damage dice must number 0 to 10000 with 0 to 1000000 faces"},
      {"too many faces", 3, roll(1, 1'000'001, 0, DnDDamageTypes::fire),
       "Damage dice must number 0 to 10000 with 0 to 1000000 faces"},
      {"negative count", 3, roll(-2, 6, 0, DnDDamageTypes::fire),
       "Damage dice must number 0 to 10000 with 0 to 1000000 faces"},
  };
  // The bite already has an attack kind, so a refusal in the table can only come from the bonus or
  // the dice.
  open(shownBite());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Written straight into the working fields, because the picker offers only -100 to 100 and
    // could not produce 101 or -150. `currentAction` just reads these fields, so one card serves
    // the whole table.
    card->tempToHit = c.toHit;
    card->tempDamage = {c.damage};
    const auto error = card->currentAction().second;
    if (*c.reason == '\0')
      EXPECT_FALSE(error) << error.value_or("");
    else
      EXPECT_EQ(error, c.reason);
  }
  // A refused save keeps the card and what it holds; the next good one goes through.
  card->tempToHit = 101;
  card->tempDamage = {roll(2, 6, 3, DnDDamageTypes::slashing)};
  press("Done");
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(card->tempToHit, 101);
  EXPECT_EQ(card->tempDamage.size(), 1u);
  closePrompt("Error");
  // The bonus was the only value out of range, so lowering it from 101 to 100 is enough for the
  // kept 2d6 + 3 to be saved.
  card->tempToHit = 100;
  press("Done");
  EXPECT_EQ(saved.size(), 1u);
}

// The reasons come in a fixed order, attack kind, then bonus, then dice, joined by "; ". Checking
// must therefore not stop at the first problem.
TEST_F(MonsterActionAlert, EveryProblemIsNamedAtOnce) {
  open(std::nullopt);
  card->tempToHit = 200;
  card->tempDamage = {roll(20'000, 6, 0, DnDDamageTypes::fire)};
  EXPECT_EQ(
      card->currentAction().second,
      "No Attack Type; To-Hit must lie between -100 and +100; Damage dice must number 0 to 10000 with 0 "
      "to 1000000 faces");
}

// "Move" needs both an existing action and a move callback; either one alone gives the plain
// two-button card.
TEST_F(MonsterActionAlert, TheButtonsFollowWhetherAMoveIsOffered) {
  const struct {
    bool withAction;
    bool withMove;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
  } cases[] = {
      {true, false, {"Cancel", "Done"}, {"Move"}},
      {false, true, {"Cancel", "Done"}, {"Move"}},
      {true, true, {"Cancel", "Move", "Done"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.withAction) + std::to_string(c.withMove));
    open(c.withAction ? std::optional(shownBite()) : std::nullopt, c.withMove);
    EXPECT_EQ(card->isEditing, c.withAction && c.withMove);
    for (const char* title : c.shown)
      EXPECT_TRUE(shows(title)) << title;
    for (const char* title : c.hidden)
      EXPECT_FALSE(shows(title)) << title;
    // Closes this card before the next case, so that its texts cannot be mistaken for those of the
    // next one.
    card->dismissView();
    settle();
  }
  open(shownBite(), true);
  const Button* move = findSubview<Button>(*card, [](const Button& b) { return b.currentTitle() == "Move"; });
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->backgroundColor(), Color::fromRgb255(51, 119, 204));
  snapshot("editing-with-move");
  press("Move");
  // The caller receives the edited action before the move runs, so a move can rely on the new
  // values.
  EXPECT_EQ(events, (std::vector<std::string>{"completion", "move"}));
  EXPECT_FALSE(isOpen());
}

TEST_F(MonsterActionAlert, DoneNeverMovesAndCancelNeverAnswers) {
  open(shownBite(), true);
  press("Done");
  EXPECT_EQ(events, std::vector<std::string>{"completion"});
  // Drops the first card's "completion", so anything recorded from here on comes from the
  // cancelled card.
  events.clear();
  open(shownBite(), true);
  press("Cancel");
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(isOpen());
}

TEST_F(MonsterActionAlert, AnEditedActionKeepsEveryFieldAndItsExtraInfo) {
  open(shownBite(-3, {roll(1, 6, 2, DnDDamageTypes::piercing, 5)}));
  for (const char* text : {"Bite", "Melee", "-3", "5 ft.", "The target is grappled."})
    EXPECT_TRUE(shows(text)) << text;
  pressRow(8);
  ASSERT_NE(prompt("Additional Info."), nullptr);
  // Typing adds to the text already in the prompt, which shows that it opens with the current
  // extra info; hence the joined sentence expected below.
  type(" It falls prone.");
  closePrompt("Additional Info.");
  pressRow(4, 1);
  type("30 ft.");
  closePrompt("Range");
  EXPECT_TRUE(shows("Extra Info."));
  press("Done");

  ASSERT_EQ(saved.size(), 1u);
  const auto& attack = *saved.front().attack();
  EXPECT_EQ(saved.front().name(), "Bite");
  EXPECT_EQ(attack.attackBonus(), -3);
  EXPECT_EQ(attack.reach(), "5 ft.");
  EXPECT_EQ(attack.range(), "30 ft.");
  EXPECT_EQ(attack.additionalDescription(), "The target is grappled. It falls prone.");
  ASSERT_EQ(attack.damage().size(), 1u);
  EXPECT_EQ(attack.damage().front()->standardDamage, 5);
}

// The wheel starts at -100, so the row is the bonus plus 100: -3 opens on row 97 and 100 on row
// 200. A bonus outside the wheel, such as 150 or -101, falls back to +0 at row 100.
TEST_F(MonsterActionAlert, TheToHitPickerOpensOnTheBonusOrOnZeroWhenNotOffered) {
  const struct {
    std::int64_t bonus;
    std::int64_t row;
  } cases[] = {{150, 100}, {-3, 97}, {-100, 0}, {100, 200}, {-101, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bonus);
    open(shownBite(c.bonus));
    pressRow(3);
    QuorinAlert* picker = prompt("To-Hit");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getIntArrayResult(), std::vector<std::int64_t>{c.row});
    picker->dismiss();
    card->dismissView();
    settle();
  }
}

TEST_F(MonsterActionAlert, APickedBonusIsShownSignedAndSaved) {
  open(shownBite(150));
  pressRow(3);
  QuorinAlert* picker = prompt("To-Hit");
  ASSERT_NE(picker, nullptr);
  auto* wheel = findSubview<platform::ui::PickerView>(*picker);
  ASSERT_NE(wheel, nullptr);
  // Row 93 stands for 93 - 100 = -7. The bonus of 150 the card opened with could not be saved, so
  // the pick also makes "Done" succeed.
  wheel->selectRow(93, 0, false); // -7
  closePrompt("To-Hit");
  EXPECT_EQ(card->tempToHit, -7);
  EXPECT_TRUE(shows("-7"));
  press("Done");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved.front().attack()->attackBonus(), -7);
}

TEST_F(MonsterActionAlert, TargetTogglesBackAfterTwoPresses) {
  open(std::nullopt);
  pressRow(5);
  EXPECT_TRUE(shows("multi target"));
  pressRow(5);
  EXPECT_TRUE(shows("single target"));
  EXPECT_EQ(card->tempTarget, DnDMonsterAttackShape::singleTarget);
}

TEST_F(MonsterActionAlert, DamageRowsJoinAndRemovingEveryRollKeepsTheListOpen) {
  open(shownBite(4, {roll(1, 6, 2, DnDDamageTypes::piercing, 5), roll(2, 8, 0, DnDDamageTypes::fire, 9)}));
  const std::string both =
      card->tempDamage[0]->standardDamageReadable() + " + " + card->tempDamage[1]->standardDamageReadable();
  EXPECT_TRUE(shows(both));
  pressRow(6);
  ASSERT_NE(prompt("Damage"), nullptr);
  snapshot("damage-list");
  press(card->tempDamage[0]->standardDamageShortReadable().c_str());
  // The same expression now names the other roll: removing the first moved the second to index 0.
  press(card->tempDamage[0]->standardDamageShortReadable().c_str());
  EXPECT_TRUE(card->tempDamage.empty());
  // An empty list stays up after the last removal, although pressing row 6 with no rolls would
  // open the dice picker instead.
  EXPECT_NE(prompt("Damage"), nullptr);
  EXPECT_TRUE(shows("❌ No damage"));
}

// With no rolls, row 6 goes to the picker first and to the list once a roll exists. The card's row
// uses the longer damage text and the list the short one, so the two checks look for different
// strings.
TEST_F(MonsterActionAlert, TheDamageRowWithoutRollsOpensTheDicePickerThenTheList) {
  open(std::nullopt);
  pressRow(6);
  pickDice({3, "d6", 0, "Cold"});
  ASSERT_EQ(card->tempDamage.size(), 1u);
  EXPECT_EQ(card->tempDamage[0]->dice->readable(), "3d6");
  EXPECT_EQ(card->tempDamage[0]->type, DnDDamageTypes::cold);
  EXPECT_NE(prompt("Damage"), nullptr);
  EXPECT_TRUE(shows(card->tempDamage[0]->standardDamageReadable()));

  // The list's "Add" opens the picker again; the list then shows both rolls.
  press("Add");
  pickDice({1, "d4", 2, "Poison"});
  ASSERT_EQ(card->tempDamage.size(), 2u);
  EXPECT_EQ(card->tempDamage[1]->dice->readable(), "1d4 + 2");
  EXPECT_TRUE(shows(card->tempDamage[1]->standardDamageShortReadable()));
  EXPECT_NE(prompt("Damage"), nullptr);
}

TEST_F(MonsterActionAlert, AddDiceAppendsAPickedRollAndNoRollChangesNothing) {
  open(shownBite(4, {roll(1, 6, 2, DnDDamageTypes::piercing)}));
  pressRow(7);
  // Closing the picker without dice answers null, which must not append an empty entry.
  pickDice({}); // closed without a roll
  EXPECT_EQ(card->tempDamage.size(), 1u);
  pressRow(7);
  pickDice({1, "d4", 0, "Poison"});
  ASSERT_EQ(card->tempDamage.size(), 2u);
  EXPECT_EQ(card->tempDamage[1]->dice->type, 4);
  EXPECT_EQ(card->tempDamage[1]->type, DnDDamageTypes::poison);
  // Unlike row 6, row 7 returns to the card without opening the damage list.
  EXPECT_EQ(prompt("Damage"), nullptr);
}

TEST_F(MonsterActionAlert, AnAnswerArrivingAfterTheCardClosedChangesNothing) {
  open(shownBite());
  pressRow(1);
  QPointer<QuorinAlert> name(prompt("Name"));
  ASSERT_FALSE(name.isNull());
  type("Gore");
  card->dismissView(); // the card goes first
  settle();
  EXPECT_FALSE(isOpen());
  // The prompt may or may not outlive the card. If it does, closing it delivers "Gore" to a card
  // that no longer exists, and that answer must be dropped without touching it.
  if (name) closePrompt("Name");
  EXPECT_TRUE(saved.empty());
}

} // namespace
