// The spellcasting page on its own host: its rows in each state, the caster kinds, the spell-list
// titles of both modes, the mode switches and the notices they send, and the review texts.

#include "app/ui/creator/page_wrappers/vlo_spellcasting_page_wrapper.h"

#include "pages/vlo_list_pane.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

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

class SpellcastingPageTest : public platform::ui::testing::ScreenTest {
protected:
  SpellcastingPageTest() {
    wrapper_->pageName = "spells";
    wrapper_->creationName = "class";
    wrapper_->delegate = &host_;
    wrapper_->uniqueDelegate = &host_;
  }
  std::vector<std::pair<std::string, std::string>> rows() {
    std::vector<std::pair<std::string, std::string>> shown;
    for (std::int64_t row = 0; row < wrapper_->VLOListPaneNumberOfItems(pane_).value_or(0); ++row) {
      const auto item = wrapper_->VLOListPaneItemFor(pane_, row);
      shown.emplace_back(item->title, item->subtitle);
    }
    return shown;
  }
  void press(std::int64_t row) {
    wrapper_->VLOListPanePressedFor(pane_, row);
    settle();
  }

  SpellcastingHost host_;
  std::shared_ptr<VLOSpellcastingPageWrapper> wrapper_ = std::make_shared<VLOSpellcastingPageWrapper>();
  vlo::VLOListPane pane_{platform::graphics::Color::white(), false};
};

TEST_F(SpellcastingPageTest, ACasterHasTwentySevenRowsAndKeepsItsTableWhileSwitchedOff) {
  EXPECT_EQ(rows(), (std::vector<std::pair<std::string, std::string>>{{"No", "cannot cast spells"}}));
  press(0);
  const auto shown = rows();
  ASSERT_EQ(shown.size(), 27U);
  EXPECT_EQ(shown[1], (std::pair<std::string, std::string>{"❌ None", "spellcasting ability"}));
  EXPECT_EQ(shown[2].second, "memorizes spells and cannot change them apart from leveling");
  EXPECT_EQ(shown[6], (std::pair<std::string, std::string>{"LONG Rest", "Spell Slots reset on a LONG REST"}));
  EXPECT_EQ(shown[7].first, "Level 1 Spells");
  press(5);
  press(6);
  EXPECT_EQ(rows()[5].first, "⬆️ Round Up");
  EXPECT_EQ(rows()[6].second, "Spell Slots reset on a SHORT REST");
  wrapper_->spellTable->setCantrips(1, 3);
  press(0);
  EXPECT_EQ(wrapper_->reviewText(), "Cannot cast spells");
  press(0);
  EXPECT_EQ(wrapper_->spellTable->cantripsAt(12), 3);
  EXPECT_TRUE(wrapper_->spellTable->shouldRoundUp);
  EXPECT_EQ(host_.updates, std::vector<std::string>(5, "spells"));
}

TEST_F(SpellcastingPageTest, CasterKindsAndTheirReviews) {
  struct Kind {
    std::int64_t row;
    const char* title;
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
    EXPECT_NE(wrapper_->reviewText().find(std::string("\r\n\r\n") + kind.customReview + "\r\n\r\n"),
              std::string::npos)
        << kind.title;
  }
  wrapper_->setCasterType(9);
  EXPECT_EQ(wrapper_->casterTypeTitle(), "Prepared - Third Caster");
  EXPECT_EQ(wrapper_->reviewText().rfind("❌ Casting Ability : None\r\n\r\n", 0), 0U);
  EXPECT_NE(wrapper_->reviewText().find("Custom Spell List : 0 spell(s)\r\n\r\nSlots : \r\n"),
            std::string::npos);
}

TEST_F(SpellcastingPageTest, TheSpellListRowFollowsTheMode) {
  wrapper_->isCaster = true;
  EXPECT_EQ(wrapper_->spellListTitle(), "❌ No caster spell lists");
  for (const auto& caster : UVLClass::allClasses(true, false, false))
    if (caster->name() == "Cleric" || caster->name() == "Druid")
      wrapper_->tempUVLSpellClasses.push_back(*caster);
  EXPECT_EQ(wrapper_->spellListTitle(), "Pick from Cler, Dru list(s)");
  wrapper_->chooseCustomSpellList();
  wrapper_->chooseCustomSpellList();
  settle();
  EXPECT_TRUE(wrapper_->isCustomSpellList);
  EXPECT_EQ(host_.visibilityChanges, 1);
  EXPECT_EQ(wrapper_->spellListTitle(), "❌ No spells selected");
  host_.spells.resize(2);
  EXPECT_EQ(wrapper_->spellListTitle(), "2 spells selected");
}

} // namespace
} // namespace velmora
