#pragma once

// The campaign hub: one campaign's banner, its sessions in number order, a row that starts a new
// session, and a bar of actions (DM screen, compendium, notes, calculator, web, menu). The menu
// renames the campaign, edits its play times, lists its players and deletes it.

#include "app/campaigns/new_session/new_session_alert.h"
#include "app/store/velmora_model.h"
#include "app/ui/campaign_receiver.h"
#include "app/ui/cw_confirmation_alert.h"
#include "app/ui/screen.h"
#include "framework/ui/vl_bottom_buttons_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"

#include <QPointer>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace quorin_alert {
class QuorinAlert;
}

namespace velmora {

class CampaignMenuVC : public ScreenController<platform::ui::ViewController>,
                       public platform::ui::TableViewDataSource,
                       public platform::ui::TableViewDelegate,
                       public CampaignReceiver,
                       public NewSessionAlertDelegate,
                       public CWConfirmationAlertDelegate {
public:
  static constexpr const char* kReadFailureText =
      "Your sessions could not be read just now; the list shows them as last read.";
  /// The campaign shown; set by the home screen.
  Campaign* campaign = nullptr;
  /// The campaign's sessions by number.
  std::vector<Session*> sessions;
  Session* targetSession = nullptr;
  /// The player the character editor opens on; none for a new one.
  CampaignCharacter* targetCharacter = nullptr;
  platform::ui::TableView* tableView = nullptr;
  quorin::VLBottomButtonsView* actionStack = nullptr;
  /// The open players list, closed when the hub is shown again.
  QPointer<quorin_alert::QuorinAlert> playerViewAlert;

  static constexpr double kRowHeight = 44;
  static constexpr double kBarHeight = 84;
  /// The banner's and the spacer's share of the screen's height.
  static constexpr double kBannerShare = 0.4;

  void receive(Campaign* shown) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  /// Portrait on a phone while shown; every orientation again once gone.
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  /// The session screen gets the chosen session and the campaign.
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  void setUp();
  void setUpTableView();
  void setUpActionStack();
  void updateNavigationBar();
  void showMenu();
  void showPlayTimes();
  void showCharacters();
  void showRename();
  /// Asks "Delete Campaign?"; "Yes" deletes the campaign and goes back home.
  void confirmDelete();
  void confirmationResult(bool confirmed) override;
  /// Stores a new session with the next number and every player, then lists it.
  void startNewSession(const std::string& name, std::int64_t color1, std::int64_t color2) override;
  /// Removes the player from this campaign only: the character and its other campaigns and sessions
  /// stay.
  void removePlayer(CampaignCharacter& character);
  /// The player's card, which offers to remove the player from the campaign or to edit them.
  void showPlayerCard(CampaignCharacter& character);
  /// The character editor on `character`, or on a new player of this campaign.
  void openCharacterEditor(CampaignCharacter* character);

  std::int64_t numberOfRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;

private:
  void reloadSessions();
  void showNewSessionAlert();
  void showMessage(const std::string& title, const std::string& message);
  void confirmRemoving(CampaignCharacter* character);
  std::int64_t addRow() const { return std::ssize(sessions) + 1; }
  platform::ui::TableViewCell* sessionCell(platform::ui::TableView& table, platform::ui::IndexPath indexPath);
  platform::ui::TableViewCell* bannerCell(platform::ui::TableView& table, platform::ui::IndexPath indexPath);
};

} // namespace velmora
