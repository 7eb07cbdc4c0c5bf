/*
 * Tests the card actions as a press would use them: a set function fills a real card, its
 * `view->actions` are compared, then its `completion` is called and the resulting alert is looked
 * up on the screen. Class presses are deferred, so `press` settles the screen before anything is
 * searched for; the magic-item test calls the handler directly to show that it needs no such wait.
 * Home-made content lives in a store that belongs to the fixture, so each test starts with its
 * own. The table picker is exercised without a card.
 */
#include "app/ui/card_actions/content_card_actions.h"

#include "alert/quorin_alert.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/card_actions/detail_tables.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/nvl_table_alert.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/equipment_writers.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "platform/foundation/log.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDClasses;
using quorin::QuorinCardActions;
using testing::ScopedStore;
using Actions = std::vector<QuorinCardActions>;

const QuorinCardActions kSpells = QuorinCardActions::spells;
// The same button opens the connections of a class and the properties of a magic item, so both
// kinds of test use this constant.
const QuorinCardActions kConnections = QuorinCardActions::fourSquare;
const QuorinCardActions kDismiss = QuorinCardActions::dismiss;

UVLClass builtInCardClass(DnDClasses::Case which) {
  UVLClass uvlClass;
  uvlClass.classSTD = which;
  return uvlClass;
}

class CardActionsTest : public platform::ui::testing::ScreenTest {
protected:
  CardPresenter presenter() { return root().weak_from_this(); }

  // A failed assertion here ends only this helper; the calling test goes on and fails at its own
  // checks.
  void press(const QuorinCardActions& action) {
    ASSERT_TRUE(card.completion);
    card.completion(action);
    settle();
  }

  template <class T>
  std::vector<T*> shown() {
    return platform::ui::subviewsOf<T>(*root().view());
  }

  // Declared before `card` and so destroyed after it: the card's handler can hold copies that
  // point to records in this store.
  ScopedStore store;
  quorin::QuorinCardAlert card;
};

TEST_F(CardActionsTest, AClassOffersItsSpellsConnectionsAndAlwaysItsTables) {
  // A home-made class takes its name from a stored record, which has to exist before the class can
  // point to it.
  auto* stored = store.context().insert<CustomPClass>();
  ASSERT_TRUE(stored->setName("Drifter").ok());
  UVLClass homeMade;
  homeMade.isCustom = true;
  homeMade.customClass = stored;
  const struct {
    const char* name;
    UVLClass uvlClass;
    Actions expected;
  } cases[] = {
      {"caster with subclasses",
       builtInCardClass(DnDClasses::wizard),
       {kSpells, kConnections, tablesAction(), kDismiss}},
      {"no caster with subclasses",
       builtInCardClass(DnDClasses::fighter),
       {kConnections, tablesAction(), kDismiss}},
      {"no caster, nothing connected", homeMade, {tablesAction(), kDismiss}},
  };
  for (const auto& c : cases) {
    // A new card for each case, so that no buttons or handler carry over from the one before.
    quorin::QuorinCardAlert classCard;
    setClassCardActions(c.uvlClass, presenter(), {}, classCard);
    EXPECT_EQ(classCard.view->actions, c.expected) << c.name;
    EXPECT_TRUE(classCard.completion) << c.name;
  }
  // Shows what the Tables button of a class with nothing else opens: the first table is titled
  // after the class, so "Drifter" gives "Drifter Features".
  EXPECT_EQ(classDetailTables(homeMade).front().title, "Drifter Features");
}

TEST_F(CardActionsTest, ConnectionsListTheClassFirstThenWhatItLeadsTo) {
  const UVLClass wizard = builtInCardClass(DnDClasses::wizard);
  setClassCardActions(wizard, presenter(), {}, card);
  press(kConnections);
  auto* list = findVisible<VLSearchUVLObjectAlert>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(shows("Wizard Connections"));
  const UVLObjectList connections = wizard.asObject()->connections();
  // One row more than there are connections, because the class itself comes first; that is why the
  // first connection is expected at index 1.
  ASSERT_EQ(list->all.size(), connections.size() + 1);
  EXPECT_EQ(list->all.front(), "Wizard");
  EXPECT_EQ(list->all[1], connections.front()->name());
  snapshot("connections");
}

TEST_F(CardActionsTest, ACallersCompletionTakesTheConnectionsButtonAndNothingElseHappens) {
  int calls = 0;
  setClassCardActions(
      builtInCardClass(DnDClasses::wizard), presenter(), [&calls] { ++calls; }, card);
  press(kConnections);
  press(kConnections);
  press(kDismiss);
  // Three presses but two calls: dismiss is turned away in `showConnections` before the completion
  // is reached.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(findVisible<VLSearchUVLObjectAlert>(), nullptr);
}

TEST_F(CardActionsTest, ClassSpellsAreListedByLevel) {
  setClassCardActions(builtInCardClass(DnDClasses::wizard), presenter(), {}, card);
  press(kSpells);
  auto* list = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(shows("Wizard Spells"));
  ASSERT_TRUE(list->shorts.has_value());
  ASSERT_FALSE(list->shorts->empty());
  // The rows are sorted by level, so the label of the lowest level, "C", must come first, and the
  // last row must belong to a higher one.
  EXPECT_EQ(list->shorts->front(), "C");
  EXPECT_NE(list->shorts->back(), "C");
}

TEST_F(CardActionsTest, RacesWithoutConnectionsAndPlainEquipmentGetNoButtons) {
  auto* stored = store.context().insert<CustomPRace>();
  ASSERT_TRUE(stored->setName("Mossfolk").ok());
  UVLRace race;
  race.isCustom = true;
  race.customRace = stored;
  // Without connections the action list is empty, and `withDismiss` keeps it empty instead of
  // adding a lone dismiss.
  setRaceCardActions(race, presenter(), {}, card);
  EXPECT_TRUE(card.view->actions.empty());
  EXPECT_TRUE(card.completion) << "the handler is installed all the same";

  // Plain equipment leaves the card as it was made: its own buttons, no handler.
  const quorin::QuorinCardAlert fresh;
  const std::vector<UVLEquipment> plain = allEquipment(true, true, true, false);
  ASSERT_FALSE(plain.empty());
  // The first and the last piece serve as samples; both must take the early return that leaves the
  // card alone.
  for (const UVLEquipment& piece : {plain.front(), plain.back()}) {
    quorin::QuorinCardAlert equipmentCard;
    setEquipmentCardActions(piece, presenter(), {}, equipmentCard);
    EXPECT_EQ(equipmentCard.view->actions, fresh.view->actions) << piece.name();
    EXPECT_FALSE(equipmentCard.completion) << piece.name();
  }
}

TEST_F(CardActionsTest, AMagicItemListsItsPropertiesAtOnceUnlessTheCallerTakesTheButton) {
  const std::vector<UVLEquipment> items = allEquipment(false, false, false, true);
  // Searches by content, so the test depends on no particular item, only on at least one that has
  // properties.
  const auto withProperties = std::ranges::find_if(items, [](const UVLEquipment& item) {
    return item.magicItem && !item.magicItem->propertyFeatures().empty();
  });
  ASSERT_NE(withProperties, items.end());
  setEquipmentCardActions(*withProperties, presenter(), {}, card);
  ASSERT_FALSE(card.view->actions.empty());
  EXPECT_EQ(card.view->actions.front(), kConnections);
  EXPECT_EQ(card.view->actions.back(), kDismiss);
  card.completion(kConnections); // handled within the tap, not a turn later
  auto* list = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(list, nullptr);
  // Checked before `settle()`, so a handler that waited for a later turn would already have failed
  // at the lookup above.
  EXPECT_EQ(list->all.size(), withProperties->magicItem->propertyFeatures().size());
  settle();
  EXPECT_TRUE(shows(withProperties->name() + " Properties"));

  int calls = 0;
  quorin::QuorinCardAlert taken;
  setEquipmentCardActions(
      *withProperties, presenter(), [&calls] { ++calls; }, taken);
  // Called directly, without settling, so the count of 1 also proves that the caller's completion
  // runs within the press.
  taken.completion(kConnections);
  EXPECT_EQ(calls, 1);
}

// What a user sees in a card's button rows: for each button shown, its icon ("icon") or its
// title; an empty text is a blank button.
std::vector<std::string> shownButtons(const quorin::QuorinCardAlert& shown) {
  std::vector<std::string> faces;
  // Takes the vertical layout's buttons first, then the horizontal one's. Hidden buttons are left
  // out, and a button with an image counts as "icon" even if it has a title too.
  for (const auto& row : {shown.view->vertAction, shown.view->horz()->primaryButtons()})
    for (const platform::ui::Button* button : row)
      if (!button->isHidden()) faces.push_back(button->image() ? "icon" : button->title().value_or(""));
  return faces;
}

TEST_F(CardActionsTest, EveryMagicItemCardShowsOnlyFacedButtonsAndCanBeClosed) {
  MagicItemValues homeMade;
  homeMade.name = "Lantern of Tides";
  homeMade.baseKind = quorin::DnDMagicItemType::magical;
  // Has to be saved before the list is read below, since the new item is then looked up in that
  // list by name.
  ASSERT_TRUE(mastermind(nullptr, homeMade).ok());
  const std::vector<UVLEquipment> items = allEquipment(false, false, false, true);
  // Matches the start of the name, so "Adamantine" finds the first item whose name begins that
  // way. A name that is not found records a failure and gives an empty item, so the end of the
  // list is never dereferenced.
  const auto named = [&items](const std::string& name) {
    const auto found = std::ranges::find_if(
        items, [&name](const UVLEquipment& item) { return item.name().starts_with(name); });
    EXPECT_NE(found, items.end()) << name;
    return found == items.end() ? UVLEquipment{} : *found;
  };
  const struct {
    UVLEquipment item;
    Actions expected;
  } cases[] = {
      {named("Adamantine"), {kDismiss}},
      {named("Lantern of Tides"), {kDismiss}},
  };
  for (const auto& c : cases) {
    quorin::QuorinCardAlert itemCard;
    setEquipmentCardActions(c.item, presenter(), {}, itemCard);
    EXPECT_EQ(itemCard.view->actions, c.expected) << c.item.name();
    // Both layouts show one faced button per action, none blank.
    const std::vector<std::string> faces(2 * c.expected.size(), "icon");
    // One action, dismiss, is expected as {"icon", "icon"}: one button from each layout.
    EXPECT_EQ(shownButtons(itemCard), faces) << c.item.name();
  }
}

TEST_F(CardActionsTest, ABuiltInSubclassNeverOffersSpells) {
  for (const auto& subclass : builtInCardClass(DnDClasses::wizard).subclasses(false)) {
    quorin::QuorinCardAlert subclassCard;
    setSubclassCardActions(*subclass, presenter(), {}, subclassCard);
    // Only the absence of spells and the closing dismiss are checked, because connections and
    // tables can differ from one subclass to the next.
    EXPECT_EQ(std::ranges::count(subclassCard.view->actions, kSpells), 0) << subclass->name();
    EXPECT_EQ(subclassCard.view->actions.back(), kDismiss) << subclass->name();
  }
}

TEST_F(CardActionsTest, TheTablePickerIsPaddedBeyondThreeTablesAndOpensThePickedSheet) {
  // Makes `count` tables numbered from 1, so the table at position 1 is titled "Table 2".
  const auto tables = [](std::size_t count) {
    std::vector<DetailTable> list;
    for (std::size_t position = 0; position < count; ++position)
      list.push_back({"Table " + std::to_string(position + 1), std::string("About it"), {}});
    return list;
  };
  // Three and four tables lie on either side of the limit at which the picker changes its shape.
  for (const auto& [count, shape] : {std::pair{3U, quorin_alert::QuorinAlertShape::square},
                                     std::pair{4U, quorin_alert::QuorinAlertShape::padded}}) {
    showTablePicker(tables(count), presenter());
    settle();
    auto* picker = findVisible<quorin_alert::QuorinAlert>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(shows("What table do you want to see?"));
    EXPECT_EQ(picker->view->shape, shape) << count;
    if (count == 4) snapshot("table-picker");
    // Closed and settled before the next round, so that `findVisible` cannot return the picker of
    // the round before.
    picker->dismiss();
    settle();
  }
  // With two tables the valid positions are 0 and 1: no choice and position 5 must open nothing,
  // while position 1 opens "Table 2".
  showDetailTable(std::nullopt, tables(2), presenter());
  showDetailTable(5, tables(2), presenter());
  settle();
  EXPECT_EQ(findVisible<NVLTableAlert>(), nullptr);
  showDetailTable(1, tables(2), presenter());
  settle();
  EXPECT_NE(findVisible<NVLTableAlert>(), nullptr);
  EXPECT_TRUE(shows("Table 2"));
}

} // namespace
} // namespace velmora
