// The selection-group creator in its navigation scene over a fresh store: its seven pages in every
// look, the group-type choice, the choosers of each kind of option, plain options, the option
// cards, the children that make or edit an option on the way, the checks, the write, editing a
// stored group, templates and the state kept across quitting.

#include "app/creators/selection_group/custom_feature_group_creation_vc.h"

#include "app/creators/creator_storyboard.h"
#include "app/creators/deity/custom_deity_creation_vc.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/item/custom_item_creation_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/monster/new_vlo_monster_creator_vc.h"
#include "app/creators/selection_group/create_selection_group_coder_object.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/nvl_name_description_alert.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/tags/uvl_tag.h"
#include "app/writers/selection_group_writer.h"
#include "app/writers/simple_content_writers.h"
#include "framework/ui/vl_search_alert.h"
#include "pages/vlo_pages.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDFeatureGroupType;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

// Keeps each reported value in call order, so a test can compare the whole list. A single save
// must give exactly {true}; a second report would make that comparison fail. Refresh calls are
// ignored.
struct GroupOpener : CompendiumDelegate {
  std::vector<bool> changes;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override {}
};

// Plays the screen that opened the group creator. A new group is logged by name while a stored
// group that was edited just raises the counter, so a test can tell which of the two reports a
// save sent.
struct GroupParent : CustomCreationDelegate {
  Names created;
  int updates = 0;
  void didCreateSelectionGroup(const UVLObjectPtr& group) override { created.push_back(group->name()); }
  void didUpdateChildObject() override { ++updates; }
};

// A refused write marks the test as failed but does not end it; the caller then gets null and
// carries on.
CustomPLanguage* storeGroupLanguage(const std::string& name) {
  auto stored = mastermind(nullptr, LanguageValues{name, "Spoken.", nullptr, std::nullopt});
  EXPECT_TRUE(stored.ok());
  return stored.ok() ? *stored : nullptr;
}

// The option points to the stored language and does not hold a copy of its name, so renaming the
// record renames the option. A null language is accepted and gives the name "error - custom
// language".
VLFeatureGroupItem languageOption(CustomPLanguage* language) {
  VLFeatureGroupItem option{DnDFeatureGroupType::language};
  option.language = UVLLanguage{true, std::nullopt, language};
  return option;
}

// The constructor sets the type alone; the member of the same kind has to be filled as well, or
// the option has a type but no terrain.
VLFeatureGroupItem terrainOption(quorin::DnDTerrain terrain) {
  VLFeatureGroupItem option{DnDFeatureGroupType::terrain};
  option.terrain = terrain;
  return option;
}

// With empty content the display name is the bare name. Otherwise the two are joined: "Curse" with
// "minus one to saves" shows as "Curse: minus one to saves".
VLFeatureGroupItem plainOption(const std::string& name, const std::string& content = "") {
  VLFeatureGroupItem option{DnDFeatureGroupType::simple};
  option.simple = quorin::VLSimpleSelectionGroupItem(name, content);
  return option;
}

// Stores a group with fixed additional information and the one tag "Homebrew", which the editing
// and template tests later look for. The options are taken by value and stored in the order given,
// so a test can store them unsorted.
CustomPSelectionGroup* storeGroup(const std::string& name, DnDFeatureGroupType type,
                                  std::vector<VLFeatureGroupItem> items, const std::string& typeText = "") {
  SelectionGroupValues values;
  values.name = name;
  values.additionalInformation = "Pick one.";
  // An empty text means the type's own raw value. A test passes its own spelling, such as
  // "TERRAIN", to check that a stored type is still recognised when its case differs.
  values.groupType = typeText.empty() ? std::string(type.rawValue()) : typeText;
  values.items = std::move(items);
  values.tagNames = Names{"Homebrew"};
  auto stored = mastermind(nullptr, values);
  EXPECT_TRUE(stored.ok());
  return stored.ok() ? *stored : nullptr;
}

// Wraps a record in the form the creator receives from its opener. The custom flag and the record
// pointer are set together; the wrapper does not own the record, so it is of use only while the
// store stays open.
UVLObjectPtr groupObject(CustomPSelectionGroup* stored) {
  auto object = std::make_shared<UVLObject>(UVLType::selectionGroup);
  object->selectionGroup = std::make_shared<UVLSelectionGroup>();
  object->selectionGroup->isCustom = true;
  object->selectionGroup->customSelectionGroup = stored;
  return object;
}

// Uses the display name, so the content of plain options is compared too. Order and duplicates are
// kept, which lets one comparison check names, count and sorting.
Names optionNames(const std::vector<VLFeatureGroupItem>& options) {
  Names names;
  for (const VLFeatureGroupItem& option : options)
    names.push_back(option.displayName());
  return names;
}

// Holds one creator at a time over its own store. Tests set the temp fields or call the creator's
// methods, move between pages with the helpers, and let pending work run with settle() before they
// look at the screen.
class SelectionGroupCreatorTest : public platform::ui::testing::ScreenTest {
protected:
  SelectionGroupCreatorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.selection.group.creator")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCreatorScenes(storyboard_);
    // Saving and restoring the screens starts at the root, so it needs an identifier. restart()
    // gives the new window's root the same one before restoring.
    root().setRestorationIdentifier("testRoot");
  }

  // The record, delegate and forced flag are set before the creator is presented, so they are in
  // place when its pages are first shown. A null record starts a new group; a stored one opens for
  // editing. A further call replaces creator_, so references from an earlier call belong to the
  // earlier screen.
  CustomFeatureGroupCreationVC& open(UVLObjectPtr record = nullptr, bool forced = false) {
    navigation_ = storyboard_.instantiate(scene::selectionGroupCreatorNavigation);
    creator_ = dynamic_cast<CustomFeatureGroupCreationVC*>(navigation_->topViewController());
    creator_->receive(opener_, std::move(record));
    creator_->delegate = parent_;
    creator_->isForcedGroupType = forced;
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    return *creator_;
  }

  // Lets a test that loops over several cases present a fresh creator from the same root in each
  // round.
  void closeCreator() {
    root().dismiss(false);
    settle();
  }

  // Names the page by its raw value and not by a position, because hiding the group-type page
  // moves the ones behind it forward.
  void goTo(CFGPages page) {
    creator_->goToPage(std::string(page.rawValue()));
    settle();
  }

  // Calls the page button's handler directly, without a tap. On the group-type page this opens the
  // type chooser; on the selection page it opens the content chooser, or the prompt when the group
  // takes plain options.
  void press(CFGPages page) {
    creator_->VLOPagesButtonPressed(page.index(), vlo::VLOPageButton::singleText);
    settle();
  }

  // Runs the checks and, if they pass, the write. Settling afterwards gives the message, the page
  // change or the closing of the screen time to happen before the test looks.
  void save() {
    creator_->validateCreation();
    settle();
  }

  /// The creator a segue of the group creator presented; null for none.
  template <class Child>
  Child* presentedChild() {
    // Reads what navigation_ presents, so it needs a creator from open(): restart() clears
    // navigation_ and does not set it again.
    auto* navigation =
        dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
    // Null also covers a presented screen of another kind. Tests use a null result to check that a
    // child creator closed after its save.
    return navigation != nullptr ? dynamic_cast<Child*>(navigation->topViewController()) : nullptr;
  }

  // The file lies in the fixture's temporary folder, so saved state cannot pass from one test to
  // another and goes away with the folder.
  std::filesystem::path stateFile() {
    return std::filesystem::path(folder_.path().toStdString()) / "state.json";
  }

  // Imitates quitting and starting again: the screens are saved, a new window and a reopened store
  // replace the old ones, and the screens are rebuilt from the file. The returned creator is a new
  // object, so references to the former one must not be used afterwards. Records should be fetched
  // again from the creator or the store.
  CustomFeatureGroupCreationVC& restart() {
    EXPECT_TRUE(platform::ui::StateRestoration(stateFile()).save(root()));
    openWindow(platform::ui::testing::ScreenSize::tablet);
    // The old screens hold pointers to stored records through their options and the edited group,
    // so the fixture lets go of them before the store is reopened.
    navigation_.reset();
    store_.reopen();
    root().setRestorationIdentifier("testRoot");
    platform::ui::StateRestoration(stateFile()).restore(root());
    settle();
    // The rebuilt navigation controller belongs to the new root, so it is reached from there and
    // navigation_ stays empty.
    auto* navigation = dynamic_cast<platform::ui::NavigationController*>(root().presentedViewController());
    EXPECT_NE(navigation, nullptr);
    creator_ = dynamic_cast<CustomFeatureGroupCreationVC*>(navigation->topViewController());
    // The kept option names are matched to their content on a later turn, so the event loop runs
    // once more before a test reads the options.
    settle();
    return *creator_;
  }

  // Members are destroyed in reverse order, so the store, declared first, goes last, after the
  // opener, the parent and the navigation controller that may still refer to its records.
  testing::ScopedStore store_;
  std::shared_ptr<GroupOpener> opener_ = std::make_shared<GroupOpener>();
  std::shared_ptr<GroupParent> parent_ = std::make_shared<GroupParent>();
  QTemporaryDir folder_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  // Not owned: the navigation controller keeps the creator alive, so the pointer is valid no
  // longer than that screen.
  CustomFeatureGroupCreationVC* creator_ = nullptr;
};

TEST_F(SelectionGroupCreatorTest, ShowsItsSevenPagesInEveryLookAndHidesAForcedGroupType) {
  forEachLook([&](const platform::ui::testing::Look& each) {
    root().setRestorationIdentifier("testRoot");
    CustomFeatureGroupCreationVC& creator = open();
    creator.tempName = "Wild Tongues";
    creator.tempGroupType = DnDFeatureGroupType::language;
    creator.tempGroupItems = {languageOption(storeGroupLanguage("Gnollish"))};
    // Assigning the temp fields does not redraw anything; the panes show the new values once they
    // are filled again.
    creator.fillPanes();
    const std::string look = each.name('-');
    // Every page is visited and its position checked, but pictures are taken of just four: name,
    // group type, group selection and review.
    for (const CFGPages shown : CFGPages::allCases()) {
      goTo(shown);
      EXPECT_EQ(creator.vloPages->currentPage(), shown.index()) << shown.rawValue();
      if (shown == CFGPages::name || shown == CFGPages::groupType || shown == CFGPages::groupSelection ||
          shown == CFGPages::review)
        snapshot(std::string(shown.rawValue()) + "-" + look);
    }
    EXPECT_TRUE(shows("How does everything look?"));
    EXPECT_TRUE(shows("1. Gnollish"));
    closeCreator();
  });
  // A creator opened without a record starts with the custom type, so its group-type page shows
  // "Custom" before anything is chosen.
  open();
  goTo(CFGPages::groupType);
  EXPECT_TRUE(shows("Custom"));
  EXPECT_TRUE(shows("What kind of group are you trying to create? Or are you looking for a standard feature "
                    "group (fighting styles, terrain)?"));
  closeCreator();

  CustomFeatureGroupCreationVC& forced = open(nullptr, true);
  settle();
  // A hidden page has no visible index, and the pages behind it close the gap: group selection now
  // sits at position 1. The jump menu has to leave the hidden page out as well, or it would offer
  // a page that cannot be reached.
  EXPECT_EQ(forced.visibleIndex("groupType"), std::nullopt);
  EXPECT_EQ(forced.visibleIndex("groupSelection"), 1);
  forced.showJumpMenu();
  settle();
  EXPECT_TRUE(shows("Group Selection"));
  EXPECT_FALSE(shows("Group Type"));
}

TEST_F(SelectionGroupCreatorTest, TheGroupTypeChooserOffersThirteenTypesAndAChoiceEmptiesTheOptions) {
  CustomFeatureGroupCreationVC& creator = open();
  // The option is there to be lost: it proves that choosing a type through the chooser empties the
  // list.
  creator.tempGroupItems = {plainOption("Bless")};
  goTo(CFGPages::groupType);
  press(CFGPages::groupType);
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  snapshot("group-type-chooser");
  EXPECT_EQ(picker->all, (Names{"Eldritch Invocation", "Favored Enemy", "Feat", "Fighting Style", "Language",
                                "Metamagic Augment", "Monster", "Pact Boon", "Simple", "Terrain",
                                "Tool Proficiency", "Deity", "Custom"}));
  // The row counts from zero in the order offered, so 9 is the tenth title, "Terrain". That order
  // has to stay in step with the titles, or a row would select a different type from the one it
  // shows.
  picker->indexCompletion(9);
  picker->cleanDismiss();
  settle();
  EXPECT_EQ(creator.tempGroupType, DnDFeatureGroupType::terrain);
  EXPECT_TRUE(creator.tempGroupItems.empty());
  EXPECT_TRUE(shows("Terrain"));
  // The type already set empties the list too; an index past the list changes nothing.
  creator.tempGroupItems = {terrainOption(quorin::DnDTerrain::arctic)};
  creator.selectGroupType(DnDFeatureGroupType::terrain);
  EXPECT_TRUE(creator.tempGroupItems.empty());
}

TEST_F(SelectionGroupCreatorTest, TheTerrainListTicksTheOptionsAndReplacesThemInCaseOrder) {
  CustomFeatureGroupCreationVC& creator = open();
  creator.selectGroupType(DnDFeatureGroupType::terrain);
  creator.tempGroupItems = {terrainOption(quorin::DnDTerrain::swamp)};
  goTo(CFGPages::groupSelection);
  press(CFGPages::groupSelection);
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->all.size(), quorin::DnDTerrain::allCases().size());
  const auto states = picker->getStates();
  // A row without a state counts as not ticked. Just the swamp row may be on, since the chooser
  // starts from the group's present options.
  for (std::size_t row = 0; row < states.size(); ++row)
    EXPECT_EQ(states[row].value_or(false),
              picker->all[row] == quorin::DnDTerrain(quorin::DnDTerrain::swamp).proper());
  // The completion takes one flag per row, and rows follow the order of the terrain cases. Turning
  // on swamp and arctic gives arctic first, because the result follows the cases and not the order
  // of ticking. Swamp appears once, as the options are replaced and not added to.
  std::vector<bool> on(picker->all.size(), false);
  for (std::size_t row = 0; row < on.size(); ++row)
    on[row] = quorin::DnDTerrain::allCases()[row] == quorin::DnDTerrain::swamp ||
              quorin::DnDTerrain::allCases()[row] == quorin::DnDTerrain::arctic;
  picker->statesCompletion(on);
  picker->cleanDismiss();
  settle();
  EXPECT_EQ(optionNames(creator.tempGroupItems),
            (Names{quorin::DnDTerrain(quorin::DnDTerrain::arctic).proper(),
                   quorin::DnDTerrain(quorin::DnDTerrain::swamp).proper()}));

  // A terrain option asks before it goes; "Yes" removes it from the list and the review.
  creator.VLOListPanePressedFor(*platform::ui::findSubview<vlo::VLOListPane>(
                                    *creator.vloPages->getPageAt(CFGPages(CFGPages::groupSelection).index())),
                                0);
  settle();
  EXPECT_TRUE(shows("Are you sure you want to remove this item?"));
  tap("Yes");
  settle();
  // Two options were listed and the one at index 0 was confirmed for removal, which leaves one.
  EXPECT_EQ(creator.tempGroupItems.size(), 1U);

  // An option of another kind keeps the list from opening.
  creator.tempGroupItems.push_back(plainOption("Odd"));
  press(CFGPages::groupSelection);
  EXPECT_EQ(findVisible<quorin::VLSearchAlert>(), nullptr);
}

TEST_F(SelectionGroupCreatorTest, PlainOptionsAreAddedAtTheEndEditedAndReviewed) {
  CustomFeatureGroupCreationVC& creator = open();
  creator.selectGroupType(DnDFeatureGroupType::simple);
  creator.fillPanes();
  goTo(CFGPages::groupSelection);
  EXPECT_TRUE(shows("New"));
  press(CFGPages::groupSelection);
  EXPECT_TRUE(shows("New Simple Option"));
  snapshot("new-simple-option");
  // The methods behind the prompt are called directly. Curse stays ahead of Blessing because plain
  // options are appended unsorted, and the name made of three spaces counts as blank and adds
  // nothing.
  creator.addSimpleOption("Curse", "minus one to saves");
  creator.addSimpleOption("Blessing", "");
  creator.addSimpleOption("   ", "ignored");
  EXPECT_EQ(optionNames(creator.tempGroupItems), (Names{"Curse: minus one to saves", "Blessing"}));
  // Replacing does not check for a blank name as adding does: the empty name is stored as given.
  creator.replaceSimpleOption(1, "", "none");
  EXPECT_EQ(creator.tempGroupItems[1].simple->name, "");
  creator.replaceSimpleOption(1, "Blessing", "");
  // The review numbers the options in list order, so sorting first makes Blessing number 1 and
  // Curse number 2, with an empty line between them.
  sortByName(creator.tempGroupItems);
  EXPECT_EQ(creator.optionsText(), "1. Blessing\r\n\r\n2. Curse: minus one to saves");
  goTo(CFGPages::review);
  EXPECT_TRUE(shows("Options"));
}

// The sheet of a new plain option opens on its name: the keys typed after "New", with no click,
// name the option.
TEST_F(SelectionGroupCreatorTest, ANewPlainOptionTakesTheFirstTypingAsItsName) {
  CustomFeatureGroupCreationVC& creator = open();
  creator.selectGroupType(DnDFeatureGroupType::simple);
  creator.fillPanes();
  goTo(CFGPages::groupSelection);
  tap("New");
  settle();
  type("Curse", 0.2);
  auto* sheet = findVisible<NVLNameDescriptionAlert>();
  ASSERT_NE(sheet, nullptr);
  // The tap is limited to the sheet, so a button with the same title elsewhere on the screen
  // cannot take it.
  tap(*sheet, "Save");
  settle();
  EXPECT_EQ(optionNames(creator.tempGroupItems), Names{"Curse"});
}

TEST_F(SelectionGroupCreatorTest, ChildCreationsJoinOnlyTheGroupsTheyBelongIn) {
  CustomFeatureGroupCreationVC& creator = open();
  // Builds a home-made feature with no stored record behind it. Its type is what decides whether
  // it joins the group.
  auto made = [](quorin::DnDFeatureType type) {
    auto feature = std::make_shared<UVLFeatureContainer>(type, true, nullptr, std::nullopt, std::nullopt);
    return UVLObject::make(feature);
  };
  struct Case {
    DnDFeatureGroupType group;
    quorin::DnDFeatureType made;
    bool joins;
  };
  // A typed group takes features of its own type: a fighting style joins a fighting-style group, a
  // pact boon does not. A custom group takes a leveled feature but refuses a feat, and a language
  // group takes no feature at all.
  for (const Case& c : {Case{DnDFeatureGroupType::custom, quorin::DnDFeatureType::feat, false},
                        Case{DnDFeatureGroupType::custom, quorin::DnDFeatureType::leveledFeature, true},
                        Case{DnDFeatureGroupType::fightingStyle, quorin::DnDFeatureType::fightingStyle, true},
                        Case{DnDFeatureGroupType::fightingStyle, quorin::DnDFeatureType::pactBoon, false},
                        Case{DnDFeatureGroupType::feat, quorin::DnDFeatureType::feat, true},
                        Case{DnDFeatureGroupType::language, quorin::DnDFeatureType::feat, false}}) {
    creator.selectGroupType(c.group);
    // Cleared for each case, so the check below shows that the report sets the flag even when the
    // feature is refused. The type selection above has already emptied the options, so each count
    // starts at zero.
    creator.didCreateChildObject = false;
    creator.didCreateFeature(made(c.made));
    EXPECT_TRUE(creator.didCreateChildObject);
    EXPECT_EQ(creator.tempGroupItems.size(), c.joins ? 1U : 0U)
        << c.group.rawValue() << " " << c.made.rawValue();
  }

  // An item that is not a tool is refused with a message, whatever the group.
  creator.selectGroupType(DnDFeatureGroupType::toolProficiency);
  UVLEquipment plainItem;
  plainItem.item = UVLItem{};
  creator.didCreateEquipment(UVLObject::make(plainItem));
  settle();
  EXPECT_TRUE(creator.tempGroupItems.empty());
  EXPECT_TRUE(
      shows("The item that you created has been saved to your compendium but is not a valid item for this "
            "selection group because it is not a tool."));

  // A new language is appended and the list sorted by name.
  creator.selectGroupType(DnDFeatureGroupType::language);
  creator.tempGroupItems = {languageOption(storeGroupLanguage("Zephyric"))};
  creator.didCreateLanguage(UVLLanguage{true, std::nullopt, storeGroupLanguage("Aquan Cant")}.asObject());
  EXPECT_EQ(optionNames(creator.tempGroupItems), (Names{"Aquan Cant", "Zephyric"}));
}

TEST_F(SelectionGroupCreatorTest, CreateNewKeepsTheTickedOptionsAndTheNewChildJoinsThem) {
  CustomFeatureGroupCreationVC& creator = open();
  storeGroupLanguage("Gnollish");
  creator.selectGroupType(DnDFeatureGroupType::language);
  goTo(CFGPages::groupSelection);
  press(CFGPages::groupSelection);
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  snapshot("language-chooser");
  // A missing name gives the end position, which equals the list's size; the two assertions below
  // catch that before the row is used.
  const auto row = [&](const std::string& name) {
    return static_cast<std::size_t>(std::ranges::find(picker->all, name) - picker->all.begin());
  };
  ASSERT_LT(row("Gnollish"), picker->all.size());
  ASSERT_LT(row("Elvish"), picker->all.size());
  picker->update(true, static_cast<std::int64_t>(row("Gnollish")), false);
  picker->update(true, static_cast<std::int64_t>(row("Elvish")), false);
  // Option 0 is the button that makes a new language. It first takes over the two ticked rows as
  // options and then opens the child creator, so the ticks are not lost on the way.
  picker->optionCompletion(0);
  settle();
  EXPECT_EQ(optionNames(creator.tempGroupItems).size(), 2U);
  // With no target object the child creator starts a new language, which is why its previous
  // record is null.
  EXPECT_EQ(creator.targetObject, nullptr);
  auto* child = presentedChild<CustomLanguageCreationVC>();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->previous, nullptr);
  child->values.name = "Barrow Speech";
  child->fillPanes();
  child->validateCreation();
  settle();
  // The new language joins the two that were ticked, and the list is sorted again: Barrow Speech
  // comes before Elvish and Gnollish although it was added last.
  EXPECT_EQ(optionNames(creator.tempGroupItems), (Names{"Barrow Speech", "Elvish", "Gnollish"}));
}

TEST_F(SelectionGroupCreatorTest, EditingAnOptionInItsCreatorUpdatesItWithoutASecondOption) {
  CustomFeatureGroupCreationVC& creator = open();
  creator.selectGroupType(DnDFeatureGroupType::language);
  CustomPLanguage* gnollish = storeGroupLanguage("Gnollish");
  creator.tempGroupItems = {languageOption(gnollish)};
  creator.fillPanes();
  goTo(CFGPages::groupSelection);
  creator.showOption(0);
  settle();
  snapshot("option-card");
  EXPECT_TRUE(shows("Edit"));
  creator.editOption(0);
  settle();
  auto* child = presentedChild<CustomLanguageCreationVC>();
  ASSERT_NE(child, nullptr);
  // The child works on the very record the option points to. Its save is therefore an update,
  // which leaves one option and one stored language, now under the new name.
  EXPECT_EQ(child->previous, gnollish);
  child->values.name = "Old Gnollish";
  child->fillPanes();
  child->validateCreation();
  settle();
  EXPECT_EQ(optionNames(creator.tempGroupItems), Names{"Old Gnollish"});
  EXPECT_EQ(storedRecords<CustomPLanguage>().size(), 1U);
}

TEST_F(SelectionGroupCreatorTest, AFightingStyleMadeOnTheWayOpensItsOwnCreatorAndJoinsUnsorted) {
  CustomFeatureGroupCreationVC& creator = open();
  creator.selectGroupType(DnDFeatureGroupType::fightingStyle);
  const auto styles = UVLFeatureContainer::allFightingStyles();
  ASSERT_GE(styles.size(), 2U);
  // The styles are handed over in reverse and come back in order, so chosen objects are sorted.
  creator.useChosenObjects({UVLObject::make(styles[1]), UVLObject::make(styles[0])});
  EXPECT_EQ(optionNames(creator.tempGroupItems), (Names{styles[0]->name(), styles[1]->name()}));
  creator.targetObject = nullptr;
  creator.performDeclaredSegue(DnDSegue::toCreateFightingStyleFromCreateSelectionGroup);
  settle();
  auto* child = presentedChild<NCustomFeatureCreationVC>();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->kind().creationName, "fighting style");
  EXPECT_NE(child->delegate.lock(), nullptr);
  // What the feature creator saves comes back through its report.
  child->delegate.lock()->didCreateFeature(UVLObject::make(std::make_shared<UVLFeatureContainer>(
      quorin::DnDFeatureType::fightingStyle, true, nullptr, std::nullopt, std::nullopt)));
  // A style made in the child creator goes to the end without sorting: three options now, with the
  // first one unchanged.
  EXPECT_EQ(creator.tempGroupItems.size(), 3U);
  EXPECT_EQ(creator.tempGroupItems.front().name(), styles[0]->name());
}

TEST_F(SelectionGroupCreatorTest, ToolsAndDeitiesMadeOnTheWayComeBackAsOptions) {
  CustomFeatureGroupCreationVC& creator = open();
  creator.selectGroupType(DnDFeatureGroupType::toolProficiency);
  creator.targetObject = nullptr;
  creator.performDeclaredSegue(DnDSegue::toCreateItemFromCreateSelectionGroup);
  settle();
  auto* item = presentedChild<CustomItemCreationVC>();
  ASSERT_NE(item, nullptr);
  // The item creator is held to tools here, because a tool-proficiency group refuses other items.
  EXPECT_TRUE(item->isForcedTool);
  item->values.name = "Glassblower's Pipes";
  item->fillPanes();
  item->validateCreation();
  settle();
  ASSERT_EQ(optionNames(creator.tempGroupItems), Names{"Glassblower's Pipes"});
  EXPECT_TRUE(creator.tempGroupItems.front().isCustom());

  // Changing the type also drops the tool added above, so the deity made next is the one option
  // left.
  creator.selectGroupType(DnDFeatureGroupType::deity);
  creator.performDeclaredSegue(DnDSegue::toCreateDeityFromCreateSelectionGroup);
  settle();
  auto* deity = presentedChild<CustomDeityCreationVC>();
  ASSERT_NE(deity, nullptr);
  deity->values.name = "Vorna";
  deity->fillPanes();
  deity->validateCreation();
  settle();
  EXPECT_EQ(optionNames(creator.tempGroupItems), Names{"Vorna"});
}

// The monster creator opened from a monster group: a monster made there comes back as an option,
// and a home-made monster's option opens it again to edit, staying one option.
TEST_F(SelectionGroupCreatorTest, AMonsterMadeOnTheWayComesBackAndIsEditedFromItsOption) {
  CustomFeatureGroupCreationVC& creator = open();
  creator.selectGroupType(DnDFeatureGroupType::monster);
  creator.targetObject = nullptr;
  creator.performDeclaredSegue(DnDSegue::toCreateMonsterFromCreateSelectionGroup);
  settle();
  auto* monster = presentedChild<NewVLOMonsterCreatorVC>();
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->previous, nullptr);
  monster->tempName = "Reef Hound";
  monster->sizesWrapper->sizes = {quorin::DnDSizes::allCases()[2]};
  monster->tempChallengeRating = 1;
  monster->tempAC = 13;
  monster->tempHP = 22;
  monster->tempStats = {12, 14, 12, 3, 12, 6};
  monster->reloadAllPanes();
  monster->validateCreation();
  settle();
  // Saving has closed the monster creator, so the earlier pointer to it is no longer usable; the
  // variable is set again when the option is edited.
  EXPECT_EQ(presentedChild<NewVLOMonsterCreatorVC>(), nullptr);
  ASSERT_EQ(optionNames(creator.tempGroupItems), Names{"Reef Hound"});
  EXPECT_TRUE(creator.tempGroupItems.front().isCustom());
  const auto stored = storedRecords<CustomPMonster>();
  ASSERT_EQ(stored.size(), 1U);

  creator.fillPanes();
  goTo(CFGPages::groupSelection);
  creator.editOption(0);
  settle();
  monster = presentedChild<NewVLOMonsterCreatorVC>();
  ASSERT_NE(monster, nullptr);
  // Editing opens the stored monster itself, so the rename below shows in the option and no second
  // record or option appears.
  EXPECT_EQ(monster->previous, stored.front());
  monster->tempName = "Reef Hound Alpha";
  monster->validateCreation();
  settle();
  EXPECT_EQ(optionNames(creator.tempGroupItems), Names{"Reef Hound Alpha"});
  EXPECT_EQ(storedRecords<CustomPMonster>().size(), 1U);
}

TEST_F(SelectionGroupCreatorTest, TheChecksRefuseInTheirOrderAndShowThePageToFix) {
  // Supplies the name that the last case collides with. It is also the one group that may be
  // stored at the end.
  storeGroup("Arcane Tricks", DnDFeatureGroupType::simple, {plainOption("Spark")});
  auto circular = convert(quorin::DnDFeatures::archery);
  // A custom group offering a feature that itself grants a choice from a custom group would lead
  // back to itself. This effect turns archery into such a feature.
  circular->selectionEffects.push_back(std::make_shared<VLSESelectionGroup>(DnDFeatureGroupType::custom, 1));
  VLFeatureGroupItem circularOption{DnDFeatureGroupType::custom};
  circularOption.feature = circular;
  struct Case {
    std::string name;
    DnDFeatureGroupType type;
    std::vector<VLFeatureGroupItem> options;
    std::string message;
    CFGPages shown;
  };
  // Each case passes the earlier checks and fails the next: name, options, loop, unique name. The
  // first also lacks options, which shows that the name is checked first. The last shows that case
  // and outer spaces are ignored: " arcane TRICKS " clashes with "Arcane Tricks".
  for (const Case& c :
       std::vector<Case>{{"",
                          DnDFeatureGroupType::custom,
                          {},
                          "Your selection group deserves an epic name!",
                          CFGPages::name},
                         {"Tricks",
                          DnDFeatureGroupType::simple,
                          {},
                          "You haven't selected any items to be in this group!",
                          CFGPages::groupSelection},
                         {"Loops",
                          DnDFeatureGroupType::custom,
                          {circularOption},
                          "You cannot have a feature in your selection group that also has a custom "
                          "selection special effect. "
                          "(\U0001F937\u200D\u2642\uFE0F Circular loops and all)\r\n\r\nOffending : " +
                              circular->name(),
                          CFGPages::groupSelection},
                         {" arcane TRICKS ",
                          DnDFeatureGroupType::simple,
                          {plainOption("Spark")},
                          "There seems to be a custom or standard selection group with this name already. "
                          "Please change the name "
                          "to something unique.",
                          CFGPages::name}}) {
    CustomFeatureGroupCreationVC& creator = open();
    creator.tempName = c.name;
    creator.tempGroupType = c.type;
    creator.tempGroupItems = c.options;
    creator.fillPanes();
    // Saving starts from the review page, so the page seen afterwards is the one the failed check
    // turned to.
    goTo(CFGPages::review);
    save();
    EXPECT_TRUE(shows(c.message)) << c.message;
    EXPECT_EQ(creator.vloPages->currentPage(), c.shown.index()) << c.message;
    closeCreator();
  }
  // Only custom groups are checked for loops.
  CustomFeatureGroupCreationVC& creator = open();
  // The same feature under the feat type is no loop, since the search applies to custom groups.
  circularOption.type = DnDFeatureGroupType::feat;
  creator.tempGroupType = DnDFeatureGroupType::feat;
  creator.tempGroupItems = {circularOption};
  EXPECT_EQ(creator.circularFeatureName(), std::nullopt);
  // None of the refused saves wrote anything.
  EXPECT_EQ(storedRecords<CustomPSelectionGroup>().size(), 1U);
}

TEST_F(SelectionGroupCreatorTest, SavingANewGroupStoresItOnceAndTellsTheParent) {
  CustomFeatureGroupCreationVC& creator = open();
  creator.tempName = "Wild Tongues";
  creator.tempContent = "Spoken in the wilds.";
  creator.selectGroupType(DnDFeatureGroupType::language);
  creator.tempGroupItems = {languageOption(storeGroupLanguage("Gnollish"))};
  creator.fillPanes();
  creator.validateCreation();
  // A second save follows before the first has settled, as with a double press. It must not store
  // another group or repeat the reports to the parent and the opener.
  creator.validateCreation();
  settle();
  const auto stored = storedRecords<CustomPSelectionGroup>();
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored.front()->type(), "language");
  EXPECT_EQ(stored.front()->additionalInformation(), "Spoken in the wilds.");
  UVLSelectionGroup group;
  group.isCustom = true;
  group.customSelectionGroup = stored.front();
  EXPECT_EQ(optionNames(group.items()), Names{"Gnollish"});
  EXPECT_EQ(parent_->created, Names{"Wild Tongues"});
  EXPECT_EQ(opener_->changes, std::vector<bool>{true});
}

TEST_F(SelectionGroupCreatorTest, AStoredGroupOpensForEditingAndKeepsItsNameFreeOfItself) {
  // The options are stored with swamp first and the type in capitals; the opened creator must show
  // arctic first and recognise the terrain type.
  CustomPSelectionGroup* stored = storeGroup(
      "Cold Lands", DnDFeatureGroupType::terrain,
      {terrainOption(quorin::DnDTerrain::swamp), terrainOption(quorin::DnDTerrain::arctic)}, "TERRAIN");
  storeGroup("Hot Lands", DnDFeatureGroupType::simple, {plainOption("Sand")});
  CustomFeatureGroupCreationVC& creator = open(groupObject(stored));
  settle();
  EXPECT_EQ(creator.previous, stored);
  EXPECT_EQ(creator.tempName, "Cold Lands");
  EXPECT_EQ(creator.tempGroupType, DnDFeatureGroupType::terrain);
  EXPECT_EQ(optionNames(creator.tempGroupItems),
            (Names{quorin::DnDTerrain(quorin::DnDTerrain::arctic).proper(),
                   quorin::DnDTerrain(quorin::DnDTerrain::swamp).proper()}));
  Names tags = creator.tagsWrapper->names();
  EXPECT_NE(std::ranges::find(tags, "Homebrew"), tags.end());
  goTo(CFGPages::groupSelection);
  EXPECT_TRUE(shows("Edit"));
  snapshot("editing-terrain");

  creator.tempName = "Hot Lands";
  creator.fillPanes();
  save();
  EXPECT_TRUE(shows("There seems to be a custom or standard selection group with this name already. Please "
                    "change the name to something unique."));
  // The edited group's own name is left out of the uniqueness check, so it passes even with other
  // case and spaces, while the other group's name was refused above.
  creator.tempName = " cold lands ";
  creator.tempContent = "Far north.";
  creator.fillPanes();
  save();
  ASSERT_EQ(storedRecords<CustomPSelectionGroup>().size(), 2U);
  EXPECT_EQ(stored->additionalInformation(), "Far north.");
  // Saving an edit reaches the parent as an update, and the store still holds two groups.
  EXPECT_EQ(parent_->updates, 1);
}

TEST_F(SelectionGroupCreatorTest, ATemplateReplacesTypeOptionsAndTagsButKeepsTheName) {
  CustomPSelectionGroup* stored =
      storeGroup("Arcane Tricks", DnDFeatureGroupType::simple, {plainOption("Spark"), plainOption("Fizz")});
  // A template sets the group type even when the opener fixed it: the creator starts as custom and
  // becomes simple.
  CustomFeatureGroupCreationVC& creator = open(nullptr, true);
  creator.tempName = "My Tricks";
  creator.applyTemplate(*groupObject(stored)->selectionGroup);
  settle();
  EXPECT_EQ(creator.tempName, "My Tricks");
  EXPECT_EQ(creator.tempContent, "Pick one.");
  EXPECT_EQ(creator.tempGroupType, DnDFeatureGroupType::simple);
  EXPECT_EQ(optionNames(creator.tempGroupItems), (Names{"Fizz", "Spark"}));
  EXPECT_TRUE(shows("Your creation is now using the Arcane Tricks selection group as a template."));

  // A built-in group brings no additional information, and the template clears the text left by
  // the previous one instead of keeping it.
  const auto builtIn = UVLSelectionGroup::allSelectionGroups(true, false);
  ASSERT_FALSE(builtIn.empty());
  creator.applyTemplate(*builtIn.front());
  EXPECT_EQ(creator.tempContent, "");
  EXPECT_EQ(creator.tempName, "My Tricks");
}

TEST_F(SelectionGroupCreatorTest, ARestartBringsBackTheOptionsSourceTagsAndTheEditedGroup) {
  CustomPLanguage* gnollish = storeGroupLanguage("Gnollish");
  CustomPSelectionGroup* stored =
      storeGroup("Wild Tongues", DnDFeatureGroupType::language, {languageOption(gnollish)});
  CustomFeatureGroupCreationVC& creator = open(groupObject(stored));
  settle();
  creator.tempContent = "Spoken in the wilds.";
  // This option is not saved to the group, so it can come back only from the kept state. Although
  // added last it returns first, because languages are sorted when they are restored.
  creator.tempGroupItems.push_back(languageOption(storeGroupLanguage("Barrow Speech")));
  creator.sourceWrapper->source->customName = "Tome of Tongues";
  // The tag is created first, so that it exists when the names are turned into tags on the next
  // line.
  createMissingCustomTags({"Rare"});
  creator.tagsWrapper->tags = getTagsFrom(Names{"Homebrew", "Rare"});
  creator.fillPanes();
  goTo(CFGPages::groupSelection);
  CustomFeatureGroupCreationVC& restored = restart();
  EXPECT_EQ(restored.tempName, "Wild Tongues");
  EXPECT_EQ(restored.tempContent, "Spoken in the wilds.");
  EXPECT_EQ(restored.tempGroupType, DnDFeatureGroupType::language);
  EXPECT_EQ(optionNames(restored.tempGroupItems), (Names{"Barrow Speech", "Gnollish"}));
  EXPECT_EQ(restored.sourceWrapper->source->customName, "Tome of Tongues");
  Names tags = restored.tagsWrapper->names();
  EXPECT_NE(std::ranges::find(tags, "Rare"), tags.end());
  ASSERT_NE(restored.previous, nullptr);
  // The stored group is found again but is not left in an editing state; the save that follows
  // updates it, so there is still one record.
  EXPECT_FALSE(restored.previous->isEditing());
  save();
  EXPECT_EQ(storedRecords<CustomPSelectionGroup>().size(), 1U);
}

TEST_F(SelectionGroupCreatorTest, ARestartFindsKeptNamesByTheRuleOfTheirKind) {
  struct Case {
    DnDFeatureGroupType type;
    std::vector<VLFeatureGroupItem> options;
    Names restored;
  };
  const auto archery = convert(quorin::DnDFeatures::archery);
  VLFeatureGroupItem style{DnDFeatureGroupType::fightingStyle};
  style.fightingStyle = archery;
  // A repeated fighting style comes back twice, and terrains keep their order, with the Underdark
  // ahead of the coast, unlike the sorted languages. Plain options return with name and content
  // still apart: "Hex" with "cursed" shows as "Hex: cursed".
  for (const Case& c : std::vector<Case>{
           {DnDFeatureGroupType::fightingStyle, {style, style}, {archery->name(), archery->name()}},
           {DnDFeatureGroupType::terrain,
            {terrainOption(quorin::DnDTerrain::theUnderdark), terrainOption(quorin::DnDTerrain::coast)},
            {quorin::DnDTerrain(quorin::DnDTerrain::theUnderdark).proper(),
             quorin::DnDTerrain(quorin::DnDTerrain::coast).proper()}},
           {DnDFeatureGroupType::simple,
            {plainOption("Bless"), plainOption("Hex", "cursed")},
            {"Bless", "Hex: cursed"}},
       }) {
    CustomFeatureGroupCreationVC& creator = open();
    creator.tempName = "Kept";
    creator.tempGroupType = c.type;
    creator.tempGroupItems = c.options;
    CustomFeatureGroupCreationVC& restored = restart();
    EXPECT_EQ(optionNames(restored.tempGroupItems), c.restored) << c.type.rawValue();
    closeCreator();
  }
}

TEST(CreateSelectionGroupCoderObject, KeepsEveryListAndRefusesARecordMissingOne) {
  CreateSelectionGroupCoderObject empty;
  const auto data = empty.restorationData();
  // Empty lists are written too, which gives twelve entries even for a record without options.
  // Parsing relies on that, since a missing entry makes it refuse the record.
  const auto text = nlohmann::json::parse(data.begin(), data.end());
  EXPECT_EQ(text.size(), 12U);
  ASSERT_TRUE(CreateSelectionGroupCoderObject::parse(data));

  // An option whose language is null is not dropped: its error text is kept as the name.
  auto record = CreateSelectionGroupCoderObject::from({plainOption("Bless", ""), languageOption(nullptr)});
  EXPECT_EQ(record.simple.size(), 1U);
  EXPECT_EQ(record.languages, Names{"error - custom language"});
  auto json = nlohmann::json::parse(data.begin(), data.end());
  // One absent list is enough to refuse the whole record, although the other eleven are present.
  json.erase("equipment");
  const std::string missing = json.dump();
  EXPECT_FALSE(CreateSelectionGroupCoderObject::parse({missing.begin(), missing.end()}));
}

} // namespace
} // namespace velmora
