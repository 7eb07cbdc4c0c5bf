// The compendium list hands the item it opens, and itself as the one to tell of changes, to the
// creation detail screen of another feature.

#include "app/compendium/compendium_scenes.h"
#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/classes/uvl_class.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

class CompendiumOpening : public platform::ui::testing::ScreenTest {
protected:
  testing::ScopedStore store_;
};

TEST_F(CompendiumOpening, TheDetailScreenGetsTheItemAndHoldsTheListWeakly) {
  auto* stored = store_.context().insert<CustomPClass>();
  ASSERT_TRUE(stored->setName(std::string("Mage")).ok());
  const UVLObjectPtr mage =
      UVLObject::make(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, stored, {}}));

  const auto list = mainStoryboard().instantiate(scene::creator);
  ASSERT_NE(list, nullptr);
  const auto navigation = std::make_shared<platform::ui::NavigationController>(list);
  window().setRootViewController(navigation);
  settle();
  list->targetObject = mage;
  list->performDeclaredSegue(DnDSegue::toCreatorDetailFromCreator);
  settle();

  auto* detail = dynamic_cast<CustomCreatorDetailVC*>(navigation->topViewController());
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->customObject, mage);
  const auto opener = detail->delegate.lock();
  EXPECT_EQ(dynamic_cast<CustomCreatorTableVC*>(opener.get()), list.get());
  // Owned by the list's own owners, not kept alive by the detail screen.
  EXPECT_FALSE(opener.owner_before(list) || list.owner_before(opener));
}

} // namespace
} // namespace velmora
