// Each creator opens full screen from the compendium's create menu, empty, with the list as its
// opener, and from the creation detail screen's "Edit", filled from the shown object, with the
// detail screen as its opener.

#include "app/compendium/compendium_scenes.h"
#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/background/custom_background_creation_vc.h"
#include "app/creators/class_creator/custom_class_creation_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/monster/new_vlo_monster_creator_vc.h"
#include "app/creators/race/custom_race_creation_vc.h"
#include "app/creators/selection_group/custom_feature_group_creation_vc.h"
#include "app/creators/spell/n_custom_spell_creation_vc.h"
#include "app/creators/subrace/n_custom_subrace_creation_vc.h"
#include "app/store/testing/scoped_store.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/class_writer.h"
#include "app/writers/monster_writer.h"
#include "app/writers/race_writers.h"
#include "app/writers/selection_group_writer.h"
#include "app/writers/simple_content_writers.h"
#include "app/writers/spell_writers.h"
#include "pages/vlo_pages.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/presentation.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// Drives the main storyboard to check the ways into the creator screens and what each creator
// holds once open. A test builds the homebrew list inside a navigation controller, makes that the
// window's root, performs a segue, and reads the creator off the navigation controller presented
// over it. Edit tests go through the detail screen first, after storing an object with mastermind.
// settle() runs after each step that changes the screens, before they are inspected. The creators
// are handed back as plain pointers, so they are good only while their screens stay up.
class CreatorOpening : public platform::ui::testing::ScreenTest {
protected:
  // Each call makes a new list, a new navigation controller and a new window root, so one test can
  // open several creators in turn without dismissing the one before. The caller gets the list
  // itself, to set its targetObject or to compare it with a creator's opener.
  std::shared_ptr<CustomCreatorTableVC> openList() {
    auto list = mainStoryboard().instantiate(scene::creator);
    navigation_ = std::make_shared<platform::ui::NavigationController>(list);
    window().setRootViewController(navigation_);
    settle();
    return list;
  }

  /// The creator the list presented, which must be full screen; null for none.
  template <class Creator>
  Creator* presentedCreator() {
    // What the segue presents is the creator's navigation controller, so the creator is found one
    // level down, as its top controller. Nothing presented, or a controller of another kind, ends
    // in null here; the wrong creator class ends in null at the last cast. openList must have run
    // first, since navigation_ is dereferenced.
    auto* presented =
        dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
    if (presented == nullptr) return nullptr;
    // ASSERT macros cannot be used in a function that returns a value, so a wrong style is
    // recorded with EXPECT and the creator is still returned.
    EXPECT_EQ(presented->modalPresentationStyle(), platform::ui::ModalPresentationStyle::fullScreen);
    return dynamic_cast<Creator*>(presented->topViewController());
  }

  /// The creator from the create menu's segue, checked to open empty on `question` for the list.
  template <class Creator>
  Creator* openedFromTheCreateMenu(DnDSegue segue, const std::string& question) {
    // The list is kept in a local so that its address can be compared with the creator's opener at
    // the end.
    const auto list = openList();
    list->performDeclaredSegue(segue);
    settle();
    Creator* creator = presentedCreator<Creator>();
    if (creator == nullptr) return nullptr;
    // previous is the stored object being edited; null means the creator starts a new one.
    EXPECT_EQ(creator->previous, nullptr);
    EXPECT_TRUE(shows(question)) << question;
    // The creator holds its opener weakly, so lock() gives null if none was set or it is gone, and
    // the check fails. The cast yields the address of the list's CompendiumDelegate part, the same
    // type as the other side.
    EXPECT_EQ(creator->compendiumDelegate.lock().get(), static_cast<CompendiumDelegate*>(list.get()));
    return creator;
  }

  /// The creator the detail screen of `object` opens with "Edit", checked to have it as opener.
  template <class Creator>
  Creator* openedByEdit(const UVLObjectPtr& object) {
    const auto list = openList();
    // The object goes on the list before the segue is performed, because no later step in this
    // path names it.
    list->targetObject = object;
    list->performDeclaredSegue(DnDSegue::toCreatorDetailFromCreator);
    settle();
    // The detail screen is pushed, not presented, so it is looked for on top of navigation_. Had
    // the segue done nothing, the list would still be on top and the cast would give null.
    auto* detail = dynamic_cast<CustomCreatorDetailVC*>(navigation_->topViewController());
    if (detail == nullptr) return nullptr;
    detail->editCreation();
    settle();
    Creator* creator = presentedCreator<Creator>();
    if (creator == nullptr) return nullptr;
    // The opener has to be the detail screen, although the list is still beneath it in the same
    // navigation controller.
    EXPECT_EQ(creator->compendiumDelegate.lock().get(), static_cast<CompendiumDelegate*>(detail));
    return creator;
  }

  // Declared ahead of navigation_ so that it is destroyed after it, members being torn down in
  // reverse order.
  testing::ScopedStore store_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

// A creator that fails to open is recorded by EXPECT_NE and does not keep the next one from being
// tried. The background, selection group and subrace creators have their empty opening checked in
// their own tests below.
TEST_F(CreatorOpening, TheCreateMenuOpensEachCreatorEmpty) {
  EXPECT_NE(openedFromTheCreateMenu<CustomLanguageCreationVC>(DnDSegue::toCreateLanguageFromCreator,
                                                              "What is the name of this language?"),
            nullptr);
  EXPECT_NE(openedFromTheCreateMenu<NewVLOMonsterCreatorVC>(DnDSegue::toCreateMonsterFromCreator,
                                                            "What is the name of your new monster?"),
            nullptr);
  EXPECT_NE(openedFromTheCreateMenu<NCustomSpellCreationVC>(DnDSegue::toCreateSpellFromCreator,
                                                            "What is your new spell called?"),
            nullptr);
  EXPECT_NE(openedFromTheCreateMenu<CustomRaceCreationVC>(DnDSegue::toCreateRaceFromCreator,
                                                          "What is your new race's name?"),
            nullptr);
}

// previous is compared by pointer, so the creator must be editing the very object that was stored,
// not an equal copy. The name in values shows that the fields were filled from it as well.
TEST_F(CreatorOpening, EditOpensTheLanguageCreatorOnTheLanguage) {
  auto stored = mastermind(nullptr, LanguageValues{"Gnollish", "Yips.", nullptr, std::nullopt});
  ASSERT_TRUE(stored.ok());
  auto* creator = openedByEdit<CustomLanguageCreationVC>(UVLLanguage{true, std::nullopt, *stored}.asObject());
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->previous, *stored);
  EXPECT_EQ(creator->values.name, "Gnollish");
}

TEST_F(CreatorOpening, EditOpensTheMonsterCreatorOnTheMonster) {
  MonsterValues values;
  values.name = "Bog Hag";
  // The size is picked by position, the third of allCases, and plays no part in the checks below.
  values.sizes = {quorin::DnDSizes::allCases()[2]};
  values.armorClass = 13;
  auto stored = mastermind(nullptr, values);
  ASSERT_TRUE(stored.ok());
  auto* creator = openedByEdit<NewVLOMonsterCreatorVC>(UVLMonster{true, std::nullopt, *stored}.asObject());
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->previous, *stored);
  EXPECT_EQ(creator->tempName, "Bog Hag");
  EXPECT_EQ(creator->tempAC, 13);
}

TEST_F(CreatorOpening, EditOpensTheSpellCreatorOnTheSpell) {
  SpellValues values;
  values.name = "Frost Lance";
  // The school is stored as text, while the creator keeps an enum value: "Evocation" here has to
  // come back as DnDSpellSchools::evocation in tempSchool.
  values.school = "Evocation";
  values.level = 2;
  values.officialDescription = "A spear of ice.";
  auto stored = mastermind(nullptr, values);
  ASSERT_TRUE(stored.ok());
  auto* creator = openedByEdit<NCustomSpellCreationVC>(UVLSpell{true, std::nullopt, *stored}.asObject());
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->previous, *stored);
  EXPECT_EQ(creator->tempName, "Frost Lance");
  EXPECT_EQ(creator->tempLevel, 2);
  EXPECT_EQ(creator->tempSchool, quorin::DnDSpellSchools::evocation);
}

TEST_F(CreatorOpening, EditOpensTheRaceCreatorOnTheRace) {
  RaceValues values;
  values.name = "Bog Folk";
  values.sizes = {"Small"};
  // Speeds are told apart by position alone. 30 sits at index 5, behind four entries of -1, so
  // finding it at movement[5] shows that the creator keeps the slots in place instead of closing
  // the gaps.
  values.speeds = {25, -1, -1, -1, -1, 30};
  auto stored = mastermind(nullptr, values);
  ASSERT_TRUE(stored.ok());
  auto* creator = openedByEdit<CustomRaceCreationVC>(UVLRace{true, std::nullopt, *stored, {}}.asObject());
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->previous, *stored);
  EXPECT_EQ(creator->tempName, "Bog Folk");
  EXPECT_EQ(creator->movementWrapper->movement[5], 30);
}

// Asked from the detail screen's description box, the class creator opens on its description.
TEST_F(CreatorOpening, TheClassDescriptionBoxOpensTheClassCreatorOnItsDescription) {
  ClassValues values;
  values.name = "Runesmith";
  values.description = "Carves power into stone.";
  auto stored = mastermind(nullptr, values);
  ASSERT_TRUE(stored.ok());
  // These steps are written out instead of calling openedByEdit because the way in differs: a
  // press on a content box, not editCreation.
  const auto list = openList();
  list->targetObject = UVLObject::make(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, *stored, {}}));
  list->performDeclaredSegue(DnDSegue::toCreatorDetailFromCreator);
  settle();
  auto* detail = dynamic_cast<CustomCreatorDetailVC*>(navigation_->topViewController());
  ASSERT_NE(detail, nullptr);
  // The press brings up a question first, and the creator is presented after "Yes" is tapped. The
  // settle() between them lets the button appear before tap looks for it.
  detail->contentBoxPressed(0);
  settle();
  tap("Yes");
  settle();
  auto* creator = presentedCreator<CustomClassCreationVC>();
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->previous, *stored);
  // The expected page is looked up by key among the visible pages, so the check does not rest on a
  // fixed page number. If the description has no visible page, -1 stands in and does not match a
  // real page.
  EXPECT_EQ(creator->vloPages->currentPage(), creator->visibleIndex("description").value_or(-1));
  EXPECT_TRUE(shows("Carves power into stone."));
}

TEST_F(CreatorOpening, TheBackgroundCreatorOpensEmptyAndOnAStoredBackground) {
  EXPECT_NE(openedFromTheCreateMenu<CustomBackgroundCreationVC>(DnDSegue::toCreateBackgroundFromCreator,
                                                                "What is your new background called?"),
            nullptr);
  BackgroundValues values;
  values.name = "Smuggler";
  values.flaws = {"Greedy"};
  auto stored = mastermind(nullptr, values);
  ASSERT_TRUE(stored.ok());
  // openedByEdit opens a second list with its own navigation controller, so the empty creator from
  // the first half is not the one examined here.
  auto* creator =
      openedByEdit<CustomBackgroundCreationVC>(UVLBackground{true, std::nullopt, *stored, {}}.asObject());
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->previous, *stored);
  EXPECT_EQ(creator->values.name, "Smuggler");
  EXPECT_EQ(creator->values.flaws, std::vector<std::string>{"Greedy"});
}

TEST_F(CreatorOpening, TheSelectionGroupCreatorOpensEmptyAndOnAStoredGroup) {
  EXPECT_NE(openedFromTheCreateMenu<CustomFeatureGroupCreationVC>(
                DnDSegue::toCreateSelectionGroupFromCreator, "What is the name of your selection group?"),
            nullptr);
  SelectionGroupValues values;
  values.name = "Lucky Charms";
  values.groupType = "simple";
  // The item is made with its kind and then given the matching member. The group's own groupType
  // says the same thing as text, "simple", so the two need to be changed together.
  values.items.emplace_back(quorin::DnDFeatureGroupType::simple);
  values.items.back().simple = quorin::VLSimpleSelectionGroupItem("Rabbit's Foot");
  auto stored = mastermind(nullptr, values);
  ASSERT_TRUE(stored.ok());
  auto object = std::make_shared<UVLObject>(UVLType::selectionGroup);
  object->selectionGroup = std::make_shared<UVLSelectionGroup>();
  object->selectionGroup->isCustom = true;
  object->selectionGroup->customSelectionGroup = *stored;
  auto* creator = openedByEdit<CustomFeatureGroupCreationVC>(object);
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->previous, *stored);
  EXPECT_EQ(creator->tempName, "Lucky Charms");
  // This one is an ASSERT because front() on an empty vector is undefined; the test must stop here
  // if no item came through.
  ASSERT_EQ(creator->tempGroupItems.size(), 1U);
  EXPECT_EQ(creator->tempGroupItems.front().name(), "Rabbit's Foot");
}

TEST_F(CreatorOpening, TheSubraceCreatorOpensEmptyAndOnAStoredSubrace) {
  EXPECT_NE(openedFromTheCreateMenu<NCustomSubraceCreationVC>(DnDSegue::toCreateSubraceFromCreator,
                                                              "What is your new subrace's name?"),
            nullptr);
  SubraceValues values;
  values.name = "Reed Kin";
  // As in the race test, index 5 carries the 30 that is looked for in the creator's movement
  // afterwards.
  values.speeds = {25, -1, -1, -1, -1, 30};
  auto stored = mastermind(nullptr, values);
  ASSERT_TRUE(stored.ok());
  auto* creator =
      openedByEdit<NCustomSubraceCreationVC>(UVLSubrace{true, std::nullopt, *stored, {}}.asObject());
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->previous, *stored);
  EXPECT_EQ(creator->tempName, "Reed Kin");
  EXPECT_EQ(creator->movementWrapper->movement[5], 30);
}

} // namespace
} // namespace velmora
