// The language creator opens full screen from the compendium's create menu, empty, and from the
// creation detail screen's "Edit", with the shown language and the detail screen as its opener.

#include "app/compendium/compendium_scenes.h"
#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/store/testing/scoped_store.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/simple_content_writers.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/presentation.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// Checks the language creator's two ways in, from the list's create menu and from the detail
// screen's edit action. Both tests start with openList, perform a segue, settle, and read the
// creator through presentedCreator. They then compare the object being edited and the opener it
// was given.
class LanguageCreatorOpening : public platform::ui::testing::ScreenTest {
protected:
  std::shared_ptr<CustomCreatorTableVC> openList() {
    auto list = mainStoryboard().instantiate(scene::creator);
    navigation_ = std::make_shared<platform::ui::NavigationController>(list);
    window().setRootViewController(navigation_);
    settle();
    return list;
  }

  // Looks through the presented navigation controller to its top screen. Null means that nothing
  // was presented or that something other than the language creator was; callers stop on it with
  // ASSERT_NE before touching a field. openList must come first, as it sets navigation_.
  CustomLanguageCreationVC* presentedCreator() {
    auto* presented =
        dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
    if (presented == nullptr) return nullptr;
    EXPECT_EQ(presented->modalPresentationStyle(), platform::ui::ModalPresentationStyle::fullScreen);
    return dynamic_cast<CustomLanguageCreationVC*>(presented->topViewController());
  }

  testing::ScopedStore store_;
  // Empty until openList runs. It stays the list's own controller, so a pushed detail screen is
  // its top and a creator is what it presents.
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(LanguageCreatorOpening, TheCreateMenuOpensAnEmptyCreator) {
  const auto list = openList();
  list->performDeclaredSegue(DnDSegue::toCreateLanguageFromCreator);
  settle();
  CustomLanguageCreationVC* creator = presentedCreator();
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->previous, nullptr);
  EXPECT_TRUE(shows("What is the name of this language?"));
  EXPECT_EQ(creator->compendiumDelegate.lock().get(), static_cast<CompendiumDelegate*>(list.get()));
}

TEST_F(LanguageCreatorOpening, EditOnTheDetailScreenOpensTheCreatorOnTheLanguage) {
  auto stored = mastermind(nullptr, LanguageValues{"Gnollish", "Yips.", nullptr, std::nullopt});
  ASSERT_TRUE(stored.ok());
  const auto list = openList();
  // Set ahead of the segue, so the detail screen opens on this language and the edit has something
  // to hand on.
  list->targetObject = UVLLanguage{true, std::nullopt, *stored}.asObject();
  list->performDeclaredSegue(DnDSegue::toCreatorDetailFromCreator);
  settle();
  auto* detail = dynamic_cast<CustomCreatorDetailVC*>(navigation_->topViewController());
  ASSERT_NE(detail, nullptr);
  detail->editCreation();
  settle();
  CustomLanguageCreationVC* creator = presentedCreator();
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->previous, *stored);
  EXPECT_EQ(creator->values.name, "Gnollish");
  // The list is still open underneath, so this tells the two possible openers apart.
  EXPECT_EQ(creator->compendiumDelegate.lock().get(), static_cast<CompendiumDelegate*>(detail));
}

} // namespace
} // namespace velmora
