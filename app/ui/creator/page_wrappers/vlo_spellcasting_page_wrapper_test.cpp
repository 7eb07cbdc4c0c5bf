// The spellcasting page on its own host: its rows in each state, the caster kinds, the spell-list
// titles of both modes, the mode switches and the notices they send, the review texts, and what the
// answers of its alerts write into the table.

#include "app/ui/creator/page_wrappers/vlo_spellcasting_page_wrapper.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_cell_state.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "framework/rules/dnd_stats.h"
#include "pages/vlo_list_pane.h"
#include "platform/ui/view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

// One object plays both delegate roles, so a test can read what the page reported: `updates` gains
// one page name for each change notice and `visibilityChanges` counts the page visibility calls.
struct SpellcastingHost : VLOListSubclassDelegate, VLOSpellcastingPageDelegate {
  std::vector<std::string> updates;
  int visibilityChanges = 0;
  std::vector<UVLSpell> spells;
  std::string name = "Sage";
  void VLOListSubclassDidUpdate(const std::string& pageName, bool) override { updates.push_back(pageName); }
  platform::ui::NavigationController* VLOListSubclassNavigationController() override { return nullptr; }
  void VLOListSubclassUpdateStatus(const std::string&) override {}
  void VLOListSubclassUpdatePageVisibility() override { ++visibilityChanges; }
  std::vector<UVLSpell> VLOSpellcastingPageCustomSpellList() override { return spells; }
  std::string VLOSpellcastingPageCreationName() override { return name; }
};

class SpellcastingPageTest : public quorin_alert::testing::AlertScreenTest {
protected:
  // Both delegate pointers are raw and aim at the same `host_`. The names given here come back in
  // results: "spells" is what the tests expect in `host_.updates`, and "class" appears in the
  // alert questions they look up.
  SpellcastingPageTest() {
    wrapper_->pageName = "spells";
    wrapper_->creationName = "class";
    wrapper_->delegate = &host_;
    wrapper_->uniqueDelegate = &host_;
  }
  // Reads the page as its list pane would, asking for the count and then for each item as a title
  // and subtitle pair. A missing count reads as zero rows.
  std::vector<std::pair<std::string, std::string>> rows() {
    std::vector<std::pair<std::string, std::string>> shown;
    for (std::int64_t row = 0; row < wrapper_->VLOListPaneNumberOfItems(pane_).value_or(0); ++row) {
      const auto item = wrapper_->VLOListPaneItemFor(pane_, row);
      shown.emplace_back(item->title, item->subtitle);
    }
    return shown;
  }
  // Settling after the press lets the alert it opens, or the change it makes, take effect before
  // the test looks.
  void press(std::int64_t row) {
    wrapper_->VLOListPanePressedFor(pane_, row);
    settle();
  }
  /// The wheel's preset row of the picker asking `question`; then answers `row` by closing it.
  std::int64_t pick(std::string_view question, std::int64_t row) {
    // A missing picker is recorded as a failure and gives -1. `ASSERT_NE` can't be used here
    // because it returns without a value, which only a void function such as `pressRow` allows.
    quorin_alert::QuorinAlert* picker = alertShowing(question);
    EXPECT_NE(picker, nullptr) << question;
    if (picker == nullptr) return -1;
    // The preset has to be read before `setPicker` replaces it, since afterwards the result would
    // be the row just chosen. The -1 stands for a picker with no integer answer, so it can't pass
    // for row 0.
    const std::int64_t preset = picker->getIntArrayResult().value_or(std::vector<std::int64_t>{-1}).at(0);
    picker->setPicker(std::vector<std::int64_t>{row});
    settle();
    // Tapping the background closes the picker, and that counts as the answer: the tests find the
    // chosen row written to the table afterwards.
    picker->didTappedOnBackgroundView();
    settle();
    return preset;
  }
  void pressRow(std::string_view question, std::int64_t row) {
    quorin_alert::QuorinAlert* list = alertShowing(question);
    ASSERT_NE(list, nullptr) << question;
    list->pressed(row, quorin_alert::QuorinAlertButtonCellState::deselected, std::nullopt);
    settle();
  }

  // Members are destroyed in reverse order, so declaring the host before the wrapper keeps the
  // wrapper's raw delegate pointers valid for its whole life.
  SpellcastingHost host_;
  // Held by a shared pointer because the wrapper derives from `enable_shared_from_this`, which
  // needs an owning shared pointer before it can hand out another.
  std::shared_ptr<VLOSpellcastingPageWrapper> wrapper_ = std::make_shared<VLOSpellcastingPageWrapper>();
  vlo::VLOListPane pane_{platform::graphics::Color::white(), false};
};

TEST_F(SpellcastingPageTest, ACasterHasTwentySevenRowsAndKeepsItsTableWhileSwitchedOff) {
  EXPECT_EQ(rows(), (std::vector<std::pair<std::string, std::string>>{{"No", "cannot cast spells"}}));
  press(0);
  const auto shown = rows();
  // Seven setting rows (0 to 6) plus one row for each of the twenty levels make 27, so level 1
  // sits at row 7.
  ASSERT_EQ(shown.size(), 27U);
  EXPECT_EQ(shown[1], (std::pair<std::string, std::string>{"❌ None", "spellcasting ability"}));
  EXPECT_EQ(shown[2].second, "memorizes spells and cannot change them apart from leveling");
  EXPECT_EQ(shown[6], (std::pair<std::string, std::string>{"LONG Rest", "Spell Slots reset on a LONG REST"}));
  EXPECT_EQ(shown[7].first, "Level 1 Spells");
  press(5);
  press(6);
  EXPECT_EQ(rows()[5].first, "⬆️ Round Up");
  EXPECT_EQ(rows()[6].second, "Spell Slots reset on a SHORT REST");
  // Set at level 1 only, yet read back at level 12 below: a count carries on to later levels that
  // have none of their own.
  wrapper_->spellTable->setCantrips(1, 3);
  press(0);
  EXPECT_EQ(wrapper_->reviewText(), "Cannot cast spells");
  press(0);
  EXPECT_EQ(wrapper_->spellTable->cantripsAt(12), 3);
  EXPECT_TRUE(wrapper_->spellTable->shouldRoundUp);
  // The five notices are the presses on rows 0, 5, 6, 0 and 0. Writing to the table directly, as
  // `setCantrips` does above, sends none.
  EXPECT_EQ(host_.updates, std::vector<std::string>(5, "spells"));
}

TEST_F(SpellcastingPageTest, CasterKindsAndTheirReviews) {
  struct Kind {
    std::int64_t row;
    const char* title;
    // The review text with a custom spell list, where the three fixed kinds share one wording and
    // only the prepared kinds name their fraction.
    const char* customReview;
  };
  const std::vector<Kind> kinds{
      {0, "Fixed - Full Caster", "Fixed Caster"},
      {1, "Fixed - Half Caster", "Fixed Caster"},
      {2, "Fixed - Third Caster", "Fixed Caster"},
      {3, "Prepared - Full Caster", "Full Prepared Caster"},
      {4, "Prepared - Half Caster", "1/2 Prepared Caster"},
      {5, "Prepared - Third Caster", "1/3 Prepared Caster"},
  };
  wrapper_->isCaster = true;
  wrapper_->isCustomSpellList = true;
  for (const Kind& kind : kinds) {
    wrapper_->setCasterType(kind.row);
    EXPECT_EQ(wrapper_->casterTypeTitle(), kind.title);
    // The blank lines on both sides make this match a whole paragraph, so a longer line that
    // merely contains the words would not pass.
    EXPECT_NE(wrapper_->reviewText().find(std::string("\r\n\r\n") + kind.customReview + "\r\n\r\n"),
              std::string::npos)
        << kind.title;
  }
  // Row 9 lies outside 0 to 5, so the last kind set by the loop, row 5, must still stand.
  wrapper_->setCasterType(9);
  EXPECT_EQ(wrapper_->casterTypeTitle(), "Prepared - Third Caster");
  // `rfind` with position 0 can only match at the very start, so this checks that the review opens
  // with the ability line.
  EXPECT_EQ(wrapper_->reviewText().rfind("❌ Casting Ability : None\r\n\r\n", 0), 0U);
  EXPECT_NE(wrapper_->reviewText().find("Custom Spell List : 0 spell(s)\r\n\r\nSlots : \r\n"),
            std::string::npos);
}

TEST_F(SpellcastingPageTest, TheSpellListRowFollowsTheMode) {
  wrapper_->isCaster = true;
  EXPECT_EQ(wrapper_->spellListTitle(), "❌ No caster spell lists");
  // The classes are copied into the page in the order `allClasses` lists them, and the title
  // expected below follows that order.
  for (const auto& caster : UVLClass::allClasses(true, false, false))
    if (caster->name() == "Cleric" || caster->name() == "Druid")
      wrapper_->tempUVLSpellClasses.push_back(*caster);
  EXPECT_EQ(wrapper_->spellListTitle(), "Pick from Cler, Dru list(s)");
  wrapper_->chooseCustomSpellList();
  // The second call finds the custom list already in use, so the host must still have heard of
  // only one visibility change.
  wrapper_->chooseCustomSpellList();
  settle();
  EXPECT_TRUE(wrapper_->isCustomSpellList);
  EXPECT_EQ(host_.visibilityChanges, 1);
  // The two classes are still held, but in custom mode the title counts the host's spells instead.
  // It asks the host each time, so resizing `host_.spells` shows at once.
  EXPECT_EQ(wrapper_->spellListTitle(), "❌ No spells selected");
  host_.spells.resize(2);
  EXPECT_EQ(wrapper_->spellListTitle(), "2 spells selected");
}

// The ability wheel starts on the ability held and "--" takes it away.
TEST_F(SpellcastingPageTest, TheAbilityAndCasterTypeAlertsWriteTheTable) {
  using quorin::DnDStats;
  press(0);
  press(1);
  // Wheel row 0 is "--", the preset while no ability is held, and row 4 is Intelligence. Reopening
  // the wheel must therefore start on 4.
  EXPECT_EQ(pick("What is this class's spellcasting ability?", 4), 0);
  EXPECT_EQ(wrapper_->spellTable->castingAbility, DnDStats(DnDStats::intelligence));
  EXPECT_EQ(rows()[1].first, DnDStats(DnDStats::intelligence).proper());
  press(1);
  EXPECT_EQ(pick("What is this class's spellcasting ability?", 0), 4);
  EXPECT_EQ(wrapper_->spellTable->castingAbility, std::nullopt);

  press(2);
  // Rows 3 to 5 are the prepared kinds in the order full, half, third, so row 4 sets both the
  // prepared and the half flag.
  pressRow("What type of caster is your class?", 4);
  EXPECT_EQ(rows()[2].first, "Prepared - Half Caster");
  EXPECT_TRUE(wrapper_->spellTable->isPreparedCaster);
  EXPECT_TRUE(wrapper_->spellTable->isHalfCaster);
  // One notice each for switching casting on, the two ability answers and the caster type. Opening
  // an alert reports nothing.
  EXPECT_EQ(host_.updates, std::vector<std::string>(4, "spells"));
}

// The caster-list picker offers every other caster, keeps what is ticked, and its option switches to
// the custom list.
TEST_F(SpellcastingPageTest, TheCasterListPickerKeepsTheTickedClasses) {
  // The name has to be set before the picker opens, because the picker leaves out the class that
  // bears the creation's name.
  host_.name = "Wizard";
  press(0);
  press(3);
  auto* picker = findVisible<VLSearchUVLObjectAlert>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(std::ranges::count(picker->all, std::string("Wizard")), 0) << "not its own list";
  ASSERT_GT(std::ranges::count(picker->all, std::string("Cleric")), 0);
  // One flag for each name in `picker->all`, in the same order, so the two must stay the same
  // length.
  quorin::VLSearchAlert::States states;
  for (const std::string& name : picker->all)
    states.push_back(name == "Cleric" || name == "Druid");
  picker->states = states;
  picker->createSearchItems();
  picker->confirmActions();
  settle();
  EXPECT_EQ(wrapper_->spellListTitle(), "Pick from Cler, Dru list(s)");

  press(3);
  // Looked up afresh because the first picker was closed by confirming, and its pointer must not
  // be used again.
  picker = findVisible<VLSearchUVLObjectAlert>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(std::ranges::count(picker->getStates(), true), 2) << "the lists chosen start ticked";
  picker->cleanDismiss();
  settle();
  EXPECT_EQ(wrapper_->tempUVLSpellClasses.size(), 2U) << "closing without confirming keeps them";
}

// A level's menu opens the cantrip, known-spell and slot pickers; each answer is written into that
// level and shown on the menu's rows; 0 clears the count.
TEST_F(SpellcastingPageTest, TheLevelMenuPickersWriteTheirLevel) {
  press(0);
  press(7 + 2); // level 3
  ASSERT_TRUE(shows("What would you like to adjust about your level 3 spells?"));
  pressRow("What would you like to adjust about your level 3 spells?", 0);
  EXPECT_EQ(pick("How many cantrips does your class know at level 3", 3), 0);
  EXPECT_EQ(wrapper_->spellTable->cantripsAt(3), 3);
  // The menu is still open behind the picker and its row now carries the count, which is why the
  // next row can be pressed without reopening the level.
  EXPECT_TRUE(shows("# of Cantrips (3)"));
  pressRow("What would you like to adjust about your level 3 spells?", 1);
  pick("How many spells does your class know at level 3", 6);
  EXPECT_EQ(wrapper_->spellTable->knownAt(3), 6);
  EXPECT_TRUE(shows("# of Known (6)"));

  pressRow("What would you like to adjust about your level 3 spells?", 2);
  // Slot rows count from zero, so row 1 is 2nd-level slots. The same offsets apply below:
  // `levels()[2]` is character level 3 and `states()[1]` is spell level 2.
  pressRow("Level 3 Slots", 1);
  EXPECT_EQ(pick("How many slots does your class get at level 3", 2), 0);
  ASSERT_NE(wrapper_->spellTable->levels()[2]->slots, nullptr);
  EXPECT_EQ(wrapper_->spellTable->levels()[2]->slots->states()[1], true);
  EXPECT_TRUE(shows("2nd - 2"));
  pressRow("Level 3 Slots", 1);
  EXPECT_EQ(pick("How many slots does your class get at level 3", 0), 2);
  const auto cleared = wrapper_->spellTable->levels()[2]->slots;
  // Clearing the only slot count may leave either no slots object or one whose 2nd-level state is
  // off. The null test comes first so that the second half never dereferences null.
  EXPECT_TRUE(cleared == nullptr || !cleared->states()[1]);

  pressRow("What would you like to adjust about your level 3 spells?", 0);
  pick("How many cantrips does your class know at level 3", 0);
  // Picking 0 must leave the level's own field empty rather than holding a zero.
  EXPECT_EQ(wrapper_->spellTable->levels()[2]->cantrips, std::nullopt);
  EXPECT_TRUE(shows("# of Cantrips"));
}

} // namespace
} // namespace velmora
