#pragma once

// The DM screen: a grid of one stored screen's folders and tiles. From home it shows the main
// screen; from a campaign's menu or a session it shows the campaign's screen, copied from the main
// screen the first time. Tiles open their content; the grid is searched, filtered by kind, sorted
// by name, hidden tile by tile and reordered by dragging, and every change of flags, orders and
// folders is saved at once.

#include "app/dm_screens/dm_screen_delegate.h"
#include "app/dm_screens/tiles/ndm_reference_cell.h"
#include "app/services/dm_screens/uvl_dm_screen_object.h"
#include "app/ui/campaign_receiver.h"
#include "app/ui/compendium_delegate.h"
#include "app/ui/screen.h"
#include "app/universal/object/dnd_compendium_types.h"
#include "framework/ui/vl_filter_alert.h"
#include "framework/ui/vl_loading.h"
#include "platform/foundation/notification_center.h"
#include "platform/graphics/font.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/view_controller.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
class Label;
class LayoutConstraint;
class BarButtonItem;
class CollectionViewFlowLayout;
class LongPressGestureRecognizer;
} // namespace platform::ui

namespace velmora {

class Campaign;
class NDMScreenInfoTableAlert;
class Screen;
class ScreenFolder;

class DMScreenMainCollectionVC : public ScreenController<platform::ui::ViewController>,
                                 public platform::ui::CollectionViewDataSource,
                                 public platform::ui::CollectionViewDelegate,
                                 public platform::ui::SearchBarDelegate,
                                 public quorin::VLFilterAlertDelegate,
                                 public NDMReferenceCellDelegate,
                                 public CompendiumDelegate,
                                 public DMScreenDelegate,
                                 public CampaignReceiver {
public:
  static constexpr double kLongPressSeconds = 0.25;
  static constexpr double kSpacing = 8;
  static constexpr double kSearchBarHeight = 56;
  static constexpr const char* kReadFailureText =
      "Your DM screen could not be read just now; it shows its tiles as last read.";

  /// The campaign whose screen is shown; none shows the main screen. Set before the view loads.
  Campaign* campaign = nullptr;
  /// The entries in display order.
  std::vector<UVLDMScreenObject> uvlOptions;
  /// The entries whose names hold the search text.
  std::vector<UVLDMScreenObject> uvlFilteredOptions;
  /// The option a creator is to edit or the PDF viewer to show; none for a new tile.
  std::optional<UVLDMScreenOption> targetOption;
  bool shouldReload = true;
  /// The list the compendium opens with when an app-location tile leads there.
  DnDCompendiumTypes targetCompendiumType = DnDCompendiumTypes::compendium;
  /// The three state lists the filter alert opened with.
  std::vector<std::vector<bool>> previousFilterStates;

  platform::ui::SearchBar* searchBar = nullptr;
  platform::ui::CollectionView* collectionView = nullptr;
  /// Lit (alpha 1) while the kinds are narrowed, dimmed (0.4) otherwise.
  std::shared_ptr<platform::ui::BarButtonItem> filterButton;
  double filterButtonAlpha = 1;
  std::shared_ptr<platform::ui::LongPressGestureRecognizer> longPressGesture;
  /// Shown while a compendium group gathers its content.
  quorin::VLLoading* loader = nullptr;
  /// The grid's bottom edge, raised by the keyboard's height while it shows.
  std::shared_ptr<platform::ui::LayoutConstraint> tilesBottomConstraint;
  /// Over the grid while its tiles are as last read because the store could not be read.
  platform::ui::Label* readFailureNotice = nullptr;

  ~DMScreenMainCollectionVC() override;

  void receive(Campaign* shown) override { campaign = shown; }

  void viewDidLoad() override;
  /// Every orientation is allowed while the screen shows and after it goes.
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewWillTransition(platform::graphics::Size size) override;
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  /// The screen shown, made when missing: the main screen with its built-in tiles, or the
  /// campaign's copy of the main screen. One that cannot be read just now is the screen last
  /// shown, never a second one made.
  Screen& currentScreen();
  /// Composes the entries again (stored order after a drag, else sorted and kind-filtered with
  /// the new positions stored) and reloads the grid. When the store cannot be read the grid keeps
  /// the tiles last read, less those deleted since, and says so.
  void reloadOptions();
  /// What the grid shows: the search matches while there is search text, else every entry.
  const std::vector<UVLDMScreenObject>& shownEntries() const;
  /// Opens a folder's list or a tile's content; `sender` is the tapped cell, or none.
  void open(const UVLDMScreenObject& entry, platform::ui::CollectionViewCell* sender);
  /// Opens the creator of the entry's user tile with the tile to edit; nothing for a folder or a
  /// built-in tile.
  void edit(const UVLDMScreenObject& entry);

  // Search, filter, hiding and moving.
  void filterPressed();
  void VLFilterAlertFinishedWith(std::int64_t index,
                                 const std::vector<std::vector<bool>>& selectedStates) override;
  void promptVisibilityToggle(std::int64_t index) override;
  void handleLongGesture(platform::ui::GestureRecognizer& gesture);
  bool canMoveItemAt(platform::ui::CollectionView& view, platform::ui::IndexPath indexPath) override;
  void moveItemAt(platform::ui::CollectionView& view, platform::ui::IndexPath source,
                  platform::ui::IndexPath destination) override;
  void textDidChange(platform::ui::SearchBar& bar, const std::string& searchText) override;
  void searchBarSearchButtonClicked(platform::ui::SearchBar& bar) override;

  void startLoading();
  void stopLoading();

  // Folders, creation, reset and leaving.
  void addPressed();
  void addNewTilePressed();
  void resetScreenButtonPressed();
  void backButtonPressed();

  // The grid.
  std::int64_t numberOfItemsInSection(platform::ui::CollectionView& view, std::int64_t section) override;
  platform::ui::CollectionViewCell* cellForItemAt(platform::ui::CollectionView& view,
                                                  platform::ui::IndexPath indexPath) override;
  void didSelectItemAt(platform::ui::CollectionView& view, platform::ui::IndexPath indexPath) override;

  void compendiumRefresh() override;
  void tileAlertDidClose() override;
  void keyboardWillShow(const platform::foundation::Notification& notification);
  void keyboardWillHide();

private:
  void setUpViews();
  void observeKeyboard();
  void setUpBarButtons();
  void applyLayout();
  void updateFilterButton();
  bool isSearching() const;
  std::shared_ptr<platform::ui::CollectionViewFlowLayout> makeLayout() const;
  void fill(NDMReferenceCell& cell, const UVLDMScreenObject& entry, std::int64_t row);
  void search(const std::string& text);
  void createFolder(const std::string& name, std::int64_t colorIndex);
  void askFolderColor(const std::string& name);
  void resetCampaignScreen();

  /// The entries' names in lower case, parallel to `uvlOptions`: a keystroke reads no names.
  void indexSearchKeys();
  std::vector<std::string> searchKeys_;
  /// The tiles' title font, read from the settings at each reload.
  std::optional<platform::graphics::Font> tileFont_;
  platform::foundation::Observation keyboardShowObserver_;
  platform::foundation::Observation keyboardHideObserver_;
  void openFolder(ScreenFolder& folder, platform::ui::CollectionViewCell* sender);
  void openOption(const UVLDMScreenOption& option, platform::ui::CollectionViewCell* sender);
  void openEncounterTable(const UVLDMScreenOption& option, platform::ui::CollectionViewCell* sender);
  void openAppLocation(const UVLDMScreenOption& option);
  void openSimpleText(const UVLDMScreenOption& option);
  void openTables(const UVLDMScreenOption& option);
  void openRollTable(const UVLDMScreenOption& option);
  void openGlossary(const UVLDMScreenOption& option);
  void openScrollableImage(const UVLDMScreenOption& option);
  void openCompendiumGroup(const UVLDMScreenOption& option);
  void showTileAlert(std::unique_ptr<NDMScreenInfoTableAlert> alert, const UVLDMScreenOption& option);
  /// What a tile alert's edit button runs: on a later turn, the creator with the tile, then `close`.
  std::function<void()> editorFor(const UVLDMScreenOption& option, std::function<void()> close);
  static bool isCreatorSegue(const std::string& identifier);
  // What the folder alerts call back; `sender` is the folder's cell.
  using EntryAction = std::function<void(const UVLDMScreenObject&)>;
  EntryAction folderOptionOpener(platform::ui::CollectionViewCell* sender);
  EntryAction folderEntryOpener(platform::ui::CollectionViewCell* sender);
  std::function<void()> folderTilesEditor(ScreenFolder& folder, platform::ui::CollectionViewCell* sender);
  std::function<void()> folderDeleter(ScreenFolder& folder);
  std::function<void()> reloader();
  /// The entries last read stay, less those deleted since, when a read failed; false otherwise.
  bool keptTilesAfterFailedRead(bool readFailed);
  /// The screen last read, so that one the store cannot read just now is not made again.
  Screen* shownScreen_ = nullptr;
};

} // namespace velmora
