// Typing at once into a creator that has just opened: the name is on its first page, and the keyboard
// is there whatever creator was open before.

#include "app/creators/creator_scenes.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/universal/creator_pages/cmi_pages.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using Scene = platform::ui::SceneId<platform::ui::NavigationController>;

// Uses the type that the creators have in common, so that one fixture can open each of their
// scenes in turn.
class CreatorFirstFieldTest : public testing::CreatorScreenTest<CreatorScreen, CMIPages> {
protected:
  CreatorFirstFieldTest() : CreatorScreenTest("test.creator.first.field") {}
};

TEST_F(CreatorFirstFieldTest, ANameTypedAtOnceLandsInTheNameFieldOfEachCreatorInTurn) {
  // The first entry is both the text typed and the label of a failure.
  const std::vector<std::pair<const char*, Scene>> creators{
      {"Spell", scene::spellCreatorNavigation},
      {"Monster", scene::monsterCreatorNavigation},
      {"Race", scene::raceCreatorNavigation},
      {"Class", scene::classCreatorNavigation},
      {"Magic Item", scene::magicItemCreatorNavigation},
      {"Feat", scene::featCreatorNavigation},
      {"Background", scene::backgroundCreatorNavigation},
      {"Deity", scene::deityCreatorNavigation},
  };
  for (const auto& [name, id] : creators) {
    // No opener and no record: each creator starts on something new.
    auto& creator = openCreator(id, {}, nullptr);
    settle();
    // Typing goes to whatever has the keyboard and is false when nothing has; no field is tapped
    // first.
    EXPECT_TRUE(platform::ui::input::type(name)) << name << ": nothing has the keyboard";
    // A page that is not there leaves the field null, so the check below fails with the creator's
    // name.
    auto* page = creator.vloPages->getPageAt(0);
    auto* field = page == nullptr ? nullptr : platform::ui::findSubview<vlo::VLOTextfieldPane>(*page);
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->textfield->text(), name);
    // Closing this creator before the next opens tests that the keyboard moves on to the new name
    // field.
    navigation_->dismiss(false);
    settle();
  }
}

} // namespace
} // namespace velmora
