#pragma once

// The new-campaign creator: a paged form of the campaign's name, its adventure (published or the
// game master's own, whose colours and icon then get pages of their own), the days it is played,
// its players (added by name or imported from character files) and a review whose Save stores it.

#include "app/campaigns/creator/new_campaign_draft.h"
#include "app/ui/creator/creator_screen.h"
#include "pages/vlo_color_picker_pane.h"
#include "pages/vlo_icon_picker_pane.h"
#include "pages/vlo_list_pane.h"

#include <QPointer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quorin_alert {
class QuorinAlert;
}

namespace velmora {

class CCampaignPages {
public:
  enum Case : std::uint8_t { name, adventure, color1, color2, icon, datePlayed, players, review };
  static constexpr std::int64_t kCount = 8;
  /// The page's key in the creator's page table ("datePlayed").
  static std::string key(Case page);
};

/// On the creator frame, like every creator; what differs is a campaign's own: no name check
/// against other campaigns, its own review card and rows, and leaving back to the home screen.
class NewCreateCampaignVC : public CreatorScreenOf<Campaign>,
                            public vlo::VLOListPaneDelegate,
                            public vlo::VLOColorPickerPaneDelegate,
                            public vlo::VLOIconPickerPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(112, 45, 158);

  NewCreateCampaignVC();

  NewCampaignDraft draft;

  using CreatorScreen::visibleIndex;
  std::optional<std::int64_t> visibleIndex(CCampaignPages::Case page) const;
  void refreshPage(CCampaignPages::Case page, bool updateReview);
  void promptCustomAdventureName();
  /// "Exiting": "Yes" leaves without storing anything.
  void confirmLeave() override;
  /// A player by name, icon and colour; the ones not chosen are drawn at random.
  void showNewPlayerAlert();
  /// The same for player `row`, with a trash button that removes it after asking.
  void showEditPlayerAlert(std::int64_t row);
  /// Adds the player a character file holds, or says why the file cannot be one.
  void importCharacter(const std::filesystem::path& file);
  void pressedDay(std::int64_t day);

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOColorPickerPaneSelected(vlo::VLOColorPickerPane& pane, std::int64_t index) override;
  void VLOIconPickerPaneSelected(std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  std::optional<CreatorProblem> problem() override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void leave() override;
  /// The review's card: the campaign's name (or "None"), its adventure's colours and picture.
  void fillReviewCard(vlo::VLOReviewPane& pane) override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;

private:
  vlo::VLOPaneRequest makeListPane(CCampaignPages::Case page);
  void pressedPlayersButton(vlo::VLOPageButton type);
  void showMessage(const std::string& title, const std::string& message);
  void showPlayerAlert(const std::string& title, const std::string& subtitle,
                       std::shared_ptr<PlayerBoxes> boxes, std::optional<std::int64_t> row);
  void promptPlayerName(const QPointer<quorin_alert::QuorinAlert>& playerAlert,
                        const std::shared_ptr<PlayerBoxes>& boxes);
  void promptPlayerLook(const QPointer<quorin_alert::QuorinAlert>& playerAlert,
                        const std::shared_ptr<PlayerBoxes>& boxes, bool icon);
  void savePlayer(const QPointer<quorin_alert::QuorinAlert>& playerAlert, const PlayerBoxes& boxes,
                  std::optional<std::int64_t> row);
  void confirmDeletePlayer(const QPointer<quorin_alert::QuorinAlert>& playerAlert, std::int64_t row);
  void choseAdventure(std::int64_t row);
};

} // namespace velmora
