// The weapon creator in its navigation scene over a fresh store, as the homebrew list opens it: its
// thirteen pages (twelve for a firearm), the property list with the details five properties need
// and the checks they make before saving, a template, the name check (also while editing), editing
// a stored weapon and the state kept across quitting the program.

#include "app/creators/weapon/custom_weapon_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/weapon/create_weapon_coder_object.h"
#include "app/creators/weapon/weapon_property_texts.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/creator_pages/cw_pages.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/object/uvl_object.h"
#include "framework/models/vl_dice.h"
#include "framework/ui/vl_search_alert.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/foundation/text.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/picker_view.h"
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
using quorin::DnDStats;
using quorin::DnDWeaponComplexity;
using quorin::DnDWeaponProperties;
using quorin::DnDWeaponRange;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

// Stands in for the screen that opened the creator and records each change report in order, so a
// test can check how many came and with what value. Refreshes are ignored.
struct WeaponOpener : CompendiumDelegate {
  std::vector<bool> changes;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override {}
};

// Builds a slashing roll of num dice with faces sides, so weaponRoll(2, 4) is 2d4. Tests compare
// rolls through readable(), since each call makes new shared objects.
std::shared_ptr<quorin::VLDiceRoll> weaponRoll(std::int64_t num, std::int64_t faces) {
  return std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(num, faces),
                                              quorin::DnDDamageTypes::slashing, std::nullopt);
}

// A weapon with every detailed property and its details.
StandardWeaponProperties everyDetail() {
  StandardWeaponProperties standard;
  // The positions matter: tests reach properties by index, so range has to stay at 1 and reload at
  // 2. It is also the order a new choice through the picker gives.
  standard.properties = {DnDWeaponProperties::misfire, DnDWeaponProperties::range,
                         DnDWeaponProperties::reload, DnDWeaponProperties::special,
                         DnDWeaponProperties::versatile};
  standard.misfireDescription = "Jams on a 1.";
  standard.normalRange = 20;
  standard.maxRange = 60;
  standard.reloadMagazine = 6;
  standard.specialDescription = "Sings when drawn.";
  standard.versatileDice = std::make_shared<quorin::VLDice>(1, 10);
  return standard;
}

// Three sets feed the table: every detail present, the same properties with no details, and the
// distances swapped. The swapped pair shows that a row can carry its numbers and still be marked
// missing, as 60 is not below 20. Two-Handed has no details to ask for, so its row carries no
// mark.
TEST(WeaponPropertyTexts, RowsMarkWhatIsCompleteAndShowTheDetails) {
  const StandardWeaponProperties full = everyDetail();
  StandardWeaponProperties empty;
  empty.properties = full.properties;
  StandardWeaponProperties reversed = full;
  reversed.normalRange = 60;
  reversed.maxRange = 20;
  struct Case {
    const StandardWeaponProperties* standard;
    DnDWeaponProperties property;
    std::string row;
  };
  for (const Case& row : std::vector<Case>{
           {&full, DnDWeaponProperties::range, "\u2705 Range (20 ft./ 60 ft.)"},
           {&reversed, DnDWeaponProperties::range, "\u274C Range (60 ft./ 20 ft.)"},
           {&empty, DnDWeaponProperties::range, "\u274C Range"},
           {&full, DnDWeaponProperties::versatile, "\u2705 Versatile (1d10)"},
           {&empty, DnDWeaponProperties::versatile, "\u274C Versatile"},
           {&full, DnDWeaponProperties::reload, "\u2705 Reload (6)"},
           {&empty, DnDWeaponProperties::reload, "\u274C Reload"},
           {&full, DnDWeaponProperties::misfire, "\u2705 Misfire"},
           {&empty, DnDWeaponProperties::special, "\u274C Special"},
           {&empty, DnDWeaponProperties::twoHanded, "Two-Handed"},
       })
    EXPECT_EQ(weaponPropertyRowTitle(*row.standard, row.property), row.row) << row.row;

  EXPECT_EQ(weaponPropertyAlertText(full, DnDWeaponProperties::range),
            DnDWeaponProperties(DnDWeaponProperties::range).description() + "\r\nRange : 20 ft. / 60 ft.");
  EXPECT_EQ(weaponPropertyAlertText(empty, DnDWeaponProperties::misfire),
            DnDWeaponProperties(DnDWeaponProperties::misfire).description() +
                "\r\n\r\nDescription : \u274C Missing misfire description.");
  EXPECT_EQ(weaponPropertyAlertText(empty, DnDWeaponProperties::reload),
            DnDWeaponProperties(DnDWeaponProperties::reload).description() +
                "\r\n\u274C attack(s) before having to reload.");

  // The review: one block per property, an empty line between them.
  StandardWeaponProperties two;
  // Finesse needs no details, so its block is the name and the rules text. Versatile is chosen
  // without a die, so the mark goes into its heading and nothing follows the rules text.
  two.properties = {DnDWeaponProperties::finesse, DnDWeaponProperties::versatile};
  EXPECT_EQ(weaponPropertiesText(two), "Finesse\r\n" +
                                           DnDWeaponProperties(DnDWeaponProperties::finesse).description() +
                                           "\r\n\r\nVersatile (\u274C \U0001F3B2)\r\n" +
                                           DnDWeaponProperties(DnDWeaponProperties::versatile).description());
  EXPECT_EQ(weaponPropertiesText({}), "");
}

// Details are spoiled one after the other without repairing the earlier ones. Each time the
// expected message changes to the property that the check reaches first: range, then special, then
// versatile, although range stays incomplete throughout.
TEST(WeaponPropertyTexts, MissingDetailsRefuseInOrderAndRemovedPropertiesLoseTheirDetails) {
  StandardWeaponProperties standard = everyDetail();
  EXPECT_EQ(missingWeaponPropertyDetails(standard), std::nullopt);
  standard.reloadMagazine.reset();
  EXPECT_EQ(missingWeaponPropertyDetails(standard), std::nullopt) << "reload is never refused";
  // Now both distances are 20. The maximum has to be larger than the normal distance, so equal
  // values already refuse.
  standard.maxRange = 20;
  ASSERT_TRUE(missingWeaponPropertyDetails(standard));
  EXPECT_NE(missingWeaponPropertyDetails(standard)->find("range weapon property"), std::string::npos);
  standard.specialDescription = "";
  EXPECT_NE(missingWeaponPropertyDetails(standard)->find("special weapon property"), std::string::npos);
  // A die object exists here, but zero dice with zero faces do not count as valid, so a non-null
  // pointer alone is not enough.
  standard.versatileDice = std::make_shared<quorin::VLDice>(0, 0);
  EXPECT_NE(missingWeaponPropertyDetails(standard)->find("versatile weapon property"), std::string::npos);

  // A description of blanks passes the check but shows as missing in the review.
  StandardWeaponProperties blank;
  blank.properties = {DnDWeaponProperties::misfire};
  blank.misfireDescription = "   ";
  EXPECT_EQ(missingWeaponPropertyDetails(blank), std::nullopt);
  EXPECT_NE(weaponPropertiesText(blank).find("\u274C Missing Misfire Description"), std::string::npos);

  // Removing range by index, or leaving versatile out of a new choice, drops their details.
  StandardWeaponProperties chosen = everyDetail();
  // Index 1 is range in everyDetail(). Four properties stay, and index 99 after it must leave that
  // number unchanged.
  removeWeaponProperty(chosen, 1);
  EXPECT_FALSE(chosen.normalRange);
  EXPECT_FALSE(chosen.maxRange);
  removeWeaponProperty(chosen, 99);
  EXPECT_EQ(chosen.properties.size(), 4U);
  // The choice is passed as special, ammunition, misfire and comes back in the enumeration's
  // order. Reload and versatile are left out and lose their details, while misfire and special
  // were chosen before and keep their texts.
  chooseWeaponProperties(
      chosen, {DnDWeaponProperties::special, DnDWeaponProperties::ammunition, DnDWeaponProperties::misfire});
  EXPECT_EQ(chosen.properties,
            (std::vector<DnDWeaponProperties>{DnDWeaponProperties::ammunition, DnDWeaponProperties::misfire,
                                              DnDWeaponProperties::special}));
  EXPECT_EQ(chosen.versatileDice, nullptr);
  EXPECT_FALSE(chosen.reloadMagazine);
  EXPECT_EQ(chosen.misfireDescription, "Jams on a 1.");
  EXPECT_EQ(chosen.specialDescription, "Sings when drawn.");
}

TEST(CreateWeaponCoderObject, KeepsTheListsAndRefusesARecordWithoutOne) {
  WeaponValues values;
  values.damageDice = {weaponRoll(1, 8), weaponRoll(2, 4)};
  // Dexterity is given first but strength comes back first: abilities are kept as a JSON object
  // under "toHit" and not as a list, so the order of choosing is not preserved.
  values.toHitAbilities = {DnDStats::dexterity, DnDStats::strength};
  values.standardProperties = everyDetail();
  const auto text = CreateWeaponCoderObject::from(values).restorationText();
  const auto back = CreateWeaponCoderObject::parse(text);
  ASSERT_TRUE(back);
  WeaponValues restored;
  back->restore(restored);
  EXPECT_EQ(restored.damageDice.size(), 2U);
  EXPECT_EQ(restored.damageDice[1]->readable(), weaponRoll(2, 4)->readable());
  EXPECT_EQ(restored.toHitAbilities, (std::vector<DnDStats>{DnDStats::strength, DnDStats::dexterity}));
  EXPECT_EQ(restored.standardProperties.properties, values.standardProperties.properties);
  EXPECT_EQ(restored.standardProperties.maxRange, 60);
  EXPECT_EQ(restored.standardProperties.versatileDice->readable(), "1d10");
  EXPECT_EQ(restored.standardProperties.misfireDescription, "Jams on a 1.");
  // Every flag is written, false ones too; no ability is an empty object.
  const auto none = CreateWeaponCoderObject::from(WeaponValues{}).restorationText();
  EXPECT_NE(none.find("\"toHit\":{}"), std::string::npos) << none;
  EXPECT_NE(none.find("\"vex\":false"), std::string::npos) << none;
  // Damage and toHit are here but the properties are not, and parse refuses the whole record
  // instead of filling the gap with defaults.
  EXPECT_FALSE(CreateWeaponCoderObject::parse(R"({"damage":[],"toHit":{}})"));
  EXPECT_FALSE(CreateWeaponCoderObject::parse(""));
}

// Fixture for the screen tests. After open() a test changes values directly or presses controls,
// and reads the result from panes, alerts and stored records. A test that sets values directly
// calls fillPanes() before it reads the panes that show them.
class WeaponCreatorTest : public testing::CreatorScreenTest<CustomWeaponCreationVC, CWPages> {
protected:
  WeaponCreatorTest() : CreatorScreenTest("test.weapon.creator") {}

  CustomWeaponCreationVC& open(UVLObjectPtr record = nullptr) {
    return openCreator(scene::weaponCreatorNavigation, opener_, std::move(record));
  }
  // Asks the creator for the row count and each item, as the pane's data source, so the result
  // reflects its current values. A row with an icon gets " / icon" appended; a missing count gives
  // an empty list.
  std::vector<std::string> rows(CWPages shown) {
    auto& list = pane<vlo::VLOListPane>(shown);
    std::vector<std::string> titles;
    for (std::int64_t row = 0; row < creator_->VLOListPaneNumberOfItems(list).value_or(0); ++row) {
      const auto item = creator_->VLOListPaneItemFor(list, row);
      titles.push_back(item->title + (item->icon ? " / icon" : ""));
    }
    return titles;
  }
  // Replaces the chosen properties through the picker itself. A failed assertion in here leaves
  // only this helper, not the test that called it.
  void chooseInPicker(const std::vector<DnDWeaponProperties>& chosen) {
    creator_->showPropertyPicker();
    settle();
    auto* picker = findVisible<quorin::VLSearchAlert>();
    ASSERT_NE(picker, nullptr);
    // States carry no names and are matched by position, so there is one entry per case in
    // allCases() order, true for the wanted ones. A property not listed in chosen is thereby
    // switched off.
    quorin::VLSearchAlert::States states;
    for (const DnDWeaponProperties property : DnDWeaponProperties::allCases())
      states.emplace_back(std::ranges::find(chosen, property) != chosen.end());
    picker->states = states;
    picker->createSearchItems();
    picker->confirmActions();
    settle();
  }

  std::shared_ptr<WeaponOpener> opener_ = std::make_shared<WeaponOpener>();
};

// Covers the tie between complexity and range. Choosing firearm sets the range to ranged and
// removes the range page; going back to a simple weapon restores the page but leaves the range at
// ranged, which the review then shows.
TEST_F(WeaponCreatorTest, ShowsThirteenPagesAndAFirearmIsRangedWithoutItsRangePage) {
  forEachLook([&](const platform::ui::testing::Look& look) {
    open();
    EXPECT_EQ(shownPages().size(), 13U);
    EXPECT_TRUE(shows("What is the name of your custom weapon?"));
    const std::string suffix = look.name('_');
    snapshot("name_" + suffix);
    navigation_->dismiss(false);
    settle();
  });
  open();
  pick(CWPages::complexity, 2);
  EXPECT_EQ(creator_->complexity, DnDWeaponComplexity(DnDWeaponComplexity::firearm));
  EXPECT_EQ(creator_->range, DnDWeaponRange(DnDWeaponRange::ranged));
  // The wheel has to follow the forced value even though its page is hidden, or the returning page
  // would show a choice that differs from range.
  EXPECT_EQ(pane<vlo::VLOPickerPane>(CWPages::range).picker->selectedRowInComponent(0), 1);
  EXPECT_EQ(shownPages().size(), 12U);
  EXPECT_FALSE(creator_->visibleIndex("range"));
  pick(CWPages::complexity, 1);
  EXPECT_EQ(shownPages().size(), 13U);
  EXPECT_EQ(creator_->range, DnDWeaponRange(DnDWeaponRange::ranged));
  goTo(CWPages::review);
  EXPECT_TRUE(shows("Simple Ranged"));
  EXPECT_TRUE(shows("Free/No Cost/Priceless"));
}

// Follows one weapon from a refused save to a stored record. Properties are chosen without
// details, the save is refused, the details are filled in and the second save goes through. The
// last check expects a single change report, so the refused save must not have sent one.
TEST_F(WeaponCreatorTest, PropertiesAskForTheirDetailsAndAnIncompleteOneRefusesTheSave) {
  open();
  creator_->values.name = "Thunder Lance";
  creator_->fillPanes();
  chooseInPicker({DnDWeaponProperties::versatile, DnDWeaponProperties::reach, DnDWeaponProperties::range});
  EXPECT_EQ(rows(CWPages::properties),
            (std::vector<std::string>{"\u274C Range", "Reach / icon", "\u274C Versatile"}));
  goTo(CWPages::properties);
  snapshot("properties_missing");

  // Range and versatile both lack their details. Versatile is checked first, so its message is the
  // one that appears.
  save();
  EXPECT_TRUE(
      shows("If you have the versatile weapon property, you need to set the damage that would be dealt "
            "if the weapon was wielded with two hands. You can edit the damage by pressing on the "
            "versatile property line and then pressing the pencil icon."));
  press(alertShowing("Come on!"), QuorinAlertButton::singleIcon);
  EXPECT_EQ(creator_->vloPages->currentPage(), CWPages(CWPages::properties).index());
  EXPECT_TRUE(storedRecords<CustomPWeapon>().empty());

  // The range row's alert: its pencil asks for both distances.
  creator_->VLOListPanePressedFor(pane<vlo::VLOListPane>(CWPages::properties), 0);
  settle();
  const std::string rangeAlert =
      DnDWeaponProperties(DnDWeaponProperties::range).description() + "\r\nRange : \u274C ft. / \u274C ft.";
  ASSERT_TRUE(shows(rangeAlert));
  press(alertShowing(rangeAlert), QuorinAlertButton::threeIconsRight);
  QuorinAlert* ranges = alertShowing("What is the normal and max range of this weapon?");
  ASSERT_NE(ranges, nullptr);
  auto* wheel = platform::ui::findSubview<platform::ui::PickerView>(*ranges);
  ASSERT_NE(wheel, nullptr);
  // The normal distance is in column 0 and the maximum in column 3. Rows go up by five feet: row 6
  // gives 30 and row 24 gives 120, as the row title below confirms.
  wheel->selectRow(6, 0, false);
  wheel->selectRow(24, 3, false);
  press(ranges, QuorinAlertButton::doubleIconRight);
  EXPECT_EQ(rows(CWPages::properties)[0], "\u2705 Range (30 ft./ 120 ft.)");

  // The plain property's trailing icon removes it; versatile gets its die.
  creator_->VLOListPaneDetailPressedFor(pane<vlo::VLOListPane>(CWPages::properties), 1);
  creator_->values.standardProperties.versatileDice = std::make_shared<quorin::VLDice>(1, 10);
  creator_->values.damageDice = {weaponRoll(1, 8)};
  creator_->values.toHitAbilities = {DnDStats::strength};
  creator_->fillPanes();
  EXPECT_EQ(rows(CWPages::properties),
            (std::vector<std::string>{"\u2705 Range (30 ft./ 120 ft.)", "\u2705 Versatile (1d10)"}));
  snapshot("properties_complete");
  goTo(CWPages::review);
  EXPECT_TRUE(shows("Martial Melee"));
  EXPECT_TRUE(shows("STR"));
  snapshot("review_full");
  save();

  const auto stored = storedRecords<CustomPWeapon>();
  ASSERT_EQ(stored.size(), 1U);
  const UVLWeapon weapon{true, std::nullopt, stored[0]};
  const auto details = weapon.propertyDetails();
  ASSERT_TRUE(details);
  EXPECT_EQ(details->properties,
            (std::vector<DnDWeaponProperties>{DnDWeaponProperties::range, DnDWeaponProperties::versatile}));
  EXPECT_EQ(details->normalRange, 30);
  EXPECT_EQ(details->maxRange, 120);
  EXPECT_EQ(details->versatileDamage->readable(), "1d10");
  EXPECT_EQ(stored[0]->complexity(), "martial");
  EXPECT_EQ(stored[0]->range(), "melee");
  EXPECT_EQ(weapon.toHitAbilities(), std::vector<DnDStats>{DnDStats::strength});
  EXPECT_EQ(opener_->changes, std::vector<bool>{true});
}

// everyDetail() puts reload at row 2 with a count of 6. Once it is trashed and all five properties
// are chosen again, the row must come back marked missing, because the old count was cleared and
// not just hidden.
TEST_F(WeaponCreatorTest, ATrashedPropertyLeavesNoDetailsBehindAndWeightsBelowZeroAreRefused) {
  open();
  creator_->values.standardProperties = everyDetail();
  creator_->fillPanes();
  creator_->VLOListPanePressedFor(pane<vlo::VLOListPane>(CWPages::properties), 2);
  settle();
  press(alertShowing(DnDWeaponProperties(DnDWeaponProperties::reload).description() +
                     "\r\n6 attack(s) before having to reload."),
        QuorinAlertButton::threeIconsLeft);
  EXPECT_FALSE(creator_->values.standardProperties.reloadMagazine);
  chooseInPicker({DnDWeaponProperties::misfire, DnDWeaponProperties::range, DnDWeaponProperties::reload,
                  DnDWeaponProperties::special, DnDWeaponProperties::versatile});
  EXPECT_EQ(rows(CWPages::properties)[2], "\u274C Reload");

  auto& weight = pane<vlo::VLONumberFieldPane>(CWPages::weight);
  // A valid weight goes in first. When -2.5 is then refused, both the value and the text field
  // have to return to 3.5, which a reset to zero would not satisfy.
  creator_->VLONumberfieldPaneDidEndEditing(weight, 3.5);
  creator_->VLONumberfieldPaneDidEndEditing(weight, -2.5);
  settle();
  EXPECT_TRUE(shows("Invalid Weight"));
  press(alertShowing("Invalid Weight"), QuorinAlertButton::singleIcon);
  EXPECT_DOUBLE_EQ(creator_->values.weight, 3.5);
  EXPECT_EQ(weight.textfield->text(), "3.5");
}

TEST_F(WeaponCreatorTest, ATemplateBringsItsValuesButNotItsNameAndBuiltInNamesAreTaken) {
  const auto weapons = UVLWeapon::allWeapons();
  // Looks for a weapon with a cost and at least one property, so that copied values can be told
  // from those of an untouched creator. propertyDetails() is tested before it is dereferenced, and
  // the iterator points into weapons, so that vector has to stay alive.
  const auto builtIn = std::ranges::find_if(weapons, [](const UVLWeapon& weapon) {
    return !weapon.isCustom && weapon.costValue() != 0 && weapon.propertyDetails() &&
           !weapon.propertyDetails()->properties.empty();
  });
  ASSERT_NE(builtIn, weapons.end());
  open();
  creator_->values.name = "Heirloom";
  creator_->applyTemplate(*builtIn);
  settle();
  EXPECT_TRUE(shows("Your creation is now using the " + builtIn->name() + " weapon as a template."));
  snapshot("template_copied");
  press(alertShowing("Copied"), QuorinAlertButton::singleIcon);
  EXPECT_EQ(creator_->values.name, "Heirloom");
  EXPECT_EQ(creator_->values.cost, builtIn->costValue());
  EXPECT_EQ(creator_->currency, builtIn->costCurrency());
  EXPECT_EQ(creator_->values.standardProperties.properties, builtIn->propertyDetails()->properties);
  EXPECT_EQ(creator_->rarity, DnDRarity(DnDRarity::common));

  // Lower case and outer blanks do not make a name unique: the built-in weapon's name still counts
  // as taken.
  creator_->values.name = " " + platform::foundation::lowercased(builtIn->name()) + "  ";
  // With no properties left there are no details to miss, so the refusal can come from the name
  // and not from the properties.
  creator_->values.standardProperties = {};
  save();
  EXPECT_TRUE(shows("There seems to be a custom or standard weapon with this name already. Please change the "
                    "name to something unique."));
  EXPECT_TRUE(storedRecords<CustomPWeapon>().empty());
}

// The name check has to leave out the weapon being edited but still find the others. Two weapons
// are stored: Moon Blade is refused as a new name, while Sun Blade, the edited weapon's own, is
// accepted.
TEST_F(WeaponCreatorTest, EditingShowsTheStoredWeaponKeepsItsOwnNameAndRefusesAnother) {
  WeaponValues other;
  other.name = "Moon Blade";
  ASSERT_TRUE(mastermind(nullptr, other));
  WeaponValues kept;
  kept.name = "Sun Blade";
  kept.complexity = "simple";
  kept.range = "ranged";
  kept.costCurrency = "Gold";
  kept.cost = 15;
  kept.rarity = "rare";
  kept.standardProperties.properties = {DnDWeaponProperties::range};
  kept.standardProperties.normalRange = 30;
  kept.standardProperties.maxRange = 90;
  // Passing nullptr creates a new record. The pointer is kept, so that the last checks see the
  // edited record itself.
  CustomPWeapon* stored = *mastermind(nullptr, kept);
  UVLEquipment piece;
  piece.type = quorin::DnDEquipmentType::weapon;
  piece.weapon = UVLWeapon{true, std::nullopt, stored};
  open(UVLObject::make(piece));
  EXPECT_EQ(pane<vlo::VLOTextfieldPane>(CWPages::name).textfield->text(), "Sun Blade");
  EXPECT_EQ(creator_->complexity, DnDWeaponComplexity(DnDWeaponComplexity::simple));
  EXPECT_EQ(creator_->range, DnDWeaponRange(DnDWeaponRange::ranged));
  EXPECT_EQ(creator_->rarity, DnDRarity(DnDRarity::rare));
  EXPECT_EQ(rows(CWPages::cost)[3], "15 Gold Piece(s) / icon");
  EXPECT_EQ(rows(CWPages::properties), std::vector<std::string>{"\u2705 Range (30 ft./ 90 ft.)"});

  // Another weapon's name is taken although exactly one weapon carries it.
  creator_->values.name = "moon blade";
  save();
  EXPECT_TRUE(shows("There seems to be a custom or standard weapon with this name already. Please change the "
                    "name to something unique."));
  press(alertShowing("Come on!"), QuorinAlertButton::singleIcon);
  creator_->values.name = "Sun Blade";
  creator_->values.cost = 20;
  save();
  // Still two records: saving the edit changed the stored weapon instead of adding a third.
  ASSERT_EQ(storedRecords<CustomPWeapon>().size(), 2U);
  EXPECT_EQ(stored->costValue(), 20);
  EXPECT_EQ(stored->name(), "Sun Blade");
}

// Sets values that can be told from a new creator's, restarts, and compares them one by one. The
// range row at the end shows that property details came back too, and the page index that the same
// page is open again.
TEST_F(WeaponCreatorTest, ARestartKeepsEveryValueWithTagsAndSource) {
  open();
  creator_->values.name = "Storm Bow";
  creator_->values.weight = 2;
  creator_->values.cost = 50;
  creator_->currency = DnDCurrency::gold;
  creator_->rarity = DnDRarity::veryRare;
  creator_->complexity = DnDWeaponComplexity::simple;
  creator_->range = DnDWeaponRange::ranged;
  creator_->values.damageDice = {weaponRoll(1, 8)};
  creator_->values.toHitAbilities = {DnDStats::dexterity};
  creator_->values.standardProperties = everyDetail();
  creator_->sourceWrapper->source->customName = "Tempest Notes";
  creator_->fillPanes();
  // Moves off the first page, so that restoring the page can be told from merely starting at the
  // beginning.
  goTo(CWPages::properties);
  creator_ = restart();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->values.name, "Storm Bow");
  EXPECT_DOUBLE_EQ(creator_->values.weight, 2);
  EXPECT_EQ(creator_->values.cost, 50);
  EXPECT_EQ(creator_->currency, DnDCurrency(DnDCurrency::gold));
  EXPECT_EQ(creator_->rarity, DnDRarity(DnDRarity::veryRare));
  EXPECT_EQ(creator_->complexity, DnDWeaponComplexity(DnDWeaponComplexity::simple));
  EXPECT_EQ(creator_->range, DnDWeaponRange(DnDWeaponRange::ranged));
  EXPECT_EQ(creator_->values.toHitAbilities, std::vector<DnDStats>{DnDStats::dexterity});
  EXPECT_EQ(creator_->sourceWrapper->source->customName, "Tempest Notes");
  EXPECT_EQ(rows(CWPages::properties)[1], "\u2705 Range (20 ft./ 60 ft.)");
  EXPECT_EQ(creator_->vloPages->currentPage(), CWPages(CWPages::properties).index());
}

} // namespace
} // namespace velmora
