#pragma once

// The home screen: the game master's campaigns as tiles, ending with an add row, under a bar with
// the main menu (compendium, DM screens, calculator, library, settings) on the left and the create
// menu (new campaign, import) on the right. Each campaign tile has a menu to view, export or delete
// it. The screen opens the news by itself after an update, asks for a review every tenth launch,
// narrows the orientations on a phone, and while it is on top answers the maker's announcements.

#include "app/store/velmora_model.h"
#include "app/ui/screen.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/table_view_controller.h"

#include <any>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class MainTableVC : public ScreenController<platform::ui::TableViewController> {
public:
  static constexpr const char* kCardCell = "cardCell";
  static constexpr const char* kAddCell = "addCell";
  static constexpr double kRowHeight = 125;
  static constexpr const char* kReadFailureText =
      "Your campaigns could not be read just now; the list shows them as last read.";

  std::vector<Campaign*> campaigns;
  /// The campaign the next trip to the campaign hub opens.
  Campaign* targetCampaign = nullptr;
  std::shared_ptr<platform::ui::BarButtonItem> menuButton;
  std::shared_ptr<platform::ui::BarButtonItem> addButton;

  void viewDidLoad() override;
  /// The news opened from here comes back here.
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void viewWillTransition(platform::graphics::Size size) override;

  virtual void showCampaignDetailMenu(std::int64_t row);
  virtual void showCreateMenu();
  virtual void showMainMenu();
  virtual void setUpBarButtons();
  virtual void setUpNavigationBar();
  virtual void setUpBackground();
  virtual void removeObservers();
  virtual void addObservers();
  virtual void confirmDelete(Campaign* campaign);
  /// Fetches the campaigns again and shows them.
  void reloadCampaigns();

  /// The file the program was last asked to open, until the import menu takes it to read.
  std::optional<std::filesystem::path> incomingFile;
  /// Told once the menu has read `incomingFile`.
  std::function<void()> incomingFileRead;
  /// Opens the import menu with `file`, which the menu reads; `read` is told once it has.
  void showIncomingFile(std::filesystem::path file, std::function<void()> read = {});
  /// The import menu, with the incoming file when there is one, else opening the file dialog.
  void openImportMenu();
  /// Tells the user why a file handed to the program was not opened (`reason` names the file).
  void showRefusedFile(const std::string& reason);
  /// Tells the user that the settings could not be read and start anew, and where the old file
  /// was kept.
  void showSettingsWereReset(const std::filesystem::path& keptAs);
  /// Tells the user that the program was closed before the import of `files` (names, empty for an
  /// import of no file of its own) was stored, so that nothing of it was kept.
  void showImportsNotFinished(const std::vector<std::string>& files);

  std::int64_t numberOfRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  bool canEditRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  std::optional<platform::ui::SwipeActionsConfiguration>
  trailingSwipeActionsConfigurationForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;

  /// Whether the screen currently listens for announcements.
  bool isObservingAnnouncements() const;

private:
  void requestReviewEveryTenthLaunch();
  void lockOrientationForDevice();
  void exportCampaign(Campaign* campaign);
  /// A message with a close button, over everything on view.
  void showMessage(const std::string& title, const std::string& message);
  // Takes the message on view away: a new one replaces it rather than piling up over it, so that
  // many files handed over at once cost each no more than the first.
  std::function<void()> dismissMessageOnView_;
  bool isCampaignRow(std::int64_t row) const;
  /// The campaign a row shows; null for the add row.
  Campaign* campaignAt(std::int64_t row) const;

  std::array<platform::foundation::Observation, 4> announcementObservers_{};
};

} // namespace velmora
