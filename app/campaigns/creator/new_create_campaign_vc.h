#pragma once

// The new-campaign creator: a paged form of the campaign's name, its adventure (published or the
// game master's own, whose colours and icon then get pages of their own), the days it is played,
// its players (added by name or imported from character files) and a review whose Save stores it.

#include "app/campaigns/creator/new_campaign_draft.h"
#include "app/ui/screen.h"
#include "pages/vlo_color_picker_pane.h"
#include "pages/vlo_icon_picker_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_pages_delegate.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/ui/view_controller.h"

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
};

class NewCreateCampaignVC : public ScreenController<platform::ui::ViewController>,
                            public vlo::VLOPagesDelegate,
                            public vlo::VLOListPaneDelegate,
                            public vlo::VLOTextfieldPaneDelegate,
                            public vlo::VLOColorPickerPaneDelegate,
                            public vlo::VLOIconPickerPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(112, 45, 158);

  NewCampaignDraft draft;
  vlo::VLOPages* vloPages = nullptr;
  bool canUpdateVisibility = false;
  bool isInitialLoad = true;

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  void updateVisibility();
  std::optional<std::int64_t> visibleIndex(CCampaignPages::Case page) const;
  void refreshPage(CCampaignPages::Case page, bool updateReview);
  void updateReviewPage();
  void promptCustomAdventureName();
  void showJumpMenu();
  void showExitAlert();
  void validateAndSave();
  /// A player by name, icon and colour; the ones not chosen are drawn at random.
  void showNewPlayerAlert();
  /// The same for player `row`, with a trash button that removes it after asking.
  void showEditPlayerAlert(std::int64_t row);
  /// Adds the player a character file holds, or says why the file cannot be one.
  void importCharacter(const std::filesystem::path& file);
  void pressedDay(std::int64_t day);

  platform::ui::NavigationController* VLOPagesNavigationController() override;
  void VLOPagesMenuPressed() override;
  void VLOPagesButtonPressed(std::int64_t page, vlo::VLOPageButton type) override;
  std::int64_t VLOPagesNumberOfPages() override { return CCampaignPages::kCount; }
  vlo::VLOPaneRequest VLOPagesPaneFor(std::int64_t pageIndex) override;
  std::unique_ptr<vlo::VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override;
  void VLOPagesRefresh() override { updateVisibility(); }
  platform::graphics::Color VLOPagesBackgroundColorFor(std::int64_t pageIndex) override;
  platform::graphics::Color VLOPagesTitleColorFor(std::int64_t pageIndex) override;
  platform::graphics::Color VLOPagePageControlColorFor(std::int64_t pageIndex) override;
  std::pair<platform::graphics::Color, platform::graphics::Color>
  VLOPagePageControlHighlightColorFor(std::int64_t pageIndex) override;
  std::pair<platform::graphics::Color, platform::graphics::Color>
  VLOPagesButtonColorsFor(std::int64_t pageIndex) override;
  void VLOPagesBackPressed() override { showExitAlert(); }

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOTextfieldPaneDidEndEditing(vlo::VLOTextfieldPane& pane, const std::string& text) override;
  void VLOColorPickerPaneSelected(vlo::VLOColorPickerPane& pane, std::int64_t index) override;
  void VLOIconPickerPaneSelected(std::int64_t index) override;

private:
  void showMessage(const std::string& title, const std::string& message);
  /// The review's card: the campaign's name (or "None"), its adventure's colours and picture.
  void fillReviewCard(vlo::VLOReviewPane& pane) const;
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
