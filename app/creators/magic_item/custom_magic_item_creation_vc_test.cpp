// The magic item creator in its navigation scene over a fresh store, as the homebrew list opens it:
// the pages each kind shows, the base-item card in each state with its choosers, the checks and the
// name check (a stored item's name carries its bonus), the write, editing a stored item, a template,
// and the state kept across quitting the program, where base items come back only of their own kind.

#include "app/creators/magic_item/custom_magic_item_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/window_keys.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/magic_item/create_magic_item_coder_object.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/creator_pages/cmi_pages.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/equipment_writers.h"
#include "framework/models/vl_source.h"
#include "framework/ui/vl_search_alert.h"
#include "pages/vlo_card_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDCurrency;
using quorin::DnDMagicItemType;
using quorin::DnDRarity;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

struct MagicItemOpener : CompendiumDelegate {
  std::vector<bool> changes;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override {}
};

UVLEquipment weaponPiece(const UVLWeapon& weapon) {
  UVLEquipment piece;
  piece.type = quorin::DnDEquipmentType::weapon;
  piece.weapon = weapon;
  return piece;
}

const UVLWeapon& builtInWeapon(std::size_t index) {
  static const std::vector<UVLWeapon> weapons = [] {
    std::vector<UVLWeapon> builtIn;
    for (const UVLWeapon& weapon : UVLWeapon::allWeapons())
      if (!weapon.isCustom) builtIn.push_back(weapon);
    return builtIn;
  }();
  return weapons.at(index);
}

class MagicItemCreatorTest : public testing::CreatorScreenTest<CustomMagicItemCreationVC, CMIPages> {
protected:
  MagicItemCreatorTest() : CreatorScreenTest("test.magic.item.creator") {}

  CustomMagicItemCreationVC& open(UVLObjectPtr record = nullptr) {
    return openCreator(scene::magicItemCreatorNavigation, opener_, std::move(record));
  }
  CustomPMagicItem* storeMagicItem(const std::string& name, std::int64_t bonus) {
    MagicItemValues kept;
    kept.name = name;
    kept.magicBonus = bonus;
    kept.baseKind = DnDMagicItemType::weapon;
    kept.isAnyVariant = true;
    return *mastermind(nullptr, kept);
  }

  std::shared_ptr<MagicItemOpener> opener_ = std::make_shared<MagicItemOpener>();
};

// Text typed into a source prompt and ended with Return is kept, as the keyboard bar's Done keeps it:
// Return closes the prompt with its answer, leaving no cancel icon to lose it by.
TEST_F(MagicItemCreatorTest, ReturnConfirmsWhatASourcePromptWasGiven) {
  struct Case {
    const char* row;
    const char* option;
    const char* prompt;
    const char* typed;
  };
  const Case cases[] = {
      {"book name", "Other Book", "Custom Name", "Ashlands Codex"},
      {"web link", nullptr, "Web Link", "https://ashlands.example/codex"},
      {"book page", nullptr, "Book Page", "112"},
  };
  open();
  goTo(CMIPages::source);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    tap(c.row);
    settle();
    if (c.option != nullptr) {
      tap(c.option);
      settle();
    }
    ASSERT_NE(alertShowing(c.prompt), nullptr);
    quorin_alert::testing::typeKeys(window(), c.typed);
    quorin_alert::testing::pressReturn(window());
    settle();
    // Where the prompt stayed, the user's next move: its only button, the cancel icon.
    if (QuorinAlert* prompt = alertShowing(c.prompt)) tapButton(prompt, QuorinAlertButton::singleIcon);
    EXPECT_EQ(alertShowing(c.prompt), nullptr);
    EXPECT_TRUE(shows(c.typed));
  }
  snapshot("source_typed");
}

// Typed key by key over page 112 and ended with Return: text that is no page the store keeps is
// refused with a message naming the range, and the page stays, here and in the next new creation.
TEST_F(MagicItemCreatorTest, BookPageRefusesWhatItCannotKeepAndKeepsThePage) {
  struct Case {
    const char* typed;
    const char* title;
    const char* message;
  };
  const Case cases[] = {
      {"p. 40", "Not a Number", "\"p. 40\" is not a whole number, so nothing was changed."},
      {"1.5", "Not a Number", "\"1.5\" is not a whole number, so nothing was changed."},
      {"-3", "Too Small", "The page must be a whole number from 0 to 32767."},
      {"-1", "Too Small", "The page must be a whole number from 0 to 32767."},
      {"32768", "Too Large", "The page must be a whole number from 0 to 32767."},
      {"12345678901234567890", "Too Large", "The page must be a whole number from 0 to 32767."},
  };
  const auto typeOverThePage = [this](const char* typed) {
    tap("book page");
    settle();
    auto* prompt = alertShowing("Book Page");
    ASSERT_NE(prompt, nullptr);
    auto* field = platform::ui::findSubview<platform::ui::TextField>(*prompt);
    ASSERT_NE(field, nullptr);
    while (!field->text().empty())
      quorin_alert::testing::pressKey(window(), Qt::Key_Backspace);
    type(typed, 0.15);
    quorin_alert::testing::pressReturn(window());
    settle();
  };
  open();
  goTo(CMIPages::source);
  typeOverThePage("112");
  ASSERT_TRUE(shows("112"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    typeOverThePage(c.typed);
    EXPECT_EQ(alertShowing("Book Page"), nullptr);
    ASSERT_NE(alertShowing(c.title), nullptr);
    EXPECT_TRUE(shows(c.message));
    if (std::string_view(c.typed) == "-3") snapshot("book_page_refused");
    tapButton(alertShowing(c.title), QuorinAlertButton::singleIcon);
    settle();
    EXPECT_TRUE(shows("112"));
    EXPECT_EQ(quorin::VLSource::creationDefault()->page, 112);
  }
  // Each bound is taken (a page of 0 is no page).
  for (const std::int64_t bound : {0, 32767}) {
    SCOPED_TRACE(bound);
    typeOverThePage(std::to_string(bound).c_str());
    EXPECT_EQ(alertShowing("Too Small"), nullptr);
    EXPECT_EQ(alertShowing("Too Large"), nullptr);
    EXPECT_EQ(quorin::VLSource::creationDefault()->page.value_or(0), bound);
  }
}

// A remembered page no creator could save is not carried into a new creation.
TEST_F(MagicItemCreatorTest, ARememberedPageThatDoesNotFitIsNotCarriedIntoANewCreation) {
  quorin::VLSource(std::nullopt, -3, "Ashlands Codex", std::nullopt).saveAsCreationDefault();
  open();
  goTo(CMIPages::source);
  EXPECT_TRUE(shows("Ashlands Codex"));
  EXPECT_FALSE(shows("-3"));
}

TEST_F(MagicItemCreatorTest, EachKindShowsItsPagesAndTheBaseItemCardFollowsTheChoice) {
  forEachLook([&](const platform::ui::testing::Look& look) {
    open();
    EXPECT_TRUE(shows("What is the name of your new magic item?"));
    const std::string suffix = look.name('_');
    snapshot("name_" + suffix);
    navigation_->dismiss(false);
    settle();
  });
  open();
  auto titles = shownTitles();
  EXPECT_EQ(titles.size(), 12U);
  EXPECT_NE(std::ranges::find(titles, "Magic Bonus"), titles.end());
  EXPECT_EQ(std::ranges::find(titles, "Weight"), titles.end());

  struct Case {
    std::function<void(CustomMagicItemCreationVC&)> set;
    std::string title;
    std::string subtitle;
    std::string review;
  };
  const std::vector<Case> cases{
      {[](CustomMagicItemCreationVC&) {}, "\u274C None", "No weapon selected", "\u274C No weapon selected"},
      {[](CustomMagicItemCreationVC& c) { c.isAnyVariant = true; }, "Any", "Any common weapon",
       "Any common weapon"},
      {[](CustomMagicItemCreationVC& c) {
         c.isAnyVariant = false;
         c.baseWeapons = {weaponPiece(builtInWeapon(0)), weaponPiece(builtInWeapon(1)),
                          weaponPiece(builtInWeapon(2))};
       },
       "Many", "3 different weapons", "3 different weapons"},
      {[](CustomMagicItemCreationVC& c) { c.type = DnDMagicItemType::armor; }, "\u274C None",
       "No armor selected", "\u274C No armor selected"},
      {[](CustomMagicItemCreationVC& c) { c.type = DnDMagicItemType::magical; }, "Wondrous Item", "",
       "Magical Item"},
      {[](CustomMagicItemCreationVC& c) { c.itemType = DnDMagicItemType::potion; }, "Potion", "", "Potion"},
      {[](CustomMagicItemCreationVC& c) { c.itemType.reset(); }, "\u274C None", "No item type selected",
       "\u274C No type selected"},
  };
  goTo(CMIPages::baseItem);
  for (const Case& row : cases) {
    row.set(*creator_);
    creator_->updateBaseItemCard();
    settle();
    EXPECT_TRUE(shows(row.title)) << row.title;
    if (!row.subtitle.empty()) EXPECT_TRUE(shows(row.subtitle)) << row.subtitle;
    EXPECT_EQ(creator_->baseItemText(), row.review);
  }
  // The kept weapons come back when the kind does; only the kind decides what shows.
  pick(CMIPages::type, 2);
  pick(CMIPages::type, 0);
  EXPECT_EQ(creator_->baseWeapons.size(), 3U);
  pick(CMIPages::type, 2);
  titles = shownTitles();
  EXPECT_EQ(titles.size(), 13U);
  EXPECT_EQ(std::ranges::find(titles, "Magic Bonus"), titles.end());
  EXPECT_NE(std::ranges::find(titles, "Weight"), titles.end());
  EXPECT_NE(std::ranges::find(titles, "Container"), titles.end());
}

// A new item's base-item card shows what is chosen (nothing yet) in the kind's colour from the
// first look at its page, not the spinner of a card still waiting for its face.
TEST_F(MagicItemCreatorTest, ANewItemsBaseItemCardShowsItsFaceAtOnce) {
  forEachLook([this](const platform::ui::testing::Look&) {
    open();
    goTo(CMIPages::baseItem);
    const vlo::VLOTileView& card = *pane<vlo::VLOCardPane>(CMIPages::baseItem).card;
    EXPECT_FALSE(card.skeletonLoader->isAnimating());
    EXPECT_TRUE(card.color1.has_value());
    EXPECT_TRUE(shows("No weapon selected"));
    navigation_->dismiss(false);
    settle();
  });
}

TEST_F(MagicItemCreatorTest, TheBaseItemPageControlTakesTheColourOfTheKind) {
  CustomMagicItemCreationVC& creator = open();
  const std::int64_t baseItem = CMIPages(CMIPages::baseItem).index();
  const std::int64_t name = CMIPages(CMIPages::name).index();
  const struct {
    DnDMagicItemType kind;
    platform::graphics::Color color;
  } cases[] = {
      {DnDMagicItemType::weapon, platform::graphics::Color::fromRgb255(213, 82, 55)},
      {DnDMagicItemType::armor, platform::graphics::Color::fromRgb255(53, 115, 195)},
      {DnDMagicItemType::magical, platform::graphics::Color::fromRgb255(107, 152, 63)},
  };
  for (const auto& row : cases) {
    creator.type = row.kind;
    EXPECT_EQ(creator.VLOPagePageControlColorFor(baseItem), row.color) << row.kind.rawValue();
    // The other pages keep the frame's colours.
    EXPECT_EQ(creator.VLOPagePageControlColorFor(name), platform::graphics::Color::white());
  }
}

TEST_F(MagicItemCreatorTest, TheBaseWeaponChooserTakesChosenWeaponsOrAnyWeapon) {
  open();
  creator_->showBaseItemChooser({weaponPiece(builtInWeapon(0)), weaponPiece(builtInWeapon(1))});
  settle();
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(shows("Weapons (2)"));
  picker->states = quorin::VLSearchAlert::States{false, true};
  picker->createSearchItems();
  picker->confirmActions();
  settle();
  ASSERT_EQ(creator_->baseWeapons.size(), 1U);
  EXPECT_EQ(creator_->baseWeapons[0].name(), builtInWeapon(1).name());
  EXPECT_EQ(creator_->baseItemText(), "Weapon - " + builtInWeapon(1).name());
  goTo(CMIPages::baseItem);
  snapshot("base_item_one");

  creator_->showBaseItemChooser({weaponPiece(builtInWeapon(0))});
  settle();
  picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(picker->optionCompletion);
  picker->optionCompletion(0);
  settle();
  EXPECT_TRUE(creator_->isAnyVariant);
  EXPECT_TRUE(creator_->baseWeapons.empty());
  EXPECT_TRUE(creator_->hasBaseItem());
}

TEST_F(MagicItemCreatorTest, ChecksTheBaseItemAndNamesThatCarryTheirBonus) {
  storeMagicItem("Blade", 1);
  open();
  creator_->name = "Blade";
  save();
  EXPECT_TRUE(
      shows("It doesn't look like you selected your base magical item. Please do that before moving on."));
  press(alertShowing("Come on!"), QuorinAlertButton::singleIcon);
  EXPECT_EQ(creator_->vloPages->currentPage(), CMIPages(CMIPages::baseItem).index());

  // "Blade +1" is stored: a plain Blade is free.
  creator_->baseWeapons = {weaponPiece(builtInWeapon(0))};
  creator_->magicBonus = 2;
  creator_->refreshReview();
  goTo(CMIPages::review);
  EXPECT_TRUE(shows("Blade +2"));
  snapshot("review_weapon");
  save();
  const auto stored = storedRecords<CustomPMagicItem>();
  ASSERT_EQ(stored.size(), 2U);
  const auto made =
      std::ranges::find_if(stored, [](CustomPMagicItem* item) { return item->magicBonus() == 2; });
  ASSERT_NE(made, stored.end());
  const UVLMagicItem item{true, std::nullopt, *made};
  EXPECT_EQ(item.baseType(), DnDMagicItemType(DnDMagicItemType::weapon));
  ASSERT_TRUE(item.baseWeaponItems());
  ASSERT_EQ(item.baseWeaponItems()->size(), 1U);
  EXPECT_EQ(item.baseWeaponItems()->front().name(), builtInWeapon(0).name());
  // It weighs what its weapon weighs, in the store as on its card.
  ASSERT_GT(builtInWeapon(0).weight(), 0.0);
  EXPECT_DOUBLE_EQ((*made)->weight(), builtInWeapon(0).weight());
  EXPECT_EQ(opener_->changes, std::vector<bool>{true});
}

TEST_F(MagicItemCreatorTest, AMagicalItemIsStoredWithItsKindWeightAndContainerFlag) {
  storeMagicItem("Satchel", 0);
  open();
  creator_->name = " satchel ";
  pick(CMIPages::type, 2);
  creator_->itemType = DnDMagicItemType::ring;
  creator_->weight = 0.5;
  creator_->isContainer = true;
  creator_->requiresAttunement = true;
  save();
  EXPECT_TRUE(
      shows("There seems to be a custom or standard magic item with this name already. Please change the "
            "name to something unique."));
  press(alertShowing("Come on!"), QuorinAlertButton::singleIcon);
  creator_->name = "Band of Pockets";
  creator_->refreshReview();
  goTo(CMIPages::review);
  EXPECT_TRUE(shows("0.5 lbs."));
  EXPECT_TRUE(shows("This magic item REQUIRES attunement to use."));
  save();
  const auto stored = storedRecords<CustomPMagicItem>();
  ASSERT_EQ(stored.size(), 2U);
  const auto made =
      std::ranges::find_if(stored, [](CustomPMagicItem* item) { return item->name() == "Band of Pockets"; });
  ASSERT_NE(made, stored.end());
  EXPECT_TRUE((*made)->isContainer());
  EXPECT_DOUBLE_EQ((*made)->weight(), 0.5);
  EXPECT_EQ(UVLMagicItem(true, std::nullopt, *made).itemType(), DnDMagicItemType(DnDMagicItemType::ring));
}

TEST_F(MagicItemCreatorTest, EditingKeepsItsOwnNameAndATemplateBringsItsValuesButNotItsName) {
  storeMagicItem("Ice Lash", 0);
  CustomPMagicItem* stored = storeMagicItem("Ember Whip", 0);
  UVLEquipment piece;
  piece.type = quorin::DnDEquipmentType::magicItem;
  piece.magicItem = UVLMagicItem{true, std::nullopt, stored};
  open(UVLObject::make(piece));
  EXPECT_EQ(pane<vlo::VLOTextfieldPane>(CMIPages::name).textfield->text(), "Ember Whip");
  EXPECT_TRUE(creator_->isAnyVariant);
  creator_->name = "ice lash";
  save();
  EXPECT_TRUE(
      shows("There seems to be a custom or standard magic item with this name already. Please change the "
            "name to something unique."));
  press(alertShowing("Come on!"), QuorinAlertButton::singleIcon);
  creator_->name = "Ember Whip";
  creator_->cost = 70;
  save();
  EXPECT_EQ(storedRecords<CustomPMagicItem>().size(), 2U);
  EXPECT_EQ(stored->cost(), 70);

  const auto items = UVLMagicItem::allMagicItems();
  const auto builtIn = std::ranges::find_if(items, [](const UVLMagicItem& item) { return !item.isCustom; });
  ASSERT_NE(builtIn, items.end());
  open();
  creator_->name = "Heirloom";
  creator_->isContainer = true;
  creator_->applyTemplate(*builtIn);
  settle();
  EXPECT_TRUE(shows("Your creation is now using the " + builtIn->name() + " magic item as a template."));
  EXPECT_EQ(creator_->name, "Heirloom");
  EXPECT_TRUE(creator_->isContainer);
  EXPECT_EQ(creator_->magicBonus, 0);
  EXPECT_FALSE(creator_->isAnyVariant);
  EXPECT_EQ(creator_->rarity, builtIn->rarity());
}

TEST_F(MagicItemCreatorTest, ARestartBringsBackBaseWeaponsOfTheirOwnKindAndTheContainerFlag) {
  // An item named like the base weapon is no base weapon.
  ItemValues namesake;
  namesake.name = builtInWeapon(0).name();
  ASSERT_TRUE(mastermind(nullptr, namesake));
  const auto features = UVLFeatureContainer::allFeatures(false);
  ASSERT_FALSE(features.empty());
  open();
  creator_->name = "Sunsword";
  creator_->baseWeapons = {weaponPiece(builtInWeapon(0))};
  creator_->properties = {features.front()};
  creator_->magicBonus = 3;
  creator_->isContainer = true;
  creator_->currency = DnDCurrency::platinum;
  creator_->cost = 5;
  creator_->rarity = DnDRarity::legendary;
  creator_->fillPanes();
  goTo(CMIPages::properties);
  creator_ = restart();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->name, "Sunsword");
  ASSERT_EQ(creator_->baseWeapons.size(), 1U);
  EXPECT_EQ(creator_->baseWeapons[0].type, quorin::DnDEquipmentType(quorin::DnDEquipmentType::weapon));
  ASSERT_EQ(creator_->properties.size(), 1U);
  EXPECT_EQ(creator_->properties[0]->name(), features.front()->name());
  EXPECT_EQ(creator_->magicBonus, 3);
  EXPECT_TRUE(creator_->isContainer);
  EXPECT_EQ(creator_->currency, DnDCurrency(DnDCurrency::platinum));
  EXPECT_EQ(creator_->rarity, DnDRarity(DnDRarity::legendary));
  EXPECT_EQ(creator_->vloPages->currentPage(), CMIPages(CMIPages::properties).index());
}

TEST(CreateMagicItemCoderObject, RefusesARecordWithoutOneOfItsLists) {
  const CreateMagicItemCoderObject kept{{"Dagger"}, {}, {"Rage", "Rage"}};
  const auto back = CreateMagicItemCoderObject::parse(kept.restorationText());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, kept);
  EXPECT_FALSE(CreateMagicItemCoderObject::parse(R"({"weapons":[],"armor":[]})"));
  EXPECT_FALSE(CreateMagicItemCoderObject::parse(""));
}

} // namespace
} // namespace velmora
