/*
 * Drives the tag picker through its own controls over a scoped store and checks the rows, the
 * stored tags and the answer handed back. SetUp leaves two stored and two built-in tags, open
 * shows a picker over a copy of them, and the helpers then tap, add or delete as a user would. The
 * fixture's tags stay as SetUp left them, so after an add or delete the tests compare with the
 * picker's own rows or count the stored tags.
 */
#include "app/ui/creator/vl_search_tag_alert.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/content_alerts/testing/search_alert_test.h"
#include "app/universal/tags/tag_choices.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Color;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using States = quorin::VLSearchAlert::States;
using Tags = std::vector<UVLTag>;
using Names = std::vector<std::string>;

using velmora::testing::namesOf;

class TagAlertTest : public testing::SearchAlertTest {
protected:
  // Two built-in tags and two stored ones, in name order.
  void SetUp() override {
    SearchAlertTest::SetUp();
    // Receives the chosen marks that addNewTag makes; it is dropped, so no tag starts on unless a
    // test selects it.
    Tags none;
    // Adding through addNewTag also writes to the store, which is why the tests count from 2
    // stored tags.
    ASSERT_TRUE(addNewTag("Boss", tags, none).has_value());
    ASSERT_TRUE(addNewTag("Villain", tags, none).has_value());
    for (const UVLTag& builtIn : makeTags({quorin::DnDTags::allCases()[0], quorin::DnDTags::allCases()[1]}))
      tags.push_back(builtIn);
    sortByName(tags);
  }

  // creatorPage turns adding and deleting on together; Deselect All is offered either way. That
  // puts Add New on option1 for a creator and Deselect All there for the filter.
  VLSearchTagAlert& open(const std::optional<Tags>& selected, bool creatorPage) {
    alert = &quorin::VLSearchAlert::present(VLSearchTagAlert::make(&root(), selected, tags, creatorPage,
                                                                   creatorPage, true,
                                                                   [this](std::optional<Tags> chosen) {
                                                                     ++answers;
                                                                     picked = chosen;
                                                                   }),
                                            &root());
    settle();
    return *alert;
  }

  std::size_t rowOf(const std::string& name) const {
    const Names names = namesOf(tags);
    // A name that is not listed gives tags.size(), one past the last row.
    return static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
  }

  // Built from the rows now shown, so it stays right after an add or delete. A name without a row
  // is passed over, not reported.
  States statesOn(const Names& on) const {
    States states(alert->all.size(), false);
    for (std::size_t row = 0; row < alert->all.size(); ++row)
      if (std::ranges::find(on, alert->all[row]) != on.end()) states[row] = true;
    return states;
  }

  // Needs a picker opened with creatorPage, since option1 is Add New only there. A failed ASSERT
  // leaves this helper but not the test that called it.
  void addTag(const std::string& typed) {
    press(*alert->view->option1);
    ASSERT_TRUE(shows("Name"));
    topAlert()->setTextfield(std::optional<std::string>(typed));
    tapButton(topAlert(), QuorinAlertButton::singleTextRightIconText);
  }

  void deleteRow(std::size_t row) {
    alert->accessoryButtonTappedForRowWith(*alert->view->table, {0, static_cast<std::int64_t>(row)});
    settle();
  }

  std::size_t storedTags() {
    auto stored = store.context().fetch<QuorinObject>(platform::store::FetchRequest{"QuorinObject"});
    // A failed fetch counts as 0, which none of the expected counts accepts.
    return stored.ok() ? stored->size() : 0;
  }

  // Declared before the tags, so it is destroyed after them and outlives the stored objects they
  // refer to.
  testing::ScopedStore store;
  Tags tags;
  // Becomes null when the picker is destroyed, which is how a test can see that confirming closed
  // it.
  QPointer<VLSearchTagAlert> alert;
  int answers = 0;
  std::optional<Tags> picked;
};

TEST_F(TagAlertTest, ChosenTagsStartOnIgnoringCaseAndComeBackInListOrder) {
  // A tag named "boss", which differs from the listed "Boss" only in case.
  auto* lowerCase = store.context().insert<QuorinObject>();
  ASSERT_TRUE(lowerCase->setName("boss").ok());
  // Goes only into the selection, never into tags, so the match with the listed Boss has to be
  // made by name.
  const UVLTag boss{true, std::nullopt, lowerCase};
  VLSearchTagAlert& shown = open(Tags{tags[rowOf("Villain")], boss}, false);
  EXPECT_TRUE(shows("Tags"));
  EXPECT_EQ(shown.all, namesOf(tags));
  EXPECT_EQ(shown.shorts, Names(tags.size(), VLSearchTagAlert::kBadge));
  EXPECT_EQ(shown.colors, std::vector<Color>(tags.size(), Color::fromRgb255(241, 90, 37)));
  EXPECT_EQ(shown.alertColor, Color::fromRgb255(241, 90, 37));
  EXPECT_TRUE(shown.canSelectMultiple());
  EXPECT_EQ(shown.getStates(), statesOn({"Boss", "Villain"}));
  snapshot("filter");

  // Boss started on, so this tap turns it off and only Villain is left to come back.
  tapRow(*alert, static_cast<std::int64_t>(rowOf("Boss")));
  press(*shown.view->confirm);
  EXPECT_EQ(answers, 1);
  ASSERT_TRUE(picked.has_value());
  EXPECT_EQ(namesOf(*picked), Names{"Villain"});
  EXPECT_TRUE(alert.isNull());
}

TEST_F(TagAlertTest, TheFiltersPickerOffersOnlyDeselectAllAndDeletesNothing) {
  VLSearchTagAlert& shown = open(Tags{tags[rowOf("Boss")]}, false);
  EXPECT_EQ(shown.view->option1->title(), "Deselect All");
  EXPECT_TRUE(shown.view->option2->isHidden());
  // No detail handler is set for the filter, so even a direct accessory tap asks nothing.
  deleteRow(rowOf("Boss"));
  EXPECT_FALSE(shows("Delete"));
  EXPECT_EQ(storedTags(), 2U);

  press(*shown.view->option1);
  EXPECT_EQ(shown.getStates(), statesOn({}));
  press(*shown.view->confirm);
  ASSERT_TRUE(picked.has_value());
  // Confirming with nothing on gives an empty list, not an absent one.
  EXPECT_TRUE(picked->empty());
}

TEST_F(TagAlertTest, ANewTagIsStoredTrimmedInNameOrderAndOnWhileTapsGiveWay) {
  VLSearchTagAlert& shown = open(Tags{tags[rowOf("Villain")]}, true);
  EXPECT_EQ(shown.view->option1->title(), "Add New");
  EXPECT_EQ(shown.view->option2->title(), "Deselect All");
  // This tap changes a row but not the chosen list, so the redraw after the add drops it.
  tapRow(*alert, static_cast<std::int64_t>(rowOf("Boss")));
  addTag("  Minion \n");
  EXPECT_EQ(storedTags(), 3U);
  ASSERT_EQ(shown.all.size(), tags.size() + 1);
  EXPECT_TRUE(std::ranges::is_sorted(shown.all));
  EXPECT_EQ(shown.getStates(), statesOn({"Minion", "Villain"})) << "the chosen tags, not the tap";
  press(*shown.view->confirm);
  ASSERT_TRUE(picked.has_value());
  EXPECT_EQ(namesOf(*picked), (Names{"Minion", "Villain"}));
}

TEST_F(TagAlertTest, BlankAndRepeatedNamesInAnyCaseStoreNothing) {
  VLSearchTagAlert& shown = open(std::nullopt, true);
  // " VILLAIN " needs both trimming and case folding before it matches Villain.
  for (const char* typed : {"", "   ", "Boss", "boss", " VILLAIN "}) {
    SCOPED_TRACE(typed);
    addTag(typed);
    EXPECT_EQ(storedTags(), 2U);
    EXPECT_EQ(shown.all, namesOf(tags));
  }
  // The cancel icon closes the prompt without storing.
  press(*shown.view->option1);
  // Dragon would be accepted if saved, so an unchanged count shows that the icon discards it.
  topAlert()->setTextfield(std::optional<std::string>("Dragon"));
  tapButton(topAlert(), QuorinAlertButton::singleTextRightIconIcon);
  EXPECT_EQ(storedTags(), 2U);
}

TEST_F(TagAlertTest, DeletingAHomeMadeTagAsksFirstAndItNeverComesBack) {
  VLSearchTagAlert& shown = open(Tags{tags[rowOf("Boss")], tags[rowOf("Villain")]}, true);
  deleteRow(rowOf("Boss"));
  ASSERT_TRUE(shows("Are you sure you want to delete this tag?"));
  tapButton(topAlert(), QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(storedTags(), 2U) << "No keeps it";

  deleteRow(rowOf("Boss"));
  tapButton(topAlert(), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(storedTags(), 1U);
  EXPECT_EQ(std::ranges::count(shown.all, "Boss"), 0);
  // Boss was selected at the start; it must leave the chosen list along with its row.
  EXPECT_EQ(shown.getStates(), statesOn({"Villain"}));

  // A built-in tag has no delete.
  const std::string builtIn = quorin::DnDTags(quorin::DnDTags::allCases()[0]).proper();
  // Looked up in the shown rows, because rowOf still counts the deleted Boss and could point one
  // row too far.
  const auto builtInRow = std::ranges::find(shown.all, builtIn) - shown.all.begin();
  deleteRow(static_cast<std::size_t>(builtInRow));
  EXPECT_FALSE(shows("Are you sure you want to delete this tag?"));

  press(*shown.view->confirm);
  ASSERT_TRUE(picked.has_value());
  EXPECT_EQ(namesOf(*picked), Names{"Villain"});
}

} // namespace
} // namespace velmora
