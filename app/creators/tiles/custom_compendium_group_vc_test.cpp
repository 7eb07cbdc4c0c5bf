// The compendium-group tile creator over a fresh store with a main DM screen: the checks, the
// items stored by kind, name and origin, a built-in and a home-made item of one name kept apart,
// and items whose content is gone shown as missing and kept until the user removes them.

#include "app/creators/tiles/custom_compendium_group_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/creator_pages/dmscg_pages.h"
#include "app/universal/object/uvl_object.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

UVLObjectPtr spellItem(const UVLSpell& spell) {
  auto object = std::make_shared<UVLObject>(UVLType::spell);
  object->spell = spell;
  return object;
}

std::vector<StoredCompendiumGroupItem> storedItems(const CDMSCompendiumGroup& group) {
  std::vector<StoredCompendiumGroupItem> items;
  for (const CDMSCompendiumGroupItem* item : group.items())
    items.push_back({item->name().value_or(""), item->type().value_or(""), item->isCustom()});
  std::ranges::sort(items, {}, [](const StoredCompendiumGroupItem& item) {
    return std::pair(item.name, item.isCustom);
  }); // the store keeps no order
  return items;
}

class CompendiumGroupCreatorTest
    : public testing::TileCreatorTest<CustomCompendiumGroupVC, CDMSCompendiumGroup> {
protected:
  CompendiumGroupCreatorTest()
      : TileCreatorTest("test.compendium.group.creator", scene::compendiumGroupCreatorNavigation,
                        &UVLDMScreenOption::customCompendiumGroup) {}

  CustomPSpell* homeMadeSpell(const std::string& name) {
    auto* spell = store_.context().insert<CustomPSpell>();
    EXPECT_TRUE(spell->setName(name));
    EXPECT_TRUE(CoreDataStack::saveContext());
    return spell;
  }

  vlo::VLOListPane& itemList() {
    vlo::VLOPage* page = creator_->vloPages->getPageAt(DMSCGPages(DMSCGPages::items).index());
    auto* list = page != nullptr ? platform::ui::findSubview<vlo::VLOListPane>(*page) : nullptr;
    EXPECT_NE(list, nullptr);
    return *list;
  }

  void save() {
    creator_->validateCreation();
    settle();
  }
};

TEST_F(CompendiumGroupCreatorTest, TheNameComesFirstThenAtLeastOneItem) {
  open();
  EXPECT_TRUE(shows("❌ No Items"));
  save();
  EXPECT_TRUE(shows("Please give your DM screen tile a name!"));
  EXPECT_FALSE(shows("You haven't selected any compendium items yet!"));
  QuorinAlert* alert = alertShowing("Please give your DM screen tile a name!");
  ASSERT_NE(alert, nullptr);
  press(alert, QuorinAlertButton::singleIcon);
  creator_->basics.name = "  Blasts ";
  save();
  EXPECT_TRUE(shows("You haven't selected any compendium items yet!"));
  EXPECT_TRUE(storedRecords<CDMSCompendiumGroup>().empty());
}

TEST_F(CompendiumGroupCreatorTest, BuiltInAndHomeMadeItemsOfOneNameStayApartAndMissingOnesAreKept) {
  CustomPSpell* homeMade = homeMadeSpell("Fireball");
  CustomPSpell* doomed = homeMadeSpell("Gone Spell");
  const UVLObjectPtr builtIn = spellItem(UVLSpell{false, quorin::DnDSpells::fireball, nullptr});
  open();
  creator_->basics.name = "  Blasts ";
  creator_->tempItems = {builtIn, spellItem(UVLSpell{true, std::nullopt, homeMade}),
                         spellItem(UVLSpell{true, std::nullopt, doomed})};
  creator_->refreshItemList(true);
  EXPECT_TRUE(shows("Spell - D&D"));
  save();
  const auto groups = storedRecords<CDMSCompendiumGroup>();
  ASSERT_EQ(groups.size(), 1U);
  CDMSCompendiumGroup* group = groups[0];
  EXPECT_EQ(group->name(), "  Blasts "); // stored as typed
  const std::vector<StoredCompendiumGroupItem> all{
      {"Fireball", "spell", false}, {"Fireball", "spell", true}, {"Gone Spell", "spell", true}};
  EXPECT_EQ(storedItems(*group), all);

  EXPECT_TRUE(store_.context().deleteObject(doomed));
  EXPECT_TRUE(CoreDataStack::saveContext());
  open(group);
  settle();
  ASSERT_EQ(creator_->tempItems.size(), 2U);
  EXPECT_NE(creator_->tempItems[0]->isCustom(), creator_->tempItems[1]->isCustom());
  EXPECT_EQ(creator_->missingItems, (std::vector<StoredCompendiumGroupItem>{{"Gone Spell", "spell", true}}));
  EXPECT_TRUE(shows("Spell - missing from the compendium"));
  EXPECT_TRUE(shows("Fireball, Fireball, Gone Spell (missing)"));
  save();
  EXPECT_EQ(storedItems(*group), all);

  // Removed by the user, the missing item goes.
  open(group);
  settle();
  creator_->VLOListPaneDetailPressedFor(itemList(), 2);
  EXPECT_TRUE(creator_->missingItems.empty());
  save();
  EXPECT_EQ(storedItems(*group), (std::vector<StoredCompendiumGroupItem>{all[0], all[1]}));
}

} // namespace
} // namespace velmora
