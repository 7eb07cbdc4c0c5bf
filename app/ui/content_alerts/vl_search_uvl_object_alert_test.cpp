/*
 * Drives the alert through row taps, typed text and button presses on a presented list, then
 * checks the row states, the items handed back and the number of cards opened. The tests build
 * their objects from built-in spells and records in a scoped store, and present each alert through
 * one helper. Pending work has to settle before results are read, because detail cards and
 * multiple-choice answers arrive on a later turn. The guarded `alert` pointer doubles as the check
 * that a list has closed or is still there.
 */
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/content_alerts/testing/search_alert_test.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Color;
using quorin::DnDSpells;
using States = quorin::VLSearchAlert::States;
using testing::ScopedStore;

// The custom flag is off and there is no stored record, so the object differs from a home-made
// spell even when both have the same name.
UVLObjectPtr builtInSearchedSpell(DnDSpells spell) {
  return UVLSpell{false, spell, nullptr}.asObject();
}

class UVLObjectAlertTest : public testing::SearchAlertTest {
protected:
  // Each call inserts a new record, so two calls with one name give separate records that match by
  // comparison, not by identity. The tests count on "Ward", " WARD " and "ward" comparing as
  // equal.
  UVLObjectPtr homeMade(const std::string& name) {
    auto* spell = store.context().insert<CustomPSpell>();
    EXPECT_TRUE(spell->setName(name).ok());
    return UVLSpell{true, std::nullopt, spell}.asObject();
  }

  // Gives the multiple-choice test an item that shares its name with a spell but is of another
  // kind.
  UVLObjectPtr language(const std::string& name) {
    auto* stored = store.context().insert<CustomPLanguage>();
    EXPECT_TRUE(stored->setName(name).ok());
    auto object = std::make_shared<UVLObject>(UVLType::language);
    object->language = UVLLanguage{.isCustom = true, .language = std::nullopt, .customLanguage = stored};
    return object;
  }

  // The returned reference is good only while the alert exists. After a tap that may close the
  // list, read `alert` instead, which turns null.
  VLSearchUVLObjectAlert& show(std::unique_ptr<VLSearchUVLObjectAlert> made) {
    VLSearchUVLObjectAlert& shown = quorin::VLSearchAlert::present(std::move(made), &root());
    alert = &shown;
    settle();
    return shown;
  }

  // Declared first so that it is destroyed last: `picked` can hold objects that point at records
  // in this store.
  ScopedStore store;
  QPointer<VLSearchUVLObjectAlert> alert;
  std::vector<UVLObjectPtr> picked;
};

TEST_F(UVLObjectAlertTest, RowsShowEachItemUnderTheCountOfTheWholeList) {
  const UVLObjectList objects{builtInSearchedSpell(DnDSpells::fireball),
                              builtInSearchedSpell(DnDSpells::fireBolt), homeMade("Frost Lance")};
  VLSearchUVLObjectAlert& shown = show(VLSearchUVLObjectAlert::make(root().weak_from_this(), objects));
  EXPECT_TRUE(shows("Compendium (3)"));
  EXPECT_EQ(shown.all, (std::vector<std::string>{"Fireball", "Fire Bolt", "Frost Lance"}));
  // Fireball is a level 3 spell and Fire Bolt a cantrip, hence "3" and "C". The home-made spell's
  // badge is read from the object itself.
  EXPECT_EQ(shown.shorts, (std::vector<std::string>{"3", "C", objects[2]->badgeText()}));
  EXPECT_EQ(shown.colors[0], objects[0]->color());
  EXPECT_EQ(shown.subtitles->at(0), objects[0]->subtitle());
  EXPECT_EQ(shown.alertColor, Color::fromRgb255(241, 90, 37));
  EXPECT_EQ(shown.getStates(), States(3, true));
  snapshot("browse");

  EXPECT_EQ(VLSearchUVLObjectAlert::title(0), "Compendium (0)");
}

TEST_F(UVLObjectAlertTest, SingleChoiceMarksTheFirstEqualItemOnlyAndATapPicksEvenADimmedRow) {
  // The first two names compare as equal, so selecting "ward" could match rows 0 and 1, and only
  // row 0 may come on. Fire Bolt is not in the list, so selecting it leaves all three rows off.
  const UVLObjectList objects{homeMade("Ward"), homeMade(" WARD "),
                              builtInSearchedSpell(DnDSpells::fireball)};
  const struct {
    UVLObjectPtr selected;
    States expected;
  } cases[] = {
      {nullptr, States(3, true)},
      {homeMade("ward"), States{true, false, false}},
      {builtInSearchedSpell(DnDSpells::fireBolt), States(3, false)},
  };
  for (const auto& c : cases) {
    picked.clear();
    VLSearchUVLObjectAlert& shown = show(VLSearchUVLObjectAlert::make(
        root().weak_from_this(), c.selected, objects,
        [this](const UVLObjectPtr& item) { picked.push_back(item); }, false));
    EXPECT_EQ(shown.getStates(), c.expected);
    // Row 2 is off in the second and third cases, which shows that a row's state does not decide
    // whether it can be picked.
    tapRow(*alert, 2);
    ASSERT_EQ(picked.size(), 1U);
    EXPECT_EQ(picked.front(), objects[2]);
    // The pick has closed the list, which also leaves the screen ready for the next case.
    EXPECT_TRUE(alert.isNull());
  }
}

TEST_F(UVLObjectAlertTest, AFilteredTapPicksTheItemOfThatRow) {
  const UVLObjectList objects{builtInSearchedSpell(DnDSpells::fireball),
                              builtInSearchedSpell(DnDSpells::fireBolt), homeMade("Frost Lance")};
  VLSearchUVLObjectAlert& shown = show(VLSearchUVLObjectAlert::make(
      root().weak_from_this(), nullptr, objects, [this](const UVLObjectPtr& item) { picked.push_back(item); },
      true));
  shown.view->searchBar->searchTextField()->insertText("frost");
  settle();
  ASSERT_TRUE(shown.isFiltering());
  // Row 0 of the filtered list is Frost Lance, at position 2 of the full list. The completion has
  // to receive 2; with 0 it would hand back Fireball.
  tapRow(*alert, 0);
  ASSERT_EQ(picked.size(), 1U);
  EXPECT_EQ(picked.front(), objects[2]);
}

TEST_F(UVLObjectAlertTest, MultipleChoiceMarksEqualItemsOfTheSameKindAndConfirmsInListOrder) {
  // Selecting " ward" ticks rows 1 and 3, both home-made spells of that name. Row 0 has the name
  // too but is a language, so it stays off.
  const UVLObjectList objects{language("Ward"), homeMade("Ward"), homeMade("Alarm"), homeMade("ward")};
  std::vector<std::optional<UVLObjectList>> answers;
  VLSearchUVLObjectAlert& shown = show(VLSearchUVLObjectAlert::make(
      root().weak_from_this(), UVLObjectList{homeMade(" ward")}, objects,
      [&answers](std::optional<UVLObjectList> chosen) { answers.push_back(chosen); }));
  EXPECT_EQ(shown.getStates(), (States{false, true, false, true}));
  EXPECT_TRUE(shown.canSelectMultiple());
  // The first tap turns Alarm on and the second turns the last ward off. Rows 1 and 2 are then on,
  // and the answer lists them in that order.
  tapRow(*alert, 2);
  tapRow(*alert, 3);
  press(*shown.view->confirm);
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_EQ(answers.front(), (UVLObjectList{objects[1], objects[2]}));

  show(VLSearchUVLObjectAlert::make(
      root().weak_from_this(), std::nullopt, {},
      [&answers](std::optional<UVLObjectList> chosen) { answers.push_back(chosen); }));
  EXPECT_TRUE(shows("Compendium (0)"));
  press(*alert->view->confirm);
  ASSERT_EQ(answers.size(), 2U);
  // Confirming an empty list answers with an optional that holds an empty list, which is not the
  // same as no value.
  EXPECT_EQ(answers.back(), UVLObjectList{});

  show(VLSearchUVLObjectAlert::make(
      root().weak_from_this(), std::nullopt, objects,
      [&answers](std::optional<UVLObjectList> chosen) { answers.push_back(chosen); }));
  press(*alert->view->cancel);
  EXPECT_EQ(answers.size(), 2U) << "cancel answers nothing";
}

TEST_F(UVLObjectAlertTest, ABuiltInAndAHomeMadeItemOfOneNameAreMarkedApart) {
  // Both rows carry the same name, so only the custom flag can tell them apart.
  const UVLObjectList objects{builtInSearchedSpell(DnDSpells::fireball), homeMade("Fireball")};
  const struct {
    UVLObjectPtr selected;
    States expected;
  } cases[] = {
      {builtInSearchedSpell(DnDSpells::fireball), States{true, false}},
      {homeMade(" fireball"), States{false, true}},
  };
  for (const auto& c : cases) {
    // The same selection goes through both choosing factories, because each has its own matching
    // loop.
    EXPECT_EQ(show(VLSearchUVLObjectAlert::make(root().weak_from_this(), UVLObjectList{c.selected}, objects,
                                                [](std::optional<UVLObjectList>) {}))
                  .getStates(),
              c.expected)
        << "several";
    // Nothing was tapped, so the list is still open and has to be dismissed before the next one is
    // shown.
    alert->cleanDismiss();
    settle();
    EXPECT_EQ(show(VLSearchUVLObjectAlert::make(
                       root().weak_from_this(), c.selected, objects, [](const UVLObjectPtr&) {}, false))
                  .getStates(),
              c.expected)
        << "one";
    alert->cleanDismiss();
    settle();
  }
}

TEST_F(UVLObjectAlertTest, BrowsingOpensACardPerTapAndNeverChangesARow) {
  const UVLObjectList objects{builtInSearchedSpell(DnDSpells::fireball),
                              builtInSearchedSpell(DnDSpells::fireBolt)};
  VLSearchUVLObjectAlert& shown = show(VLSearchUVLObjectAlert::make(root().weak_from_this(), objects));
  tapRow(*alert, 1);
  EXPECT_EQ(cardsShown(), 1U);
  // The second tap goes to the list again while the first card is open. The cards add up, and the
  // list below stays alive.
  tapRow(*alert, 1);
  EXPECT_EQ(cardsShown(), 2U);
  EXPECT_FALSE(alert.isNull());
  EXPECT_EQ(shown.getStates(), States(2, true));
  snapshot("card-over-list");
}

TEST_F(UVLObjectAlertTest, ADetailTapAfterTheParentHasGoneShowsTheCardOnTheTopMostScreen) {
  // The test holds the only strong reference, so the reset below destroys the parent as long as
  // the alert does not keep it alive.
  auto parent = std::make_shared<platform::ui::ViewController>();
  VLSearchUVLObjectAlert& shown = show(
      VLSearchUVLObjectAlert::make(parent, nullptr, {builtInSearchedSpell(DnDSpells::fireball)}, {}, true));
  parent.reset();
  // Calls the handler of the first row's button directly. The empty completion passed above does
  // not matter, since no row is picked.
  shown.accessoryButtonTappedForRowWith(*shown.view->table, {0, 0});
  settle();
  EXPECT_EQ(cardsShown(), 1U);
  EXPECT_FALSE(alert.isNull()) << "the list stays under the card";
}

} // namespace
} // namespace velmora
