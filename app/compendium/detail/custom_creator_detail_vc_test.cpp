// The creation detail screen in a navigation controller over a fresh store: what it shows of each
// kind, switching through connections, the menu, editing, deleting (also when the store cannot
// save) and the administrator's dumps.

#include "app/compendium/detail/custom_creator_detail_vc.h"

#include "alert/quorin_alert.h"
#include "app/compendium/detail/detail_scenes.h"
#include "app/compendium/detail/detail_storyboard.h"
#include "app/content-file/import/menu/import_menu_entry.h"
#include "app/content-file/opened_content_file.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/ui/nvl_table_alert.h"
#include "app/ui/store_failure_alert.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/testing/object_kind_fixtures.h"
#include "app/universal/settings/settings_key.h"
#include "app/universal/stored_effects/feature_special_effects.h"
#include "app/writers/class_writer.h"
#include "app/writers/feature_writer.h"
#include "framework/data/classes/dnd_subclasses.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_equipment_type.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/effects/vlse_hitpoints.h"
#include "framework/effects/vlse_passive_perception.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/pasteboard.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Strings = std::vector<std::string>;

// Stands in for the list that opened the screen and keeps its reports in order, so a test can
// check both the value and how many came. An empty vector means the screen never reported back.
struct Opener : CompendiumDelegate {
  std::vector<bool> changes;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
};

// Shared ground of the tests: a store, an opener that records reports, and a screen inside a
// navigation controller. Tests store entities, wrap them as objects, show them through open() and
// then drive the screen by taps or by direct calls.
class CreatorDetailTest : public platform::ui::testing::ScreenTest {
protected:
  CreatorDetailTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.creator.detail")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCompendiumDetailScenes(storyboard_);
  }
  // Runs after each test, also when an ASSERT left it early, so an administrator role switched on
  // by one test does not change the menu rows seen by the next.
  ~CreatorDetailTest() override { saveBoolSetting(std::nullopt, "isAdmin"); }

  template <class Entity>
  Entity* stored(const std::string& name) {
    return testing::storeNamed<Entity>(store_, name);
  }

  // Shows the object on a new screen. Each call replaces detail_, navigation_ and the window's
  // root, so a reference from an earlier call may dangle afterwards; use only the latest one. The
  // opener is shared by all screens of a test, so its reports add up across calls.
  CustomCreatorDetailVC& open(UVLObjectPtr object) {
    detail_ = storyboard_.instantiate(scene::creatorDetail);
    // Object and opener are set before the navigation controller gets the screen, because the
    // title, review and connections are built from customObject when the view loads or appears.
    detail_->customObject = std::move(object);
    detail_->delegate = opener_;
    navigation_ = std::make_shared<platform::ui::NavigationController>(detail_);
    window().setRootViewController(navigation_);
    settle();
    return *detail_;
  }

  // Builds a home-made class "Mage" with exactly one level 1 feature and saves it. Tests that
  // press boxes by index count on that single feature. The checks are EXPECT because ASSERT can
  // only be used in functions that return void.
  UVLObjectPtr classWithFeature(const std::string& featureName) {
    auto* customClass = stored<CustomPClass>("Mage");
    auto* feature = stored<CustomPFeature>(featureName);
    EXPECT_TRUE(feature->setType("leveledFeature").ok());
    EXPECT_TRUE(feature->setLevel(1).ok());
    EXPECT_TRUE(customClass->addToFeatures(feature).ok());
    EXPECT_TRUE(CoreDataStack::saveContext());
    return UVLObject::make(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, customClass, {}}));
  }

  // The flag, the built-in value and the stored entity go together: home-made content is true, no
  // built-in value and an entity, while built-in content is false, a value and nullptr.
  UVLObjectPtr monster(CustomPMonster* entity) { return UVLMonster{true, std::nullopt, entity}.asObject(); }

  // The alert now on screen, or null when none is up; tests use the null case to show that an
  // action asked nothing.
  quorin_alert::QuorinAlert* alert() { return findVisible<quorin_alert::QuorinAlert>(); }

  // Declared before the screen and the navigation controller, so it is destroyed after them:
  // members go in reverse order, and the objects shown point to entities of this store.
  testing::ScopedStore store_;
  // The screen holds its opener weakly, so this pointer is what keeps the opener alive during a
  // test.
  std::shared_ptr<Opener> opener_ = std::make_shared<Opener>();
  std::shared_ptr<CustomCreatorDetailVC> detail_;

private:
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(CreatorDetailTest, AClassShowsItsReviewAndConnections) {
  // The body runs for each look with a newly stored class and a new screen. An ASSERT inside the
  // lambda leaves only that pass, not the whole test.
  forEachLook([&](const platform::ui::testing::Look&) {
    CustomCreatorDetailVC& screen = open(classWithFeature("Arcane Ward"));
    EXPECT_EQ(screen.title(), "Mage");
    EXPECT_TRUE(shows("Hit Dice"));
    EXPECT_TRUE(shows("Unlock subclass at level 21"));
    ASSERT_FALSE(screen.tempConnections.empty());
    // The strip reports a selection by index and the screen looks that index up in
    // tempConnections, so both lists must have the same entries in the same order.
    EXPECT_EQ(screen.connections->names, UVLObject::names(screen.tempConnections, false));
    EXPECT_TRUE(shows("Arcane Ward"));
    snapshot("class");
  });
}

TEST_F(CreatorDetailTest, KindsWithoutConnectionsShowThePlaceholder) {
  CustomCreatorDetailVC& screen = open(monster(stored<CustomPMonster>("Gloomfang")));
  EXPECT_EQ(screen.title(), "Gloomfang");
  EXPECT_TRUE(screen.tempConnections.empty());
  EXPECT_TRUE(screen.connections->names.empty());
  EXPECT_TRUE(shows("None"));
  platform::foundation::LogCapture log;
  // With no connections the strip still shows a "None" placeholder that can be selected. Row 0
  // then has no entry behind it, so the selection must end in a log line instead of reading the
  // empty list.
  screen.connections->didSelectItemAt(*screen.connections->connectionsCV, {.section = 0, .row = 0});
  EXPECT_TRUE(log.contains("no connections"));
  snapshot("monster");
}

TEST_F(CreatorDetailTest, AHomeMadeConnectionTakesOverTheScreen) {
  CustomCreatorDetailVC& screen = open(classWithFeature("Arcane Ward"));
  // Looks the feature up by name instead of taking index 0, since the strip may list other
  // connections of the class too. The check that follows matters because the end position would
  // give an index one past the list.
  const auto at = std::find_if(screen.tempConnections.begin(), screen.tempConnections.end(),
                               [](const UVLObjectPtr& c) { return c->name() == "Arcane Ward"; });
  ASSERT_NE(at, screen.tempConnections.end());
  screen.connectionSelected(at - screen.tempConnections.begin());
  settle();
  // Selecting a home-made connection replaces customObject on the same screen and rebuilds it; no
  // second screen is pushed, which is why the reference from open() still serves here.
  EXPECT_EQ(screen.customObject->type, UVLType::feature);
  EXPECT_EQ(screen.title(), "Arcane Ward");
  EXPECT_TRUE(shows("Special Effects"));
}

// The class pane: ten fixed boxes, one per feature, then unlock level, spells and source.
// Built-in connections have no stored entity to switch to: their card is shown instead.
TEST_F(CreatorDetailTest, BuiltInConnectionsShowTheirCard) {
  // The line is the log text of the branch expected for the connection. Both branches end in a
  // card alert, so only the log tells which one ran.
  struct Case {
    UVLObjectPtr connection;
    std::string line;
  };
  UVLEquipment magicItem;
  magicItem.type = quorin::DnDEquipmentType::magicItem;
  magicItem.magicItem = UVLMagicItem{false, quorin::DnDEquipment::longswordPlusOne, nullptr};
  const std::vector<Case> cases{
      {UVLSubclass{false, quorin::DnDSubclasses::champion, nullptr, {}}.asObject(),
       "failed change, or standard"},
      {UVLObject::make(magicItem), "not a custom feature, show card"},
  };
  for (const Case& c : cases) {
    CustomCreatorDetailVC& screen = open(classWithFeature("Arcane Ward"));
    // Replaces the list after the screen is built and leaves the strip as it was. That is enough,
    // because connectionSelected reads tempConnections by index, so 0 now means the planted
    // built-in connection.
    screen.tempConnections = {c.connection};
    platform::foundation::LogCapture log;
    screen.connectionSelected(0);
    settle();
    EXPECT_TRUE(log.contains(c.line)) << c.line;
    EXPECT_NE(findVisible<quorin::QuorinCardAlert>(), nullptr) << c.line;
    // Showing a card must not switch the screen: the object shown is still the class.
    EXPECT_EQ(screen.customObject->type, UVLType::classObject);
  }
  snapshot("built-in-card");
}

TEST_F(CreatorDetailTest, TheClassDescriptionBoxOffersToEditTheDescription) {
  CustomCreatorDetailVC& screen = open(classWithFeature("Arcane Ward"));
  screen.contentBoxPressed(0);
  settle();
  EXPECT_TRUE(shows("Would you like to edit the Mage description?"));
  snapshot("description-prompt");
  tap("Yes");
  settle();
  // "Yes" leaves the page mark for the class creator to read and counts as a started edit,
  // although nothing has been saved yet.
  EXPECT_EQ(screen.jumpToClassPage, "description");
  EXPECT_TRUE(screen.didEditCreation);
  // Boxes 0 to 9 are fixed and the single feature takes 10, so the unlock level is at 11; with a
  // second feature in the class it would be at 12. The press must drop the mark, or a later edit
  // would still open on the description page.
  screen.contentBoxPressed(11); // "Subclass Unlock Level": nothing but the page mark is cleared
  settle();
  EXPECT_EQ(screen.jumpToClassPage, std::nullopt);
  EXPECT_EQ(alert(), nullptr);
}

// Compares whole vectors, so the order of the rows counts as well as their presence. Only
// home-made content gets the edit row, and the administrator's four rows come after the ordinary
// ones.
TEST_F(CreatorDetailTest, MenuRowsFollowTheObjectAndTheRole) {
  struct Case {
    bool admin;
    bool homeMade;
    Strings rows;
  };
  const std::vector<Case> cases{
      {false, true, {"☁️ Export File", "✏️ Edit", "🗑 Delete"}},
      {false, false, {"☁️ Export File", "🗑 Delete"}},
      {true,
       true,
       {"☁️ Export File", "✏️ Edit", "🗑 Delete", "🏎 Run Test", "📊 Feature Data", "📊 Sub Data",
        "📊 Special Effect Data"}},
  };
  for (const Case& c : cases) {
    // The role is saved before the screen opens, so the case holds whether the screen reads it
    // while loading or when the menu is built.
    saveBoolSetting(c.admin, "isAdmin");
    CustomCreatorDetailVC& screen =
        open(c.homeMade ? monster(stored<CustomPMonster>("Gloomfang"))
                        : UVLMonster{false, quorin::DnDMonster::allCases().front(), nullptr}.asObject());
    EXPECT_EQ(screen.menuEntries(), c.rows);
  }
  saveBoolSetting(true, "isAdmin");
  open(monster(stored<CustomPMonster>("Gloomfang"))).showDetailMenu();
  settle();
  ASSERT_NE(alert(), nullptr);
  snapshot("admin-menu");
}

// Built-in content has no stored entity: an edit would open an empty creator and save a copy.
TEST_F(CreatorDetailTest, EditingIsReportedOnLeavingAndNeverOffersBuiltInContent) {
  CustomCreatorDetailVC& builtIn =
      open(UVLMonster{false, quorin::DnDMonster::allCases().front(), nullptr}.asObject());
  EXPECT_FALSE(builtIn.editSegue());
  // The menu has no edit row for built-in content, so the method is called directly to show that
  // it refuses by itself: without a segue it neither opens a creator nor marks an edit.
  builtIn.editCreation();
  EXPECT_FALSE(builtIn.didEditCreation);
  builtIn.returnToList();
  EXPECT_EQ(opener_->changes, std::vector<bool>{false});

  CustomCreatorDetailVC& homeMade = open(monster(stored<CustomPMonster>("Gloomfang")));
  EXPECT_EQ(homeMade.editSegue(), DnDSegue(DnDSegue::toCreateMonsterFromCreatorDetail));
  homeMade.editCreation();
  EXPECT_TRUE(homeMade.didEditCreation);
  homeMade.returnToList();
  // Both screens report to the same opener: the first entry is the built-in screen's false, the
  // second the home-made screen's true. The flag turns true when the edit starts, not when a
  // creator saves.
  EXPECT_EQ(opener_->changes, (std::vector<bool>{false, true}));
}

// All of these are stored as the same entity and differ only in the type string, which alone must
// pick the creator. The string also serves as the feature's name, where it has no further meaning.
TEST_F(CreatorDetailTest, FeaturesAreEditedByTheirKindsCreator) {
  struct Case {
    std::string type;
    DnDSegue segue;
  };
  const std::vector<Case> cases{
      {"fightingStyle", DnDSegue::toCreateFightingStyleFromCreatorDetail},
      {"feat", DnDSegue::toCreateFeatFromCreatorDetail},
      {"pactBoon", DnDSegue::toCreatePactBoonFromCreatorDetail},
      {"metamagicAugment", DnDSegue::toCreateMetamagicAugmentFromCreatorDetail},
      {"leveledFeature", DnDSegue::toCreateFeatureFromCreatorDetail},
  };
  for (const Case& c : cases) {
    auto* feature = stored<CustomPFeature>(c.type);
    ASSERT_TRUE(feature->setType(c.type).ok());
    CustomCreatorDetailVC& screen = open(UVLObject::make(convert(feature)));
    EXPECT_EQ(screen.editSegue(), c.segue) << c.type;
  }
}

// A home-made feature's detail shows the effects it grants, each kind under its title.
TEST_F(CreatorDetailTest, AFeaturesDetailShowsItsEffects) {
  // The shared cache may still hold the features of an earlier test's store.
  DnDCache::shared().clearFeatureCache("test");
  // The block names the effect pages in use and holds the effects of each in a list of its own.
  // One passive perception effect and one hit point effect give the count of 2 checked below.
  FeatureEffectBlock effects;
  effects.pages = {CFPages::passivePerception, CFPages::hitpoints};
  effects.passivePerceptions = {std::make_shared<quorin::VLSEPassivePerception>(5)};
  effects.hitpoints = {std::make_shared<quorin::VLSEHitpoints>(3)};
  // This local name hides the fixture's helper of the same name for the rest of the test.
  auto stored = mastermind(
      nullptr, FeatureValues{"Battle Trance", "Focus sharpens.", "leveledFeature", 5, nullptr, {}, effects});
  ASSERT_TRUE(stored.ok());
  open(UVLObject::make(convert(*stored)));
  EXPECT_TRUE(shows("This feature has 2 special effect(s)"));
  // The expected texts come from the effects' own readable form, so the test checks that each
  // effect is shown and does not fix its wording.
  for (const auto& effect :
       {effects.passivePerceptions.front()->readable(), effects.hitpoints.front()->readable()})
    EXPECT_TRUE(shows(effect)) << effect;
  snapshot("feature-effects");
}

TEST_F(CreatorDetailTest, DeletingAsksThenRemovesAndReturns) {
  auto* entity = stored<CustomPMonster>("Gloomfang");
  // The entity must be in the store before the deletion, so that the later checks are about
  // removing a saved record and not about dropping an insert that was still pending.
  ASSERT_TRUE(CoreDataStack::saveContext());
  CustomCreatorDetailVC& screen = open(monster(entity));
  screen.confirmDelete(screen.customObject);
  settle();
  EXPECT_TRUE(shows("Are you sure you want to delete this Monster?"));
  tap("No");
  settle();
  // "No" must leave everything as it was: the record is still stored and the list has been told
  // nothing.
  EXPECT_EQ(testing::storedCount<CustomPMonster>(), 1u);
  EXPECT_TRUE(opener_->changes.empty());
  screen.confirmDelete(screen.customObject);
  settle();
  snapshot("delete-confirmation");
  tap("Yes");
  settle();
  // No pending changes means the deletion was saved and not just marked in the context; the count
  // of 0 then confirms that the record is gone. The list hears true exactly once.
  EXPECT_FALSE(store_.context().hasChanges());
  EXPECT_EQ(testing::storedCount<CustomPMonster>(), 0u);
  EXPECT_EQ(opener_->changes, std::vector<bool>{true});
}

// A deletion the store could not save is told as not saved yet, by the store's reporter; the list
// is not told "changed".
TEST_F(CreatorDetailTest, ADeletionThatCannotBeSavedIsReported) {
  auto* entity = stored<CustomPMonster>("Gloomfang");
  ASSERT_TRUE(CoreDataStack::saveContext());
  CustomCreatorDetailVC& screen = open(monster(entity));
  installStoreFailureAlert();
  // Taken only after the entity is saved, because from here on the store cannot be written, and
  // that is what makes the deletion fail.
  testing::WriteLock lock(store_.path());
  ASSERT_TRUE(lock.isHeld());
  platform::foundation::LogCapture log;
  // Passes the answer "Yes" directly and so skips the question, which has its own test.
  screen.deleteCreation(quorin_alert::QuorinAlertButton::doubleTextRight, screen.customObject);
  settle();
  EXPECT_TRUE(shows(kNotSavedYet));
  // Only the store's reporter may speak; a second message from the screen about the same failure
  // would be wrong.
  EXPECT_FALSE(shows("could not be deleted"));
  EXPECT_TRUE(opener_->changes.empty());
  snapshot("delete-failed");
  // The reporter is set on the stack itself and outlives the fixture, so it is taken off again
  // before the next test.
  CoreDataStack::setFailureReporter(nullptr);
}

// An export that makes no file is told, and the screen takes touches again.
TEST_F(CreatorDetailTest, AnExportThatMakesNoFileSaysSo) {
  CustomCreatorDetailVC& screen = open(monster(stored<CustomPMonster>("Gloomfang")));
  int exports = 0;
  // Counts its calls and answers at once with no file. The completion thus runs before the
  // exporter returns, so the screen must cope with an answer that comes during its own call.
  screen.exporter = [&exports](const UVLObjectPtr&,
                               std::function<void(std::optional<std::filesystem::path>)> done) {
    ++exports;
    done(std::nullopt);
  };
  screen.detailMenuChosen("☁️ Export File");
  settle();
  EXPECT_EQ(exports, 1);
  EXPECT_TRUE(shows("Export Failed"));
  EXPECT_TRUE(shows("This Monster could not be exported to a file."));
  // Touches are blocked while an export runs, so the failing path must release them too, or the
  // user would be stuck on this screen.
  EXPECT_TRUE(screen.view()->isUserInteractionEnabled());
}

// The creation's own file is offered to share, and what is shared imports back as that creation.
TEST_F(CreatorDetailTest, ExportFileSharesAFileThatImportsBack) {
  const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::FileDialogs::replaceStandard(dialogs);
  // The target lies beside the documents folder, not inside it, so the shared copy is not mistaken
  // for a leftover when the documents folder is checked below.
  dialogs->folderAnswer =
      std::filesystem::path(platform::foundation::documentsDirectory()).parent_path() / "shared";
  std::filesystem::create_directories(*dialogs->folderAnswer);
  CustomCreatorDetailVC& screen = open(monster(stored<CustomPMonster>("Gloomfang")));
  screen.detailMenuChosen("☁️ Export File");
  settle();
  // The scripted dialogs replace a global, so they are taken out before the first ASSERT that
  // could leave the test early.
  platform::services::FileDialogs::replaceStandard(nullptr);
  EXPECT_FALSE(shows("Export Failed"));
  EXPECT_TRUE(screen.view()->isUserInteractionEnabled());
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(*dialogs->folderAnswer))
    copies.push_back(entry.path());
  ASSERT_EQ(copies.size(), 1U);
  EXPECT_TRUE(copies.front().filename().string().starts_with("Gloomfang_customMonster_"));
  // The export file is only needed until it has been shared, so anything found in the documents
  // folder counts as left behind.
  for (const auto& left : std::filesystem::directory_iterator(platform::foundation::documentsDirectory()))
    ADD_FAILURE() << "the shared export stays behind: " << left.path();
  const auto opened = OpenedContentFile::read(copies.front());
  ASSERT_TRUE(opened) << opened.error().message;
  const ImportFileEntry entry = importFileEntry(*opened);
  ASSERT_NE(entry.batch(), nullptr) << entry.text;
  ASSERT_TRUE(entry.batch()->monsters);
  ASSERT_EQ(entry.batch()->monsters->size(), 1U);
  EXPECT_EQ(entry.batch()->monsters->front().name, "Gloomfang");
}

// The save dialog opens on a folder that is there, with the file's name: the first time the user's
// documents (or home) folder, then wherever the last copy was saved.
TEST_F(CreatorDetailTest, TheSaveDialogOpensWhereTheLastCopyWasSaved) {
  const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  // Tied to the scope, because the ASSERT in the loop can end the test early and the scripted
  // dialogs must not stay installed then.
  const platform::services::ScopedFileDialogs scoped(dialogs);
  dialogs->folderAnswer = store_.folder() / "shared";
  std::filesystem::create_directories(*dialogs->folderAnswer);
  CustomCreatorDetailVC& screen = open(monster(stored<CustomPMonster>("Gloomfang")));
  // Two rounds are needed: the first save has no earlier folder to go by, and the second must
  // start in the folder the first one used. The underscore is there because export is a C++
  // keyword.
  for (int export_ = 0; export_ < 2; ++export_) {
    platform::ui::View* menu = screen.navigationController()->navigationBar().viewForItem(*screen.menuButton);
    ASSERT_NE(menu, nullptr);
    tap(*menu);
    settle();
    tap("☁️ Export File");
    settle();
  }
  ASSERT_EQ(dialogs->saveRequests.size(), 2U);
  const std::filesystem::path first = dialogs->saveRequests[0].suggested;
  EXPECT_TRUE(first.filename().string().starts_with("Gloomfang_customMonster_")) << first;
  EXPECT_TRUE(first.is_absolute()) << first;
  EXPECT_TRUE(std::filesystem::is_directory(first.parent_path())) << first;
  // The first copy went to folderAnswer, so the second dialog must suggest that same folder.
  EXPECT_EQ(dialogs->saveRequests[1].suggested.parent_path(), *dialogs->folderAnswer);
}

// Content files have no place for firearm melee weapons: the export of a class proficient with
// them says they stay behind; a class without them exports without a note.
TEST_F(CreatorDetailTest, AnExportSaysThatAClasssFirearmMeleeWeaponsStayBehind) {
  const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::FileDialogs::replaceStandard(dialogs);
  dialogs->folderAnswer =
      std::filesystem::path(platform::foundation::documentsDirectory()).parent_path() / "shared";
  std::filesystem::create_directories(*dialogs->folderAnswer);
  const quorin::VLWeaponCombination martialMelee{quorin::DnDWeaponComplexity::martial,
                                                 quorin::DnDWeaponRange::melee};
  const quorin::VLWeaponCombination firearmMelee{quorin::DnDWeaponComplexity::firearm,
                                                 quorin::DnDWeaponRange::melee};
  struct Case {
    const char* name;
    bool firearmMelee;
  };
  // Both classes have martial melee weapons and differ only in the firearm melee entry, so a note
  // that appears for one and not for the other can only come from that entry.
  for (const Case& c : {Case{"Gunblade", true}, Case{"Duelist", false}}) {
    SCOPED_TRACE(c.name);
    ClassValues values;
    values.name = c.name;
    values.description = "Steel and powder.";
    values.hitDie = 10;
    auto weapons =
        std::make_shared<VLSEEquipmentProficiency>(quorin::DnDSpecialEffectType::weapon, std::nullopt);
    weapons->weaponCombinations = {martialMelee};
    if (c.firearmMelee) weapons->weaponCombinations.push_back(firearmMelee);
    values.weaponProficiencies = weapons;
    const auto made = mastermind(nullptr, values);
    ASSERT_TRUE(made.ok());
    CustomCreatorDetailVC& screen = open(UVLClass{true, std::nullopt, *made, {}}.asObject());
    screen.showDetailMenu();
    settle();
    tap("☁️ Export File");
    settle();
    EXPECT_FALSE(shows("Export Failed"));
    EXPECT_EQ(shows("Firearm Melee Weapons"), c.firearmMelee);
    // The note must also name the class it speaks of, for example "the firearm melee weapon
    // proficiency of Gunblade"; for Duelist no such text may be found.
    EXPECT_EQ(findPart(std::string("the firearm melee weapon proficiency of ") + c.name) != nullptr,
              c.firearmMelee);
  }
  platform::services::FileDialogs::replaceStandard(nullptr);
}

// The roll table's "Table" box opens its rows, or says that it has none.
TEST_F(CreatorDetailTest, TheRollTableBoxOpensItsRows) {
  auto& context = store_.context();
  auto* table = context.insert<CDMSRollTable>();
  ASSERT_TRUE(table->setName("Weather").ok());
  ASSERT_TRUE(table->setTableDescription("What the sky does today").ok());
  // A DM-screen tile carries its content in dmScreen: the type says it is a roll table and the
  // option points to the stored table.
  const auto tile = std::make_shared<UVLObject>(UVLType::rollTable);
  tile->dmScreen = UVLDMScreenOption{.isCustom = true, .customRollTable = table};
  ASSERT_TRUE(CoreDataStack::saveContext());
  CustomCreatorDetailVC& screen = open(tile);
  // Box 1 is the "Table" box. With no rows it must give the hint and open no table alert.
  screen.contentBoxPressed(1);
  settle();
  EXPECT_TRUE(shows("Please add some rows to your table"));
  EXPECT_EQ(findVisible<NVLTableAlert>(), nullptr);

  auto* row = context.insert<CDMSTableRow>();
  // One row that covers the rolls 1 to 20, with a single entry as its text.
  ASSERT_TRUE(row->setStartProbability(1).ok());
  ASSERT_TRUE(row->setEndProbability(20).ok());
  auto* entry = context.insert<CDMSTableRowEntry>();
  ASSERT_TRUE(entry->setContent("Freezing rain").ok());
  ASSERT_TRUE(row->addToEntries(entry).ok());
  ASSERT_TRUE(table->addToRows(row).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  // The same tile is opened again. It points to the stored table and holds no copy of the rows, so
  // the row added since is there without building a new tile.
  CustomCreatorDetailVC& filled = open(tile);
  filled.contentBoxPressed(1);
  settle();
  EXPECT_NE(findVisible<NVLTableAlert>(), nullptr);
  EXPECT_TRUE(shows("What the sky does today"));
  snapshot("roll-table-rows");
}

TEST_F(CreatorDetailTest, TheOpenerIsHeldWeakly) {
  CustomCreatorDetailVC& screen = open(monster(stored<CustomPMonster>("Gloomfang")));
  std::weak_ptr<Opener> watched = opener_;
  opener_.reset();
  // The fixture gave up its pointer, so expiry proves that the screen keeps no strong one. With a
  // strong one, list and screen could keep each other alive.
  EXPECT_TRUE(watched.expired());
  screen.returnToList(); // reports to nobody
}

TEST_F(CreatorDetailTest, FeatureDumpGoesToThePasteboardQuoted) {
  saveBoolSetting(true, "isAdmin");
  auto* customClass = stored<CustomPClass>("Mage");
  // Two features show the separator as well as the pairs, and the quote inside the second name
  // shows the escaping: Be"ta has to come out as Be\"ta, or the dumped source text would break at
  // that point.
  for (const auto& [level, name] :
       std::vector<std::pair<std::int16_t, std::string>>{{1, "Alpha"}, {2, "Be\"ta"}}) {
    auto* feature = stored<CustomPFeature>(name);
    ASSERT_TRUE(feature->setType("leveledFeature").ok());
    ASSERT_TRUE(feature->setLevel(level).ok());
    ASSERT_TRUE(customClass->addToFeatures(feature).ok());
  }
  CustomCreatorDetailVC& screen =
      open(UVLObject::make(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, customClass, {}})));
  platform::foundation::LogCapture log;
  screen.detailMenuChosen("📊 Feature Data");
  EXPECT_EQ(
      platform::services::Pasteboard::general().string(),
      "let values : [(Int, String)] = [(1, \"Alpha\"), (2, \"Be\\\"ta\")]\r\nreturn (values.count, values)");
  // The log gets the same text as the pasteboard, but with the title "Feature Data" and a line
  // break in front; the pasteboard holds only the code to paste.
  EXPECT_TRUE(
      log.contains("Feature Data\r\nlet values : [(Int, String)] = [(1, \"Alpha\"), (2, \"Be\\\"ta\")]"
                   "\r\nreturn (values.count, values)"));
}

TEST_F(CreatorDetailTest, SpecialEffectCountNamesTheObject) {
  saveBoolSetting(true, "isAdmin");
  auto* customClass = stored<CustomPClass>("Witch");
  auto* feature = stored<CustomPFeature>("Hex");
  ASSERT_TRUE(feature->setType("leveledFeature").ok());
  auto* effects = store_.context().insert<CustomPEffects>();
  // Three bare objects in one effect list are enough, since the dump counts entries. The count has
  // to go from the class through its feature to that feature's effects to reach 3.
  for (int added = 0; added < 3; ++added)
    ASSERT_TRUE(effects->addToAbilityScores(store_.context().insert<CustomPNSpecialEffectObject>()).ok());
  ASSERT_TRUE(feature->setEffects(effects).ok());
  ASSERT_TRUE(customClass->addToFeatures(feature).ok());
  CustomCreatorDetailVC& screen =
      open(UVLObject::make(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, customClass, {}})));
  screen.detailMenuChosen("📊 Special Effect Data");
  settle();
  EXPECT_TRUE(shows("3"));
  EXPECT_TRUE(shows("Special effects count for : Witch"));
}

} // namespace
} // namespace velmora
