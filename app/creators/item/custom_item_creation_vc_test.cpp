// The item creator in its navigation scene over a fresh store, as the homebrew list opens it: its
// eleven pages (ten for a tool a parent asks for), the cost and dice lists, weights and costs that
// are refused below zero, a template, the name check, editing a stored item and the state kept
// across quitting the program, the container flag with it.

#include "app/creators/item/custom_item_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/item/create_item_coder_object.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/universal/creator_pages/ci_pages.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/object/uvl_object.h"
#include "framework/models/vl_dice.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_page_button.h"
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
#include <vector>

namespace velmora {
namespace {

using quorin::DnDCurrency;
using quorin::DnDRarity;
using quorin::DnDTags;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

// Plays the user's part by calling the creator's list, picker and number field callbacks with the
// pane of a page, then checks the working values, the row titles, the alerts and the stored
// records. Tests that write `values` directly call `fillPanes` when the panes must show the
// change. An alert opened by a callback is looked up after `settle`, and its answer goes back
// through a button press or a tap on the background. The opener handed to the creator collects the
// change reports, so a test can read them once the creator has closed.
struct ItemOpener : CompendiumDelegate {
  std::vector<bool> changes;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override {}
};

// The rolls are shared pointers because a dice row may also hold none, which the tests write as
// `nullptr`.
std::shared_ptr<quorin::VLDiceRoll> roll(std::int64_t num, std::int64_t faces) {
  return std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(num, faces),
                                              quorin::DnDDamageTypes::none, std::nullopt);
}

class ItemCreatorTest : public testing::CreatorScreenTest<CustomItemCreationVC, CIPages> {
protected:
  ItemCreatorTest() : CreatorScreenTest("test.item.creator") {}

  // Both tool flags are set in the callback given to `openCreator`, not on the creator it returns:
  // `isForcedTool` hides the tool page and `values.isTool` is the value that gets stored.
  CustomItemCreationVC& open(UVLObjectPtr record = nullptr, bool forcedTool = false) {
    return openCreator(scene::itemCreatorNavigation, opener_, std::move(record),
                       [forcedTool](CustomItemCreationVC& creator) {
                         creator.isForcedTool = forcedTool;
                         creator.values.isTool = forcedTool;
                       });
  }
  // Hides the fixture's function of the same name, so that each lookup here uses the same text
  // matching. The base class has to be named in the call because the one-argument form hides its
  // overload.
  QuorinAlert* alertShowing(std::string_view text) {
    return CreatorScreenTest::alertShowing(text, quorin_alert::testing::AlertText::wholeAlsoUnder);
  }
  // Types into the prompt's text field and closes it by a tap on the background, which hands the
  // text over just as a button would. A missing prompt ends this helper but not the test that
  // called it.
  void answer(std::string_view text, const std::string& typed) {
    QuorinAlert* prompt = alertShowing(text);
    ASSERT_NE(prompt, nullptr) << text;
    platform::ui::findSubview<platform::ui::TextField>(*prompt)->setText(typed);
    prompt->didTappedOnBackgroundView();
    settle();
  }
  // Asks the creator for its rows as the list pane would, so the result follows the current values
  // even before the pane is redrawn. The suffix " / icon" marks a row with an icon: in the cost
  // list that is the chosen coin.
  std::vector<std::string> rows(CIPages shown) {
    auto& list = pane<vlo::VLOListPane>(shown);
    std::vector<std::string> titles;
    for (std::int64_t row = 0; row < creator_->VLOListPaneNumberOfItems(list).value_or(0); ++row) {
      const auto item = creator_->VLOListPaneItemFor(list, row);
      titles.push_back(item->title + (item->icon ? " / icon" : ""));
    }
    return titles;
  }

  std::shared_ptr<ItemOpener> opener_ = std::make_shared<ItemOpener>();
};

TEST_F(ItemCreatorTest, ShowsElevenPagesAndTenForAToolAParentAsksFor) {
  forEachLook([&](const platform::ui::testing::Look& look) {
    open();
    EXPECT_EQ(shownTitles().size(), 11U);
    EXPECT_TRUE(shows("What is the name of your custom item?"));
    const std::string suffix = look.name('_');
    snapshot("name_" + suffix);
    goTo(CIPages::review);
    // A cost of 0 is reviewed as this text, not as a number of coins.
    EXPECT_TRUE(shows("Free/No Cost/Priceless"));
    snapshot("review_" + suffix);
    // The creator has to be gone before the next look opens its own.
    navigation_->dismiss(false);
    settle();
  });
  open(nullptr, true);
  const auto titles = shownTitles();
  EXPECT_EQ(titles.size(), 10U);
  EXPECT_EQ(std::ranges::find(titles, "Tool"), titles.end());
}

// A dice row opens the picker on its roll and the answer takes the row's place; a row without a
// roll starts the picker from nothing; "Add" puts its answer at the end; nothing chosen changes
// nothing.
TEST_F(ItemCreatorTest, TheDicePickerReplacesThePressedRollOrAddsOne) {
  open();
  // The second entry is a row without a roll, needed for the case that starts from nothing.
  creator_->values.damageDice = {roll(1, 4), nullptr};
  creator_->fillPanes();
  // Sets the picker's first two columns and confirms. The second number is a position in the
  // column of dice, not a count of faces: 5 gives a d8 and 4 a d6, so `pick(3, 5)` reads "3d8".
  const auto pick = [this](std::int64_t count, std::int64_t die) {
    auto* picker = findVisible<QuorinDicePickerAlert>();
    ASSERT_NE(picker, nullptr);
    // A picker without a result becomes an empty list, which the size check below reports before
    // `rows[0]` is touched.
    auto rows = picker->getIntArrayResult().value_or(std::vector<std::int64_t>{});
    ASSERT_GE(rows.size(), 2U);
    rows[0] = count;
    rows[1] = die;
    picker->setPicker(rows);
    press(picker, QuorinAlertButton::doubleIconRight);
  };
  creator_->VLOListPanePressedFor(pane<vlo::VLOListPane>(CIPages::dice), 0);
  settle();
  ASSERT_NE(findVisible<QuorinDicePickerAlert>(), nullptr);
  EXPECT_EQ(findVisible<QuorinDicePickerAlert>()->getIntArrayResult()->front(), 1) << "starts on 1d4";
  pick(3, 5);
  ASSERT_EQ(creator_->values.damageDice.size(), 2U);
  ASSERT_NE(creator_->values.damageDice[0], nullptr);
  EXPECT_EQ(creator_->values.damageDice[0]->readable(), "3d8");

  creator_->VLOListPanePressedFor(pane<vlo::VLOListPane>(CIPages::dice), 1);
  settle();
  ASSERT_NE(findVisible<QuorinDicePickerAlert>(), nullptr);
  EXPECT_EQ(findVisible<QuorinDicePickerAlert>()->getIntArrayResult()->front(), 0) << "starts from nothing";
  // A count of 0 is no roll: the row stays in the list and stays empty, so the size is still 2.
  pick(0, 0);
  ASSERT_EQ(creator_->values.damageDice.size(), 2U);
  EXPECT_EQ(creator_->values.damageDice[1], nullptr);

  // The right button of the dice page is "Add". Its answer lands at index 2, behind the replaced
  // roll and the empty row.
  creator_->VLOPagesButtonPressed(CIPages(CIPages::dice).index(), vlo::VLOPageButton::doubleTextRight);
  settle();
  pick(2, 4);
  ASSERT_EQ(creator_->values.damageDice.size(), 3U);
  ASSERT_NE(creator_->values.damageDice[2], nullptr);
  EXPECT_EQ(creator_->values.damageDice[2]->readable(), "2d6");
  EXPECT_EQ(rows(CIPages::dice)[0], "3d8 / icon");
}

TEST_F(ItemCreatorTest, CostAndDiceListsAskNameTheItemAndStore) {
  open();
  creator_->values.name = "Lantern of Ash";
  creator_->fillPanes();
  // Another coin while the cost is 0 switches to it and asks for the amount, naming the item.
  creator_->VLOListPanePressedFor(pane<vlo::VLOListPane>(CIPages::cost), 2);
  settle();
  ASSERT_TRUE(shows("How many Electrum piece(s) does your item cost?"));
  answer("How many Electrum piece(s) does your item cost?", "-3");
  EXPECT_TRUE(shows("The cost must be a whole number from 0 to 2147483647."));
  // The refusal has to be closed before the next prompt. The refused -3 leaves the cost at 0,
  // though the coin has already changed to electrum.
  press(alertShowing("Too Small"), QuorinAlertButton::singleIcon);
  EXPECT_EQ(creator_->values.cost, 0);
  // The chosen coin asks again.
  creator_->VLOListPanePressedFor(pane<vlo::VLOListPane>(CIPages::cost), 2);
  settle();
  answer("How many Electrum piece(s) does your item cost?", "12");
  // The amount belongs to the item, not to a coin, so the copper row shows 12 as well and the icon
  // alone tells which coin is chosen.
  EXPECT_EQ(rows(CIPages::cost)[2], "12 Electrum Piece(s) / icon");
  EXPECT_EQ(rows(CIPages::cost)[0], "12 Copper Piece(s)");

  creator_->values.damageDice = {roll(1, 4), roll(2, 6), roll(3, 8)};
  creator_->fillPanes();
  // The detail button removes its row: without index 1, the list 1d4, 2d6, 3d8 becomes 1d4, 3d8.
  creator_->VLOListPaneDetailPressedFor(pane<vlo::VLOListPane>(CIPages::dice), 1);
  EXPECT_EQ(rows(CIPages::dice), (std::vector<std::string>{"1d4 / icon", "3d8 / icon"}));

  // A weight below zero is refused where it is typed.
  auto& weight = pane<vlo::VLONumberFieldPane>(CIPages::weight);
  // A valid weight goes first, so that the refusal of -1 has something other than the default to
  // fall back to, in the value and in the field.
  creator_->VLONumberfieldPaneDidEndEditing(weight, 2.5);
  creator_->VLONumberfieldPaneDidEndEditing(weight, -1);
  settle();
  EXPECT_TRUE(shows("Invalid Weight"));
  press(alertShowing("Invalid Weight"), QuorinAlertButton::singleIcon);
  EXPECT_DOUBLE_EQ(creator_->values.weight, 2.5);
  EXPECT_EQ(weight.textfield->text(), "2.5");

  // Picker rows count from 0: row 1 of the container page means yes, and row 3 of the rarities is
  // very rare.
  creator_->VLOPickerPaneDidSelect(pane<vlo::VLOPickerPane>(CIPages::container), 1);
  creator_->VLOPickerPaneDidSelect(pane<vlo::VLOPickerPane>(CIPages::rarity), 3);
  goTo(CIPages::review);
  EXPECT_TRUE(shows("Container"));
  EXPECT_TRUE(shows("2.5 lbs."));
  EXPECT_TRUE(shows("12 Electrum Piece(s)"));
  EXPECT_TRUE(shows("Very Rare"));
  snapshot("review_full");
  save();

  const auto stored = storedRecords<CustomPItem>();
  ASSERT_EQ(stored.size(), 1U);
  // The coin and the rarity are stored as texts, "Electrum" and "veryRare", and the rarity's text
  // differs from the "Very Rare" shown in the review.
  EXPECT_EQ(stored[0]->costType(), "Electrum");
  EXPECT_EQ(stored[0]->costValue(), 12);
  EXPECT_EQ(stored[0]->rarity(), "veryRare");
  EXPECT_TRUE(stored[0]->isContainer());
  EXPECT_DOUBLE_EQ(stored[0]->weight(), 2.5);
  EXPECT_EQ(UVLItem(true, std::nullopt, stored[0]).damageDice().size(), 2U);
  EXPECT_EQ(opener_->changes, std::vector<bool>{true});
}

TEST_F(ItemCreatorTest, ATemplateBringsItsValuesButNotItsNameAndStaysAToolWhenForced) {
  const auto items = UVLItem::allItems();
  // The template must not be a tool, or `isTool` would prove nothing about forcing, and it must
  // cost something, or the copied cost could not be told from the initial 0.
  const auto builtIn = std::ranges::find_if(
      items, [](const UVLItem& item) { return !item.isCustom && !item.isTool() && item.costValue() != 0; });
  ASSERT_NE(builtIn, items.end());
  open(nullptr, true);
  creator_->values.name = "Pilgrim Kit";
  creator_->applyTemplate(*builtIn);
  settle();
  EXPECT_TRUE(shows("Your creation is now using the " + builtIn->name() + " item as a template."));
  snapshot("template_copied");
  press(alertShowing("Copied"), QuorinAlertButton::singleIcon);
  EXPECT_EQ(creator_->values.name, "Pilgrim Kit");
  EXPECT_EQ(creator_->values.cost, builtIn->costValue());
  EXPECT_EQ(creator_->currency, builtIn->costCurrency());
  EXPECT_EQ(creator_->rarity, DnDRarity(DnDRarity::common));
  EXPECT_TRUE(creator_->values.isTool);
  // This tag belongs to built-in content, so a custom item must not take it over from its
  // template.
  for (const UVLTag& tag : creator_->tagsWrapper->tags)
    EXPECT_NE(tag.tag, DnDTags(DnDTags::hardcodedContent));

  // A built-in item's name, in any case and spacing, is taken.
  creator_->values.name = "  " + builtIn->name() + " ";
  save();
  EXPECT_TRUE(shows("There seems to be a custom or standard item with this name already. Please change the "
                    "name to something unique."));
  EXPECT_TRUE(storedRecords<CustomPItem>().empty());
}

TEST_F(ItemCreatorTest, EditingShowsTheStoredItemAndUpdatesIt) {
  ItemValues kept;
  kept.name = "Rope Ladder";
  kept.costCurrency = "Electrum";
  kept.cost = 12;
  // A rarity text that cannot be read is shown as common and does not stop the item from opening.
  kept.rarity = "not a rarity";
  kept.isContainer = true;
  // A null target makes the writer create a record. The pointer is kept because the edit below
  // must change this same record.
  CustomPItem* stored = *mastermind(nullptr, kept);
  UVLEquipment piece;
  piece.item = UVLItem(true, std::nullopt, stored);
  open(UVLObject::make(piece));
  EXPECT_EQ(pane<vlo::VLOTextfieldPane>(CIPages::name).textfield->text(), "Rope Ladder");
  EXPECT_EQ(creator_->currency, DnDCurrency(DnDCurrency::electrum));
  EXPECT_EQ(creator_->rarity, DnDRarity(DnDRarity::common));
  EXPECT_EQ(rows(CIPages::cost)[2], "12 Electrum Piece(s) / icon");
  // The detail button on the chosen coin's row clears the cost altogether: 12 electrum becomes 0
  // copper, not 0 electrum.
  creator_->VLOListPaneDetailPressedFor(pane<vlo::VLOListPane>(CIPages::cost), 2);
  save();
  ASSERT_EQ(storedRecords<CustomPItem>().size(), 1U);
  EXPECT_EQ(stored->costValue(), 0);
  EXPECT_EQ(stored->costType(), "Copper");
  // The edit never touched the container page, so the flag has to survive loading and writing.
  EXPECT_TRUE(stored->isContainer());
}

TEST_F(ItemCreatorTest, ARestartKeepsEveryValueTheContainerFlagToo) {
  open();
  creator_->values.name = "Nested Chest";
  creator_->values.isContainer = true;
  creator_->values.weight = 3;
  creator_->values.cost = 7;
  creator_->currency = DnDCurrency::gold;
  creator_->rarity = DnDRarity::veryRare;
  creator_->values.damageDice = {roll(2, 6)};
  creator_->fillPanes();
  goTo(CIPages::dice);
  // The restart yields another creator, so `creator_` is replaced and references taken from the
  // old one must not be used after this.
  creator_ = restart();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->values.name, "Nested Chest");
  EXPECT_TRUE(creator_->values.isContainer);
  EXPECT_DOUBLE_EQ(creator_->values.weight, 3);
  EXPECT_EQ(creator_->currency, DnDCurrency(DnDCurrency::gold));
  EXPECT_EQ(creator_->rarity, DnDRarity(DnDRarity::veryRare));
  EXPECT_EQ(rows(CIPages::dice), std::vector<std::string>{"2d6 / icon"});
  EXPECT_EQ(creator_->vloPages->currentPage(), CIPages(CIPages::dice).index());
}

TEST(CreateItemCoderObject, KeepsRollsAndRefusesARecordWithoutDamage) {
  const auto kept = CreateItemCoderObject::from({roll(2, 6), roll(1, 20)});
  const auto back = CreateItemCoderObject::parse(kept.restorationText());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, kept);
  EXPECT_EQ(back->rolls()[1]->readable(), "1d20");
  // An empty list of rolls is a valid record and parses to no damage, unlike the text below, which
  // lacks the damage entry and is refused.
  EXPECT_EQ(CreateItemCoderObject::parse(CreateItemCoderObject{}.restorationText())->damage.size(), 0U);
  EXPECT_FALSE(CreateItemCoderObject::parse(R"({"dice":[]})"));
  EXPECT_FALSE(CreateItemCoderObject::parse(""));
}

} // namespace
} // namespace velmora
