// A campaign shared from one data folder to another through the program's screens: the home
// screen's tile menu exports it into a folder outside the data folder, and the copy, handed to the
// program running on a fresh data folder, goes through the import menu into the store. The fresh
// folder lacks the home-made monster the campaign's tracker and encounter use.

#include "alert/quorin_alert.h"
#include "app/content-codec/codec.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/import/campaign_import.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/monster_record.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/shell/incoming_file.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/settings/settings_key.h"
#include "framework/ui/tiles/vl_tile_cell.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/open_url_dispatcher.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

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

/// What a row the receiver cannot link to its monster becomes: a custom entry, all else kept.
DnDImportInitiativeParticipant asCustomEntry(DnDImportInitiativeParticipant row) {
  row.isCustom = true;
  row.isCustomMonster = false;
  row.npc.clear();
  return row;
}

std::map<std::string, DnDImportInitiativeParticipant>
rowsByName(const std::vector<CDInitiativeParticipant*>& rows) {
  std::map<std::string, DnDImportInitiativeParticipant> byName;
  for (const CDInitiativeParticipant* row : rows)
    byName[row->name().value_or("")] = DnDImportInitiativeParticipant::fromStored(*row);
  return byName;
}

class CampaignSharing : public platform::ui::testing::ScreenTest {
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
  std::shared_ptr<platform::services::testing::ScriptedFileDialogs> dialogs_;
};

TEST_F(CampaignSharing, RowsOfAMonsterTheReceiverLacksArriveAsCustomEntriesAndTheMessageSaysSo) {
  const DnDImportCampaign sent = marshCampaign();
  fs::path copy;
  {
    testing::ScopedStore maker;
    auto hag =
        record::decodeFile<DnDImportCustomMonster>(record::testing::corpusFile("customMonster-blank.json"));
    ASSERT_TRUE(hag);
    hag->name = "Bog Hag";
    ASSERT_TRUE(writeMonster(*hag, nullptr));
    ASSERT_TRUE(createCampaign(sent));
    openHome();
    copy = exportFirstCampaign();
    home_->dismiss(false);
    window().setRootViewController(nullptr);
    settle();
  }
  ASSERT_FALSE(copy.empty());

  receiver_.emplace();
  openHome();
  const auto address = platform::services::fileUrlForArgument(copy.string(), "/");
  ASSERT_TRUE(address);
  ASSERT_TRUE(openIncomingFile(window(), mainStoryboard(), *address, {true}));
  settle();
  EXPECT_EQ(lastAlertText(),
            "You have successfully imported a new campaign\r\n\r\nBog Hag is not in your "
            "compendium: its 2 tracker rows and 1 encounter row were kept as custom entries.");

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

} // namespace
} // namespace velmora
