/*
 * Exercises the pickers that presentObjectSelection, presentObjectList and the typed front ends
 * set up, by showing them on a real root screen and tapping rows and buttons. An alert is filled
 * first and then moved into VLSearchAlert::present, so from there on the tests hold a QPointer,
 * and its turning null is how they see that the picker closed. Chosen objects come back through
 * completions that write into fixture members or locals. The last test works on an alert that is
 * never presented and checks how marked row titles are turned back into items.
 */
#include "app/ui/content_alerts/object_selection.h"

#include "alert/quorin_alert.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/content_alerts/testing/search_alert_test.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/object/uvl_object.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/foundation/log.h"
#include "platform/ui/subview_search.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDSpells;
using quorin::VLSearchAlert;
using States = VLSearchAlert::States;
using testing::ScopedStore;

// The false flag and the null stored pointer make this a built-in spell, identified by its enum
// value alone.
UVLObjectPtr builtInSelectableSpell(DnDSpells spell) {
  return UVLSpell{false, spell, nullptr}.asObject();
}

class ObjectSelectionTest : public testing::SearchAlertTest {
protected:
  // Every call inserts a new entity, so asking twice for the same name gives two stored spells
  // that share nothing but the name.
  CustomPSpell* storedSpell(const std::string& name) {
    auto* spell = store.context().insert<CustomPSpell>();
    EXPECT_TRUE(spell->setName(name).ok());
    return spell;
  }

  UVLObjectPtr homeMade(const std::string& name) {
    return UVLSpell{true, std::nullopt, storedSpell(name)}.asObject();
  }

  // Each completion appends to `answers`, so its size counts the answers over all pickers opened
  // in one test. The returned reference dangles once the picker closes; after a tap or button that
  // may close it, go through `alert` instead.
  VLSearchAlert& choose(std::int64_t quantity, const UVLObjectList& objects, const UVLObjectList& selected) {
    auto made = std::make_unique<VLSearchAlert>();
    presentObjectSelection(*made, root().weak_from_this(), quantity, objects, selected,
                           [this](const UVLObjectList& chosen) { answers.push_back(chosen); });
    alert = &VLSearchAlert::present(std::move(made), &root());
    settle();
    return *alert;
  }

  // Must stay declared before `objects`: members are initialized in declaration order, and the
  // homeMade calls in that initializer insert into this store.
  ScopedStore store;
  QPointer<VLSearchAlert> alert;
  std::vector<UVLObjectList> answers;
  // The tests address rows by position here: 0 Fireball, 1 Fire Bolt, 2 Ward, 3 Alarm.
  const UVLObjectList objects{builtInSelectableSpell(DnDSpells::fireball),
                              builtInSelectableSpell(DnDSpells::fireBolt), homeMade("Ward"),
                              homeMade("Alarm")};
};

TEST_F(ObjectSelectionTest, RowsNameTheKindAndStartMarkedByModeAndSelection) {
  // With quantity 1 and nothing selected, all four rows start on; with 0 or 3 they start off. The
  // fourth case passes a separately stored spell named "  WARD\n" and still lights row 2, so a
  // selection is matched by name without regard to case or outer whitespace, not by entity.
  const struct {
    std::int64_t quantity;
    UVLObjectList selected;
    States expected;
  } cases[] = {
      {1, {}, States(4, true)},
      {0, {}, States(4, false)},
      {3, {}, States(4, false)},
      {1, {homeMade("  WARD\n")}, States{false, false, true, false}},
      {0, {builtInSelectableSpell(DnDSpells::fireball), homeMade("alarm")}, States{true, false, false, true}},
  };
  for (const auto& c : cases) {
    VLSearchAlert& shown = choose(c.quantity, objects, c.selected);
    EXPECT_EQ(shown.getStates(), c.expected) << c.quantity;
    EXPECT_EQ(shown.all, (std::vector<std::string>{"Fireball", "Fire Bolt", "Ward", "Alarm"}));
    EXPECT_EQ(shown.subtitles, std::vector<std::string>(4, "Spell"));
    EXPECT_EQ(shown.canSelectMultiple(), c.quantity != 1);
    EXPECT_EQ(shown.canChangeState, c.quantity != 1);
    // The picker is closed before the next case, which presents another on the same root and
    // repoints `alert`.
    shown.dismiss();
    settle();
  }
}

TEST_F(ObjectSelectionTest, ASingleChoicePicksTheTappedRowEvenWhenDimmed) {
  platform::foundation::LogCapture log;
  // Ward is the current choice, so row 2 is on and rows 0, 1 and 3 start off. Tapping row 1 must
  // still answer with Fire Bolt, at once and without a confirm.
  choose(1, objects, {homeMade("Ward")});
  tapRow(*alert, 1);
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_EQ(answers.front(), UVLObjectList{objects[1]});
  EXPECT_TRUE(alert.isNull());
  EXPECT_TRUE(log.contains("index completion/toggle : 1"));
}

TEST_F(ObjectSelectionTest, AnyNumberConfirmsTheMarkedItemsAndCancelChangesNothing) {
  choose(0, objects, {});
  // With quantity 0 an empty choice is valid: confirm delivers one empty list, which the size
  // check tells apart from no answer at all.
  press(*alert->view->confirm);
  settle();
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_EQ(answers.front(), UVLObjectList{});
  EXPECT_TRUE(alert.isNull());

  choose(0, objects, {objects[0]});
  // Both taps change marks before the cancel, so an answer count still at 1, left by the first
  // picker, shows that the changes were dropped.
  tapRow(*alert, 3);
  tapRow(*alert, 2);
  press(*alert->view->cancel);
  settle();
  EXPECT_EQ(answers.size(), 1U) << "cancelling must not hand the marks over";
  EXPECT_TRUE(alert.isNull());

  // A negative quantity also accepts a choice of two. Row 0 starts on and row 3 is added by the
  // tap, which gives objects 0 and 3 as the second answer.
  choose(-1, objects, {objects[0]});
  tapRow(*alert, 3);
  press(*alert->view->confirm);
  settle();
  ASSERT_EQ(answers.size(), 2U);
  EXPECT_EQ(answers.back(), (UVLObjectList{objects[0], objects[3]}));
}

TEST_F(ObjectSelectionTest, AnExactCountExplainsAWrongCountAndKeepsTheMarks) {
  // The first case marks rows 0 and 2 where 3 are wanted, so the message reports 2 against 3. The
  // second has no rows at all, and confirming must still be refused, with a count of 0 against 2.
  const struct {
    std::int64_t quantity;
    UVLObjectList list;
    std::vector<std::int64_t> marked;
    std::int64_t selected;
  } cases[] = {{3, objects, {0, 2}, 2}, {2, {}, {}, 0}};
  for (const auto& c : cases) {
    VLSearchAlert& shown = choose(c.quantity, c.list, {});
    for (std::int64_t row : c.marked)
      tapRow(*alert, row);
    // Taken after the taps and before the confirm, so the later comparison shows that the refusal
    // left the marks as the user set them.
    const States before = shown.getStates();
    press(*shown.view->confirm);
    settle();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(alert.isNull());
    EXPECT_EQ(shown.getStates(), before);
    EXPECT_TRUE(shows("Selections"));
    EXPECT_TRUE(shows(SelectionCountTexts::message(c.quantity, c.selected)));
    if (c.quantity == 3) snapshot("wrong-count");
    // The error is an alert of its own beside the still open picker. Both are dismissed at the end
    // of the pass, so the next case can't find this error in place of its own.
    auto* error = findVisible<quorin_alert::QuorinAlert>();
    ASSERT_NE(error, nullptr);
    error->dismiss();
    shown.dismiss();
    settle();
  }
  // The loop compares the screen with the output of message() itself, so the literal wording is
  // pinned here once.
  EXPECT_EQ(SelectionCountTexts::message(3, 2),
            "You haven't selected the right quantity of options.\r\nAllowed : (3)\r\nSelected : (2)");
}

TEST_F(ObjectSelectionTest, TheRightCountHandsTheItemsOverInListOrder) {
  choose(2, objects, {});
  // Row 3 is tapped before row 1, yet the answer is objects 1 and 3: the order follows the list,
  // not the taps.
  tapRow(*alert, 3);
  tapRow(*alert, 1);
  press(*alert->view->confirm);
  settle();
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_EQ(answers.front(), (UVLObjectList{objects[1], objects[3]}));
  EXPECT_TRUE(alert.isNull());
}

TEST_F(ObjectSelectionTest, RowsOpenCardsAndTheReadOnlyListNeverChanges) {
  choose(0, objects, {});
  // The accessory of row 2 opens a card and leaves the picker open, whereas a tap on the row
  // itself would change its mark.
  alert->accessoryButtonTappedForRowWith(*alert->view->table, {0, 2});
  settle();
  EXPECT_EQ(cardsShown(), 1U);
  EXPECT_FALSE(alert.isNull());
  alert->dismiss();
  settle();

  auto made = std::make_unique<VLSearchAlert>();
  // This list takes no completion: it has no choice to hand back, so a tap on a row opens its
  // card.
  presentObjectList(*made, objects, root().weak_from_this());
  alert = &VLSearchAlert::present(std::move(made), &root());
  settle();
  EXPECT_EQ(alert->subtitles->at(0), objects[0]->subtitle());
  tapRow(*alert, 0);
  tapRow(*alert, 0);
  // The card opened from the first picker is still on the root, so two taps on the same row take
  // the count from 1 to 3.
  EXPECT_EQ(cardsShown(), 3U);
  EXPECT_FALSE(alert.isNull());
  EXPECT_EQ(alert->getStates(), States(4, true));
}

TEST_F(ObjectSelectionTest, TypedFrontEndsAnswerWithTheirOwnKinds) {
  std::vector<UVLSpell> spells;
  auto made = std::make_unique<VLSearchAlert>();
  const std::vector<UVLSpell> offered{UVLSpell{false, DnDSpells::fireball, nullptr},
                                      UVLSpell{true, std::nullopt, storedSpell("Ward")}};
  // The completion writes to `spells` by reference, so that local has to outlive the picker.
  presentSpellSelection(*made, root().weak_from_this(), 1, offered, {},
                        [&spells](const std::vector<UVLSpell>& chosen) { spells = chosen; });
  alert = &VLSearchAlert::present(std::move(made), &root());
  settle();
  tapRow(*alert, 1);
  ASSERT_EQ(spells.size(), 1U);
  EXPECT_EQ(spells.front().name(), "Ward");

  std::vector<UVLEquipment> equipment;
  // With just the fourth flag set the list starts with a magic item, which the type check on the
  // answer relies on.
  const auto items = allEquipment(false, false, false, true);
  ASSERT_FALSE(items.empty());
  made = std::make_unique<VLSearchAlert>();
  presentEquipmentSelection(*made, root().weak_from_this(), 1, {items.front()}, {},
                            [&equipment](const std::vector<UVLEquipment>& chosen) { equipment = chosen; });
  alert = &VLSearchAlert::present(std::move(made), &root());
  settle();
  tapRow(*alert, 0);
  ASSERT_EQ(equipment.size(), 1U);
  EXPECT_EQ(equipment.front().type, quorin::DnDEquipmentType::magicItem);
  ASSERT_TRUE(equipment.front().magicItem.has_value());
  EXPECT_EQ(equipment.front().name(), items.front().name());
}

TEST_F(ObjectSelectionTest, LoadersReturnEveryItemNamedByAMarkedRowInTheirListsOrder) {
  // Gives the built-in Fireball a custom namesake, so that one marked title stands for two spells.
  storedSpell("Fireball");
  // Never shown: the test owns it to the end.
  const auto owned =
      std::make_unique<VLSearchAlert>(std::vector<std::string>{"fireball ", "Alarm", "Nothing Like It"},
                                      States{true, false, true}, std::nullopt, std::nullopt);
  alert = owned.get();
  // Titles come back exactly as the rows hold them, trailing space included; the unmarked "Alarm"
  // is left out.
  EXPECT_EQ(selectedRowTitles(*alert), (std::vector<std::string>{"fireball ", "Nothing Like It"}));
  std::optional<std::vector<UVLSpell>> loaded;
  loadSpells(*alert, [&loaded](const std::vector<UVLSpell>& spells) { loaded = spells; });
  settle();
  ASSERT_TRUE(loaded.has_value());
  // "fireball " finds both the built-in and the custom Fireball, in that order, and "Nothing Like
  // It" finds nothing and is skipped without an error.
  ASSERT_EQ(loaded->size(), 2U);
  EXPECT_FALSE(loaded->at(0).isCustom);
  EXPECT_TRUE(loaded->at(1).isCustom);

  std::optional<std::vector<UVLLanguage>> languages;
  // A row without a state counts as unmarked, so "Dwarvish" is not loaded, while "elvish" finds
  // "Elvish" despite its case.
  alert->updateSearchContentWith({"elvish", "Dwarvish"}, States{true, std::nullopt}, std::nullopt);
  loadLanguages(*alert, [&languages](const std::vector<UVLLanguage>& found) { languages = found; });
  settle();
  ASSERT_TRUE(languages.has_value());
  ASSERT_EQ(languages->size(), 1U);
  EXPECT_EQ(languages->front().name(), "Elvish");

  alert->updateSearchContentWith({"a"}, States{false}, std::nullopt);
  // The optional tells a completion called with an empty list from one that was never called.
  std::optional<UVLMonsterList> monsters;
  loadMonsters(*alert, [&monsters](const UVLMonsterList& found) { monsters = found; });
  settle();
  ASSERT_TRUE(monsters.has_value());
  EXPECT_TRUE(monsters->empty());
}

} // namespace
} // namespace velmora
