// The armor creator in its navigation scene over a fresh store, as the homebrew list opens it: its
// fourteen pages with one armour-class page at a time, the armour-class check, the DEX bonus, a
// template that leaves the notes to the user, editing a stored armor (and what a parent hears) and
// the state kept across quitting the program, the armour-class kind with it.

#include "app/creators/armor/custom_armor_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/window_keys.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/creator_pages/ca_pages.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/object/uvl_object.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDArmorType;
using quorin::DnDCurrency;
using quorin::DnDRarity;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

// Records each change report in order, so a test can check both how many came and what they said.
struct ArmorOpener : CompendiumDelegate {
  std::vector<bool> changes;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override {}
};

// Writes new armors and updates into one list, so a single comparison shows which call came, how
// often and with what name. An object without armor is noted as "?" instead of being dereferenced.
struct ArmorParent : CustomCreationDelegate {
  std::vector<std::string> heard;
  void didCreateArmor(const UVLObjectPtr& made) override {
    heard.push_back("new " + (made && made->armor ? made->armor->name() : std::string("?")));
  }
  void didUpdateChildObject() override { heard.emplace_back("updated"); }
};

class ArmorCreatorTest : public testing::CreatorScreenTest<CustomArmorCreationVC, CAPages> {
protected:
  ArmorCreatorTest() : CreatorScreenTest("test.armor.creator") {}

  // Without a record the creator starts a new armor; with one it opens for editing.
  CustomArmorCreationVC& open(UVLObjectPtr record = nullptr) {
    return openCreator(scene::armorCreatorNavigation, opener_, std::move(record));
  }
  // Calls the delegate method directly, as if editing had ended, without going through the
  // keyboard. No value stands for an emptied field; settle lets delayed work finish before the
  // test looks.
  void type(CAPages shown, std::optional<double> value) {
    creator_->VLONumberfieldPaneDidEndEditing(pane<vlo::VLONumberFieldPane>(shown), value);
    settle();
  }
  // Stores through the same writer the creator uses, with a null target so that a new record is
  // made. The result is either a shield with a bonus of 1 or a heavy armor with a base of 17, each
  // costing 30 Gold.
  CustomPArmor* storeArmor(const std::string& name, bool bonus) {
    ArmorValues kept;
    kept.name = name;
    kept.armorType = bonus ? "shield" : "heavy";
    kept.armorClass = bonus ? 0 : 17;
    kept.hasBonusArmorClass = bonus;
    kept.bonusArmorClass = bonus ? 1 : 0;
    kept.costCurrency = "Gold";
    kept.cost = 30;
    return *mastermind(nullptr, kept);
  }
  UVLObjectPtr objectOf(CustomPArmor* stored) {
    UVLEquipment piece;
    piece.type = quorin::DnDEquipmentType::armor;
    piece.armor = UVLArmor{true, std::nullopt, stored};
    return UVLObject::make(piece);
  }

  std::shared_ptr<ArmorOpener> opener_ = std::make_shared<ArmorOpener>();
};

TEST_F(ArmorCreatorTest, ShowsOneArmorClassPageForItsKind) {
  forEachLook([&](const platform::ui::testing::Look& look) {
    open();
    EXPECT_TRUE(shows("What is the name of your custom armor?"));
    const std::string suffix = look.name('_');
    snapshot("name_" + suffix);
    // Each look opens its own creator, so this one is closed before the next round.
    navigation_->dismiss(false);
    settle();
  });
  open();
  auto titles = shownTitles();
  // Fourteen pages less the one armour-class page that is hidden.
  EXPECT_EQ(titles.size(), 13U);
  EXPECT_NE(std::ranges::find(titles, "Base AC"), titles.end());
  EXPECT_EQ(std::ranges::find(titles, "Bonus AC"), titles.end());
  goTo(CAPages::armorClassBase);
  EXPECT_TRUE(shows("No DEX Bonus"));
  snapshot("base_ac");
  // Row 1 is "Bonus", so the two armour-class pages trade places.
  pick(CAPages::armorClassType, 1);
  titles = shownTitles();
  EXPECT_EQ(std::ranges::find(titles, "Base AC"), titles.end());
  EXPECT_NE(std::ranges::find(titles, "Bonus AC"), titles.end());
  // The bonus shows with its sign; 0 is no bonus.
  type(CAPages::armorClassBonus, 2.7);
  // 2.7 is cut to 2, and the field is rewritten from the kept value with its sign.
  EXPECT_EQ(pane<vlo::VLONumberFieldPane>(CAPages::armorClassBonus).textfield->text(), "+2");
  EXPECT_EQ(creator_->bonusAC, 2);
  goTo(CAPages::armorClassBonus);
  snapshot("bonus_ac");
  type(CAPages::armorClassBonus, 0);
  EXPECT_EQ(pane<vlo::VLONumberFieldPane>(CAPages::armorClassBonus).textfield->text(), "");
  EXPECT_FALSE(creator_->bonusAC);
}

// Typed key by key and ended with the bar's Done: the base armor class shows the whole number it
// keeps, and one its 16-bit field cannot hold is refused with the range, the one before staying.
TEST_F(ArmorCreatorTest, TheBaseArmorClassShowsWhatItKeepsAndRefusesWhatItCannot) {
  open();
  goTo(CAPages::armorClassBase);
  const auto field = [this]() -> platform::ui::TextField& {
    return *pane<vlo::VLONumberFieldPane>(CAPages::armorClassBase).textfield;
  };
  const auto enter = [&](const std::string& typed) {
    tap(field());
    // The field may still hold the number from the entry before, so it is emptied key by key
    // first; otherwise the new digits would join the old ones.
    while (!field().text().empty())
      quorin_alert::testing::pressKey(window(), Qt::Key_Backspace);
    // The fixture's own type hides the inherited one that presses keys, so the base class has to
    // be named.
    platform::ui::testing::ScreenTest::type(typed, 0.15);
    tap("Done");
    settle();
  };
  enter("12.9");
  EXPECT_EQ(field().text(), "12");
  EXPECT_EQ(creator_->baseAC, 12);
  // 40000 is above 32767, so the entry is refused and the field goes back to the 12 kept before.
  enter("40000");
  EXPECT_EQ(field().text(), "12");
  EXPECT_EQ(creator_->baseAC, 12);
  EXPECT_TRUE(shows("The armor class must be a whole number from 0 to 32767."));
  press(alertShowing("Too Large"), QuorinAlertButton::singleIcon);
}

// Saves with an armour class that is missing, zero or negative, for both kinds, and expects the
// same message, the matching page and an empty store.
TEST_F(ArmorCreatorTest, AnArmorClassThatIsNotAboveZeroIsRefusedOnItsOwnPage) {
  struct Case {
    bool base;
    std::optional<double> typed;
    CAPages page;
  };
  // The cases take different ways to the same refusal. A bonus of -1 is within the field's range
  // and is kept, then stopped by the save; a base of 0 is turned into none as soon as it is
  // entered.
  for (const Case& row : std::vector<Case>{{false, std::nullopt, CAPages::armorClassBonus},
                                           {false, -1, CAPages::armorClassBonus},
                                           {true, 0, CAPages::armorClassBase},
                                           {true, std::nullopt, CAPages::armorClassBase}}) {
    open();
    creator_->name = "Tin Plate";
    pick(CAPages::armorClassType, row.base ? 0 : 1);
    type(row.base ? CAPages::armorClassBase : CAPages::armorClassBonus, row.typed);
    save();
    EXPECT_TRUE(shows("You need to add a non-zero armor class value."));
    press(alertShowing("You need to add a non-zero armor class value."), QuorinAlertButton::singleIcon);
    // The refusal carries a page key, and the form has moved to that page.
    EXPECT_EQ(creator_->vloPages->currentPage(), row.page.index());
    EXPECT_TRUE(storedRecords<CustomPArmor>().empty());
    navigation_->dismiss(false);
    settle();
  }
}

TEST_F(ArmorCreatorTest, AFullArmorIsReviewedAndStored) {
  open();
  creator_->name = "Dragon Scale";
  // The name was set on the member, not typed, so the panes are brought into step with it before
  // the test goes on.
  creator_->fillPanes();
  pick(CAPages::armorType, 1);
  type(CAPages::armorClassBase, 13);
  type(CAPages::weight, 45);
  // Row 3 of the cost list is Gold, and pressing it opens the question for the amount.
  creator_->VLOListPanePressedFor(pane<vlo::VLOListPane>(CAPages::cost), 3);
  settle();
  QuorinAlert* amount = alertShowing("How many Gold piece(s) does your armor cost?");
  ASSERT_NE(amount, nullptr);
  platform::ui::findSubview<platform::ui::TextField>(*amount)->setText("12");
  // Tapping beside the alert closes it and still takes the 12 typed, as the review and the stored
  // cost show below.
  amount->didTappedOnBackgroundView();
  settle();
  pick(CAPages::strengthRequirement, 15);
  pick(CAPages::stealthDisadvantage, 1);
  pick(CAPages::rarity, 3);

  creator_->askDexBonus();
  settle();
  QuorinAlert* dex = alertShowing("Does this armor get any bonus based on the wearer's dexterity stat?");
  ASSERT_NE(dex, nullptr);
  // The callback is checked before it is called, because calling an empty std::function throws.
  ASSERT_TRUE(dex->numCompletion);
  // Chooses the third kind by calling the callback itself. That does not press a button, so the
  // test dismisses the alert, and settle then lets the delayed change arrive.
  dex->numCompletion(2);
  dex->dismiss();
  settle();
  EXPECT_EQ(pane<vlo::VLONumberFieldPane>(CAPages::armorClassBase).lowerLabel->text(),
            "+ DEX Modifier (MAX +2)");
  EXPECT_EQ(creator_->armorClassText(), "Base\r\n13 + DEX Modifier (MAX +2)");

  goTo(CAPages::review);
  EXPECT_TRUE(shows("Medium Armor"));
  EXPECT_TRUE(shows("45.0 lbs."));
  EXPECT_TRUE(shows("12 Gold Piece(s)"));
  EXPECT_TRUE(shows("You MUST HAVE 15 strength to wear this armor."));
  EXPECT_TRUE(shows("While wearing this armor, you have disadvantage on stealth checks."));
  snapshot("review_full");
  save();

  const auto stored = storedRecords<CustomPArmor>();
  ASSERT_EQ(stored.size(), 1U);
  // Follows the picks above into the store: armor type row 1 is "medium", and rarity row 3 is
  // "veryRare" further down.
  EXPECT_EQ(stored[0]->type(), "medium");
  EXPECT_EQ(stored[0]->ac(), 13);
  EXPECT_FALSE(stored[0]->hasBonusAC());
  EXPECT_EQ(stored[0]->dexBonusTypeIndex(), 2);
  EXPECT_EQ(stored[0]->costType(), "Gold");
  EXPECT_EQ(stored[0]->costValue(), 12);
  EXPECT_TRUE(stored[0]->hasStrengthRequirement());
  EXPECT_EQ(stored[0]->strengthRequirement(), 15);
  EXPECT_TRUE(stored[0]->hasStealthDisadvantage());
  EXPECT_EQ(stored[0]->rarity(), "veryRare");
  // One report in the whole run: the choices along the way are not announced, the save is.
  EXPECT_EQ(opener_->changes, std::vector<bool>{true});
}

TEST_F(ArmorCreatorTest, ATemplateCopiesTheArmorButLeavesTheNotesToTheUser) {
  const auto armor = UVLArmor::allArmor();
  // Looks for a shield that is not custom, so that applyTemplate takes its branch for armor
  // without an entity, where being a shield makes it a bonus armor.
  const auto shield = std::ranges::find_if(armor, [](const UVLArmor& piece) {
    return !piece.isCustom && piece.armorType() == DnDArmorType(DnDArmorType::shield);
  });
  ASSERT_NE(shield, armor.end());
  open();
  creator_->name = "Buckler";
  creator_->applyTemplate(*shield);
  settle();
  EXPECT_TRUE(shows("Your creation is now using the " + shield->name() + " armor as a template."));
  press(alertShowing("Copied"), QuorinAlertButton::singleIcon);
  // The name typed before survives the template.
  EXPECT_EQ(creator_->name, "Buckler");
  EXPECT_FALSE(creator_->hasBaseAC);
  EXPECT_EQ(creator_->bonusAC, shield->bonusAC());
  EXPECT_FALSE(creator_->baseAC);
  const auto titles = shownTitles();
  EXPECT_NE(std::ranges::find(titles, "Bonus AC"), titles.end());

  // A home-made armor without stealth or strength lines has no notes to give.
  creator_->notes = "mine";
  // Bare Plate is stored without any notes text. Applying it replaces "mine" with an empty text
  // and turns the shield's bonus back into a base of 17.
  creator_->applyTemplate(UVLArmor{true, std::nullopt, storeArmor("Bare Plate", false)});
  settle();
  EXPECT_EQ(creator_->notes, "");
  EXPECT_TRUE(creator_->hasBaseAC);
  EXPECT_EQ(creator_->baseAC, 17);
}

TEST_F(ArmorCreatorTest, EditingUpdatesTheStoredArmorTellsTheParentAndRefusesAnotherName) {
  // The second name is needed for the clash: the test edits Iron Shield and tries to give it the
  // name of this one.
  storeArmor("Oak Shield", true);
  CustomPArmor* stored = storeArmor("Iron Shield", true);
  open(objectOf(stored));
  auto parent = std::make_shared<ArmorParent>();
  creator_->delegate = parent;
  EXPECT_FALSE(creator_->hasBaseAC);
  EXPECT_EQ(creator_->bonusAC, 1);
  EXPECT_EQ(pane<vlo::VLONumberFieldPane>(CAPages::armorClassBonus).textfield->text(), "+1");
  EXPECT_EQ(creator_->armorType, DnDArmorType(DnDArmorType::shield));

  // Differs from the stored name in case and by a trailing space, yet counts as the same name.
  creator_->name = "oak shield ";
  save();
  EXPECT_TRUE(shows("There seems to be a custom or standard armor with this name already. Please change the "
                    "name to something unique."));
  press(alertShowing("Come on!"), QuorinAlertButton::singleIcon);
  // The armor's own name is accepted while it is edited, although a record with that name exists.
  creator_->name = "Iron Shield";
  creator_->cost = 31;
  save();
  // Still two records, so the edit changed the stored one in place; the pointer taken before the
  // edit sees the new cost.
  EXPECT_EQ(storedRecords<CustomPArmor>().size(), 2U);
  EXPECT_EQ(stored->costValue(), 31);
  EXPECT_TRUE(stored->hasBonusAC());
  // One entry only: the refused save told the parent nothing.
  EXPECT_EQ(parent->heard, std::vector<std::string>{"updated"});
}

TEST_F(ArmorCreatorTest, ANewArmorIsHandedToTheParent) {
  open();
  auto parent = std::make_shared<ArmorParent>();
  creator_->delegate = parent;
  creator_->name = "Hide Coat";
  // Setting the members is enough here, as the check and the write read them and not the panes.
  creator_->baseAC = 12;
  save();
  EXPECT_EQ(parent->heard, std::vector<std::string>{"new Hide Coat"});

  // The creator does not keep a parent that has gone; it then saves without telling anyone.
  open();
  auto gone = std::make_shared<ArmorParent>();
  const std::weak_ptr<ArmorParent> watched = gone;
  creator_->delegate = gone;
  // Drops the last owner. The expired weak pointer then proves that the creator does not keep the
  // parent alive.
  gone.reset();
  EXPECT_TRUE(watched.expired());
  creator_->name = "Bark Coat";
  creator_->baseAC = 11;
  save();
  // Both coats are stored, so a parent that has gone does not stop the save.
  EXPECT_EQ(storedRecords<CustomPArmor>().size(), 2U);
}

// Sets values that differ from the defaults, restarts and compares. The kind matters most: were it
// lost, the shield would come back with a base armour class and its bonus page hidden.
TEST_F(ArmorCreatorTest, ARestartKeepsABonusArmorWithItsBonusTagsAndSource) {
  open();
  creator_->name = "Spiked Shield";
  creator_->armorType = DnDArmorType::shield;
  creator_->hasBaseAC = false;
  creator_->bonusAC = 3;
  // A base of 0 beside the bonus: after the restart it is expected to read as no value at all.
  creator_->baseAC = 0;
  creator_->strengthRequirement = 13;
  creator_->weight = 6;
  creator_->currency = DnDCurrency::silver;
  creator_->cost = 9;
  creator_->rarity = DnDRarity::rare;
  creator_->sourceWrapper->source->customName = "Forge Notes";
  creator_->fillPanes();
  goTo(CAPages::armorClassBonus);
  // The pointer is replaced by the creator built from the kept state, so the checks below read
  // that one.
  creator_ = restart();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->name, "Spiked Shield");
  EXPECT_EQ(creator_->armorType, DnDArmorType(DnDArmorType::shield));
  EXPECT_FALSE(creator_->hasBaseAC);
  EXPECT_EQ(creator_->bonusAC, 3);
  EXPECT_FALSE(creator_->baseAC);
  EXPECT_EQ(creator_->strengthRequirement, 13);
  EXPECT_DOUBLE_EQ(creator_->weight, 6);
  EXPECT_EQ(creator_->currency, DnDCurrency(DnDCurrency::silver));
  EXPECT_EQ(creator_->cost, 9);
  EXPECT_EQ(creator_->rarity, DnDRarity(DnDRarity::rare));
  EXPECT_EQ(creator_->sourceWrapper->source->customName, "Forge Notes");
  // The open page is kept too, here the bonus page, which shows only because the kind came back
  // with it.
  EXPECT_EQ(creator_->vloPages->currentPage(), CAPages(CAPages::armorClassBonus).index());
}

} // namespace
} // namespace velmora
