#include "app/import_export/incoming_record_flows.h"

#include "alert/quorin_alert.h"
#include "app/content-file/import/batch/batch_lists.h"
#include "app/content-file/import/campaign_character_import.h"
#include "app/content-file/import/campaign_import.h"
#include "app/content-file/records/file_pictures.h"
#include "app/content-file/save/import_under_way.h"
#include "app/store/core_data_manager.h"
#include "app/ui/later.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using platform::foundation::log;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;

void showIncomingMessage(const std::string& title, const std::string& subtitle, const ImportRun& run) {
  auto alert = QuorinAlert::message(title, subtitle);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  QuorinAlert::present(std::move(alert), run.screen());
}

void askIncoming(const std::string& title, const std::string& subtitle, const ImportRun& run,
                 std::function<void()> onYes) {
  auto alert = QuorinAlert::message(title, subtitle);
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [onYes = std::move(onYes)](QuorinAlertButton button) {
                     if (button == QuorinAlertButton::doubleTextRight) later(onYes);
                   });
  QuorinAlert::present(std::move(alert), run.screen());
}

// A list of campaigns to pick from, each row in its campaign's colour; `pick` gets the row.
void chooseCampaign(const std::string& title, const std::string& subtitle,
                    const std::vector<Campaign*>& campaigns, bool backgroundCloses, const ImportRun& run,
                    std::function<void(Campaign&)> pick) {
  std::vector<std::string> names;
  std::vector<platform::graphics::Color> colors;
  for (Campaign* campaign : campaigns) {
    names.push_back(campaign->userDefinedName().value_or("ERR"));
    colors.push_back(quorin::DuDIvozar::actions().colorFrom(campaign->color1Index()));
  }
  auto alert = QuorinAlert::choice(title, subtitle);
  alert->setButtonList(names, std::nullopt);
  alert->set(QuorinAlertShape::padded);
  alert->setButtonList(std::vector<bool>(names.size(), true));
  alert->setButtonList(colors, std::nullopt);
  alert->setAllowBackgroundDismiss(backgroundCloses);
  alert->setButtonList([campaigns, pick = std::move(pick)](std::optional<std::int64_t> index) {
    if (!index || *index < 0 || *index >= std::ssize(campaigns)) return;
    Campaign* chosen = campaigns[static_cast<std::size_t>(*index)];
    later([chosen, pick] { pick(*chosen); });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  QuorinAlert::present(std::move(alert), run.screen());
}

/// A success followed by what it left out, one sentence a line.
std::string withLeftOut(std::string success, const std::vector<std::string>& leftOut) {
  for (std::size_t line = 0; line < leftOut.size(); ++line)
    success += (line == 0 ? "\r\n\r\n" : "\r\n") + leftOut[line];
  return success;
}

/// A success, followed by what stood in for the monsters the compendium lacks and the pictures left
/// out.
std::string withStandIns(const std::string& success, const MonsterStandIns& standIns,
                         const std::vector<std::string>& leftOut) {
  return withLeftOut(standIns.empty() ? success : success + "\r\n\r\n" + standIns.message(), leftOut);
}

/// As `withStandIns`, and the tiles of the user's own that the screens named and the store lacks.
std::string withStandIns(const std::string& success, const MonsterStandIns& standIns,
                         const TilesLeftBehind& tiles, std::vector<std::string> leftOut) {
  if (!tiles.empty()) leftOut.insert(leftOut.begin(), tiles.message());
  return withStandIns(success, standIns, leftOut);
}

Campaign* campaignNamed(const std::string& name) {
  const std::string key = importNameKey(name);
  for (Campaign* campaign : CoreDataManager::fetchCampaigns())
    if (const auto stored = campaign->userDefinedName(); stored && importNameKey(*stored) == key)
      return campaign;
  return nullptr;
}

/// The words of a campaign file's import: the title and first line of its success, and the first
/// line of its failure.
struct CampaignTexts {
  std::string title;
  std::string success;
  std::string failure;
};

// The menu's loader stops its touches while the campaign is made, or updated, over several turns: a
// change meanwhile (another import, a tap that saves) would save part of it or make its save
// another's. The result ends it, and ends `underWay`.
std::function<void(CampaignCreated)> underTheLoader(CampaignTexts texts, const ImportRun& run,
                                                    std::shared_ptr<ImportUnderWay> underWay) {
  run.send(ImportMenuAction::showLoader);
  return [texts = std::move(texts), run, underWay = std::move(underWay)](CampaignCreated result) {
    run.send(ImportMenuAction::hideLoader);
    if (!result.campaign)
      return showIncomingMessage("ERROR", texts.failure + "\rError : " + result.campaign.error().message,
                                 run);
    showIncomingMessage(
        texts.title,
        withStandIns(texts.success, result.standIns, result.leftBehind, std::move(result.picturesLeftOut)),
        run);
    run.send(ImportMenuAction::finished);
  };
}

void updateCampaign(Campaign& campaign, std::shared_ptr<const DnDImportCampaign> record,
                    const ImportRun& run) {
  auto underWay = std::make_shared<ImportUnderWay>(run.files);
  updateCampaignInParts(campaign, std::move(record),
                        underTheLoader({"Updated", "You have successfully updated your campaign.",
                                        "Something went wrong trying to update this campaign."},
                                       run, underWay),
                        underWay);
}

void createNewCampaign(std::shared_ptr<const DnDImportCampaign> record, const ImportRun& run) {
  auto underWay = std::make_shared<ImportUnderWay>(run.files);
  createCampaignInParts(std::move(record),
                        underTheLoader({"Success", "You have successfully imported a new campaign",
                                        "Something went wrong trying to save this new campaign."},
                                       run, underWay),
                        underWay);
}

void addCharacter(Campaign& campaign, DnDImportDMCharacterInfo record, const ImportRun& run) {
  const std::vector<std::string> leftOut = leavePicturesOut(record);
  auto imported = velmora::importCharacter(campaign, record);
  if (!imported) return showIncomingMessage("Error", imported.error().message, run);
  showIncomingMessage("Imported", withLeftOut(*imported, leftOut), run);
}

} // namespace

void importCampaign(std::shared_ptr<const DnDImportCampaign> record, const ImportRun& run) {
  Campaign* match = campaignNamed(record->name);
  if (match == nullptr) return createNewCampaign(std::move(record), run);
  log("found campaign match");
  askIncoming("Update",
              "There is a campaign that already exists with the imported campaign's name. Would you like to "
              "update the current campaign?",
              run, [match, record, run] { updateCampaign(*match, record, run); });
}

void importSession(const DnDImportSession& record, const ImportRun& run) {
  const std::vector<Campaign*> campaigns = CoreDataManager::fetchCampaigns();
  if (campaigns.empty())
    return showIncomingMessage("No Campaigns",
                               "You have no campaigns to import this session into. Please create a campaign "
                               "before importing this session.",
                               run);
  chooseCampaign(
      "Import", "What campaign would you like to import this session into?", campaigns, true, run,
      [file = record, run](Campaign& campaign) {
        DnDImportSession record = file;
        const std::vector<std::string> leftOut = leavePicturesOut(record);
        MonsterStandIns standIns;
        if (auto session = velmora::importSession(campaign, record, standIns); !session)
          return showIncomingMessage("Error", session.error().message, run);
        showIncomingMessage(
            "Imported",
            withStandIns("The session \"" + quorin::nameInMessage(record.name) + "\" is now in \"" +
                             quorin::nameInMessage(campaign.userDefinedName().value_or("ERR")) + "\".",
                         standIns, leftOut),
            run);
        run.send(ImportMenuAction::finished);
      });
}

void importCharacter(const DnDImportDMCharacterInfo& record, const ImportRun& run) {
  const std::vector<Campaign*> campaigns = CoreDataManager::fetchCampaigns();
  if (campaigns.empty())
    return showIncomingMessage("Fail!", "You don't have any campaigns to add this character to ☹️!", run);
  askIncoming("Character Info.",
              "Someone is trying to send you their character information!\r\n\r\nDo you want to save it?",
              run, [campaigns, record, run] {
                std::vector<Campaign*> named;
                std::ranges::copy_if(campaigns, std::back_inserter(named), [](Campaign* campaign) {
                  return campaign->userDefinedName().has_value();
                });
                chooseCampaign("Campaign", "What campaign do you want to add this character to?", named,
                               false, run,
                               [record, run](Campaign& campaign) { addCharacter(campaign, record, run); });
              });
}

} // namespace velmora
