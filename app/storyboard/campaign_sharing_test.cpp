// A campaign shared from one data folder to another through the program's screens: the home
// screen's tile menu exports it into a folder outside the data folder, and the copy, handed to the
// program running on a fresh data folder, goes through the import menu into the store. The fresh
// folder lacks the home-made monster the campaign's tracker and encounter use; its encounter is
// then edited in the session's encounter builder.

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/encounters/encounter_builder.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/content-codec/codec.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/import/campaign_import.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/monster_record.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/shell/incoming_file.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/store/core_data_stack.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/settings/settings_key.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/ui/quorin_search_alert_cell.h"
#include "framework/ui/tiles/vl_tile_cell.h"
#include "framework/ui/vl_bottom_buttons_view.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/ui/vl_search_alert_view.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/open_url_dispatcher.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/wheel_taps.h"

#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::testing::AlertText;

DnDImportInitiativeParticipant monsterRow(const std::string& name, const std::string& monster,
                                          std::int64_t hitpoints, std::int64_t armorClass,
                                          std::int64_t initiative) {
  DnDImportInitiativeParticipant row;
  row.name = name;
  row.npc = monster;
  row.isCustomMonster = monster == "Bog Hag";
  row.hitpoints = row.totalHP = hitpoints;
  row.armorClass = armorClass;
  row.initiative = initiative;
  row.state = true;
  return row;
}

/// Two hags and a goblin in the tracker, one of each in the encounter "Reeds"; the first hag is
/// poisoned and grouped.
DnDImportCampaign marshCampaign() {
  auto hag = monsterRow("Bog Hag 1", "Bog Hag", 27, 14, 15);
  hag.isGrouped = true;
  hag.groupCount = 2;
  hag.tempHP = 4;
  hag.conditions = std::make_shared<DnDImportConditions>();
  hag.conditions->poisoned = true;
  DnDImportSession session;
  session.name = "The Marsh";
  session.num = 3;
  session.initiativeParticipants = std::vector{hag, monsterRow("Bog Hag 2", "Bog Hag", 30, 14, 9),
                                               monsterRow("Goblin 1", "Goblin", 7, 15, 12)};
  session.encounters =
      std::vector<DnDImportEncounter>{{"Reeds", std::vector{monsterRow("Bog Hag", "Bog Hag", 33, 14, 0),
                                                            monsterRow("Goblin", "Goblin", 7, 15, 0)}}};
  DnDImportCampaign campaign;
  campaign.name = "Saturday Group";
  campaign.sessions = std::vector{session};
  return campaign;
}

/// What a row the receiver cannot link to its monster becomes: a custom entry, all else kept, the
/// monster's name too, for the monster's import to link it.
DnDImportInitiativeParticipant asCustomEntry(DnDImportInitiativeParticipant row) {
  row.isCustom = true;
  row.isCustomMonster = false;
  return row;
}

/// The participant lines of an encounter's summary (its first paragraph), sorted.
std::vector<std::string> participantLines(const QuorinAlert& summary) {
  const std::string text = summary.subTitleContent.value_or("");
  std::vector<std::string> lines;
  const std::string_view participants(text.data(), std::min(text.find("\r\n\r\n"), text.size()));
  for (const auto line : std::views::split(participants, std::string_view("\r\n")))
    lines.emplace_back(line.begin(), line.end());
  std::ranges::sort(lines);
  return lines;
}

std::map<std::string, DnDImportInitiativeParticipant>
rowsByName(const std::vector<CDInitiativeParticipant*>& rows) {
  std::map<std::string, DnDImportInitiativeParticipant> byName;
  for (const CDInitiativeParticipant* row : rows)
    byName[row->name().value_or("")] = DnDImportInitiativeParticipant::fromStored(*row);
  return byName;
}

class CampaignSharing : public quorin_alert::testing::AlertScreenTest {
protected:
  CampaignSharing() : dialogs_(std::make_shared<platform::services::testing::ScriptedFileDialogs>()) {
    platform::services::FileDialogs::replaceStandard(dialogs_);
    dialogs_->folderAnswer = fs::path(shared_.path().toStdString());
  }
  ~CampaignSharing() override { platform::services::FileDialogs::replaceStandard(nullptr); }

  // The home screen as a launch after the news were seen opens it.
  void openHome() {
    saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
    home_ = mainStoryboard().instantiate(scene::main);
    home_->setViewControllers({mainStoryboard().instantiate(scene::campaign)}, false);
    window().setRootViewController(home_);
    settle();
  }

  // The first campaign's tile menu, "⏫ Export", and the share's copy in the shared folder.
  fs::path exportFirstCampaign() {
    auto* tile = findVisible<quorin::VLTileCell>();
    if (tile == nullptr) return {};
    tap(*tile->card->detailCover);
    settle();
    tap("⏫ Export");
    settle();
    std::vector<fs::path> copies;
    for (const auto& copy : fs::directory_iterator(*dialogs_->folderAnswer))
      copies.push_back(copy.path());
    return copies.size() == 1 ? copies.front() : fs::path{};
  }

  /// What a case does on either side besides storing, sharing and opening the file.
  struct Sides {
    /// In the maker's data folder, before the campaign is stored there.
    std::function<void()> makerBefore{};
    /// In the maker's data folder once the campaign is stored, before it is exported.
    std::function<void()> makerAfter{};
    /// In the fresh data folder, before the file is opened.
    std::function<void()> receiverBefore{};
  };

  // `sent` made in a data folder that has Bog Hag, exported from its tile, and the copy opened
  // through the import menu of the program on a fresh data folder.
  void receive(const DnDImportCampaign& sent) { receive(sent, Sides{}); }
  void receive(const DnDImportCampaign& sent, const Sides& sides) {
    // The shared folder holds this share's copy alone.
    for (const auto& earlier : fs::directory_iterator(*dialogs_->folderAnswer))
      fs::remove_all(earlier.path());
    fs::path copy;
    {
      testing::ScopedStore maker;
      auto hag =
          record::decodeFile<DnDImportCustomMonster>(record::testing::corpusFile("customMonster-blank.json"));
      ASSERT_TRUE(hag);
      hag->name = "Bog Hag";
      ASSERT_TRUE(writeMonster(*hag, nullptr));
      if (sides.makerBefore) sides.makerBefore();
      ASSERT_TRUE(createCampaign(sent));
      if (sides.makerAfter) sides.makerAfter();
      ASSERT_FALSE(HasFatalFailure());
      openHome();
      copy = exportFirstCampaign();
      closeScreens();
    }
    ASSERT_FALSE(copy.empty());

    receiver_.emplace();
    if (sides.receiverBefore) sides.receiverBefore();
    openHome();
    const auto address = platform::services::fileUrlForArgument(copy.string(), "/");
    ASSERT_TRUE(address);
    ASSERT_TRUE(openIncomingFile(window(), mainStoryboard(), *address, {true}));
    settle();
  }

  void closeScreens() {
    if (home_) home_->dismiss(false);
    window().setRootViewController(nullptr);
    settle();
  }

  // The stored campaign's hub.
  CampaignMenuVC* openStoredCampaign() {
    closeScreens();
    const auto campaigns = testing::storedRecords<Campaign>();
    if (campaigns.size() != 1) return nullptr;
    auto hub = mainStoryboard().instantiate(scene::campaignMenu);
    hub->receive(campaigns.front());
    hubNavigation_ = std::make_shared<platform::ui::NavigationController>(hub);
    window().setRootViewController(hubNavigation_);
    settle();
    return hub.get();
  }

  // The stored campaign's session screen, opened from the campaign's hub.
  SessionMenuVC* openStoredSession(const std::string& session) {
    if (openStoredCampaign() == nullptr) return nullptr;
    tap(session);
    settle();
    return dynamic_cast<SessionMenuVC*>(hubNavigation_->topViewController());
  }

  // Taps the button of the action bar titled `title` on the screen on top.
  void tapAction(const std::string& title) {
    platform::ui::ViewController* screen = hubNavigation_ ? hubNavigation_->topViewController() : nullptr;
    ASSERT_NE(screen, nullptr);
    auto* bar = platform::ui::findSubview<quorin::VLBottomButtonsView>(
        *screen->view(), [&title](const quorin::VLBottomButtonsView& candidate) {
          return std::ranges::find(candidate.titles, std::optional<std::string>(title)) !=
                 candidate.titles.end();
        });
    ASSERT_NE(bar, nullptr) << title;
    const auto found = std::ranges::find(bar->titles, std::optional<std::string>(title));
    const auto index = static_cast<std::int64_t>(found - bar->titles.begin());
    auto* button = platform::ui::findSubview<quorin::QuorinButton>(
        *bar, [index](const quorin::QuorinButton& candidate) { return candidate.tag() == index; });
    ASSERT_NE(button, nullptr) << title;
    tap(*button);
    settle();
  }

  // The summary of the encounter `name` in the open Encounters section.
  QuorinAlert* openEncounterSummary(const std::string& name) {
    tap(name);
    settle();
    return alertShowing(name, AlertText::wholeAlsoUnder);
  }

  // Taps the count of the editor's row `index` and picks `count` on the quantity wheel.
  void pickCount(quorin::VLSearchAlert& editor, std::int64_t index, std::int64_t count) {
    auto* cell = dynamic_cast<quorin::QuorinSearchAlertCell*>(editor.view->table->cellForRow({0, index}));
    ASSERT_NE(cell, nullptr);
    tap(*cell->numButton);
    settle();
    QuorinAlert* quantity = alertShowing("Quantity");
    ASSERT_NE(quantity, nullptr);
    auto* wheel = platform::ui::findSubview<platform::ui::PickerView>(*quantity);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(platform::ui::input::tapWheelTo(*wheel, 0, count, [this] { settle(); }));
    tapButton(quantity, QuorinAlertButton::singleIcon);
  }

  // The text of the last alert over the import menu.
  std::string lastAlertText() {
    platform::ui::ViewController* menu = home_ ? home_->presentedViewController() : nullptr;
    if (menu == nullptr) return "";
    const auto alerts = platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*menu->view());
    return alerts.empty() ? "" : alerts.back()->subTitleContent.value_or("");
  }

  QTemporaryDir shared_;
  /// The fresh data folder, which outlives the screens that show it.
  std::optional<testing::ScopedStore> receiver_;
  std::shared_ptr<platform::ui::NavigationController> home_;
  std::shared_ptr<platform::ui::NavigationController> hubNavigation_;
  std::shared_ptr<platform::services::testing::ScriptedFileDialogs> dialogs_;
};

TEST_F(CampaignSharing, RowsOfAMonsterTheReceiverLacksArriveAsCustomEntriesAndTheMessageSaysSo) {
  const DnDImportCampaign sent = marshCampaign();
  receive(sent);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(lastAlertText(),
            "You have successfully imported a new campaign\r\n\r\nBog Hag is not in your "
            "compendium: its 2 tracker rows and 1 encounter row were kept as custom entries until you "
            "import it.");

  receiver_->reopen();
  const auto sessions = testing::storedRecords<Session>();
  ASSERT_EQ(sessions.size(), 1U);
  const auto& sentRows = *sent.sessions->front().initiativeParticipants;
  const auto tracker = sessions.front()->initiativeParticipants();
  ASSERT_EQ(tracker.size(), 3U) << "every row is kept";
  EXPECT_EQ(tracker.front()->name(), "Goblin 1") << "monsters first, then the custom entries";
  EXPECT_EQ(rowsByName(tracker),
            (std::map<std::string, DnDImportInitiativeParticipant>{{"Bog Hag 1", asCustomEntry(sentRows[0])},
                                                                   {"Bog Hag 2", asCustomEntry(sentRows[1])},
                                                                   {"Goblin 1", sentRows[2]}}));
  for (const CDInitiativeParticipant* row : tracker)
    EXPECT_EQ(row->customMonster(), nullptr);

  const auto encounters = sessions.front()->encounters();
  ASSERT_EQ(encounters.size(), 1U);
  EXPECT_EQ(encounters.front()->name(), "Reeds");
  const auto& sentReeds = *sent.sessions->front().encounters->front().participants;
  EXPECT_EQ(rowsByName(encounters.front()->participants()),
            (std::map<std::string, DnDImportInitiativeParticipant>{{"Bog Hag", asCustomEntry(sentReeds[0])},
                                                                   {"Goblin", sentReeds[1]}}));
}

TEST_F(CampaignSharing, EditingAReceivedEncounterKeepsTheRowThatStandsInForItsMissingMonster) {
  const DnDImportCampaign sent = marshCampaign();
  receive(sent);
  ASSERT_FALSE(HasFatalFailure());
  SessionMenuVC* screen = openStoredSession("The Marsh");
  ASSERT_NE(screen, nullptr);
  tap("Encounters");
  settle();
  tapButton(openEncounterSummary("Reeds"), QuorinAlertButton::doubleTextRightIconRightText);
  tap("Edit");
  settle();
  const QPointer<quorin::VLSearchAlert> editor = screen->encounterBuilder->list;
  ASSERT_FALSE(editor.isNull());
  ASSERT_EQ(screen->encounterBuilder->draft.labels(), std::vector<std::string>{"Goblin"})
      << "the stand-in is no monster row";
  pickCount(*editor, 0, 3);
  ASSERT_FALSE(HasFatalFailure());
  tap(*editor->view->confirm);
  settle();
  tapButton(alertShowing("Save"), QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(shows("You have updated your encounter."));
  tapButton(alertShowing("Saved"), QuorinAlertButton::singleIcon);

  QuorinAlert* summary = openEncounterSummary("Reeds");
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(participantLines(*summary), (std::vector<std::string>{"Bog Hag", "Goblin - Monster (Goblin)"}));
  closeScreens();

  receiver_->reopen();
  const auto encounters = testing::storedRecords<CustomPEncounter>();
  ASSERT_EQ(encounters.size(), 1U);
  const auto stored = rowsByName(encounters.front()->participants());
  ASSERT_EQ(stored.size(), 2U);
  const auto& sentReeds = *sent.sessions->front().encounters->front().participants;
  EXPECT_EQ(stored.at("Bog Hag"), asCustomEntry(sentReeds[0])) << "the stand-in keeps its numbers";
  EXPECT_EQ(stored.at("Goblin").groupCount, 3);
  EXPECT_EQ(stored.at("Goblin").npc, "Goblin");
}

// The campaign "Ashlands" with its one session, "The Ash Road", and whatever else `fill` gives it.
DnDImportCampaign ashlands(const std::function<void(DnDImportCampaign&)>& fill = {}) {
  DnDImportSession road;
  road.name = "The Ash Road";
  road.num = 1;
  DnDImportCampaign campaign;
  campaign.name = "Ashlands";
  campaign.type = "custom";
  campaign.sessions = std::vector{road};
  if (fill) fill(campaign);
  return campaign;
}

// A roll table of the user's own named `name`, saved.
void storeRollTable(const std::string& name) {
  auto* table = CoreDataStack::persistentContainer().viewContext().insert<CDMSRollTable>();
  ASSERT_TRUE(table->setName(name).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
}

// A campaign screen's home-made tile travels as its name and kind alone: the receiver's own tile
// of both, stored before (in other capitals, with blanks around it), takes its place on the screen;
// without one, the result names the tile that stayed behind.
TEST_F(CampaignSharing, AScreensHomeMadeTileFindsTheReceiversOwnOrIsNamedAsLeftBehind) {
  const struct {
    const char* what;
    std::optional<std::string> receiversTile;
    std::string message;
  } cases[] = {
      {"the receiver has the tile", " ash weather ", "You have successfully imported a new campaign"},
      {"the receiver lacks it", std::nullopt,
       "You have successfully imported a new campaign\r\n\r\nThe DM screen's tile \"Ash Weather\" (Roll "
       "table) is not one of your own tiles yet: it takes its place on the screen once you import it."},
  };
  const DnDImportCampaign sent = ashlands([](DnDImportCampaign& campaign) {
    campaign.screen = DnDImportScreen{
        std::vector{DnDImportScreenOption{true, false, true, "Ash Weather", 0, "rollTable", "rollTable"}},
        std::nullopt};
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    receive(sent, {.makerBefore = [] { storeRollTable("Ash Weather"); },
                   .receiverBefore =
                       [&c] {
                         if (c.receiversTile) storeRollTable(*c.receiversTile);
                       }});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(lastAlertText(), c.message);

    ASSERT_NE(openStoredCampaign(), nullptr);
    tapAction("🗺 DM Screen");
    EXPECT_EQ(shows(c.receiversTile.value_or("Ash Weather")), c.receiversTile.has_value());
    closeScreens();
    receiver_.reset();
  }
}

// A custom entry added in the tracker's window is stored and shared as one: the receiver keeps it
// as the custom entry it is, without a word.
TEST_F(CampaignSharing, ACustomTrackerEntryArrivesAsACustomEntryWithoutAWord) {
  receive(ashlands(), {.makerAfter = [this] {
            ASSERT_NE(openStoredSession("The Ash Road"), nullptr);
            tapAction("⚔️ Initiative Tracker");
            tap("+ Add Participant");
            settle(0.2);
            tap("Custom");
            settle();
            type("Ash Bandit", 0.2);
            settle(0.2);
            tap("Close");
            settle();
            const auto rows = testing::storedRecords<CDInitiativeParticipant>();
            ASSERT_EQ(rows.size(), 1U);
            EXPECT_EQ(rows.front()->name(), "Ash Bandit");
            EXPECT_TRUE(rows.front()->isCustom()) << "the maker's store";
            closeScreens();
          }});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(lastAlertText(), "You have successfully imported a new campaign");
  receiver_->reopen();
  const auto rows = testing::storedRecords<CDInitiativeParticipant>();
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows.front()->name(), "Ash Bandit");
  EXPECT_TRUE(rows.front()->isCustom());
  EXPECT_FALSE(rows.front()->isPC());
  EXPECT_EQ(rows.front()->customMonster(), nullptr);
}

// A campaign shared before the batch that holds its home-made monster and its screen's tile: the
// message says they arrive once imported, and the batch imported afterwards through the import
// menu puts the tile on the campaign's screen and makes the stand-ins the monster's rows again,
// each with its own numbers.
TEST_F(CampaignSharing, TheMonsterAndTileACampaignLackedAreLinkedOnceTheirBatchIsImported) {
  DnDImportCampaign sent = marshCampaign();
  sent.type = "custom";
  sent.screen = DnDImportScreen{
      std::vector{DnDImportScreenOption{true, false, true, "Ash Weather", 0, "rollTable", "rollTable"}},
      std::nullopt};
  receive(sent, {.makerBefore = [] { storeRollTable("Ash Weather"); }});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(lastAlertText(),
            "You have successfully imported a new campaign\r\n\r\nBog Hag is not in your compendium: its 2 "
            "tracker rows and 1 encounter row were kept as custom entries until you import it.\r\n\r\nThe DM "
            "screen's tile \"Ash Weather\" (Roll table) is not one of your own tiles yet: it takes its place "
            "on the screen once you import it.");
  closeScreens();

  DnDImportBatch batch;
  auto hag =
      record::decodeFile<DnDImportCustomMonster>(record::testing::corpusFile("customMonster-blank.json"));
  ASSERT_TRUE(hag);
  hag->name = "bog hag";
  batch.monsters = std::vector{*hag};
  auto weather =
      record::decodeFile<DnDImportRollTableDMTile>(record::testing::corpusFile("rollTableDMS-blank.json"));
  ASSERT_TRUE(weather);
  weather->name = "Ash Weather";
  batch.rollTables = std::vector{*weather};
  const fs::path batchFile = fs::path(shared_.path().toStdString()) / "Marsh batch.quorin";
  std::ofstream(batchFile, std::ios::binary) << record::encodeFile(batch);
  openHome();
  const auto address = platform::services::fileUrlForArgument(batchFile.string(), "/");
  ASSERT_TRUE(address);
  ASSERT_TRUE(openIncomingFile(window(), mainStoryboard(), *address, {true}));
  settle();
  tap("Import All");
  settle();
  tap("Yes");
  settle(3);
  ASSERT_NE(openStoredCampaign(), nullptr);
  tapAction("🗺 DM Screen");
  EXPECT_TRUE(shows("Ash Weather")) << "the tile in its place on the campaign's screen";
  closeScreens();
  receiver_->reopen();
  ASSERT_EQ(getCustomMonsters().size(), 1U);
  CustomPMonster* storedHag = getCustomMonsters().front();
  const auto sessions = testing::storedRecords<Session>();
  ASSERT_EQ(sessions.size(), 1U);
  const auto& sentRows = *sent.sessions->front().initiativeParticipants;
  auto linked = rowsByName(sessions.front()->initiativeParticipants());
  EXPECT_EQ(linked.at("Bog Hag 1"), sentRows[0]) << "the monster's row again, its numbers kept";
  EXPECT_EQ(linked.at("Bog Hag 2"), sentRows[1]);
  EXPECT_EQ(linked.at("Goblin 1"), sentRows[2]);
  for (const CDInitiativeParticipant* row : sessions.front()->initiativeParticipants())
    EXPECT_EQ(row->customMonster(), row->npc() == "Bog Hag" ? storedHag : nullptr)
        << row->name().value_or("");
  const auto encounters = sessions.front()->encounters();
  ASSERT_EQ(encounters.size(), 1U);
  const auto reeds = rowsByName(encounters.front()->participants());
  EXPECT_EQ(reeds.at("Bog Hag"), sent.sessions->front().encounters->front().participants->front());
  for (const CDInitiativeParticipant* row : encounters.front()->participants())
    EXPECT_EQ(row->customMonster(), row->npc() == "Bog Hag" ? storedHag : nullptr);
}

} // namespace
} // namespace velmora
