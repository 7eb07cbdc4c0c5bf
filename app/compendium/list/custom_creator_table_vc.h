#pragma once

// The compendium list: every built-in and home-made item of one kind of list (spells, monsters,
// equipment, features or the whole compendium), searched as the user types, narrowed by the kind's
// stored filter, or browsed by kind folders; with guide rows when nothing narrows it, each row's
// card, menu and swipe actions, the create menu and the export of the user's own creations.

#include "alert/quorin_alert_type.h"
#include "app/compendium/list/found_rows.h"
#include "app/compendium/list/kept_kind_lists.h"
#include "app/compendium/list/list_search_index.h"
#include "app/content-file/export/left_behind_note.h"
#include "app/services/filters/vl_filter_compendium.h"
#include "app/services/filters/vl_filter_equipment.h"
#include "app/services/filters/vl_filter_features.h"
#include "app/services/filters/vl_filter_monsters.h"
#include "app/services/filters/vl_filter_spells.h"
#include "app/ui/compendium_delegate.h"
#include "app/ui/screen.h"
#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/forward.h"
#include "app/universal/object/compendium_folders.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/dnd_compendium_types.h"
#include "framework/ui/vl_filter_alert.h"
#include "framework/ui/vl_filter_block_view.h"
#include "platform/foundation/notification_center.h"
#include "platform/services/main_queue.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"
#include "platform/ui/view_controller.h"

#include <any>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorin {
class QuorinButton;
class VLLoading;
class VLSearchAlert;
} // namespace quorin

namespace platform::ui {
class BarButtonItem;
class LayoutConstraint;
} // namespace platform::ui

namespace velmora {

class ReadFailureWatch;
struct CreationChoice;
struct FilterBlock;

class CustomCreatorTableVC : public ScreenController<platform::ui::ViewController>,
                             public platform::ui::TableViewDataSource,
                             public platform::ui::TableViewDelegate,
                             public platform::ui::SearchBarDelegate,
                             public quorin::VLFilterAlertDelegate,
                             public quorin::VLFilterBlockDelegate,
                             public CompendiumDelegate {
public:
  /// Which rows the table shows.
  enum class DisplayMode : std::uint8_t { guide, result, search, folderList, openFolder, folderSearch };

  static constexpr double kRowHeight = 60;
  /// The empty search result's two buttons with their margins.
  static constexpr double kEmptyRowHeight = 148;
  /// Seconds between an appearance or a kind switch and the load.
  static constexpr double kLoadDelay = 0.1;
  /// Seconds between the filter sheet's answer and applying it.
  static constexpr double kFilterDelay = 0.2;
  /// Seconds between choosing the content tests and running them, so the loader shows first.
  static constexpr double kContentTestDelay = 0.2;
  /// The kind button's pulse: one second to this alpha and back, for as long as the list shows.
  static constexpr double kPulseSeconds = 1.0;
  static constexpr double kPulseAlpha = 0.6;
  /// Under the rows when the store could not be read again: they stay as they were.
  static constexpr const char* kReadFailureText =
      "The compendium could not be read just now; the list shows it as last read.";

  VLFilterCompendium compendiumFilter;
  VLFilterSpells spellFilter;
  VLFilterEquipment equipmentFilter;
  VLFilterMonsters monsterFilter;
  VLFilterFeatures featureFilter;

  /// Everything loaded for the kind: every item of every kind for the compendium, unfiltered.
  UVLObjectList allObjects;
  /// The loaded items after the kind's filter.
  UVLObjectList objects;
  FoundRows filteredObjects;
  UVLObjectList folderObjects;
  FoundRows filteredFolderObjects;
  /// The item the next segue works on.
  UVLObjectPtr targetObject;
  bool isViewingFolders = false;
  /// The kind of the open folder; none while the folders are listed.
  std::optional<UVLType> folderContentType;
  std::vector<std::int64_t> folderObjectCount = velmora::countFolderObjects({});
  DnDCompendiumTypes type = DnDCompendiumTypes::compendium;
  /// True: the next load only shows what is loaded.
  bool hasReloadedContent = false;

  // Views, owned by the screen's view.
  platform::ui::SearchBar* searchBar = nullptr;
  platform::ui::TableView* tableView = nullptr;
  quorin::QuorinButton* compendiumTypeButton = nullptr;
  quorin::QuorinButton* foldersButton = nullptr;
  quorin::QuorinButton* backToListButton = nullptr;
  quorin::QuorinButton* filterButton = nullptr;
  quorin::QuorinButton* exportButton = nullptr;
  quorin::VLLoading* loader = nullptr;
  std::shared_ptr<platform::ui::BarButtonItem> addButton;
  std::shared_ptr<platform::ui::BarButtonItem> backButton;
  /// The table's bottom edge, raised by the keyboard's height while it shows.
  std::shared_ptr<platform::ui::LayoutConstraint> tableviewBottomConstraint;

  ~CustomCreatorTableVC() override;

  /// Rasterises the glyphs of the guide rows, which the list shows as it slides in, while the main
  /// queue is idle, so that the slide's first frames need not.
  static void drawGuideGlyphsAhead(double devicePixelRatio);

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  /// Creators and the detail screen get the list and the record they work on.
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  // Lists and modes.
  DisplayMode displayMode() const;
  /// Whether the filter of the list's kind narrows anything, as of the last load.
  bool hasActiveFilter() const;
  /// The search text is not empty and found nothing.
  bool searchFoundNothing() const;
  /// The items the current mode shows; none for the guide and folder rows. A search's rows are
  /// copied into a list of their own for it, once.
  const UVLObjectList* shownObjects() const;
  /// How many items the current mode shows, without that copy.
  std::size_t shownCount() const;
  /// Loads the kind's items through its filter, or only shows them again when current.
  void getData();
  void reloadListAnimated();
  /// After a load: when a fetch failed during it, keeps the rows, says so and ends the load.
  bool keptRowsAfterFailedRead(const ReadFailureWatch& watch);
  void setCompendiumKind(DnDCompendiumTypes kind, bool reload);
  void showCompendiumKindPicker();
  void filterObjects(const std::string& term);
  /// When the search texts the list makes once it shows were done, waiting for them first.
  std::chrono::steady_clock::time_point searchTextsReadyAt();
  void startLoading(const std::optional<std::string>& subtitle = std::nullopt);

  // Folders.
  void setViewingFolders(bool viewing, bool hideFoldersButton);
  void toggleFolders();
  /// An empty folder of a kind the user can create offers to create the first item instead.
  void openFolder(UVLType kind);
  void returnToFolderList();
  void countFolderObjects();
  void buildFolderObjects();

  // Filters.
  /// The filter sheet of the list's kind; nothing in folder view.
  void filterButtonPressed();
  /// Builds the spell or monster sheet on a later turn; nothing without a stored filter.
  void showSpellFilter(const std::optional<SpellFilterTexts>& selections);
  void showMonsterFilter(const std::optional<MonsterFilterDisplayOptions>& selections);
  /// Writes the sheet's answer into the kind's stored filter.
  void applyFilterAnswers(const std::vector<std::vector<bool>>& states,
                          const std::vector<std::vector<std::string>>& strings);
  void VLFilterAlertFinishedWith(std::int64_t index, const std::vector<std::vector<bool>>& selectedStates,
                                 const std::vector<std::vector<std::string>>& selectedStrings) override;
  void VLFilterAlertResetPressed(quorin::VLFilterAlert& alert) override;
  /// The books and tags blocks open their pickers; the chosen books or tags are stored at once.
  void VLFilterBlockAddPressed(quorin::VLFilterBlockView& block) override;

  // Creation.
  void addButtonPressed();
  /// The create menu's "Batch": the administrator chooses All, Canon or UA; anyone else goes
  /// straight to the picker of their own creations.
  void showBatchMenu();
  /// The chosen content file is read and what it holds is told; nothing is imported here.
  void showImportMenu();
  /// After an import from the menu: the list loads its content again.
  void importMenuDidFinish();
  /// Opens the creator of `kind` for a new item.
  void performCreateSegue(UVLType kind);
  /// Opens the creator of the kind created last, for a new item.
  void createLastCreationKind();

  // One item.
  /// A home-made DM-screen tile opens its detail screen; everything else its card.
  void openItem(const UVLObjectPtr& object);
  void showRowMenu(const UVLObjectPtr& object);
  /// The options button of row `row` of the list on view: that row's item's menu.
  void optionsButtonPressed(std::int64_t row);
  void edit(const UVLObjectPtr& object);
  /// Asks first; deletes on "Yes" and loads again.
  void confirmDelete(const UVLObjectPtr& object);
  std::optional<platform::ui::SwipeActionsConfiguration>
  swipeConfiguration(platform::ui::IndexPath indexPath);

  // Export.
  void exportButtonPressed();
  /// The user's own creations among the items shown; where nothing narrows the list (its guide or
  /// folder rows), all of the kind's, those the EXPORT row offers.
  UVLObjectList exportButtonObjects() const;
  /// Writes `objects` as one batch file and shares it; reports a failure itself.
  void exportObjects(const UVLObjectList& objects);
  void showBatchExportPicker(bool includeAll);
  void showCanonBatchExportPicker();
  void showUABatchExportPicker();

  // Administrator.
  /// Shows the loader, then runs the content tests on a later turn.
  void startContentTests();
  void runContentTests();
  /// The report shown, and put on the pasteboard.
  void showContentTestResult(const std::string& report);
  void exportStartUpBatch();

  // Table.
  std::int64_t numberOfRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  bool canEditRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  /// Every row of the list on view has the same height: the table asks once, not per row.
  std::optional<double> heightForRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  void didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  std::optional<platform::ui::SwipeActionsConfiguration>
  trailingSwipeActionsConfigurationForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;

  // Search bar.
  void textDidChange(platform::ui::SearchBar& bar, const std::string& searchText) override;
  void searchBarSearchButtonClicked(platform::ui::SearchBar& bar) override;
  void searchBarCancelButtonClicked(platform::ui::SearchBar& bar) override;

  void compendiumContentChanged(bool changed) override;

  using quorin::VLFilterAlertDelegate::VLFilterAlertFinishedWith;

private:
  /// `summarisesExportAll`: the "Export All" question lists what it will write.
  void showBatchPicker(const UVLObjectList& pickerObjects, const std::string& title,
                       bool summarisesExportAll = false);
  void observeKeyboard();
  void keyboardWillShow(const platform::foundation::Notification& notification);
  void keyboardWillHide();
  void runTest(const UVLObjectPtr& object);
  void presentFilterSheet(std::int64_t sheetTag, const std::vector<FilterBlock>& blocks);
  void showTagPicker(quorin::VLFilterBlockView& block);
  static void showPicked(quorin::VLFilterBlockView& block, const std::string& name,
                         const std::vector<std::string>& picked);
  void setUpList();
  void buildViews();
  void registerCells();
  void applyListColors();
  void updateFilterButtonAlpha();
  void backPressed();
  void endEditing();
  void guideRowSelected(std::int64_t row);
  void showCreateMenu();
  void startCreation(const CreationChoice& choice);
  /// The prompt to create the first item of an empty folder's kind; false for kinds without one.
  bool offerFirstCreation(UVLType kind);
  void showCard(const UVLObjectPtr& object);
  void showMessage(const std::string& title, const std::string& message);
  void askYesNo(const std::string& title, const std::string& message, std::function<void()> onYes,
                quorin_alert::QuorinAlertShape shape = quorin_alert::QuorinAlertShape::square);
  void batchPickerTogglePressed(quorin::VLSearchAlert& picker, const UVLObjectList& pickerObjects);
  /// `leftBehind`: what the file could not carry, said once the file is shared.
  void shareExportedFile(const std::filesystem::path& file,
                         std::optional<LeftBehindNote> leftBehind = std::nullopt);
  UVLObjectPtr itemAt(platform::ui::IndexPath indexPath) const;
  /// The rows a search found, when the current mode shows them.
  const FoundRows* shownFound() const;
  /// Called before a pool searched changes: the rows found keep their objects.
  void keepFoundObjects();
  bool isSearching() const;
  platform::ui::TableViewCell* guideCell(platform::ui::TableView& table, platform::ui::IndexPath indexPath);
  platform::ui::TableViewCell* folderCell(platform::ui::TableView& table, platform::ui::IndexPath indexPath);

  bool readActiveFilter() const;
  double rowHeight() const;
  /// What a search of the list on view looks through.
  const UVLObjectList& searchPool() const;
  /// Search rows ready in the table's pool, so that the first letter after the guide rows builds none.
  void prepareSearchCells();
  /// The search of load `load` made ready: its texts read, then its search rows made and drawn ahead.
  void makeSearchReady(std::uint64_t load);
  /// Runs `task` once, right after the next frame the window draws, or a frame from now should none
  /// be drawn. While the list slides in, a task that would begin too close to the following frame
  /// (the window also draws between frames, what a task changed) waits for that frame, once.
  void afterNextFrame(std::function<void()> task, bool mayWaitAFrameMore = true);
  /// While the list slides in, to the frame that ends the slide.
  bool slidingIn() const;
  /// Whether work begun now would hold the slide's next frame back: it comes between a frame's step
  /// and its drawing, or too close to the frame after.
  static bool tooCloseToTheNextFrame();
  /// How the compendium's gathering goes on: while the list slides in, parts of a few steps, each
  /// right after a frame; else a step a turn.
  GatheringPace gatheringPace();
  /// What is left of that, or only its next step (a part of the texts, or the rows).
  void takeSearchAheadStep(bool aStepOnly);
  /// The search rows drawn ahead, once per list.
  void drawSearchRowsAheadOnce();
  /// The search rows a screen shows, the one that scrolls in partly included.
  std::size_t searchRowsShown() const;
  /// The rows each likely first letter would show, measured in idle turns until the user types.
  void measureFirstLettersRows();
  /// Whether the list is still alive, the visible screen, and its search field empty.
  std::function<bool()> waitingForFirstLetter();
  /// A kind's loaded list shown; `kept`: the same objects as an earlier load.
  void showLoaded(const UVLObjectList& loaded, bool kept);
  /// The whole compendium through its filter, then shown.
  /// `names`, when given, are the loaded objects' names as the gathering composed them.
  void filterCompendium(const UVLObjectList& loaded, bool kept, ComposedNames names = {});
  /// `allObjects` through the compendium filter, then shown.
  void applyCompendiumFilter();
  void forgetSearchPools(bool keptObjects);
  /// `getData` once `kLoadDelay` has passed, unless a load starts before.
  void loadAfterDelay();

  ListSearchIndex searchIndex_;
  /// Delayed loads and their reads ahead not run yet: a load that starts reads all they would.
  std::vector<platform::services::MainQueue::TaskId> waitingLoads_;
  /// A load put off while a screen covered the list: its next appearance loads in full.
  bool loadPutOff_ = false;
  // What the first search rows draw is drawn ahead once per list, after its first load shows.
  bool searchRowsDrawnAhead_ = false;
  /// From the list's appearance until the frame that ends its slide is drawn.
  bool slideEndPending_ = false;
  // Tells the rows drawn ahead that the texts are read.
  std::function<void()> searchTextsRead_;
  // The names of `allObjects` the gathering read, for its search not to read them again.
  ComposedNames loadedNames_;
  // Counts the loads shown: the search is made ready for the last one only.
  std::uint64_t searchLoad_ = 0;
  // What is left to make the last load's search ready.
  enum class SearchAhead : std::uint8_t { none, reading, cells };
  SearchAhead searchAhead_ = SearchAhead::none;
  KeptKindLists keptLists_;
  mutable std::optional<bool> activeFilter_;
  platform::foundation::Observation keyboardShowObserver_;
  platform::foundation::Observation keyboardHideObserver_;
};

} // namespace velmora
