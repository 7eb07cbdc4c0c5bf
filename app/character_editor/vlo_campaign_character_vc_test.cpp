// The campaign character editor in its navigation scene over a fresh store, as the campaign and
// session screens open it: its pages, creating and editing a character, the number fields, the
// add-class dialog, the lists and their prompts, a monster as a template and leaving.

#include "app/character_editor/vlo_campaign_character_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_cell_state.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/campaigns/creator/new_create_campaign_vc.h"
#include "app/character_editor/character_editor_scenes.h"
#include "app/character_editor/character_editor_storyboard.h"
#include "app/character_editor/vl_create_class_object.h"
#include "app/store/core_data_stack.h"
#include "app/store/save_observer.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/nvl_monster_trait_alert.h"
#include "app/ui/padded_text_field.h"
#include "app/ui/store_failure_alert.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/spells/spell_lists.h"
#include "framework/kit/view_transition_singleton.h"
#include "framework/look/zi_vu_zeri.h"
#include "pages/kit/quorin_buttons.h"
#include "pages/quorin_mf_big_box.h"
#include "pages/vlo_custom_stat_pane.h"
#include "pages/vlo_image_button_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_stat_pane.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/store/testing/fault_vfs.h"
#include "platform/ui/bundle.h"
#include "platform/ui/image_view.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"
#include "platform/ui/window.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

CampaignCharacterValues storedMultiClassCharacter() {
  CampaignCharacterValues values;
  values.name = "Tamsin";
  values.playerName = "Ana";
  values.ac = 16;
  values.hp = 41;
  values.initiative = 3;
  values.race = "Elf";
  values.subrace = "High Elf";
  values.background = "Sage";
  values.classes = {
      {"Wizard", 5, "School of Evocation"}, {"Fighter", 2, std::nullopt}, {"Rogue", 1, std::nullopt}};
  values.stats = {8, 14, 12, 18, 10, 11};
  values.skills = std::vector{quorin::DnDSkills(quorin::DnDSkills::arcana)};
  values.savingThrows = {quorin::DnDStats::intelligence};
  values.alignment = "Chaotic Good";
  values.spells = spells({"Fireball", "Magic Missile", "Shield"});
  values.equipment = getEquipmentFrom({"Longsword", "Shield"});
  values.actions = {quorin::VLMonsterAction("Arcane Ward", "Absorbs damage.", std::nullopt)};
  values.longRestSlots = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  values.longRestTotals = {4, 3, 2, 0, 0, 0, 0, 0, 0};
  values.colorIndex = 3;
  values.iconIndex = 5;
  return values;
}

class CharacterEditorTest : public quorin_alert::testing::AlertScreenTest {
protected:
  CharacterEditorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.character.editor")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCharacterEditorScenes(storyboard_);
    addCampaignScenes(storyboard_);
    campaign_ = store_.context().insert<Campaign>();
    EXPECT_TRUE(campaign_->setUserDefinedName(std::string("The Sunken Crown")).ok());
    session_ = store_.context().insert<Session>();
    EXPECT_TRUE(session_->setCampaign(campaign_).ok());
    EXPECT_TRUE(CoreDataStack::saveContext());
  }

  /// The editor presented full screen, as the campaign hub opens it; `edited` is the one to edit.
  VLOCampaignCharacterVC& open(CampaignCharacter* edited = nullptr, bool fromCampaign = true) {
    navigation_ = storyboard_.instantiate(scene::campaignCharacterNavigation);
    editor_ = dynamic_cast<VLOCampaignCharacterVC*>(navigation_->topViewController());
    editor_->receive(edited, fromCampaign ? campaign_ : nullptr, fromCampaign ? nullptr : session_,
                     fromCampaign);
    navigation_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation_);
    return *editor_;
  }

  bool isOpen() { return root().presentedViewController() != nullptr; }

  /// A player added on the new-campaign creator's Players page, the usual way a character is made:
  /// the creator's gestures, then Save; the stored character.
  CampaignCharacter* playerMadeOnThePlayersPage(const std::string& name) {
    using quorin_alert::QuorinAlertButton;
    auto creator = storyboard_.instantiate(scene::newCampaign);
    auto navigation = std::make_shared<platform::ui::NavigationController>(creator);
    navigation->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    present(navigation);
    settle();
    tap(*platform::ui::findSubview<platform::ui::TextField>(
        *creator->vloPages->getPageAt(CCampaignPages::name)));
    type("The Drowned Bell of " + name);
    auto& pageControl = *platform::ui::findSubview<vlo::VLOPageControl>(*creator->view());
    const auto turnTo = [&](CCampaignPages::Case shown) {
      for (int turn = 0; turn < CCampaignPages::kCount && creator->vloPages->currentPage() < shown; ++turn) {
        tap(*pageControl.rightButton);
        settle();
      }
    };
    turnTo(CCampaignPages::players);
    tap("Add");
    settle();
    QuorinAlert* player = alertShowing("Create a new player by at least having a name");
    EXPECT_NE(player, nullptr);
    if (player == nullptr) return nullptr;
    tap(*platform::ui::input::findVisibleViewWithText(*player, "Name"));
    settle();
    type(name);
    tapButton(alertShowing("What is your player's name?"), QuorinAlertButton::doubleIconRight);
    tapButton(player, QuorinAlertButton::doubleIconRight);
    turnTo(CCampaignPages::review);
    tap(*platform::ui::input::findVisibleViewWithText(*creator->vloPages->getPageAt(CCampaignPages::review),
                                                      "Save"));
    settle();
    if (root().presentedViewController() != nullptr) root().dismiss(false);
    settle();
    for (CampaignCharacter* stored : storedRecords<CampaignCharacter>())
      if (stored->name() == name) return stored;
    ADD_FAILURE() << "the campaign creator stored no player " << name;
    return nullptr;
  }

  void goTo(NCCPages page) {
    editor_->goToPage(std::string(page.rawValue()));
    settle();
  }

  vlo::VLOPage& page(NCCPages page) { return *editor_->vloPages->getPageAt(page.index()); }
  template <class Pane>
  Pane& pane(NCCPages shown) {
    auto* found = platform::ui::findSubview<Pane>(page(shown));
    EXPECT_NE(found, nullptr) << shown.rawValue();
    return *found;
  }

  /// Types `text` into the number field of the page and ends the entry.
  void enterNumber(NCCPages shown, const std::string& text) {
    auto& field = pane<vlo::VLONumberFieldPane>(shown);
    field.textfield->setText(text);
    field.textFieldDidEndEditing(*field.textfield);
    settle();
  }

  std::vector<std::string> listRows(NCCPages shown) {
    auto& list = pane<vlo::VLOListPane>(shown);
    std::vector<std::string> rows;
    const auto count = editor_->VLOListPaneNumberOfItems(list).value_or(0);
    for (std::int64_t row = 0; row < count; ++row)
      if (auto item = editor_->VLOListPaneItemFor(list, row))
        rows.push_back(item->title + " | " + item->subtitle);
    return rows;
  }

  std::string reviewBox(NCCPages shown) {
    const auto& pages = NCCPages::reviewPages();
    const auto at = std::ranges::find(pages, shown) - pages.begin();
    return editor_->reviewRows().second.at(static_cast<std::size_t>(at));
  }

  /// The page on view, by its key.
  std::string pageOnView() {
    for (const NCCPages shown : NCCPages::pages())
      if (editor_->visibleIndex(std::string(shown.rawValue())) == editor_->vloPages->currentPage())
        return std::string(shown.rawValue());
    return "<none>";
  }

  /// The text in the alert's field.
  static std::string alertField(QuorinAlert* alert) {
    auto* field = alert != nullptr ? platform::ui::findSubview<platform::ui::TextField>(*alert) : nullptr;
    return field != nullptr ? field->text() : "<no field>";
  }

  void save() {
    editor_->validateCreation();
    settle();
  }

  testing::ScopedStore store_;
  Campaign* campaign_ = nullptr;
  Session* session_ = nullptr;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  VLOCampaignCharacterVC* editor_ = nullptr;
};

TEST_F(CharacterEditorTest, ShowsItsTwentyFourPagesInEveryLook) {
  forEachLook([&](const platform::ui::testing::Look& each) {
    root().setRestorationIdentifier("testRoot");
    open();
    const std::string look = each.name('-');
    for (const NCCPages shown : NCCPages::pages()) {
      goTo(shown);
      EXPECT_TRUE(shows(shown.question())) << shown.rawValue();
      if (shown == NCCPages::name || shown == NCCPages::stats || shown == NCCPages::review)
        snapshot(std::string(shown.rawValue()) + "-" + look);
    }
  });
  goTo(NCCPages::name);
  for (const char* button : {"Quick Create", "Template"})
    EXPECT_TRUE(shows(button)) << button;
  goTo(NCCPages::review);
  EXPECT_TRUE(shows("Race/Subrace"));
  EXPECT_TRUE(shows("None")) << "the card of a character without a name";
}

// A page of toggle buttons shows no button without a title under them: an empty one does nothing.
TEST_F(CharacterEditorTest, TogglePagesShowNoUntitledButton) {
  open();
  std::int64_t togglePages = 0;
  for (const NCCPages shown : NCCPages::pages()) {
    goTo(shown);
    auto* toggles = platform::ui::findSubview<vlo::VLOWrappingListPane>(page(shown));
    if (toggles == nullptr) continue;
    ++togglePages;
    EXPECT_TRUE(!platform::ui::input::isOnScreen(*toggles->status) ||
                !toggles->status->currentTitle().value_or("").empty())
        << shown.rawValue();
  }
  EXPECT_GT(togglePages, 0);
}

TEST_F(CharacterEditorTest, ANewCharacterIsStoredOnceInItsCampaignWithWhatWasNeverEnteredLeftUnset) {
  VLOCampaignCharacterVC& editor = open();
  save();
  EXPECT_TRUE(shows("Please give your character a name.")) << "nothing is saved without a name";
  EXPECT_TRUE(storedRecords<CampaignCharacter>().empty());
  press(alertShowing("Come on!"), QuorinAlertButton::singleIcon);

  editor.values.name = "Brannoc";
  editor.updatePanesFromFields();
  enterNumber(NCCPages::ac, "17");
  enterNumber(NCCPages::hp, "12.7");
  enterNumber(NCCPages::initiativeBonus, "-2");
  enterNumber(NCCPages::passivePerception, "11");
  enterNumber(NCCPages::passivePerception, "");
  EXPECT_EQ(editor.values.passivePerception, std::nullopt) << "an emptied field clears its number";
  EXPECT_EQ(reviewBox(NCCPages::passivePerception), "None");
  EXPECT_EQ(reviewBox(NCCPages::hp), "12");
  int saves = 0;
  setSaveObserver([&saves] { ++saves; });
  save();
  setSaveObserver(nullptr);
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(saves, 1);
  const auto stored = storedRecords<CampaignCharacter>();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]->name(), "Brannoc");
  EXPECT_EQ(stored[0]->ac(), 17);
  EXPECT_EQ(stored[0]->hp(), 12);
  EXPECT_EQ(stored[0]->initiative(), -2);
  EXPECT_EQ(stored[0]->passivePerception(), kCharacterValueNotSet);
  EXPECT_EQ(stored[0]->alignment(), "Lawful Good");
  EXPECT_EQ(stored[0]->campaigns(), std::vector<Campaign*>{campaign_});
}

TEST_F(CharacterEditorTest, ANumberThatDoesNotFitIsRefusedAtEntryAndTheOldOneKept) {
  VLOCampaignCharacterVC& editor = open();
  enterNumber(NCCPages::ac, "15");
  for (const auto& [typed, title] : {std::pair{"40000", "Too Large"}, std::pair{"32768", "Too Large"},
                                     std::pair{"-99999", "Too Small"}, std::pair{"-32768", "Too Small"}}) {
    enterNumber(NCCPages::ac, typed);
    EXPECT_TRUE(shows("The Armor Class must be a whole number from -32767 to 32767.")) << typed;
    EXPECT_EQ(editor.values.ac, 15) << typed;
    EXPECT_EQ(pane<vlo::VLONumberFieldPane>(NCCPages::ac).getValue(), 15.0) << typed;
    press(alertShowing(title), QuorinAlertButton::singleIcon);
  }
  for (const std::int64_t bound : {-32767, 32767}) {
    enterNumber(NCCPages::ac, std::to_string(bound));
    EXPECT_EQ(editor.values.ac, bound);
  }
}

TEST_F(CharacterEditorTest, EditingAStoredCharacterFillsEveryPageAndBackSavesItInOneSave) {
  CampaignCharacter* stored =
      *writeCampaignCharacter(nullptr, storedMultiClassCharacter(), {campaign_, nullptr});
  VLOCampaignCharacterVC& editor = open(stored);
  settle();
  EXPECT_EQ(pane<vlo::VLOTextfieldPane>(NCCPages::name).textfield->text(), "Tamsin");
  EXPECT_EQ(pane<vlo::VLOTextfieldPane>(NCCPages::subrace).textfield->text(), "High Elf");
  EXPECT_EQ(pane<vlo::VLONumberFieldPane>(NCCPages::ac).getValue(), 16.0);
  EXPECT_EQ(pane<vlo::VLONumberFieldPane>(NCCPages::passivePerception).getValue(), std::nullopt);
  EXPECT_EQ(editor.alignment(), quorin::DnDAlignment(quorin::DnDAlignment::chaoticGood));
  std::vector<std::string> classes = listRows(NCCPages::classes);
  std::ranges::sort(classes);
  EXPECT_EQ(classes, (std::vector<std::string>{"Fighter | Level 2", "Rogue | Level 1",
                                               "School of Evocation Wizard | Level 5"}));
  EXPECT_EQ(listRows(NCCPages::spellSlots).front(), "Level 1 Spell Slot (LR) | 1 / 4");
  EXPECT_EQ(listRows(NCCPages::spellSlots).size(), 18u);
  EXPECT_EQ(reviewBox(NCCPages::stats),
            "STR 8 (-1)  DEX 14 (2)  CON 12 (1)\r\nINT 18 (4)  WIS 10 (0)  CHR 11 (0)");
  EXPECT_EQ(reviewBox(NCCPages::race), "Elf - High Elf");
  goTo(NCCPages::review);
  snapshot("review-multiclass");

  enterNumber(NCCPages::hp, "44");
  int saves = 0;
  setSaveObserver([&saves] { ++saves; });
  editor.VLOPagesBackPressed();
  settle();
  setSaveObserver(nullptr);
  EXPECT_FALSE(isOpen()) << "leaving an edited character saves it";
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(storedRecords<CampaignCharacter>().size(), 1u);
  EXPECT_EQ(stored->hp(), 44);
  EXPECT_EQ(stored->passivePerception(), kCharacterValueNotSet) << "a value never entered stays unset";
  EXPECT_EQ(stored->multiclasses().size(), 3u);
  EXPECT_EQ(stored->spells().size(), 3u);
}

// Opened and left by its back button with nothing changed, a stored character is stored as it
// was: nothing is written, neither a default for what it left empty nor a reading of what it held,
// whether the character was made by the editor, read loosely or made on the campaign creator's
// Players page (a name, a colour and an icon, nothing else).
TEST_F(CharacterEditorTest, LeavingAStoredCharacterUnchangedStoresItAsItWas) {
  CampaignCharacterValues sparse;
  sparse.name = "Nobody";
  sparse.alignment = std::nullopt;
  sparse.skills = std::nullopt;
  CampaignCharacterValues odd = storedMultiClassCharacter();
  odd.alignment = "typically chaotic good";
  odd.iconIndex = 400;
  odd.subrace = "";
  CampaignCharacterValues unread = sparse;
  unread.alignment = "Neutral-ish";
  const auto written = [this](const CampaignCharacterValues& values) {
    return [this, values] { return *writeCampaignCharacter(nullptr, values, {campaign_, nullptr}); };
  };
  struct Case {
    const char* name;
    std::function<CampaignCharacter*()> make;
  };
  for (const Case& each :
       {Case{"everything left out", written(sparse)}, Case{"filled", written(storedMultiClassCharacter())},
        Case{"read loosely", written(odd)}, Case{"alignment not read", written(unread)},
        Case{"made on the campaign creator's Players page",
             [this] { return playerMadeOnThePlayersPage("Mira"); }}}) {
    SCOPED_TRACE(each.name);
    CampaignCharacter* stored = each.make();
    ASSERT_NE(stored, nullptr);
    ASSERT_TRUE(CoreDataStack::saveContext());
    const std::string before = testing::storedContents(testing::StoredColumns::all);
    open(stored);
    settle();
    tap(*navigation_->navigationBar().viewForItem(*editor_->vloPages->back));
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(testing::storedContents(testing::StoredColumns::all), before);
  }
}

// An edit saved on a full disk is told once, by the editor, which stays with what was entered; the
// stored character is as it was, in memory too.
TEST_F(CharacterEditorTest, ASaveOnAFullDiskIsToldOnceAndLeavesTheCharacterAsItWas) {
  platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
  testing::ScopedStore full{{.vfs = platform::store::testing::FaultVfs::kName}};
  auto* campaign = full.context().insert<Campaign>();
  ASSERT_TRUE(campaign->setUserDefinedName(std::string("The Sunken Crown")));
  CampaignCharacter* stored =
      *writeCampaignCharacter(nullptr, storedMultiClassCharacter(), {campaign, nullptr});
  const std::int64_t hp = stored->hp();
  VLOCampaignCharacterVC& editor = open(stored);
  settle();
  enterNumber(NCCPages::hp, "44");
  installStoreFailureAlert();
  faults.fillDisk(true);
  {
    platform::foundation::LogCapture console; // "Unresolved error ..."
    goTo(NCCPages::review);
    platform::ui::View* saveButton =
        platform::ui::input::findVisibleViewWithText(page(NCCPages::review), "Save");
    ASSERT_NE(saveButton, nullptr);
    tap(*saveButton);
    settle();
  }
  faults.fillDisk(false);
  CoreDataStack::setFailureReporter(nullptr);
  EXPECT_TRUE(isOpen());
  EXPECT_NE(findPart("This character could not be saved: "), nullptr);
  EXPECT_FALSE(shows("Not Saved Yet"));
  EXPECT_EQ(editor.values.hp, 44);
  EXPECT_FALSE(full.context().hasChanges());
  full.reopen();
  ASSERT_EQ(storedRecords<CampaignCharacter>().size(), 1u);
  EXPECT_EQ(storedRecords<CampaignCharacter>().front()->hp(), hp);
}

TEST_F(CharacterEditorTest, TheAddClassDialogAddsANewClassOnceAndRefusesOneWithoutAName) {
  VLOCampaignCharacterVC& editor = open();
  goTo(NCCPages::classes);
  editor.addClass();
  settle();
  auto* dialog = findVisible<VLCreateClassObject>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(shows("New Class"));
  dialog->done();
  settle();
  EXPECT_TRUE(shows("In order to save a new class, you need to give it a name!"));
  press(alertShowing("No Name"), QuorinAlertButton::singleIcon);
  dialog->classNameLTF->textField->setText("Wizard");
  dialog->subclassNameLTF->textField->setText("School of Evocation");
  dialog->levelPV->selectRow(4, 0, false);
  dialog->didSelectRow(*dialog->levelPV, 4, 0);
  snapshot("add-class");
  dialog->done();
  settle();
  EXPECT_EQ(listRows(NCCPages::classes), std::vector<std::string>{"School of Evocation Wizard | Level 5"});

  // The same name in other letter case and with blanks adds nothing; another name is added.
  for (const auto& [name, rows] :
       std::vector<std::pair<std::string, std::size_t>>{{" wizard ", 1}, {"Cleric", 2}}) {
    editor.appendClass({name, 1, std::nullopt});
    settle();
    EXPECT_EQ(editor.values.classes.size(), rows) << name;
  }
  // A class renamed to another's name is left as it was; keeping its own name changes its level.
  editor.changeClass(1, {"WIZARD", 3, std::nullopt});
  editor.changeClass(1, {"Cleric", 3, std::nullopt});
  EXPECT_EQ(editor.multiclassesText(), "School of Evocation Wizard 5\r\nCleric 3");
}

// An ability is an action without attack, named and described in the trait sheet; a sheet left
// without a name adds or changes nothing.
TEST_F(CharacterEditorTest, AbilitiesAreAddedAndEditedInTheTraitSheetOnlyWithAName) {
  VLOCampaignCharacterVC& editor = open();
  goTo(NCCPages::characterActions);
  const auto sheet = [this](const char* name, const char* description) {
    auto* alert = findVisible<NVLMonsterTraitAlert>();
    ASSERT_NE(alert, nullptr);
    if (name != nullptr) {
      tap(*platform::ui::findSubview<platform::ui::TextField>(*alert));
      platform::ui::findSubview<platform::ui::TextField>(*alert)->setText("");
      type(name);
    }
    if (description != nullptr) {
      tap(*platform::ui::findSubview<platform::ui::TextView>(*alert));
      type(description);
    }
    // The sheet's own "Save": the review page has one too.
    auto* save = platform::ui::findSubview<platform::ui::Label>(
        *alert, [](const platform::ui::Label& label) { return label.text() == "Save"; });
    ASSERT_NE(save, nullptr);
    tap(*save);
    settle();
  };
  const auto addAbility = [&](const char* name, const char* description) {
    editor.addAction();
    settle();
    ASSERT_NE(alertShowing("What type of action would you like to add?"), nullptr);
    alertShowing("What type of action would you like to add?")
        ->pressed(0, quorin_alert::QuorinAlertButtonCellState::deselected, std::nullopt); // "Ability"
    settle();
    ASSERT_TRUE(shows("Custom Trait"));
    sheet(name, description);
  };
  addAbility(nullptr, "Sees in the dark.");
  EXPECT_TRUE(editor.values.actions.empty());
  addAbility("Darkvision", "Sees in the dark.");
  ASSERT_EQ(editor.values.actions.size(), 1U);
  EXPECT_EQ(editor.values.actions[0].name(), "Darkvision");
  EXPECT_EQ(editor.values.actions[0].description(), "Sees in the dark.");
  EXPECT_FALSE(editor.values.actions[0].attack());

  editor.editAction(0);
  settle();
  EXPECT_EQ(platform::ui::findSubview<platform::ui::TextField>(*findVisible<NVLMonsterTraitAlert>())->text(),
            "Darkvision");
  sheet("Superior Darkvision", nullptr);
  EXPECT_EQ(editor.values.actions[0].name(), "Superior Darkvision");
  EXPECT_EQ(editor.values.actions[0].description(), "Sees in the dark.");
  editor.editAction(0);
  settle();
  sheet("", nullptr);
  EXPECT_EQ(editor.values.actions[0].name(), "Superior Darkvision");
  EXPECT_EQ(listRows(NCCPages::characterActions).size(), 1U);
}

// While the keyboard shows the card sits near the top, above it; it goes back to the middle when
// the keyboard goes, follows a change of the window's size, and drops below the bottom edge when
// closed.
TEST_F(CharacterEditorTest, TheAddClassDialogMakesRoomForTheKeyboardFollowsTheWindowAndDropsAway) {
  openWindow(platform::ui::testing::ScreenSize::phone);
  root().setRestorationIdentifier("testRoot");
  VLOCampaignCharacterVC& editor = open();
  goTo(NCCPages::classes);
  editor.addClass();
  settle();
  QPointer<VLCreateClassObject> dialog = findVisible<VLCreateClassObject>();
  ASSERT_FALSE(dialog.isNull());
  const platform::graphics::Rect whole = dialog->bounds();
  const platform::graphics::Rect middle = dialog->dialogView->frame();
  EXPECT_NEAR(middle.center().y, whole.center().y, 1);

  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  const double keyboard = 300;
  center.post(
      platform::ui::KeyboardNotifications::willShowNotification, nullptr,
      {{platform::ui::KeyboardNotifications::frameEndKey,
        {{"x", 0}, {"y", whole.height() - keyboard}, {"width", whole.width()}, {"height", keyboard}}}});
  settle(1);
  EXPECT_EQ(dialog->dialogView->frame().minY(), 44);
  EXPECT_LE(dialog->dialogView->frame().maxY(), whole.height() - keyboard);
  EXPECT_GT(dialog->dialogView->frame().height(), 0);
  center.post(platform::ui::KeyboardNotifications::willHideNotification);
  settle(1);
  EXPECT_EQ(dialog->dialogView->frame(), middle);

  const platform::graphics::Size turned{whole.height(), whole.width()};
  window().resizeTo(turned);
  quorin::ViewTransitionSingleton::shared().post(turned);
  settle(1);
  EXPECT_EQ(dialog->bounds().size, turned);
  EXPECT_NEAR(dialog->dialogView->frame().center().x, turned.width / 2, 1);
  EXPECT_NEAR(dialog->dialogView->frame().center().y, turned.height / 2, 1);

  dialog->didTappedOnBackgroundView();
  settle(0.15);
  ASSERT_FALSE(dialog.isNull());
  EXPECT_GT(dialog->dialogView->presentedCenter().y, turned.height / 2 + 1);
  settle(1);
  EXPECT_TRUE(dialog.isNull());
  EXPECT_TRUE(editor.values.classes.empty());
}

TEST_F(CharacterEditorTest, ListsRemoveRowsAndResetSlotsKeepingTheirTotals) {
  CampaignCharacter* stored = *writeCampaignCharacter(nullptr, storedMultiClassCharacter());
  VLOCampaignCharacterVC& editor = open(stored);
  settle();
  goTo(NCCPages::equipment);
  snapshot("equipment");
  // Equipment and spells go at once; a class asks first.
  editor.VLOListPaneDetailPressedFor(pane<vlo::VLOListPane>(NCCPages::equipment), 0);
  EXPECT_EQ(editor.values.equipment.size(), 1u);
  editor.VLOListPaneDetailPressedFor(pane<vlo::VLOListPane>(NCCPages::classes), 0);
  settle();
  press(alertShowing("Are you sure you want to delete this class/subclass?"),
        QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(editor.values.classes.size(), 3u);
  editor.VLOListPaneDetailPressedFor(pane<vlo::VLOListPane>(NCCPages::classes), 1);
  settle();
  press(alertShowing("Are you sure you want to delete this class/subclass?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(editor.values.classes.size(), 2u);

  editor.storeSlotCounts({5, 3}, 2, true);
  editor.storeSlotCounts({1}, 3, true);
  EXPECT_EQ(editor.values.longRestSlots[1], 5) << "an expended count above the total is taken as chosen";
  EXPECT_EQ(editor.values.longRestTotals[1], 3);
  EXPECT_EQ(editor.values.longRestTotals[2], 2) << "an answer without two numbers changes nothing";
  goTo(NCCPages::spellSlots);
  snapshot("spell-slots");
  editor.confirmResetSlots();
  settle();
  press(alertShowing("Are you sure you want to reset this character's spell slots?"),
        QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(editor.values.longRestSlots, CharacterSlotCounts(9, 0));
  EXPECT_EQ(editor.values.longRestTotals, (CharacterSlotCounts{4, 3, 2, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(listRows(NCCPages::spellSlots).front(), "Level 1 Spell Slot (LR) | 0 / 4");
}

TEST_F(CharacterEditorTest, AMonsterTemplateFillsScoresInitiativeAndActions) {
  VLOCampaignCharacterVC& editor = open();
  editor.values.skills = std::vector{quorin::DnDSkills(quorin::DnDSkills::stealth)};
  const auto monsters = allMonsters();
  const auto goblin =
      std::ranges::find_if(monsters, [](const auto& monster) { return monster->name() == "Goblin"; });
  ASSERT_NE(goblin, monsters.end());
  editor.applyMonster(**goblin);
  settle();
  EXPECT_EQ(editor.values.name, "Goblin");
  EXPECT_EQ(editor.values.stats[1], 14);
  EXPECT_EQ(editor.values.initiative, 2);
  EXPECT_EQ(editor.values.ac, 15);
  EXPECT_EQ(editor.values.hp, 7);
  EXPECT_TRUE(editor.values.skills->empty()) << "a built-in monster brings no skills";
  EXPECT_FALSE(editor.values.actions.empty());
  EXPECT_EQ(pane<vlo::VLOTextfieldPane>(NCCPages::name).textfield->text(), "Goblin");
  goTo(NCCPages::characterActions);
  snapshot("actions-from-template");
}

TEST_F(CharacterEditorTest, LeavingANewCharacterAsksAndNoKeepsEverything) {
  VLOCampaignCharacterVC& editor = open();
  editor.values.name = "Brannoc";
  editor.VLOPagesBackPressed();
  settle();
  EXPECT_TRUE(shows("Are you sure you want to leave character creation?"));
  press(alertShowing("Exiting"), QuorinAlertButton::doubleTextLeft);
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(editor.values.name, "Brannoc");
  editor.VLOPagesBackPressed();
  settle();
  press(alertShowing("Exiting"), QuorinAlertButton::doubleTextRight);
  EXPECT_FALSE(isOpen());
  EXPECT_TRUE(storedRecords<CampaignCharacter>().empty());
}

// The scores typed one after another: a tap on a score in edit mode opens its prompt, "Next" goes
// on to the next ability, charisma's prompt ends the chain with its icon alone, and every number
// reaches the scores and the pane.
TEST_F(CharacterEditorTest, TheScorePromptsChainThroughAllSixAbilities) {
  open();
  goTo(NCCPages::stats);
  auto& stats = pane<vlo::VLOStatPane>(NCCPages::stats);
  tap(*stats.custom->edit);
  settle();
  tap(*stats.custom->table->cellForRow({0, 0}));
  settle();
  const std::vector<std::string> abilities{"Strength",     "Dexterity", "Constitution",
                                           "Intelligence", "Wisdom",    "Charisma"};
  const std::vector<std::string> typed{"15", "16", "13", "8", "12", "10"};
  for (std::size_t index = 0; index < abilities.size(); ++index) {
    SCOPED_TRACE(abilities[index]);
    QuorinAlert* prompt = alertShowing("What is this character's " + abilities[index] + " ability score?",
                                       quorin_alert::testing::AlertText::part);
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(shows(abilities[index]));
    EXPECT_EQ(alertField(prompt), "") << "a score of 0 opens with an empty field";
    type(typed[index]);
    if (index + 1 < abilities.size()) {
      tapButton(prompt, QuorinAlertButton::singleTextRightIconText);
    } else {
      EXPECT_FALSE(shows("Next")) << "charisma has only its icon";
      tapButton(prompt, QuorinAlertButton::singleIcon);
    }
  }
  EXPECT_FALSE(shows("What is this character's Charisma ability score?"));
  EXPECT_EQ(editor_->values.stats, (std::array<std::int64_t, 6>{15, 16, 13, 8, 12, 10}));
  EXPECT_EQ(stats.getStats(), (std::vector<std::int64_t>{15, 16, 13, 8, 12, 10}));

  // A stored score opens its prompt with it; closing an emptied field stores 0.
  tap(*stats.custom->table->cellForRow({0, 0}));
  settle();
  QuorinAlert* strength = alertShowing("What is this character's Strength ability score?");
  ASSERT_NE(strength, nullptr);
  EXPECT_EQ(alertField(strength), "15");
  ASSERT_TRUE(platform::ui::input::deleteBackward());
  ASSERT_TRUE(platform::ui::input::deleteBackward());
  EXPECT_EQ(alertField(strength), "");
  tapButton(strength, QuorinAlertButton::singleTextRightIconIcon);
  EXPECT_EQ(editor_->values.stats[0], 0);
  EXPECT_EQ(stats.getStats()[0], 0);
  // The dexterity prompt that "Next" would have opened did not open: the icon closed the chain.
  EXPECT_FALSE(shows("What is this character's Dexterity ability score?"));
}

// The review page moves the user to a page and changes nothing: the card's menu goes to the
// card's four fields, every box asks before going to its page, the race box offers the race or
// the subrace, and "No" stays on the review.
TEST_F(CharacterEditorTest, TheReviewsCardAndBoxesGoToTheirPages) {
  open();
  const auto review = [this]() -> vlo::VLOReviewPane& {
    goTo(NCCPages::review);
    return pane<vlo::VLOReviewPane>(NCCPages::review);
  };
  const std::vector<std::pair<std::string, NCCPages>> menu{{"Icon", NCCPages::icon},
                                                           {"Color", NCCPages::color},
                                                           {"Name", NCCPages::name},
                                                           {"Player Name", NCCPages::playerName}};
  for (const auto& [row, page] : menu) {
    SCOPED_TRACE(row);
    tap(*review().card);
    settle();
    QuorinAlert* menuAlert = alertShowing("What would you like to edit?");
    ASSERT_NE(menuAlert, nullptr);
    auto* entry = platform::ui::findSubview<platform::ui::Label>(
        *menuAlert, [&row](const platform::ui::Label& label) { return label.text() == row; });
    ASSERT_NE(entry, nullptr);
    tap(*entry);
    settle();
    EXPECT_EQ(pageOnView(), page.rawValue());
  }

  const auto boxes = [&review] {
    std::vector<vlo::QuorinMFBigBox*> found;
    for (platform::ui::View* box : review().reviewContentStack->arrangedSubviews())
      if (auto* titled = dynamic_cast<vlo::QuorinMFBigBox*>(box)) found.push_back(titled);
    return found;
  };
  const auto& pages = NCCPages::reviewPages();
  ASSERT_EQ(boxes().size(), pages.size());
  // The user scrolls the review until the box shows, then taps it.
  const auto tapBox = [this, &boxes](std::size_t index) {
    vlo::QuorinMFBigBox* box = boxes()[index];
    for (platform::ui::View* up = box->superview(); up != nullptr; up = up->superview())
      if (auto* scroll = dynamic_cast<platform::ui::ScrollView*>(up)) {
        scroll->scrollRectToVisible(box->convertRect(box->bounds(), scroll), false);
        break;
      }
    settle();
    tap(*box);
    settle();
  };
  for (std::size_t index = 0; index < pages.size(); ++index) {
    const NCCPages page = pages[index];
    SCOPED_TRACE(page.rawValue());
    if (page == NCCPages::race) {
      for (const auto& [button, target] : std::vector<std::pair<QuorinAlertButton, NCCPages>>{
               {QuorinAlertButton::doubleTextLeft, NCCPages::race},
               {QuorinAlertButton::doubleTextRight, NCCPages::subrace}}) {
        tapBox(index);
        QuorinAlert* question = alertShowing("Do you want to edit your character's race/subrace?",
                                             quorin_alert::testing::AlertText::part);
        ASSERT_NE(question, nullptr);
        tapButton(question, button);
        EXPECT_EQ(pageOnView(), target.rawValue());
      }
      continue;
    }
    const std::string question =
        "Do you want to edit your character's " + platform::foundation::lowercased(page.title()) + "?";
    tapBox(index);
    QuorinAlert* asked = alertShowing(question, quorin_alert::testing::AlertText::part);
    ASSERT_NE(asked, nullptr);
    tapButton(asked, QuorinAlertButton::doubleTextLeft);
    EXPECT_EQ(pageOnView(), "review") << "No stays";
    tapBox(index);
    asked = alertShowing(question, quorin_alert::testing::AlertText::part);
    ASSERT_NE(asked, nullptr);
    tapButton(asked, QuorinAlertButton::doubleTextRight);
    EXPECT_EQ(pageOnView(), page.rawValue());
  }
  EXPECT_TRUE(storedRecords<CampaignCharacter>().empty()) << "the shortcuts save nothing";
}

// The picture page's camera stands out from the page in both looks: black on the coloured page,
// white on the dark one.
TEST_F(CharacterEditorTest, ThePicturePlaceholderShowsOnTheDarkPage) {
  const platform::graphics::Image camera = quorin::ZiVUzeri(quorin::ZiVUzeri::camera).icon();
  for (const auto& [style, shown] :
       std::vector<std::pair<platform::ui::InterfaceStyle, platform::graphics::Image>>{
           {platform::ui::InterfaceStyle::light, camera},
           {platform::ui::InterfaceStyle::dark, camera.tinted(platform::graphics::Color::white())}}) {
    SCOPED_TRACE(style == platform::ui::InterfaceStyle::dark ? "dark" : "light");
    openWindow(platform::ui::testing::ScreenSize::phone, style);
    open();
    goTo(NCCPages::image);
    const auto& picture = pane<vlo::VLOImageButtonPane>(NCCPages::image).image->image();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->pngData(), shown.pngData());
  }
}

} // namespace
} // namespace velmora
