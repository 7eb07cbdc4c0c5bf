// The child creators a parent creator opens on the way (a feature, weapon, armor or tool made for
// the race, class, background or magic item being made): "Create New" opens the child over the
// parent, a saved child comes back into the parent's list, a child left without saving changes
// nothing, and a home-made entry's card opens the child on that entry.

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/creators/armor/custom_armor_creation_vc.h"
#include "app/creators/background/custom_background_creation_vc.h"
#include "app/creators/class_creator/custom_class_creation_vc.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/item/custom_item_creation_vc.h"
#include "app/creators/magic_item/custom_magic_item_creation_vc.h"
#include "app/creators/race/custom_race_creation_vc.h"
#include "app/creators/subclass/new_custom_subclass_creation_vc.h"
#include "app/creators/subrace/n_custom_subrace_creation_vc.h"
#include "app/creators/weapon/custom_weapon_creation_vc.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/vl_search_alert.h"
#include "pages/vlo_card_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_pages.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"

#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/page_wrappers/vlo_tags_page_wrapper.h"
#include "app/universal/features/dnd_cache.h"
#include "pages/vlo_review_pane.h"
#include "platform/ui/label.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using Names = std::vector<std::string>;

// Casts by reference, so a case whose scene holds some other creator throws std::bad_cast at once
// instead of handing back a null pointer to be read through.
template <class Parent>
Parent& asParent(platform::ui::ViewController& parent) {
  return dynamic_cast<Parent&>(parent);
}

// A null entry becomes an empty name rather than being skipped, so the result has as many names as
// the list has entries. A list holding one null feature gives {""}, which fails a comparison with
// {"Moonlit Edge"} and also differs from an empty list.
Names featureNames(const UVLFeatureContainerList& features) {
  Names names;
  for (const auto& feature : features)
    names.push_back(feature ? feature->name() : "");
  return names;
}

// Returns a fresh vector on every call, in the list's own order, so iterators from two calls must
// not be mixed.
Names equipmentNames(const std::vector<UVLEquipment>& pieces) {
  Names names;
  for (const UVLEquipment& piece : pieces)
    names.push_back(piece.name());
  return names;
}

// Calls the page handler directly instead of tapping, so the page need not be the one on screen. A
// key the creator does not know turns into index -1.
void pressPageButton(CreatorScreen& parent, const std::string& page) {
  parent.VLOPagesButtonPressed(parent.pageIndex(page).value_or(-1), vlo::VLOPageButton::singleText);
}

// The base item is chosen from a card on its page, not from a page button, so the card pane has to
// be found first. ASSERT_NE leaves just this helper when the card is missing; the caller goes on
// and then fails on the picker that never opened.
void pressBaseItemCard(CustomMagicItemCreationVC& parent) {
  auto* card = platform::ui::findSubview<vlo::VLOCardPane>(
      *parent.vloPages->getPageAt(parent.pageIndex("baseItem").value_or(-1)));
  ASSERT_NE(card, nullptr);
  parent.VLOCardPanePressed(*card);
}

// Writes straight into the creator's values, without typing on its pages. Type is left untouched,
// so a test that wants a feat sets it after this call.
void fillFeature(platform::ui::ViewController& child, const std::string& name) {
  auto& feature = dynamic_cast<NCustomFeatureCreationVC&>(child);
  feature.values.name = name;
  feature.values.content = "Its edge glows under the moon.";
}

// The name is enough for the weapon cases: it is what the parent's list is later compared by.
void fillWeapon(platform::ui::ViewController& child, const std::string& name) {
  dynamic_cast<CustomWeaponCreationVC&>(child).values.name = name;
}

// Armor keeps its name on the creator itself, not in a values struct as the feature, weapon and
// tool creators do, and gets a base armor class of 15 along with it.
void fillArmor(platform::ui::ViewController& child, const std::string& name) {
  auto& armor = dynamic_cast<CustomArmorCreationVC&>(child);
  armor.name = name;
  armor.baseAC = 15;
}

void fillTool(platform::ui::ViewController& child, const std::string& name) {
  dynamic_cast<CustomItemCreationVC&>(child).values.name = name;
}

/// A parent, the chooser whose option opens the child, and the list the child's object joins.
struct ChildCreatorCase {
  // Doubles as the test's name suffix through the name generator of the suite, so it must be
  // unique in the table and hold nothing but letters, digits and underscores, as GoogleTest
  // demands.
  std::string label;
  platform::ui::SceneId<platform::ui::NavigationController> parentScene;
  // Must end with a search alert on its way to the screen: openChild settles right after it and
  // looks for that alert.
  std::function<void(platform::ui::ViewController& parent)> openChooser;
  // Index handed to the picker's optionCompletion. The class's weapon and tool pickers make a new
  // item with 0, the other rows with 1.
  std::int64_t createNewOption;
  // Receives the child as a plain view controller and casts it itself, so a chooser that opens the
  // wrong kind of creator throws here.
  std::function<void(platform::ui::ViewController& child, const std::string& name)> fill;
  // Reads the names from the parent's working list in memory, not from the store, so it shows what
  // came back before the parent itself is saved.
  std::function<Names(platform::ui::ViewController& parent)> held;
};

// The order of the rows matters: tests below take row 5 (MagicItemProperty) and row 6
// (MagicItemBaseWeapon) by position. Add new rows at the end, or change those indexes too. The
// table is built anew on every call, so a test can keep its own copy of a row.
std::vector<ChildCreatorCase> childCreatorCases() {
  return {
      {"RaceFeature", scene::raceCreatorNavigation,
       [](auto& parent) { pressPageButton(asParent<CustomRaceCreationVC>(parent), "features"); }, 1,
       fillFeature,
       [](auto& parent) { return featureNames(asParent<CustomRaceCreationVC>(parent).tempFeatures); }},
      {"BackgroundFeature", scene::backgroundCreatorNavigation,
       [](auto& parent) { pressPageButton(asParent<CustomBackgroundCreationVC>(parent), "features"); }, 1,
       fillFeature,
       [](auto& parent) {
         // The background keeps its features inside values, while the race and the class hold them
         // in tempFeatures on the creator.
         return featureNames(asParent<CustomBackgroundCreationVC>(parent).values.features);
       }},
      {"ClassFeature", scene::classCreatorNavigation,
       [](auto& parent) { pressPageButton(asParent<CustomClassCreationVC>(parent), "features"); }, 1,
       fillFeature,
       [](auto& parent) { return featureNames(asParent<CustomClassCreationVC>(parent).tempFeatures); }},
      {"ClassWeapon", scene::classCreatorNavigation,
       [](auto& parent) { pressPageButton(asParent<CustomClassCreationVC>(parent), "weaponProficiencies"); },
       0, fillWeapon,
       [](auto& parent) {
         // Weapons and tools made for a class join its proficiencies, so these two rows compare
         // equipment names rather than feature names.
         return equipmentNames(asParent<CustomClassCreationVC>(parent).tempWeaponProficiencies);
       }},
      {"ClassTool", scene::classCreatorNavigation,
       [](auto& parent) { pressPageButton(asParent<CustomClassCreationVC>(parent), "toolProficiencies"); }, 0,
       fillTool,
       [](auto& parent) {
         return equipmentNames(asParent<CustomClassCreationVC>(parent).tempToolProficiencies);
       }},
      {"MagicItemProperty", scene::magicItemCreatorNavigation,
       [](auto& parent) { pressPageButton(asParent<CustomMagicItemCreationVC>(parent), "properties"); }, 1,
       fillFeature,
       [](auto& parent) { return featureNames(asParent<CustomMagicItemCreationVC>(parent).properties); }},
      {"MagicItemBaseWeapon", scene::magicItemCreatorNavigation,
       [](auto& parent) { pressBaseItemCard(asParent<CustomMagicItemCreationVC>(parent)); }, 1, fillWeapon,
       [](auto& parent) { return equipmentNames(asParent<CustomMagicItemCreationVC>(parent).baseWeapons); }},
      {"MagicItemBaseArmor", scene::magicItemCreatorNavigation,
       [](auto& parent) {
         // The type is set to armor before the card is pressed, so the same card leads to the
         // armor creator. The weapon row above presses it with the type a new magic item starts
         // with.
         auto& magicItem = asParent<CustomMagicItemCreationVC>(parent);
         magicItem.chooseType(quorin::DnDMagicItemType::armor);
         pressBaseItemCard(magicItem);
       },
       1, fillArmor,
       [](auto& parent) { return equipmentNames(asParent<CustomMagicItemCreationVC>(parent).baseArmor); }},
  };
}

// Presents a parent creator from a storyboard and drives it to its child. openParent must come
// first: it sets navigation_ and parent_, which child() and openChild() read without a null check.
// A test then fills the child, saves or leaves it, settles, and looks at the parent's list.
class ChildCreatorTest : public quorin_alert::testing::AlertScreenTest {
protected:
  ChildCreatorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.child.creators")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    // The scenes have to be in the storyboard before openParent instantiates one of them.
    addCreatorScenes(storyboard_);
    root().setRestorationIdentifier("testRoot");
  }

  // With no record the creator starts a new creation; with one it opens on that record. A second
  // call replaces navigation_ and parent_, so references to the earlier parent should not be used
  // after it.
  CreatorScreen& openParent(platform::ui::SceneId<platform::ui::NavigationController> scene,
                            UVLObjectPtr record = nullptr) {
    navigation_ = storyboard_.instantiate(scene);
    parent_ = dynamic_cast<CreatorScreen*>(navigation_->topViewController());
    // The record is handed over before the creator is presented, so it is already there when the
    // screen first shows.
    parent_->receive({}, std::move(record));
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    return *parent_;
  }

  /// The creator presented over the parent; null when none is.
  CreatorScreen* child() {
    // Goes by way of the navigation controller presented over the parent's. dynamic_cast of a null
    // pointer gives null, so nothing presented, or something else such as an alert, both come out
    // as null.
    auto* over = dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
    return over != nullptr ? dynamic_cast<CreatorScreen*>(over->topViewController()) : nullptr;
  }

  /// Opens the case's chooser and presses the option that makes a new item.
  CreatorScreen* openChild(const ChildCreatorCase& row) {
    // The sequence is chooser, settle, option, settle. Without the first settle the picker may not
    // be found yet, and without the second child() may look before the new creator is presented.
    row.openChooser(*parent_);
    settle();
    auto* picker = findVisible<quorin::VLSearchAlert>();
    EXPECT_NE(picker, nullptr) << row.label;
    // The function returns a value, so GoogleTest's ASSERT macros cannot be used in it. The guard
    // returns null instead, also when the completion is empty, as calling an empty std::function
    // would throw; the caller's own ASSERT_NE then stops the test.
    if (picker == nullptr || !picker->optionCompletion) return nullptr;
    // Runs the option by its index instead of tapping its label: 1 for RaceFeature, 0 for
    // ClassWeapon.
    picker->optionCompletion(row.createNewOption);
    settle();
    return child();
  }

  // Declared first among these members, so it is set up before the storyboard reference and
  // destroyed after navigation_ has been released.
  testing::ScopedStore store_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  // Not owned: it points at the top view controller of navigation_ and is good for as long as that
  // one stays in place.
  CreatorScreen* parent_ = nullptr;
};

// Adds the case table to the fixture, so the two TEST_P bodies run once per row while the TEST_F
// tests further down use the plain fixture.
class ChildCreatorCaseTest : public ChildCreatorTest,
                             public ::testing::WithParamInterface<ChildCreatorCase> {};

TEST_P(ChildCreatorCaseTest, ASavedChildComesBackIntoItsParentsList) {
  const ChildCreatorCase& row = GetParam();
  openParent(row.parentScene);
  CreatorScreen* made = openChild(row);
  ASSERT_NE(made, nullptr) << "no child creator over the parent";
  // The child reports to the parent, never to the compendium.
  EXPECT_TRUE(made->compendiumDelegate.expired());
  // Filling comes before the save, since the name given here is what the parent's list is checked
  // for.
  row.fill(*made, "Moonlit Edge");
  // Calls the creator's save step directly, without going to its review page.
  made->validateCreation();
  settle();
  EXPECT_EQ(child(), nullptr) << "the child stays open after its save";
  // Compares the whole list, so a child added twice or an entry that was there from the start
  // fails as well as a missing one.
  EXPECT_EQ(row.held(*parent_), Names{"Moonlit Edge"});
  // The child is presented over the parent, not pushed on its navigation stack, so the parent is
  // still on top once the child has closed.
  EXPECT_EQ(navigation_->topViewController(), parent_);
}

TEST_P(ChildCreatorCaseTest, AChildLeftWithoutSavingLeavesTheParentAsItWas) {
  const ChildCreatorCase& row = GetParam();
  openParent(row.parentScene);
  CreatorScreen* made = openChild(row);
  ASSERT_NE(made, nullptr);
  // The child is filled first, so there is something that could wrongly reach the parent when it
  // is left.
  row.fill(*made, "Moonlit Edge");
  made->confirmLeave();
  settle();
  // confirmLeave asks before it closes; the left button of the "Exiting" alert is the one that
  // leaves. Until it is pressed the child stays over the parent.
  press(alertShowing("Exiting"), QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(child(), nullptr);
  EXPECT_TRUE(row.held(*parent_).empty());
}

// A property is a feature: a feat made on the way is refused, one edited into a feat leaves the list;
// the card of a home-made property opens the feature creator on it.
TEST_F(ChildCreatorTest, AMagicItemsPropertiesAreEditedFromTheirCardAndAreNeverFeats) {
  auto& magicItem = dynamic_cast<CustomMagicItemCreationVC&>(openParent(scene::magicItemCreatorNavigation));
  // Row 5 of the table, counted from 0. The label check on the next line stops the test if the
  // table has been reordered.
  const ChildCreatorCase property = childCreatorCases()[5];
  ASSERT_EQ(property.label, "MagicItemProperty");
  CreatorScreen* made = openChild(property);
  ASSERT_NE(made, nullptr);
  fillFeature(*made, "Moonlit Feat");
  // Set after fillFeature, which touches name and content but not the type.
  dynamic_cast<NCustomFeatureCreationVC&>(*made).values.type = quorin::DnDFeatureType::feat;
  made->validateCreation();
  settle();

  EXPECT_TRUE(shows("Your feature was saved but you cannot add a feat as a magic item property."));
  EXPECT_TRUE(magicItem.properties.empty());
  // The notice is closed before the chooser is opened again, so that the next steps run on the
  // parent and not under an alert.
  press(alertShowing("Error"), QuorinAlertButton::singleIcon);

  made = openChild(property);
  ASSERT_NE(made, nullptr);
  fillFeature(*made, "Moonlit Edge");
  made->validateCreation();
  settle();
  // An ASSERT, since the card steps below press row 0 of this list and need the property to be
  // there.
  ASSERT_EQ(featureNames(magicItem.properties), Names{"Moonlit Edge"});

  // Walks the path from list row to card to "Edit" and returns the creator that opens, or null.
  // Used twice, because saving an edit closes the creator and the next edit needs a new one.
  const auto editFromCard = [&]() -> NCustomFeatureCreationVC* {
    auto& list = *platform::ui::findSubview<vlo::VLOListPane>(
        *magicItem.vloPages->getPageAt(magicItem.pageIndex("properties").value_or(-1)));
    // Row 0 is the sole property in the list at both calls.
    magicItem.VLOListPanePressedFor(list, 0);
    settle();
    auto* card = findVisible<quorin::QuorinCardAlert>();
    EXPECT_NE(card, nullptr);
    if (card == nullptr) return nullptr;
    card->actionPressed(quorin::QuorinCardActions::titled("Edit"));
    settle();
    return dynamic_cast<NCustomFeatureCreationVC*>(child());
  };
  NCustomFeatureCreationVC* edited = editFromCard();
  ASSERT_NE(edited, nullptr);
  // A set previous tells an edit from a new creation: the creator was opened on the existing
  // property.
  ASSERT_NE(edited->previous, nullptr);
  EXPECT_EQ(edited->values.name, "Moonlit Edge");
  edited->values.name = "Moonlit Blade";
  edited->validateCreation();
  settle();
  // One name, the new one: the edit took the place of "Moonlit Edge" instead of joining the list
  // beside it.
  EXPECT_EQ(featureNames(magicItem.properties), Names{"Moonlit Blade"});

  edited = editFromCard();
  ASSERT_NE(edited, nullptr);
  // The rule against feats also holds for a property that was accepted earlier: saving it as a
  // feat takes it out of the list, which is then empty.
  edited->values.type = quorin::DnDFeatureType::feat;
  edited->validateCreation();
  settle();
  EXPECT_EQ(child(), nullptr);
  EXPECT_TRUE(magicItem.properties.empty());
}

// "Create New" keeps what was ticked; a home-made tool's card opens the item creator on it, and a
// tool made for the class is a tool without being asked.
TEST_F(ChildCreatorTest, AClassKeepsItsTickedRowsAndEditsAHomeMadeToolFromItsCard) {
  auto& classCreator = dynamic_cast<CustomClassCreationVC&>(openParent(scene::classCreatorNavigation));
  pressPageButton(classCreator, "toolProficiencies");
  settle();
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  // Even on a fresh store the picker lists tools, and one is needed here to be ticked.
  ASSERT_FALSE(picker->all.empty());
  const std::string ticked = picker->all.front();
  // One flag per row of all, in the same order. With three rows the flags would become {true,
  // false, false}, ticking just the first.
  quorin::VLSearchAlert::States states(picker->all.size(), false);
  states.front() = true;
  picker->states = states;
  // Rebuilds the picker's rows from the states assigned above, so this has to follow the
  // assignment.
  picker->createSearchItems();
  // Option 0 is "Create New" for tools, as in the ClassTool row of the table.
  picker->optionCompletion(0);
  settle();
  auto* tool = dynamic_cast<CustomItemCreationVC*>(child());
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(tool->isForcedTool);
  // Checked while the child is still open: the ticked tool has joined the class already, without
  // waiting for the new tool to be saved.
  EXPECT_EQ(equipmentNames(classCreator.tempToolProficiencies), Names{ticked});
  tool->values.name = "Moonlit Chisel";
  tool->validateCreation();
  settle();
  // The class keeps its tools sorted by name, and the ticked one may fall before or after "Moonlit
  // Chisel", so the expected names are sorted too.
  Names both{ticked, "Moonlit Chisel"};
  std::ranges::sort(both);
  EXPECT_EQ(equipmentNames(classCreator.tempToolProficiencies), both);

  // Kept in a variable because find and begin must work on the same vector; two calls to
  // equipmentNames would give two unrelated ones.
  const Names held = equipmentNames(classCreator.tempToolProficiencies);
  // The row is looked up instead of assumed, since sorting decides whether it is 0 or 1.
  const auto row = std::ranges::find(held, "Moonlit Chisel") - held.begin();
  auto& list = *platform::ui::findSubview<vlo::VLOListPane>(
      *classCreator.vloPages->getPageAt(classCreator.pageIndex("toolProficiencies").value_or(-1)));
  classCreator.VLOListPanePressedFor(list, row);
  settle();
  auto* card = findVisible<quorin::QuorinCardAlert>();
  ASSERT_NE(card, nullptr);
  card->actionPressed(quorin::QuorinCardActions::titled("Edit"));
  settle();
  // Fetched again: the first tool creator closed with its save, so the old pointer no longer
  // stands for the creator on screen.
  tool = dynamic_cast<CustomItemCreationVC*>(child());
  ASSERT_NE(tool, nullptr);
  ASSERT_NE(tool->previous, nullptr);
  EXPECT_EQ(tool->values.name, "Moonlit Chisel");
  tool->values.name = "Moonlit Gouge";
  tool->validateCreation();
  settle();
  EXPECT_EQ(child(), nullptr);
  // Together with the size of 2 on the next line this shows that the rename replaced the home-made
  // tool and left the ticked one in place; an edit added as a new tool would make 3.
  EXPECT_EQ(std::ranges::count(equipmentNames(classCreator.tempToolProficiencies), "Moonlit Gouge"), 1);
  EXPECT_EQ(classCreator.tempToolProficiencies.size(), 2U);
}

// A tool whose name holds a comma, made on the way, is stored but not added to the class; the
// class says so once it shows again, not on the closing tool creator.
TEST_F(ChildCreatorTest, AToolWithACommaMadeOnTheWayIsRefusedWithANoticeOverTheClass) {
  auto& classCreator = dynamic_cast<CustomClassCreationVC&>(openParent(scene::classCreatorNavigation));
  pressPageButton(classCreator, "toolProficiencies");
  settle();
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  picker->optionCompletion(0);
  settle();
  auto* tool = dynamic_cast<CustomItemCreationVC*>(child());
  ASSERT_NE(tool, nullptr);
  // The comma is the whole point of the name; the rest of the steps are those of an ordinary new
  // tool.
  tool->values.name = "Pipes, Bag";
  tool->validateCreation();
  settle();
  EXPECT_EQ(child(), nullptr);
  EXPECT_TRUE(classCreator.tempToolProficiencies.empty());
  // The refusal concerns the class alone: the tool itself was saved and is the one item record in
  // the store.
  EXPECT_EQ(testing::storedRecords<CustomPItem>().size(), 1U);
  ASSERT_TRUE(shows("\"Pipes, Bag\" has a comma in its name, which a class's tool proficiencies cannot keep. "
                    "Rename the tool to add it."));
  // One press clears the notice, and the next line checks that it does not come up a second time.
  press(alertShowing("Not Added"), QuorinAlertButton::singleIcon);
  EXPECT_FALSE(shows("Not Added"));
}

// A weapon made on the way is the magic item's base when it is stored, and comes back with it.
TEST_F(ChildCreatorTest, AMagicItemMadeOnAHomeMadeWeaponKeepsThatWeaponAsItsBase) {
  auto& magicItem = dynamic_cast<CustomMagicItemCreationVC&>(openParent(scene::magicItemCreatorNavigation));
  // Row 6 of the table, MagicItemBaseWeapon, which presses the base item card and takes option 1.
  CreatorScreen* made = openChild(childCreatorCases()[6]);
  ASSERT_NE(made, nullptr);
  fillWeapon(*made, "Moonlit Edge");
  made->validateCreation();
  settle();
  magicItem.name = "Moonlit Fang";
  magicItem.magicBonus = 1;
  // This is the parent's save; the child's save above stored the weapon but left the magic item
  // unsaved.
  magicItem.validateCreation();
  settle();
  const auto stored = testing::storedRecords<CustomPMagicItem>();
  ASSERT_EQ(stored.size(), 1U);
  // One weapon record: saving the magic item made no second copy of its base.
  const auto weapons = testing::storedRecords<CustomPWeapon>();
  ASSERT_EQ(weapons.size(), 1U);
  // Wraps the stored record as a home-made magic item by hand, so that the base is looked up from
  // what was stored and not from the creator's memory.
  UVLEquipment piece;
  piece.type = quorin::DnDEquipmentType::magicItem;
  piece.magicItem = UVLMagicItem{true, std::nullopt, stored.front()};
  const auto bases = piece.magicItem->baseWeaponItems();
  ASSERT_TRUE(bases.has_value());
  ASSERT_EQ(bases->size(), 1U);
  EXPECT_TRUE(bases->front().weapon && bases->front().weapon->isCustom);
  // Compares with the record in the store, so a different weapon of the same name would not do.
  EXPECT_EQ(bases->front().weapon->customWeapon, weapons.front());

  // Opens a second creator on the stored item. From here on magicItem is not touched, because
  // openParent has replaced the navigation controller that the fixture held for it.
  auto& reopened = dynamic_cast<CustomMagicItemCreationVC&>(
      openParent(scene::magicItemCreatorNavigation, UVLObject::make(piece)));
  EXPECT_EQ(equipmentNames(reopened.baseWeapons), Names{"Moonlit Edge"});
  // The text joins the kind of base and its name, so it shows that the reopened creator knows the
  // base is a weapon.
  EXPECT_EQ(reopened.baseItemText(), "Weapon - Moonlit Edge");
}

// Calls childCreatorCases() for its values; the labels make names that end in, for example,
// "/ClassWeapon".
INSTANTIATE_TEST_SUITE_P(ChildCreators, ChildCreatorCaseTest, ::testing::ValuesIn(childCreatorCases()),
                         [](const ::testing::TestParamInfo<ChildCreatorCase>& info) {
                           return info.param.label;
                         });

// What holds for every creator alike, one table of creators per rule: a copy of a built-in
// template is never marked as built-in content, an unnamed creation's review card, and the texts
// of the questions.
class EveryCreatorTest : public quorin_alert::testing::AlertScreenTest {
protected:
  EveryCreatorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.every.creator")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCreatorScenes(storyboard_);
    // The cache is shared by the whole process and outlives a test's store, so features remembered
    // from an earlier test are dropped before this one starts.
    DnDCache::shared().clearFeatureCache("test");
  }

  // Returns null when the scene's top screen is not a creator, for the caller to assert on. Called
  // again and again in the loops below, it replaces navigation_ each time, which is why they
  // dismiss the last creator before opening the next.
  CreatorScreen* open(platform::ui::SceneId<platform::ui::NavigationController> scene) {
    navigation_ = storyboard_.instantiate(scene);
    auto* creator = dynamic_cast<CreatorScreen*>(navigation_->topViewController());
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    return creator;
  }

  /// The first row the template list shows: on a fresh store, a built-in one.
  std::string tapFirstTemplate() {
    // A missing list or row gives an empty string, which the caller asserts against.
    const quorin::VLSearchAlert* shownList = findVisible<quorin::VLSearchAlert>();
    if (shownList == nullptr) return "";
    const quorin::VLSearchAlert& list = *shownList;
    // Takes the first label whose text is one of the list's entries, which passes over titles,
    // buttons and other labels of the alert.
    auto* label =
        platform::ui::findSubview<platform::ui::Label>(list, [&list](const platform::ui::Label& shown) {
          return std::find(list.all.begin(), list.all.end(), shown.text()) != list.all.end();
        });
    if (label == nullptr) return "";
    // Copied before the tap, since choosing a row can take the list and its labels away.
    const std::string name = label->text();
    tap(*label);
    settle();
    return name;
  }

  /// The texts of the review card, title first.
  static std::vector<std::string> reviewCard(CreatorScreen& creator) {
    std::vector<std::string> texts;
    // Without a review pane the result is empty, and the caller's check for at least three texts
    // stops the test before it indexes them.
    auto* review = platform::ui::findSubview<vlo::VLOReviewPane>(*creator.view());
    if (review == nullptr) return texts;
    // Takes the labels of the card's long form in group order and skips parts that are not labels,
    // so index 0 is the title and index 2 the second subtitle.
    for (platform::ui::View* part : review->card->group(vlo::VLOCardState::long_))
      if (auto* label = dynamic_cast<platform::ui::Label*>(part)) texts.push_back(label->text());
    return texts;
  }

  testing::ScopedStore store_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(EveryCreatorTest, ABuiltInTemplateNeverMarksTheCopyAsBuiltInContent) {
  struct Case {
    const char* creator;
    platform::ui::SceneId<platform::ui::NavigationController> scene;
  };
  const std::vector<Case> cases{
      {"armor", scene::armorCreatorNavigation},
      {"background", scene::backgroundCreatorNavigation},
      {"class", scene::classCreatorNavigation},
      {"deity", scene::deityCreatorNavigation},
      {"feature", scene::customFeatureCreation},
      {"invocation", scene::invocationCreatorNavigation},
      {"item", scene::itemCreatorNavigation},
      {"magic item", scene::magicItemCreatorNavigation},
      {"monster", scene::monsterCreatorNavigation},
      {"race", scene::raceCreatorNavigation},
      {"selection group", scene::selectionGroupCreatorNavigation},
      {"spell", scene::spellCreatorNavigation},
      {"subclass", scene::subclassCreatorNavigation},
      {"subrace", scene::subraceCreatorNavigation},
      {"weapon", scene::weaponCreatorNavigation},
  };
  // A failed ASSERT ends the whole loop, so creators later in the table are not tried; a failed
  // EXPECT lets them run. The trace names the creator in either message.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.creator);
    CreatorScreen* creator = open(each.scene);
    ASSERT_NE(creator, nullptr);
    tap("Start from...");
    settle();
    const std::string chosen = tapFirstTemplate();
    ASSERT_FALSE(chosen.empty()) << "no template was offered";
    // Some creators ask what to copy first; the whole template is the case here.
    if (shows("Yes")) {
      tap("Yes");
      settle();
    }
    EXPECT_TRUE(shows("Copied")) << chosen;
    // Also keeps the loop below from passing for want of tags: with none to look at it would check
    // nothing.
    EXPECT_FALSE(creator->tagsWrapper->tags.empty()) << chosen << ": the template's other tags are kept";
    for (const UVLTag& tag : creator->tagsWrapper->tags)
      EXPECT_FALSE(!tag.isCustom && tag.tag == quorin::DnDTags::hardcodedContent) << chosen;
    // Clears the screen, so the next round's tap and text searches cannot hit this creator.
    root().dismiss(false);
    settle();
  }
}

TEST_F(EveryCreatorTest, AnUnnamedCreationsReviewCardSaysSo) {
  struct Case {
    const char* creator;
    platform::ui::SceneId<platform::ui::NavigationController> scene;
    const char* title;
    /// The card's second subtitle; empty: not looked at.
    const char* kindText;
  };
  // The table creator differs from the rest: its title has no cross mark and its kind is in lower
  // case.
  const std::vector<Case> cases{
      {"deity", scene::deityCreatorNavigation, "❌ None", "Deity"},
      {"feature", scene::customFeatureCreation, "❌ None", ""},
      {"feat", scene::featCreatorNavigation, "❌ None", ""},
      {"fighting style", scene::fightingStyleCreatorNavigation, "❌ None", ""},
      {"metamagic", scene::metamagicAugmentCreatorNavigation, "❌ None", ""},
      {"pact boon", scene::pactBoonCreatorNavigation, "❌ None", ""},
      {"table", scene::tableCreatorNavigation, "None", "table"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.creator);
    CreatorScreen* creator = open(each.scene);
    ASSERT_NE(creator, nullptr);
    // Goes to the review page straight away, leaving the name empty.
    creator->goToPage("review");
    settle();
    const std::vector<std::string> card = reviewCard(*creator);
    ASSERT_GE(card.size(), 3U);
    EXPECT_EQ(card[0], each.title);
    // Looks at the first character: "Deity" starts with 'D' and is compared, "" starts with the
    // terminating zero and is passed over.
    if (*each.kindText != 0) EXPECT_EQ(card[2], each.kindText);
    root().dismiss(false);
    settle();
  }
}

TEST_F(EveryCreatorTest, QuestionsReadAsWritten) {
  struct Case {
    const char* creator;
    platform::ui::SceneId<platform::ui::NavigationController> scene;
    const char* page;
    const char* question;
  };
  // Each page is reached by its key and the question is matched as one full string, so any change
  // of wording in the creator has to be made here too.
  const std::vector<Case> cases{
      {"item", scene::itemCreatorNavigation, "tool",
       "Is this custom item you're creating considered a tool (can a character have proficiency with it)?"},
      {"armor", scene::armorCreatorNavigation, "stealthDisadvantage",
       "Does this new armor you're creating give its user disadvantage on stealth checks?"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.creator);
    CreatorScreen* creator = open(each.scene);
    ASSERT_NE(creator, nullptr);
    creator->goToPage(each.page);
    settle();
    EXPECT_TRUE(shows(each.question));
    root().dismiss(false);
    settle();
  }
}

// Typing at once into a creator that has just opened: the name field has the keyboard whatever
// creator was open before, and the creation holds the name typed.
TEST_F(EveryCreatorTest, ANameTypedAtOnceLandsInEachCreatorOpenedInTurn) {
  // Every creator gets a different text, its own kind. Were the keyboard still with the Spell
  // creator when Monster opens, "Monster" would land there and the check on the Monster creator
  // would fail.
  const std::vector<std::pair<const char*, platform::ui::SceneId<platform::ui::NavigationController>>>
      creators{
          {"Spell", scene::spellCreatorNavigation},
          {"Monster", scene::monsterCreatorNavigation},
          {"Race", scene::raceCreatorNavigation},
          {"Class", scene::classCreatorNavigation},
          {"Magic Item", scene::magicItemCreatorNavigation},
          {"Feat", scene::featCreatorNavigation},
          {"Background", scene::backgroundCreatorNavigation},
          {"Deity", scene::deityCreatorNavigation},
      };
  for (const auto& [name, scene] : creators) {
    SCOPED_TRACE(name);
    CreatorScreen* creator = open(scene);
    ASSERT_NE(creator, nullptr);
    // Gives the opening screen time to take the keyboard before the typing starts.
    settle();
    // Types into whatever has the keyboard, with no field named or tapped; that is what makes this
    // a test of focus.
    EXPECT_TRUE(platform::ui::input::type(name)) << "nothing has the keyboard";
    EXPECT_TRUE(platform::ui::input::pressReturn());
    settle();
    // The first page's text is a pointer to the string it edits, so the next line reads the
    // creation itself and not what the field displays.
    ASSERT_NE(creator->pages().front().text, nullptr);
    EXPECT_EQ(*creator->pages().front().text, name);
    root().dismiss(false);
    settle();
  }
}

// Quitting with a child creator open over its parent and launching again.
struct RelaunchPage;

/// A parent, the page whose button offers "Create New" for the child, and what the parent holds.
struct RelaunchCase {
  std::string label;
  platform::ui::SceneId<platform::ui::NavigationController> parentScene;
  // The page's key, not its title; tapOnPage looks for the button on that page.
  std::string page;
  std::string button;
  std::function<Names(platform::ui::ViewController& parent)> held;
  /// Whether the child comes back: the feature creators keep nothing across quitting.
  bool childKept = true;
};

// Works for race parents alone, since it casts to the race creator; subclassNames below is the
// same for the class.
Names subraceNames(platform::ui::ViewController& parent) {
  Names names;
  for (const UVLSubrace& subrace : asParent<CustomRaceCreationVC>(parent).tempSubraces)
    names.push_back(subrace.name());
  return names;
}

Names languageNames(platform::ui::ViewController& parent) {
  Names names;
  for (const UVLLanguage& language : asParent<CustomRaceCreationVC>(parent).tempLanguages)
    names.push_back(language.name());
  return names;
}

Names subclassNames(platform::ui::ViewController& parent) {
  Names names;
  for (const UVLSubclass& subclass : asParent<CustomClassCreationVC>(parent).tempSubclasses)
    names.push_back(subclass.name());
  return names;
}

// Quits and relaunches with a child open. RelaunchPage is declared but never defined, so it serves
// purely as a template argument. After restart() the screens are new objects, so the helpers take
// the creator to look at as a parameter.
class ChildRelaunchTest : public testing::CreatorScreenTest<CreatorScreen, RelaunchPage>,
                          public ::testing::WithParamInterface<RelaunchCase> {
protected:
  ChildRelaunchTest() : CreatorScreenTest("test.child.relaunch") {}

  /// The creator over `parent`; null when none is.
  static CreatorScreen* childOver(CreatorScreen& parent) {
    // Starts from the given parent's own navigation controller, so it works for the parent from
    // before the relaunch and for the one that came back.
    auto* over = dynamic_cast<platform::ui::NavigationController*>(
        parent.navigationController()->presentedViewController());
    return over != nullptr ? dynamic_cast<CreatorScreen*>(over->topViewController()) : nullptr;
  }

  /// Taps the button `title` on the creator's page `key`.
  std::string nameShown(CreatorScreen& creator) {
    // Reads the text shown in the first text field of page 0, the name page. "<no field>" tells a
    // missing page or field from a field that is there but empty.
    auto* page = creator.vloPages->getPageAt(0);
    auto* field = page != nullptr ? platform::ui::findSubview<platform::ui::TextField>(*page) : nullptr;
    return field != nullptr ? field->text() : "<no field>";
  }
};

// The parent is named, the child opened through "Create New" and a name typed into it without
// Return; after the relaunch the child is over its parent again with the text typed, and its save
// comes back into the parent's list. A feature creator keeps nothing: its parent comes back alone.
TEST_P(ChildRelaunchTest, AChildComesBackOverItsParentTiedToIt) {
  const RelaunchCase& row = GetParam();
  openCreator(row.parentScene, {}, nullptr);
  settle();
  // The trailing newline presses Return, so the parent's name is entered in full before its child
  // is opened.
  type("Cliff Strider\n");
  settle();
  tapOnPage(*creator_, row.page, row.button);
  tap("Create New");
  settle();
  CreatorScreen* child = childOver(*creator_);
  ASSERT_NE(child, nullptr) << "no child creator over the parent";
  // Copied as a string now, because the child it comes from does not outlive the relaunch and the
  // messages and checks below need it.
  const std::string kind = child->kind().creationName;
  // No newline here: the text is still being typed when the relaunch comes, and it has to survive
  // all the same.
  type("Hill Step");
  settle();

  // From here on neither creator_'s old screen nor the old child is used; parent and child are
  // both looked up afresh.
  CreatorScreen* parent = restart();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(nameShown(*parent), "Cliff Strider");
  child = childOver(*parent);
  // For the feature creators the test ends here: the parent has come back with its name and
  // nothing is over it.
  if (!row.childKept) {
    EXPECT_EQ(child, nullptr) << "an unfinished " << kind << " came back";
    return;
  }
  ASSERT_NE(child, nullptr) << "the " << kind << " creator did not come back";
  EXPECT_EQ(child->kind().creationName, kind);
  // The field and, on the next line, the creation behind it are checked apart, since the text
  // could be back on screen without being in what gets saved.
  EXPECT_EQ(nameShown(*child), "Hill Step");
  EXPECT_EQ(*child->pages().front().text, "Hill Step");
  if (auto* subrace = dynamic_cast<NCustomSubraceCreationVC*>(child)) {
    // It belongs to the race being made, as before: no page asks for a parent race.
    EXPECT_FALSE(child->visibleIndex("ofRace")) << "the subrace asks for its race again";
    // The race's name reaches the subrace from the parent, which shows that the tie between the
    // two was restored and not just the two screens.
    EXPECT_EQ(subrace->parentRaceText(), "Cliff Strider");
  }
  if (auto* subclass = dynamic_cast<NewCustomSubclassCreationVC*>(child))
    EXPECT_FALSE(child->visibleIndex("ofClass")) << "the subclass asks for its class again";

  // The parent's own Save waits on its review page under the child.
  tapOnPage(*child, "review", "Save");
  EXPECT_EQ(childOver(*parent), nullptr) << "the child stays open after its save";
  // Exactly one entry, so the child restored by the relaunch joined the list once and nothing was
  // left over from before it.
  EXPECT_EQ(row.held(*parent), Names{"Hill Step"});
}

// The first five rows leave childKept at its default of true. The three feature rows end in false,
// as their child is not expected back.
INSTANTIATE_TEST_SUITE_P(
    ChildCreators, ChildRelaunchTest,
    ::testing::Values(
        RelaunchCase{"RaceSubrace", scene::raceCreatorNavigation, "subraces", "Select", subraceNames},
        RelaunchCase{"RaceLanguage", scene::raceCreatorNavigation, "languages", "Select", languageNames},
        RelaunchCase{"ClassSubclass", scene::classCreatorNavigation, "subclasses", "Select", subclassNames},
        RelaunchCase{"ClassWeapon", scene::classCreatorNavigation, "weaponProficiencies", "Select",
                     [](auto& parent) {
                       return equipmentNames(asParent<CustomClassCreationVC>(parent).tempWeaponProficiencies);
                     }},
        RelaunchCase{"ClassTool", scene::classCreatorNavigation, "toolProficiencies", "Select",
                     [](auto& parent) {
                       return equipmentNames(asParent<CustomClassCreationVC>(parent).tempToolProficiencies);
                     }},
        RelaunchCase{
            "RaceFeature", scene::raceCreatorNavigation, "features", "Select",
            [](auto& parent) { return featureNames(asParent<CustomRaceCreationVC>(parent).tempFeatures); },
            false},
        RelaunchCase{
            "ClassFeature", scene::classCreatorNavigation, "features", "Select",
            [](auto& parent) { return featureNames(asParent<CustomClassCreationVC>(parent).tempFeatures); },
            false},
        RelaunchCase{"BackgroundFeature", scene::backgroundCreatorNavigation, "features", "Select",
                     [](auto& parent) {
                       return featureNames(asParent<CustomBackgroundCreationVC>(parent).values.features);
                     },
                     false}),
    [](const ::testing::TestParamInfo<RelaunchCase>& info) { return info.param.label; });

} // namespace
} // namespace velmora
