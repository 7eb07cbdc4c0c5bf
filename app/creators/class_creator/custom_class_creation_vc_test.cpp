// The class creator in its navigation scene over a fresh store, as the homebrew list opens it: its
// twenty-three pages, the wheels, toggle buttons and weapon rows, the spellcasting page and its
// level editors, the checks before a save, the write of a whole caster class, editing a class that
// carries what the creator has no page for, a template, and the state kept across quitting.

#include "app/creators/class_creator/custom_class_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/cards/testing/shown_card.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/characters/campaign_character_content.h"
#include "app/universal/classes/class_languages.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/writers/character_writer.h"
#include "app/writers/equipment_writers.h"
#include "app/writers/testing/writer_inputs.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/services/main_queue.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDStats;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;
using vlo::VLOPageButton;

// Gives the creator an opener to report to. Both callbacks do nothing, so the tests judge a save
// by the store and by the creator's own state, not by a notice sent back here.
struct ClassOpener : CompendiumDelegate {
  void compendiumContentChanged(bool) override {}
  void compendiumRefresh() override {}
};

// Drives the creator by calling its delegate methods with the pane found on the page, as a press
// would, and then settles so that the next expectation reads a finished screen. What a wheel row
// or button index stands for differs from page to page, so the tests pass raw positions and check
// the value that comes out.
class ClassCreatorTest : public testing::CreatorScreenTest<CustomClassCreationVC, CustCPage> {
protected:
  ClassCreatorTest() : CreatorScreenTest("test.class.creator") {}

  // Without a record the creator starts a new class; with one it edits that stored class. A test
  // that opens more than once dismisses the scene in between.
  CustomClassCreationVC& open(UVLObjectPtr record = nullptr) {
    return openCreator(scene::classCreatorNavigation, opener_, std::move(record));
  }

  // The page has to exist, and in paneOf it has to hold a pane of the asked type, since both
  // results are dereferenced at once.
  vlo::VLOPage& page(CustCPage shown) { return *creator_->vloPages->getPageAt(shown.index()); }
  template <class Pane>
  Pane& paneOf(CustCPage shown) {
    return *platform::ui::findSubview<Pane>(page(shown));
  }
  void goTo(CustCPage shown) {
    creator_->goToPage(std::string(shown.rawValue()));
    settle();
  }
  // Reports a row to the creator without turning the wheel itself. Rows count from zero: on the
  // hit dice page row 2 is a d8, row 3 a d10 and row 4 a d12.
  void pick(CustCPage shown, std::int64_t row) {
    creator_->VLOPickerPaneDidSelect(paneOf<vlo::VLOPickerPane>(shown), row);
    settle();
  }
  /// A press on a toggle button, which flips it before the creator hears of it.
  void toggle(CustCPage shown, std::int64_t index) {
    auto& pane = paneOf<vlo::VLOWrappingListPane>(shown);
    pane.wrappingList->toggle(index);
    creator_->VLOWrappingListPanePressed(pane, index);
    settle();
  }
  void pressRow(CustCPage shown, std::int64_t row) {
    creator_->VLOListPanePressedFor(paneOf<vlo::VLOListPane>(shown), row);
    settle();
  }
  // The list on the spells page is answered by the spellcasting wrapper, so its presses go there
  // and not to the creator. For the same reason rowTitles takes the delegate to ask as a
  // parameter.
  void pressSpellRow(std::int64_t row) {
    creator_->spellcastingWrapper->VLOListPanePressedFor(paneOf<vlo::VLOListPane>(CustCPage::spells), row);
    settle();
  }
  // Asks the delegate for its rows and does not read drawn cells, so rows scrolled out of sight
  // count too. No row count is read as an empty list, and the delegate must have an item for each
  // row it counts.
  std::vector<std::string> rowTitles(CustCPage shown, vlo::VLOListPaneDelegate& lister) {
    auto& list = paneOf<vlo::VLOListPane>(shown);
    std::vector<std::string> titles;
    for (std::int64_t row = 0; row < lister.VLOListPaneNumberOfItems(list).value_or(0); ++row)
      titles.push_back(lister.VLOListPaneItemFor(list, row)->title);
    return titles;
  }
  /// The alert whose text holds `text` (the creator's messages go on after what is asked).
  QuorinAlert* alertShowing(std::string_view text) {
    return CreatorScreenTest::alertShowing(text, quorin_alert::testing::AlertText::part);
  }
  void dismissAlert(std::string_view text) {
    CreatorScreenTest::dismissAlert(text, quorin_alert::testing::AlertText::part);
  }
  /// A caster with the wizard's list: ability, prepared half caster and two levels of slots.
  void makeCaster() {
    // Row 4 is "Prepared - Half Caster". The three cantrips set at level 1 carry forward, which is
    // why tests later read 3 at level 20 as well.
    auto& spells = *creator_->spellcastingWrapper;
    spells.isCaster = true;
    spells.spellTable->castingAbility = DnDStats::intelligence;
    spells.setCasterType(4);
    spells.spellTable->setCantrips(1, 3);
    spells.spellTable->setSlotLevel(2, 1, 2);
    // The list is appended to, not replaced, so a second call on the same creator would name the
    // Wizard twice.
    for (const auto& caster : UVLClass::allClasses(true, false, false))
      if (caster->name() == "Wizard") spells.tempUVLSpellClasses.push_back(*caster);
    // The values above were written straight to the fields; this brings the panes in line with
    // them.
    creator_->fillPanes();
  }

  /// A class named `name` (of the wizard's list when it `casts`) and a spell that names it.
  void expectAnUnchangedSaveKeepsTheSpellNamingIt(const std::string& name, bool casts);

  // One opener serves each creator that a test opens, and holding it here keeps it alive for the
  // whole test body.
  std::shared_ptr<ClassOpener> opener_ = std::make_shared<ClassOpener>();
};

TEST_F(ClassCreatorTest, ShowsItsTwentyThreePagesWithoutTheCustomListUntilAskedFor) {
  // The body runs once for each look, so it has to leave the navigation as it found it: the
  // dismissal at its end lets the next look open a fresh creator.
  forEachLook([&](const platform::ui::testing::Look& look) {
    open();
    ASSERT_EQ(creator_->VLOPagesNumberOfPages(), 23);
    EXPECT_TRUE(shows("What is your new class called?"));
    // Keeps the snapshots of the different looks under names of their own.
    const std::string suffix = look.name('_');
    snapshot("name_" + suffix);
    // The custom spell list shows only with a custom list.
    EXPECT_FALSE(creator_->visibleIndex("customSpellList"));
    // Visible positions skip hidden pages. The custom spell list comes before the icon page, so
    // once it shows, the icon page moves from 17 to 18.
    EXPECT_EQ(creator_->visibleIndex("icon"), 17);
    creator_->spellcastingWrapper->isCaster = true;
    creator_->spellcastingWrapper->chooseCustomSpellList();
    settle();
    // Choosing the custom list raises this message, which has to go before the test moves on to
    // other pages.
    dismissAlert("You can edit the spells that your class can cast by going to the next page");
    EXPECT_EQ(creator_->visibleIndex("icon"), 18);
    goTo(CustCPage::review);
    EXPECT_TRUE(shows("❌ None"));
    EXPECT_TRUE(shows("❌ No weapon categories or equipment."));
    snapshot("review_" + suffix);
    navigation_->dismiss(false);
    settle();
  });
}

TEST_F(ClassCreatorTest, WheelsAndToggleButtonsSetTheirValues) {
  open();
  // A new class holds what its wheels show first.
  EXPECT_EQ(creator_->values.hitDie, 4);
  EXPECT_EQ(creator_->values.subclassLevel, 1);
  auto& hitDie = paneOf<vlo::VLOPickerPane>(CustCPage::hitDice);
  // Five rows run up to the d12 at row 4. The rows checked in these tests fit 4 + 2 × row: row 3
  // gives 10 and row 4 gives 12.
  EXPECT_EQ(creator_->VLOPickerPaneNumberOfRows(hitDie), 5);
  EXPECT_EQ(creator_->VLOPickerPaneTitleFor(hitDie, 4), "d12");
  // Here the row is the number itself, starting at 0, so row 18 reads "18". The unlock wheel
  // starts at level 1 instead: its 20 rows end with row 19 for level 20.
  EXPECT_EQ(creator_->VLOPickerPaneTitleFor(paneOf<vlo::VLOPickerPane>(CustCPage::numSkills), 18), "18");
  EXPECT_EQ(creator_->VLOPickerPaneNumberOfRows(paneOf<vlo::VLOPickerPane>(CustCPage::unlockLevel)), 20);
  pick(CustCPage::hitDice, 3);
  pick(CustCPage::numSkills, 2);
  pick(CustCPage::unlockLevel, 19);
  EXPECT_EQ(creator_->values.hitDie, 10);
  EXPECT_EQ(creator_->values.numberOfSkillProficiencies, 2);
  EXPECT_EQ(creator_->values.subclassLevel, 20);

  // Button index plus one is the level, so 7 and 3 give levels 8 and 4. They are pressed out of
  // order on purpose: the expected "8, 4" shows that the order of the presses is kept, not sorted.
  toggle(CustCPage::abilityScoreIncrease, 7);
  toggle(CustCPage::abilityScoreIncrease, 3);
  // Strength (0) goes on, then wisdom (4), and the second press on 0 takes strength off again,
  // which leaves wisdom alone. The press on the primary abilities page in between uses index 0 too
  // and must not mix with the saving throws.
  toggle(CustCPage::savingThrows, 0);
  toggle(CustCPage::savingThrows, 4);
  toggle(CustCPage::primaryStats, 0);
  toggle(CustCPage::savingThrows, 0);
  toggle(CustCPage::armorProficiencies, 3);
  EXPECT_EQ(quorin::DnDLevels::actions{}.readableFrom(creator_->values.abilityScoreImprovementLevels),
            "8, 4");
  EXPECT_EQ(creator_->values.savingThrows, std::vector<DnDStats>{DnDStats::wisdom});
  EXPECT_EQ(creator_->values.primaryAbilities, std::vector<DnDStats>{DnDStats::strength});
  EXPECT_EQ(creator_->values.armorProficiencies,
            std::vector<quorin::DnDArmorType>{quorin::DnDArmorType::shield});
  goTo(CustCPage::hitDice);
  snapshot("hit_dice");
  goTo(CustCPage::savingThrows);
  snapshot("saving_throws");

  // Weapon rows keep the user's choice and show it.
  pressRow(CustCPage::weaponProficiencies, 0);
  pressRow(CustCPage::weaponProficiencies, 1);
  pressRow(CustCPage::weaponProficiencies, 6);
  // One row can stand for several combinations. Rows 0 and 1 bring two each and row 6 brings one,
  // so 2 + 2 + 1 = 5; pressing row 0 again takes its two away and leaves 3.
  EXPECT_EQ(creator_->tempWeaponProficiencyCombinations.size(), 5U);
  auto& weapons = paneOf<vlo::VLOListPane>(CustCPage::weaponProficiencies);
  // A chosen row is drawn at full strength, and one that is not chosen is dimmed to 0.4, as row 0
  // is after its second press.
  EXPECT_EQ(creator_->VLOListPaneItemFor(weapons, 6)->alpha, 1.0);
  EXPECT_EQ(creator_->VLOListPaneItemFor(weapons, 6)->title, "Firearm Ranged Weapons");
  pressRow(CustCPage::weaponProficiencies, 0);
  EXPECT_EQ(creator_->VLOListPaneItemFor(weapons, 0)->alpha, 0.4);
  EXPECT_EQ(creator_->tempWeaponProficiencyCombinations.size(), 3U);
  goTo(CustCPage::weaponProficiencies);
  EXPECT_TRUE(shows("Other Proficiencies (0)"));
  snapshot("weapon_groups");
}

TEST_F(ClassCreatorTest, TheSpellcastingPageEditsTheTableLevelByLevel) {
  open();
  auto& spells = *creator_->spellcastingWrapper;
  // A class that casts nothing has this single row. Pressing it turns casting on and brings up the
  // rest of the list.
  EXPECT_EQ(rowTitles(CustCPage::spells, spells), std::vector<std::string>{"No"});
  pressSpellRow(0);
  const auto rows = rowTitles(CustCPage::spells, spells);
  // Seven general rows come first, then one for each of the 20 levels, so level n stands at row n
  // + 6: level 1 at row 7 and level 20 at row 26.
  ASSERT_EQ(rows.size(), 27U);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 7),
            (std::vector<std::string>{"Yes", "❌ None", "Fixed - Full Caster", "❌ No caster spell lists",
                                      "See table", "⬇️ Round Down", "LONG Rest"}));
  EXPECT_EQ(rows[26], "Level 20 Spells");
  // Rows 4 and 7 share one title, so the title alone does not tell which row was chosen.
  const std::vector<std::pair<std::int64_t, std::string>> casterTypes{
      {2, "Fixed - Third Caster"}, {4, "Prepared - Half Caster"}, {7, "Prepared - Half Caster"}};
  for (const auto& [row, title] : casterTypes) {
    spells.setCasterType(row);
    EXPECT_EQ(spells.casterTypeTitle(), title) << row;
  }

  // Level 3's menu of a fixed caster: cantrips, known spells and slots.
  spells.setCasterType(0);
  // Row 9 is level 3, as 9 - 6 = 3. The loop above ended on a prepared caster, so the type had to
  // go back to row 0 before this menu opens.
  pressSpellRow(9);
  ASSERT_NE(alertShowing("What would you like to adjust about your level 3 spells?"), nullptr);
  EXPECT_TRUE(shows("# of Known"));
  // The menu stays up while the page comes into view, so that the snapshot holds both; it is
  // dismissed only afterwards.
  goTo(CustCPage::spells);
  snapshot("spell_level_menu");
  dismissAlert("What would you like to adjust about your level 3 spells?");
  // Counts carry forward to the later levels.
  spells.spellTable->setCantrips(3, 2);
  // An empty count ends the run that began at level 3: level 4 still reads 2, while level 20 has
  // no count at all.
  spells.spellTable->setCantrips(5, std::nullopt);
  EXPECT_EQ(spells.spellTable->cantripsAt(4), 2);
  EXPECT_FALSE(spells.spellTable->cantripsAt(20));
  // The class casts at this point, so the first press switches casting off and the second switches
  // it on again. The review text follows the switch, not the table.
  pressSpellRow(0);
  EXPECT_EQ(spells.reviewText(), "Cannot cast spells");
  pressSpellRow(0);
  EXPECT_EQ(spells.spellTable->cantripsAt(3), 2); // switching off and on keeps the table
  makeCaster();
  goTo(CustCPage::spells);
  snapshot("spell_table");
}

TEST_F(ClassCreatorTest, ChecksRefuseTheSaveOnTheirPage) {
  // One case: a label printed when it fails, the smallest set-up that reaches the check, a part of
  // the message, and the key of the page the creator has to turn to.
  struct Refusal {
    const char* what;
    std::function<void(CustomClassCreationVC&)> setUp;
    const char* message;
    const char* pageKey;
  };
  // Each set-up fills in what the other checks would stop at, so that just the one in question
  // refuses. Those after the first give a name for that reason. The last case also shows that the
  // comparison of names ignores letter case and the blanks around them, as " wizard " clashes with
  // Wizard.
  const std::vector<Refusal> refusals{
      {"no name", [](CustomClassCreationVC&) {}, "Your class deserves an epic name!", "name"},
      {"more skills than offered",
       [](CustomClassCreationVC& creator) {
         creator.values.name = "Sage";
         creator.values.numberOfSkillProficiencies = 2;
         // Two skills to choose from a list of one: 2 > 1, so the save is refused.
         creator.skillsWrapper->skills = {quorin::DnDSkills::arcana};
       },
       "You need to have the number skills you can select smaller", "numSkills"},
      {"a caster without an ability",
       [](CustomClassCreationVC& creator) {
         creator.values.name = "Sage";
         creator.spellcastingWrapper->isCaster = true;
       },
       "they need to have a spellcasting ability.", "spells"},
      {"a caster without lists",
       [](CustomClassCreationVC& creator) {
         creator.values.name = "Sage";
         creator.spellcastingWrapper->isCaster = true;
         // With the ability given, the check of the case before passes and the missing lists are
         // what stops the save.
         creator.spellcastingWrapper->spellTable->castingAbility = DnDStats::wisdom;
       },
       "Please select some spells caster class lists to your spell table.", "spells"},
      {"a custom list without spells",
       [](CustomClassCreationVC& creator) {
         creator.values.name = "Sage";
         creator.spellcastingWrapper->isCaster = true;
         // Sets the flag itself and not through chooseCustomSpellList, whose own message would
         // otherwise be on the screen beside the refusal.
         creator.spellcastingWrapper->isCustomSpellList = true;
         creator.spellcastingWrapper->spellTable->castingAbility = DnDStats::wisdom;
       },
       "Please add some spells.", "customSpellList"},
      {"a built-in class's name", [](CustomClassCreationVC& creator) { creator.values.name = " wizard "; },
       "There seems to be a custom or standard class with this name already.", "name"},
  };
  for (const Refusal& refusal : refusals) {
    // A fresh creator for each case, so that no value from the one before can satisfy or trip a
    // check.
    open();
    refusal.setUp(*creator_);
    creator_->fillPanes();
    save();
    EXPECT_NE(findPart(refusal.message), nullptr) << refusal.what;
    EXPECT_EQ(creator_->vloPages->currentPage(), creator_->pageIndex(refusal.pageKey)) << refusal.what;
    // A refusal must come before anything is written, so the store stays empty through all the
    // cases.
    EXPECT_TRUE(storedRecords<CustomPClass>().empty()) << refusal.what;
    navigation_->dismiss(false);
    settle();
  }
}

TEST_F(ClassCreatorTest, AWholeCasterClassIsReviewedAndStored) {
  open();
  creator_->values.name = "Runesmith";
  creator_->values.description = "Carves power into stone.";
  creator_->fillPanes();
  // Rows 2, 1 and 2 stand for a d8, one skill and an unlock at level 3, because each wheel counts
  // from a different first value.
  pick(CustCPage::hitDice, 2);
  pick(CustCPage::numSkills, 1);
  pick(CustCPage::unlockLevel, 2);
  toggle(CustCPage::abilityScoreIncrease, 3);
  toggle(CustCPage::savingThrows, 2);
  // Two skills are offered for one choice, which satisfies the check that the number to choose is
  // no larger than the list.
  creator_->skillsWrapper->skills = {quorin::DnDSkills::history, quorin::DnDSkills::arcana};
  pressRow(CustCPage::weaponProficiencies, 3);
  makeCaster();
  const auto tools = allEquipment(false, false, true, false);
  // Takes the first tool found, whichever it is; the expectations below therefore compare with its
  // name and not with a fixed text.
  const auto smith =
      std::ranges::find_if(tools, [](const UVLEquipment& item) { return item.item && item.item->isTool(); });
  ASSERT_NE(smith, tools.end());
  // Adding returns false for a name with a comma in it, so this has to hold before the stored text
  // can be compared with the tool's name.
  ASSERT_TRUE(creator_->addToolProficiency(*smith));
  creator_->VLOIconPickerPaneSelected(3);
  goTo(CustCPage::review);
  EXPECT_TRUE(shows("d8"));
  EXPECT_NE(findPart("Unlock @ Level 3\r\nArchetypes : None"), nullptr);
  EXPECT_NE(findPart(smith->name()), nullptr);
  snapshot("review_caster");
  save();

  const auto stored = storedRecords<CustomPClass>();
  ASSERT_EQ(stored.size(), 1U);
  // Wraps the record as a custom class so that abilities, the spell table and weapons are read
  // back as values, while the plain columns are checked on the record itself.
  const UVLClass saved{true, std::nullopt, stored[0], {}};
  EXPECT_EQ(saved.name(), "Runesmith");
  EXPECT_EQ(stored[0]->hitDice(), 8);
  EXPECT_EQ(stored[0]->subclassUnlock(), 3);
  EXPECT_EQ(stored[0]->abScoreLevels(), "4");
  EXPECT_EQ(stored[0]->toolProficiencies(), smith->name());
  EXPECT_EQ(stored[0]->iconIndex(), 3);
  // The test sets no starting gold, so these two numbers are what the creator writes for a new
  // class left as it is.
  EXPECT_EQ(stored[0]->startingGoldNum(), 1);
  EXPECT_EQ(stored[0]->startingGoldType(), 4);
  EXPECT_EQ(saved.savingThrows(), std::vector<DnDStats>{DnDStats::constitution});
  ASSERT_NE(saved.spellTable(), nullptr);
  EXPECT_EQ(saved.spellTable()->castingAbility, DnDStats(DnDStats::intelligence));
  // Three cantrips were set at level 1 only; reading 3 at level 20 shows that the carried counts
  // survive the store.
  EXPECT_EQ(saved.spellTable()->cantripsAt(20), 3);
  ASSERT_NE(saved.weaponProficiencyEffect(), nullptr);
  EXPECT_EQ(saved.weaponProficiencyEffect()->weaponCombinations.size(), 1U);
}

// The saved class is one of all classes: its card shows its lines and, a turn later, its body with
// the spell table; its spells are the lists it casts from; a character given the class by name leads
// to it.
TEST_F(ClassCreatorTest, ASavedClassIsCardedCastsItsListsAndIsChosenForACharacter) {
  open();
  creator_->values.name = "Runesmith";
  creator_->fillPanes();
  pick(CustCPage::hitDice, 2);
  makeCaster();
  save();
  ASSERT_EQ(storedRecords<CustomPClass>().size(), 1U);
  std::shared_ptr<UVLClass> saved;
  for (const auto& each : UVLClass::allClasses(true, true, false))
    if (each->name() == "Runesmith") saved = each;
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(saved->isCustom);

  const auto card = makeCardAlert(*saved);
  EXPECT_EQ(testing::shownCard(*card->view).subtitle, "custom class");
  EXPECT_EQ(testing::shownCard(*card->view).lines[1], "Hit Dice : d8");
  // The body of the card is filled by work left on the main queue, so the queue has to run dry
  // before the bottom texts can be read.
  platform::services::MainQueue::main().runUntilIdle();
  EXPECT_FALSE(testing::shownCard(*card->view).bottom[0].empty());

  std::vector<std::string> casters;
  for (const auto& caster : saved->casterClasses())
    casters.push_back(caster->name());
  EXPECT_EQ(casters, std::vector<std::string>{"Wizard"});
  // Level 0 stands for cantrips. Fire Bolt is one of the wizard's, and the Wizard's list is the
  // only one this class was given.
  const auto cantrips = saved->availableSpells(std::vector<std::int64_t>{0});
  EXPECT_FALSE(cantrips.empty());
  EXPECT_TRUE(
      std::ranges::any_of(cantrips, [](const UVLSpell& spell) { return spell.name() == "Fire Bolt"; }));

  CampaignCharacterValues character;
  character.name = "Brannoc";
  // The name is written in lower case on purpose: the link from the character to "Runesmith" must
  // not depend on letter case.
  character.classes = {{"runesmith", 3, std::nullopt}};
  const auto written = writeCampaignCharacter(nullptr, character);
  ASSERT_TRUE(written.ok());
  const UVLObjectList content = connectedContent(**written);
  const auto found = std::ranges::find(content, UVLType::classObject, &UVLObject::type);
  ASSERT_NE(found, content.end());
  EXPECT_EQ((*found)->name(), "Runesmith");
}

// The class keeps its tools as one text separated by commas: a tool whose name holds one is
// refused where it is added, so that what is stored reads back whole.
TEST_F(ClassCreatorTest, AToolWithACommaInItsNameIsRefusedAtEntry) {
  ItemValues pipes;
  pipes.name = "Pipes, Bag";
  pipes.isTool = true;
  ItemValues loom;
  loom.name = "Loom";
  loom.isTool = true;
  // The creator takes tools as equipment entries, so the stored item is wrapped in one of the item
  // type.
  const auto tool = [](CustomPItem* stored) {
    UVLEquipment entry;
    entry.type = quorin::DnDEquipmentType::item;
    entry.item = UVLItem{true, std::nullopt, stored};
    return entry;
  };
  const UVLEquipment bagpipes = tool(*mastermind(nullptr, pipes));
  const UVLEquipment weaving = tool(*mastermind(nullptr, loom));
  open();
  EXPECT_FALSE(creator_->addToolProficiency(bagpipes));
  dismissAlert("\"Pipes, Bag\" has a comma in its name");
  // The second tool arrives the way a child creator hands over a new item, while the first was
  // added directly, so both ways in are exercised.
  creator_->didCreateEquipment(UVLObject::make(weaving));
  settle();
  EXPECT_EQ(rowTitles(CustCPage::toolProficiencies, *creator_), std::vector<std::string>{"Loom"});
  creator_->values.name = "Weaver";
  save();
  ASSERT_EQ(storedRecords<CustomPClass>().size(), 1U);
  const UVLClass saved{true, std::nullopt, storedRecords<CustomPClass>()[0], {}};
  // Had "Pipes, Bag" been stored, the comma inside it would have split it into two names when read
  // back. With it refused, one tool goes in and one comes out.
  ASSERT_EQ(saved.toolProficiencies().size(), 1U);
  EXPECT_EQ(saved.toolProficiencies()[0].name(), "Loom");
}

// A spell made after the class names it among its casters from the spell's own side; the class
// opened, edited and saved with nothing changed leaves that choice to the spell.
void ClassCreatorTest::expectAnUnchangedSaveKeepsTheSpellNamingIt(const std::string& name, bool casts) {
  const auto [stored, spell] = testing::spellNamingAClass(name, casts);
  const auto casters = [spell] {
    return testing::shownCard(*makeCardAlert(UVLSpell{true, std::nullopt, spell})->view).lines[5];
  };
  // Sorcerer is the spell's other caster. Expecting the whole line shows that the save neither
  // drops a name nor changes their order.
  const std::string known = "Classes that Know : " + name + ", Sorcerer";
  ASSERT_EQ(casters(), known);

  open(UVLClass{true, std::nullopt, stored, {}}.asObject());
  save();
  // Still one record: saving an opened class updates it and does not add a second.
  ASSERT_EQ(storedRecords<CustomPClass>().size(), 1U);
  EXPECT_EQ(casters(), known);
}

TEST_F(ClassCreatorTest, AnUnchangedSaveOfACasterKeepsTheSpellsThatNameIt) {
  expectAnUnchangedSaveKeepsTheSpellNamingIt("Pyrewarden", true);
}

// A spell may also name a class that casts nothing, and that link has to outlast the save just the
// same.
TEST_F(ClassCreatorTest, AnUnchangedSaveOfANonCasterKeepsTheSpellsThatNameIt) {
  expectAnUnchangedSaveKeepsTheSpellNamingIt("Ashwarden", false);
}

TEST_F(ClassCreatorTest, EditingKeepsWhatTheCreatorHasNoPageFor) {
  ClassValues kept;
  kept.name = "Warden";
  kept.hitDie = 10;
  kept.subclassLevel = 0;
  kept.freeSkills = {quorin::DnDSkills::survival};
  kept.numberOfSkillProficiencies = 1;
  kept.skills = {quorin::DnDSkills::nature, quorin::DnDSkills::stealth};
  kept.languages = {UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr}};
  CustomPClass* stored = *mastermind(nullptr, kept);
  // This column is set on the record after the write, and the last expectation reads it from the
  // same record to show that the save left it alone.
  ASSERT_TRUE(stored->setMartialWep(std::string("Longsword")).ok());
  open(UVLClass{true, std::nullopt, stored, {}}.asObject());
  EXPECT_EQ(creator_->values.hitDie, 10);
  // A stored level of 0 reads as 21, which no wheel row stands for.
  EXPECT_EQ(creator_->values.subclassLevel, 21);
  // The wheel is turned to the stored die: a d10 stands at row 3, as (10 - 4) / 2 = 3.
  EXPECT_EQ(paneOf<vlo::VLOPickerPane>(CustCPage::hitDice).picker->selectedRowInComponent(0), 3);
  // A level of 0 turns the wheel to no row, neither below the first nor anywhere else.
  auto& unlock = paneOf<vlo::VLOPickerPane>(CustCPage::unlockLevel);
  // Level n stands at row n - 1, so a level of 0 would ask for row -1. The row is noted first to
  // show that filling the panes leaves the wheel where it was.
  const std::int64_t shownRow = unlock.picker->selectedRowInComponent(0);
  creator_->values.subclassLevel = 0;
  creator_->fillPanes();
  settle();
  EXPECT_EQ(unlock.picker->selectedRowInComponent(0), shownRow);
  // Returns to a level the wheel has before saving, which leaves the description as the other
  // value the edit changes.
  creator_->values.subclassLevel = 1;
  creator_->values.description = "Keeps the old roads.";
  save();
  ASSERT_EQ(storedRecords<CustomPClass>().size(), 1U);
  EXPECT_EQ(stored->customDescription(), "Keeps the old roads.");
  EXPECT_EQ(getSkillsFrom(stored->freeSkills()), std::vector<quorin::DnDSkills>{quorin::DnDSkills::survival});
  EXPECT_EQ(classLanguages(UVLClass{true, std::nullopt, stored, {}}).size(), 1U);
  EXPECT_EQ(stored->martialWep(), "Longsword");
}

TEST_F(ClassCreatorTest, AHomeMadeTemplateCopiesItsWeapons) {
  ClassValues kept;
  kept.name = "Lancer";
  kept.hitDie = 12;
  auto weapons =
      std::make_shared<VLSEEquipmentProficiency>(quorin::DnDSpecialEffectType::weapon, std::nullopt);
  weapons->weaponCombinations = {{quorin::DnDWeaponComplexity::martial, quorin::DnDWeaponRange::melee}};
  kept.weaponProficiencies = weapons;
  CustomPClass* stored = *mastermind(nullptr, kept);
  open();
  // The name is set before the template is applied, so that the expectation can show the template
  // does not write over it.
  creator_->values.name = "Pikeman";
  creator_->applyClassTemplate(UVLClass{true, std::nullopt, stored, {}});
  settle();
  EXPECT_EQ(creator_->values.name, "Pikeman");
  EXPECT_EQ(creator_->values.hitDie, 12);
  EXPECT_EQ(creator_->tempWeaponProficiencyCombinations, weapons->weaponCombinations);
}

// Only leveled features belong to a class: a new one from the feature creator that has no level
// is refused with a message; the others come in sorted by level, then name.
TEST_F(ClassCreatorTest, FeaturesFromAChildCreatorMustHaveALevel) {
  open();
  // Looks through the available features for one feat and two leveled features. The two must
  // differ in level, as the strict comparison further down would fail on a tie.
  std::shared_ptr<UVLFeatureContainer> feat;
  UVLFeatureContainerList leveled;
  for (const auto& feature : UVLFeatureContainer::allFeatures(true)) {
    if (!feature) continue;
    if (feature->type == quorin::DnDFeatureType::feat && !feat) feat = feature;
    if (feature->type == quorin::DnDFeatureType::leveledFeature && feature->level() && leveled.size() < 2 &&
        (leveled.empty() || feature->level() != leveled.front()->level()))
      leveled.push_back(feature);
  }
  ASSERT_TRUE(feat);
  ASSERT_EQ(leveled.size(), 2U);
  creator_->didCreateFeature(feat->asObject());
  settle();
  EXPECT_NE(findPart("Classes can only have leveled features."), nullptr);
  dismissAlert("Classes can only have leveled features.");
  EXPECT_TRUE(creator_->tempFeatures.empty());
  // The higher level is handed over first, so a sorted result cannot come from the order of
  // adding. With levels 2 and 5 in the list, laterFirst is false, entry 1 (level 5) goes in first
  // and entry 0 (level 2) after it.
  const bool laterFirst = leveled[0]->level() > leveled[1]->level();
  creator_->didCreateFeature(leveled[laterFirst ? 0 : 1]->asObject());
  creator_->didCreateFeature(leveled[laterFirst ? 1 : 0]->asObject());
  settle();
  ASSERT_EQ(creator_->tempFeatures.size(), 2U);
  EXPECT_LT(creator_->tempFeatures[0]->level(), creator_->tempFeatures[1]->level());
  const auto rows = rowTitles(CustCPage::features, *creator_);
  EXPECT_EQ(rows.front(), creator_->tempFeatures[0]->name());
  // The review puts a heading with the level on a line of its own, and the lowest level is looked
  // for here.
  EXPECT_NE(creator_->featuresReviewText().find("\r\nClass Level " +
                                                std::to_string(*creator_->tempFeatures[0]->level()) + "\r\n"),
            std::string::npos);
  goTo(CustCPage::features);
  snapshot("features");
}

TEST_F(ClassCreatorTest, ARestartReopensTheUnfinishedClass) {
  open();
  creator_->values.name = "Stormcaller";
  creator_->fillPanes();
  pick(CustCPage::hitDice, 4);
  pick(CustCPage::numSkills, 3);
  pick(CustCPage::unlockLevel, 1);
  toggle(CustCPage::abilityScoreIncrease, 11);
  toggle(CustCPage::primaryStats, 5);
  pressRow(CustCPage::weaponProficiencies, 1);
  makeCaster();
  // Takes back the ability that makeCaster set, so that the restart meets a half-finished table
  // with levels but no ability.
  creator_->spellcastingWrapper->spellTable->castingAbility.reset();
  // Kept although the class casts from the Wizard's list, so the restart has to carry both choices
  // side by side.
  creator_->tempCustomSpellList = spells({"Fireball"});
  goTo(CustCPage::spells);
  // The restart hands back another creator. The helpers all go through creator_, so it has to
  // point to the new one before anything else is read.
  creator_ = restart();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->values.name, "Stormcaller");
  // The wheels' build reports do not replace what was kept.
  EXPECT_EQ(creator_->values.hitDie, 12);
  EXPECT_EQ(creator_->values.numberOfSkillProficiencies, 3);
  EXPECT_EQ(creator_->values.subclassLevel, 2);
  EXPECT_EQ(quorin::DnDLevels::actions{}.readableFrom(creator_->values.abilityScoreImprovementLevels), "12");
  EXPECT_EQ(creator_->values.primaryAbilities, std::vector<DnDStats>{DnDStats::charisma});
  EXPECT_EQ(creator_->tempWeaponProficiencyCombinations.size(), 2U);
  const auto& spells = *creator_->spellcastingWrapper;
  EXPECT_TRUE(spells.isCaster);
  // A table without its ability yet keeps its levels.
  EXPECT_FALSE(spells.spellTable->castingAbility);
  EXPECT_EQ(spells.spellTable->cantripsAt(1), 3);
  EXPECT_TRUE(spells.spellTable->isPreparedCaster);
  ASSERT_EQ(spells.tempUVLSpellClasses.size(), 1U);
  EXPECT_EQ(spells.tempUVLSpellClasses[0].name(), "Wizard");
  ASSERT_EQ(creator_->tempCustomSpellList.size(), 1U);
  EXPECT_EQ(creator_->vloPages->currentPage(), CustCPage(CustCPage::spells).index());
  snapshot("restored");
}

// No row of the weapon page stands for firearm melee weapons: a class that has them keeps them
// through the store, a restart in the middle of an edit and the save after it.
TEST_F(ClassCreatorTest, FirearmMeleeWeaponsSurviveARestartAndTheSaveAfterIt) {
  const quorin::VLWeaponCombination firearmMelee{quorin::DnDWeaponComplexity::firearm,
                                                 quorin::DnDWeaponRange::melee};
  const quorin::VLWeaponCombination martialMelee{quorin::DnDWeaponComplexity::martial,
                                                 quorin::DnDWeaponRange::melee};
  // The class is written straight to the store, because no press on the weapon page could give it
  // the firearm melee pair.
  ClassValues kept;
  kept.name = "Gunblade";
  kept.description = "Steel and powder.";
  kept.hitDie = 10;
  auto weapons =
      std::make_shared<VLSEEquipmentProficiency>(quorin::DnDSpecialEffectType::weapon, std::nullopt);
  weapons->weaponCombinations = {martialMelee, firearmMelee};
  kept.weaponProficiencies = weapons;
  ASSERT_TRUE(mastermind(nullptr, kept).ok());
  // Reads the record anew on each call and expects exactly one, so the last use also shows that
  // the save after the restart still updated the class it was opened from. The comparison covers
  // the order of the pairs too.
  const auto storedCombinations = [] {
    const auto classes = storedRecords<CustomPClass>();
    EXPECT_EQ(classes.size(), 1U);
    const auto effect = UVLClass{true, std::nullopt, classes.front(), {}}.weaponProficiencyEffect();
    return effect ? effect->weaponCombinations : std::vector<quorin::VLWeaponCombination>{};
  };
  ASSERT_EQ(storedCombinations(), (std::vector<quorin::VLWeaponCombination>{martialMelee, firearmMelee}));

  open(UVLClass{true, std::nullopt, storedRecords<CustomPClass>().front(), {}}.asObject());
  // The restart happens on the very page that has no row for one of the pairs, where rebuilding
  // the choice from the rows would lose it.
  goTo(CustCPage::weaponProficiencies);
  creator_ = restart();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->tempWeaponProficiencyCombinations,
            (std::vector<quorin::VLWeaponCombination>{martialMelee, firearmMelee}));
  save();
  EXPECT_EQ(storedCombinations(), (std::vector<quorin::VLWeaponCombination>{martialMelee, firearmMelee}));
}

} // namespace
} // namespace velmora
