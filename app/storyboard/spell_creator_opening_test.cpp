// The spell creator opens full screen from the compendium's create menu, empty, and from the
// creation detail screen's "Edit", with the shown spell and the detail screen as its opener.

#include "app/compendium/compendium_scenes.h"
#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/spell/n_custom_spell_creation_vc.h"
#include "app/store/testing/scoped_store.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/spell_writers.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/presentation.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// Follows both ways into the spell creator, from the list's create segue and from the detail
// screen's edit, in a real window over a temporary store. openList() has to come first, because it
// sets the navigation controller that presentedCreator() later searches. Between an action and a
// look at its result the tests call settle(), so that pushed and presented screens are in place.
class SpellCreatorOpening : public platform::ui::testing::ScreenTest {
protected:
  std::shared_ptr<CustomCreatorTableVC> openList() {
    auto list = mainStoryboard().instantiate(scene::creator);
    navigation_ = std::make_shared<platform::ui::NavigationController>(list);
    window().setRootViewController(navigation_);
    settle();
    return list;
  }

  NCustomSpellCreationVC* presentedCreator() {
    auto* presented =
        dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
    // Nothing presented, or a screen without its own navigation controller, gives null; the tests
    // assert on that before using the creator.
    if (presented == nullptr) return nullptr;
    EXPECT_EQ(presented->modalPresentationStyle(), platform::ui::ModalPresentationStyle::fullScreen);
    // Also null when another kind of screen is on top, so a segue wired to the wrong creator fails
    // the caller's assertion.
    return dynamic_cast<NCustomSpellCreationVC*>(presented->topViewController());
  }

  testing::ScopedStore store_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(SpellCreatorOpening, TheCreateMenuOpensAnEmptyCreator) {
  const auto list = openList();
  list->performDeclaredSegue(DnDSegue::toCreateSpellFromCreator);
  settle();
  NCustomSpellCreationVC* creator = presentedCreator();
  ASSERT_NE(creator, nullptr);
  // Without a previous spell the creator starts a new one.
  EXPECT_EQ(creator->previous, nullptr);
  EXPECT_TRUE(shows("What is your new spell called?"));
  EXPECT_EQ(creator->compendiumDelegate.lock().get(), static_cast<CompendiumDelegate*>(list.get()));
}

TEST_F(SpellCreatorOpening, EditOnTheDetailScreenOpensTheCreatorOnTheSpell) {
  SpellValues values;
  values.name = "Frost Lance";
  values.school = "Evocation";
  values.level = 2;
  values.officialDescription = "A spear of ice.";
  auto stored = mastermind(nullptr, values);
  // Has to hold before `*stored` is read below, as the writer returns either a spell or an error.
  ASSERT_TRUE(stored.ok());
  const auto list = openList();
  // Wraps the stored spell as the list's general object type; the detail screen gets its content
  // through this target, so it is set ahead of the segue.
  list->targetObject = UVLSpell{true, std::nullopt, *stored}.asObject();
  list->performDeclaredSegue(DnDSegue::toCreatorDetailFromCreator);
  settle();
  auto* detail = dynamic_cast<CustomCreatorDetailVC*>(navigation_->topViewController());
  ASSERT_NE(detail, nullptr);
  // Called on the detail screen, yet presentedCreator() finds the creator through the navigation
  // controller that contains it.
  detail->editCreation();
  settle();
  NCustomSpellCreationVC* creator = presentedCreator();
  ASSERT_NE(creator, nullptr);
  // Pointer equality: the creator edits the stored spell itself.
  EXPECT_EQ(creator->previous, *stored);
  EXPECT_EQ(creator->tempName, "Frost Lance");
  EXPECT_EQ(creator->tempLevel, 2);
  // The values carried the school as the text "Evocation"; the creator holds it as an enum case,
  // so this also covers the translation from one to the other.
  EXPECT_EQ(creator->tempSchool, quorin::DnDSpellSchools::evocation);
  // The detail screen, not the list below it, is the creator's opener on this path.
  EXPECT_EQ(creator->compendiumDelegate.lock().get(), static_cast<CompendiumDelegate*>(detail));
}

} // namespace
} // namespace velmora
