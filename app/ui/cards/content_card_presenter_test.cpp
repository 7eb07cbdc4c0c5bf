#include "app/ui/cards/content_card_presenter.h"

#include "app/store/testing/scoped_store.h"
#include "app/ui/cards/testing/shown_card.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/object/testing/object_kind_fixtures.h"
#include "framework/ui/cards/quorin_card_alert_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::QuorinCardActions;
using quorin::QuorinCardAlert;
using quorin::QuorinCardView;
using testing::KindFixture;
using testing::kindFixtures;
using testing::ScopedStore;

using velmora::testing::rgbText;

// What a reader sees of one layout's header: name, kind line, badge.
std::vector<std::string> headerOf(const QuorinCardView& layout) {
  const auto& top = *layout.topView();
  return {top.name->text(), top.subtitle->text(), top.bubble->title().value_or("")};
}

// What a new card offers before anything sets its actions; building a card costs a full layout,
// so it is built once.
const std::vector<QuorinCardActions>& newCardActions() {
  static const std::vector<QuorinCardActions> actions = QuorinCardAlert().view->actions;
  return actions;
}

// Puts the action sets back as the program had them.
class ContentCardPresenterTest : public ::testing::Test {
protected:
  void TearDown() override { ContentCardActionSets::shared() = saved_; }

  ScopedStore store;

private:
  ContentCardActionSets saved_ = ContentCardActionSets::shared();
};

// Every content kind, built in and home-made (also with its record gone), fills both layouts with
// the same header, named as the object names itself; no action buttons without the flag.
TEST_F(ContentCardPresenterTest, EveryKindFillsBothLayoutsAlike) {
  for (const KindFixture& fixture : kindFixtures()) {
    SCOPED_TRACE(fixture.kind.rawValue());
    const std::vector<UVLObjectPtr> objects{
        fixture.builtIn(), fixture.homeMade(fixture.storeEntity(store, "Mine")), fixture.homeMade(nullptr)};
    for (const UVLObjectPtr& object : objects) {
      const auto card = presentContentDetail(object, {}, false);
      const auto horizontal = headerOf(*card->view->horz());
      EXPECT_EQ(horizontal, headerOf(*card->view->vert()));
      EXPECT_EQ(card->view->actions, newCardActions());
      if (object->isCustom() && object->name().rfind("error", 0) == 0) continue;
      EXPECT_EQ(horizontal[0], object->name());
    }
  }
}

// The DM-screen tile kinds and objects without their payload give the card as it was created.
TEST_F(ContentCardPresenterTest, TilesAndMissingPayloadsGiveAnEmptyCard) {
  const QuorinCardAlert blank;
  for (const UVLType kind : {UVLType::rollTable, UVLType::compendiumGroup, UVLType::spell, UVLType::monster,
                             UVLType::magicItem, UVLType::deity}) {
    SCOPED_TRACE(kind.rawValue());
    const auto card = presentContentDetail(std::make_shared<UVLObject>(kind), {}, true);
    EXPECT_EQ(headerOf(*card->view->horz()), headerOf(*blank.view->horz()));
    EXPECT_EQ(rgbText(*card->view->color), rgbText(*blank.view->color));
    EXPECT_EQ(card->view->actions, newCardActions());
  }
}

// Kinds without an action set of their own offer their connections, and a tap reaches the
// connections handler with the caller's completion; without connections nothing is offered.
TEST_F(ContentCardPresenterTest, ConnectionsActionsOnlyWithConnections) {
  std::vector<std::string> handled;
  ContentCardActionSets::shared().connections = [&](const QuorinCardActions& action,
                                                    CardCompletion completion, const UVLObjectPtr& object,
                                                    CardPresenter) {
    handled.push_back(action.proper() + " " + object->name());
    if (completion) completion();
  };
  const UVLObjectPtr background = kindFixtures()[2].builtIn();
  ASSERT_EQ(background->type, UVLType::background);
  ASSERT_FALSE(background->connections().empty());
  const auto card = presentContentDetail(background, {}, true);
  EXPECT_EQ(card->view->actions,
            (std::vector<QuorinCardActions>{QuorinCardActions::fourSquare, QuorinCardActions::dismiss}));
  card->actionPressed(QuorinCardActions::fourSquare);
  EXPECT_EQ(handled, std::vector<std::string>{"fourSquare Acolyte"});

  bool completed = false;
  QuorinCardAlert homebrew;
  setContentCardActions(
      background, {}, [&] { completed = true; }, homebrew);
  homebrew.actionPressed(QuorinCardActions::dismiss);
  EXPECT_TRUE(completed);

  const UVLObjectPtr language = kindFixtures()[14].builtIn();
  ASSERT_EQ(language->type, UVLType::language);
  EXPECT_EQ(presentContentDetail(language, {}, true)->view->actions, newCardActions());
}

// The kinds with sets of their own get exactly what their set gives, and nothing while no set is
// plugged in.
TEST_F(ContentCardPresenterTest, OwnActionSetsArePluggedInByKind) {
  ContentCardActionSets& sets = ContentCardActionSets::shared();
  sets = {};
  std::vector<std::string> calls;
  const auto recording = [&](const char* name) {
    return [&calls, name](const UVLObjectPtr& object, CardPresenter, CardCompletion, QuorinCardAlert& card) {
      calls.push_back(std::string(name) + " " + object->type.rawValue());
      card.setActionButtons({QuorinCardActions::dismiss});
    };
  };
  for (const KindFixture& fixture : kindFixtures())
    EXPECT_TRUE(presentContentDetail(fixture.builtIn(), {}, true)->view->actions == newCardActions() ||
                !fixture.builtIn()->connections().empty())
        << fixture.kind.rawValue();
  sets.classActions = recording("class");
  sets.raceActions = recording("race");
  sets.equipmentActions = recording("equipment");
  sets.subclassActions = recording("subclass");
  sets.monsterActions = recording("monster");
  for (const KindFixture& fixture : kindFixtures())
    presentContentDetail(fixture.builtIn(), {}, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"class classObject", "race race", "equipment weapon",
                                             "equipment armor", "equipment item", "subclass subclass",
                                             "equipment magicItem", "monster monster"}));
}

// The accent colours the dispatch chooses, including the deity red for built-in deities and for a
// home-made deity whose record is gone.
TEST_F(ContentCardPresenterTest, AccentColoursByKind) {
  struct Case {
    UVLObjectPtr object;
    std::string color;
  };
  const auto& fixtures = kindFixtures();
  const std::vector<Case> cases{
      {fixtures[3].builtIn(), "213,82,55"},                                              // weapon
      {fixtures[11].builtIn(), "108,194,243"},                                           // magic item
      {fixtures[15].builtIn(), "119,5,3"},                                               // built-in deity
      {fixtures[15].homeMade(nullptr), "119,5,3"}, {fixtures[10].builtIn(), "53,65,71"}, // selection group
      {fixtures[12].builtIn(), "112,45,158"},                                            // invocation
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.object->type.rawValue());
    const auto card = presentContentDetail(one.object, {}, false);
    EXPECT_EQ(rgbText(*card->view->color), one.color);
  }
  EXPECT_EQ(rgbText(*makeCardAlert(*cases[0].object->equipment())->view->color), "213,82,55");
  EXPECT_EQ(rgbText(*makeCardAlert(*cases[3].object->deity)->view->color), "119,5,3");
}

// Browsing rows carry the object's own subtitle, picker entries the kind's display name.
TEST_F(ContentCardPresenterTest, RowsAndEntriesInListOrder) {
  const UVLObjectList objects{kindFixtures()[6].builtIn(), kindFixtures()[13].builtIn()};
  const ContentRows rows = searchListRows(objects);
  const ContentRows entries = pickerEntries(objects);
  EXPECT_EQ(rows.titles, (std::vector<std::string>{"Fireball", "Goblin"}));
  EXPECT_EQ(entries.titles, rows.titles);
  EXPECT_EQ(rows.badges, (std::vector<std::string>{"3", "1/4"}));
  EXPECT_EQ(entries.subtitles, (std::vector<std::string>{"Spell", "Monster"}));
  EXPECT_EQ(rows.subtitles, (std::vector<std::string>{objects[0]->subtitle(), objects[1]->subtitle()}));
  EXPECT_EQ(rgbText(rows.colors[0]), rgbText(objects[0]->color()));
  EXPECT_EQ(pickerEntry(*objects[1]), (ContentRow{"Goblin", "1/4", objects[1]->color(), "Monster"}));
}

} // namespace
} // namespace velmora
