// The monster creator opens full screen from the compendium's create menu, empty, and from the
// creation detail screen's "Edit", with the shown monster and the detail screen as its opener.

#include "app/compendium/compendium_scenes.h"
#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/monster/new_vlo_monster_creator_vc.h"
#include "app/store/testing/scoped_store.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/monster_writer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/presentation.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// Drives the custom content list and the detail screen in a real window until the monster creator
// appears, then inspects the creator's fields. A test first calls openList(), which puts the list
// in a navigation controller, then performs a segue or an edit, lets the screen settle, and
// finally asks presentedCreator() for the result. The detail screen is pushed onto that navigation
// controller, while the creator is presented over it inside a navigation controller of its own.
class MonsterCreatorOpening : public platform::ui::testing::ScreenTest {
protected:
  std::shared_ptr<CustomCreatorTableVC> openList() {
    auto list = mainStoryboard().instantiate(scene::creator);
    navigation_ = std::make_shared<platform::ui::NavigationController>(list);
    window().setRootViewController(navigation_);
    settle();
    return list;
  }

  NewVLOMonsterCreatorVC* presentedCreator() {
    // Null both when nothing is presented and when the presented screen is not wrapped in a
    // navigation controller.
    auto* presented =
        dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
    if (presented == nullptr) return nullptr;
    // A wrong style is reported without ending the helper, so the caller still gets its creator
    // and can go on checking.
    EXPECT_EQ(presented->modalPresentationStyle(), platform::ui::ModalPresentationStyle::fullScreen);
    return dynamic_cast<NewVLOMonsterCreatorVC*>(presented->topViewController());
  }

  testing::ScopedStore store_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(MonsterCreatorOpening, TheCreateMenuOpensAnEmptyCreator) {
  const auto list = openList();
  list->performDeclaredSegue(DnDSegue::toCreateMonsterFromCreator);
  settle();
  NewVLOMonsterCreatorVC* creator = presentedCreator();
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->previous, nullptr);
  EXPECT_TRUE(shows("What is the name of your new monster?"));
  // The creator holds its opener weakly, hence the lock(). The cast turns the list's pointer into
  // one to its delegate base, so that like is compared with like.
  EXPECT_EQ(creator->compendiumDelegate.lock().get(), static_cast<CompendiumDelegate*>(list.get()));
}

TEST_F(MonsterCreatorOpening, EditOnTheDetailScreenOpensTheCreatorOnTheMonster) {
  MonsterValues values;
  values.name = "Bog Hag";
  values.sizes = {quorin::DnDSizes::allCases()[2]};
  values.armorClass = 13;
  auto stored = mastermind(nullptr, values);
  ASSERT_TRUE(stored.ok());
  const auto list = openList();
  // The detail segue carries no object itself; the list's target has to be set before it is
  // performed.
  list->targetObject = UVLMonster{true, std::nullopt, *stored}.asObject();
  list->performDeclaredSegue(DnDSegue::toCreatorDetailFromCreator);
  settle();
  // The detail screen is looked for on top of the stack, not among the presented screens.
  auto* detail = dynamic_cast<CustomCreatorDetailVC*>(navigation_->topViewController());
  ASSERT_NE(detail, nullptr);
  detail->editCreation();
  settle();
  NewVLOMonsterCreatorVC* creator = presentedCreator();
  ASSERT_NE(creator, nullptr);
  // The same stored object, not a copy: this is what tells editing a monster from creating one,
  // where `previous` is null.
  EXPECT_EQ(creator->previous, *stored);
  EXPECT_EQ(creator->tempName, "Bog Hag");
  EXPECT_EQ(creator->tempAC, 13);
  // The opener is now the detail screen, although the list is still beneath it in the stack.
  EXPECT_EQ(creator->compendiumDelegate.lock().get(), static_cast<CompendiumDelegate*>(detail));
}

} // namespace
} // namespace velmora
