/*
 * Shows a stored screen's tiles and folders as a grid, and lets the user search, filter, hide,
 * reorder, create and reset them. Most changes take one path: set the stored values, save, then
 * call reloadOptions, which reads the entries again into uvlOptions and redraws. Rows are looked
 * up through shownEntries, which gives the search matches while the search field has text and the
 * full list otherwise. searchKeys_ runs parallel to uvlOptions, so the two must change together.
 * currentScreen finds the stored screen or creates it, and when a read fails the tiles already on
 * show are kept.
 */
#include "app/dm_screens/dm_screen_main_collection_vc.h"

#include "alert/quorin_alert.h"
#include "app/dm_screens/dm_screen_tile_size.h"
#include "app/dm_screens/tiles/tile_look.h"
#include "app/services/dm_screens/built_in_screen_options.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/services/dm_screens/screen_tile_kind_filter.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/live_entity.h"
#include "app/store/read_failure_watch.h"
#include "app/store/stored_numbers.h"
#include "app/store/velmora_model.h"
#include "app/store/view_context.h"
#include "app/ui/calculator_receiver.h"
#include "app/ui/creation_receiver.h"
#include "app/ui/library_viewer_receiver.h"
#include "app/ui/orientation_lock.h"
#include "app/ui/screen_colors.h"
#include "app/universal/settings/settings_key.h"
#include "framework/kit/gradient_operations.h"
#include "framework/kit/navigation_bar_appearance.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_lists.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/image_view.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/long_press_gesture_recognizer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/segue.h"
#include "platform/ui/subview_search.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <functional>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertType;

constexpr double kReadFailureNoticeHeight = 60;

constexpr double kDefaultFontSize = 20;
// Hidden tiles still appear when the screen's showHidden is on; this faded alpha tells them from
// the others.
constexpr double kHiddenAlpha = 0.4;
constexpr double kGridBottomInset = 76;
// The filter button is lit while the kinds are narrowed, dim otherwise.
constexpr double kFilterNarrowedAlpha = 1;
constexpr double kFilterAllAlpha = 0.4;

// Position carries the meaning here and in the next list: the first option stands for true. With
// alphaForward false the states are {false, true}, which marks "Z...A", and the answer is read
// back from the first flag alone.
const std::vector<std::string> kSortOptions{"A...Z", "Z...A"};
const std::vector<std::string> kShowHiddenOptions{"Yes", "No"};

// The create menu: each row's title and the creator it opens.
struct CreateRow {
  const char* title;
  DnDSegue segue;
};
// The alert reports a choice as a row index, which is looked up in this same table. Keeping title
// and segue in one row means that reordering the menu cannot pair a title with the wrong creator.
const std::array<CreateRow, 7> kCreateRows{{
    {"🗺 Information Table", DnDSegue::toCreateInformationTableFromScreen},
    {"🎲 Roll Table", DnDSegue::toCreateRollTableFromScreen},
    {"🗺 Simple Text", DnDSegue::toCreateSimpleTextFromScreen},
    {"🗺 Glossary Dropdown", DnDSegue::toCreateDropdownGlossaryFromScreen},
    {"📷 Scrollable Image", DnDSegue::toCreateScrollableImageFromScreen},
    {"🗺 PDF Location", DnDSegue::toCreatePDFLocationFromScreen},
    {"🗺 Compendium Group", DnDSegue::toCreateCompendiumGroupFromScreen},
}};

// True when at least one flag is set and at least one is not: {true, false} is mixed, while {true,
// true}, {false, false} and an empty list are not.
bool mixed(const std::vector<bool>& flags) {
  return std::ranges::any_of(flags, std::identity{}) && !std::ranges::all_of(flags, std::identity{});
}

// The title size every tile uses; a missing setting is stored as the default.
double tileFontSize() {
  if (const auto stored = getDoubleSetting(SettingsKey::optionFontSize)) return *stored;
  saveSetting(SettingsKey::optionFontSize, kDefaultFontSize);
  return kDefaultFontSize;
}

// The hidden flag sits on the folder for a folder entry and on the stored option for a tile. An
// entry whose stored object is absent counts as visible.
bool isHidden(const UVLDMScreenObject& entry) {
  if (entry.isFolder) return entry.folder != nullptr && entry.folder->isHidden();
  return entry.option && entry.option->screenOption != nullptr && entry.option->screenOption->isHidden();
}

void save() {
  CoreDataStack::saveContext();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up and appearance

void DMScreenMainCollectionVC::viewDidLoad() {
  // The order matters: the gesture is attached to the grid that setUpViews makes, and
  // updateFilterButton tints the button that setUpBarButtons makes. The tiles are not loaded here
  // but in viewDidAppear; the call to currentScreen only makes sure that a stored screen exists.
  ScreenController::viewDidLoad();
  setUpViews();
  setUpBarButtons();
  longPressGesture = std::make_shared<platform::ui::LongPressGestureRecognizer>(
      [this](platform::ui::GestureRecognizer& gesture) { handleLongGesture(gesture); });
  longPressGesture->setMinimumPressDuration(kLongPressSeconds);
  collectionView->addGestureRecognizer(longPressGesture);
  (void)currentScreen();
  updateFilterButton();
  observeKeyboard();
  addUnwindAction(std::string(segue::unwindToScreen.name), [](platform::ui::Segue&) {});
}

void DMScreenMainCollectionVC::setUpViews() {
  platform::ui::View& root = *view();
  root.setBackgroundColor(screen_colors::surface());
  searchBar = &root.add<platform::ui::SearchBar>();
  searchBar->setDelegate(this);
  searchBar->setTranslucent(true);
  // makeLayout runs before collectionView is assigned, so it has to cope with a null grid and
  // passes a width of 0 for this first layout.
  collectionView = &root.add<platform::ui::CollectionView>(platform::graphics::Rect{}, makeLayout());
  collectionView->registerClass<NDMReferenceCell>(NDMReferenceCell::kReuseIdentifier);
  collectionView->setDataSource(this);
  collectionView->setDelegate(this);
  collectionView->setBackgroundColor(screen_colors::surface());
  collectionView->setContentInset({0, 0, kGridBottomInset, 0});
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{searchBar, collectionView})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      searchBar->topAnchor().constraintEqualTo(root.topAnchor()),
      searchBar->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      searchBar->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      searchBar->heightAnchor().constraintEqualToConstant(kSearchBarHeight),
      collectionView->topAnchor().constraintEqualTo(searchBar->bottomAnchor()),
      collectionView->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      collectionView->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
  });
  // Kept in a member, apart from the constraints above, because the keyboard handlers change its
  // constant to shorten and restore the grid.
  tilesBottomConstraint = collectionView->bottomAnchor().constraintEqualTo(root.bottomAnchor());
  platform::ui::LayoutConstraint::activate({tilesBottomConstraint});
  // The notice is added after the grid and so lies over its lowest 60 points, with a background of
  // its own to keep the text readable. Being tied to the grid's bottom, it also rises with the
  // keyboard.
  readFailureNotice = &root.add<platform::ui::Label>();
  readFailureNotice->setText(kReadFailureText);
  readFailureNotice->setTextAlignment(platform::ui::TextAlignment::center);
  readFailureNotice->setNumberOfLines(0);
  readFailureNotice->setTextColor(screen_colors::isDark() ? Color::white() : Color::black());
  readFailureNotice->setBackgroundColor(screen_colors::surface());
  readFailureNotice->setHidden(true);
  readFailureNotice->setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      readFailureNotice->bottomAnchor().constraintEqualTo(collectionView->bottomAnchor()),
      readFailureNotice->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      readFailureNotice->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      readFailureNotice->heightAnchor().constraintEqualToConstant(kReadFailureNoticeHeight),
  });
  loader = &root.add<quorin::VLLoading>();
  loader->centerOn(root);
  // The loader has to stay above the notice and the grid, which fill the same area.
  root.bringSubviewToFront(loader);
}

// Blocks touches on the whole view, so each path that starts loading must reach stopLoading or the
// screen stays unresponsive. The block is a plain switch, not a count: one stop undoes several
// starts.
void DMScreenMainCollectionVC::startLoading() {
  loader->startAnimating();
  view()->setUserInteractionEnabled(false);
}

void DMScreenMainCollectionVC::stopLoading() {
  loader->stopAnimating();
  view()->setUserInteractionEnabled(true);
}

DMScreenMainCollectionVC::~DMScreenMainCollectionVC() = default;

void DMScreenMainCollectionVC::observeKeyboard() {
  using platform::ui::KeyboardNotifications;
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  // The registrations are kept in members because their callbacks use this screen and must not run
  // once it is gone.
  keyboardShowObserver_ = center.observe(
      KeyboardNotifications::willShowNotification, nullptr,
      [this](const platform::foundation::Notification& notification) { keyboardWillShow(notification); });
  keyboardHideObserver_ =
      center.observe(KeyboardNotifications::willHideNotification, nullptr,
                     [this](const platform::foundation::Notification&) { keyboardWillHide(); });
}

void DMScreenMainCollectionVC::keyboardWillShow(const platform::foundation::Notification& notification) {
  const auto keyboard = platform::ui::KeyboardNotifications::frameEnd(notification);
  // A negative constant lifts the grid's bottom edge: a keyboard 300 points high gives -300, so
  // the last rows can still be scrolled into view. A notification without a frame leaves the grid
  // as it is.
  if (keyboard) tilesBottomConstraint->setConstant(-keyboard->height());
}

void DMScreenMainCollectionVC::keyboardWillHide() {
  tilesBottomConstraint->setConstant(0);
}

void DMScreenMainCollectionVC::setUpBarButtons() {
  using platform::ui::BarButtonItem;
  // Takes the action as a member function pointer, so the bar buttons share one recipe for icon,
  // style and tint. The action is captured by value, as the button outlives this call.
  const auto item = [this](ZiVUzeri icon, void (DMScreenMainCollectionVC::*action)()) {
    auto button = std::make_shared<BarButtonItem>(ZiVUzeri(icon).template_(), BarButtonItem::Style::plain,
                                                  [this, action](BarButtonItem&) { (this->*action)(); });
    button->setTintColor(screen_colors::kAppPurple);
    return button;
  };
  navigationItem().setLeftBarButtonItems(
      {item(ZiVUzeri::back, &DMScreenMainCollectionVC::backButtonPressed),
       item(ZiVUzeri::reset, &DMScreenMainCollectionVC::resetScreenButtonPressed)});
  // This button alone is kept in a member, since updateFilterButton tints it again whenever the
  // filter changes.
  filterButton = item(ZiVUzeri::filter, &DMScreenMainCollectionVC::filterPressed);
  navigationItem().setRightBarButtonItems({item(ZiVUzeri::add, &DMScreenMainCollectionVC::addNewTilePressed),
                                           item(ZiVUzeri::folder, &DMScreenMainCollectionVC::addPressed),
                                           filterButton});
}

void DMScreenMainCollectionVC::viewDidAppear(bool animated) {
  ScreenController::viewDidAppear(animated);
  setOrientationLock(platform::ui::InterfaceOrientationMask::all());
  if (platform::ui::NavigationController* navigation = navigationController())
    quorin::setAppearance(navigation->navigationBar(), screen_colors::surface(), screen_colors::kAppPurple);
  // The grid is reloaded on appearing only if a reload was asked for; otherwise coming back from
  // another screen keeps the tiles as they are. The flag is cleared first, so one request gives
  // one reload.
  if (!shouldReload) return;
  shouldReload = false;
  reloadOptions();
}

void DMScreenMainCollectionVC::viewWillDisappear(bool animated) {
  ScreenController::viewWillDisappear(animated);
  setOrientationLock(platform::ui::InterfaceOrientationMask::all());
}

void DMScreenMainCollectionVC::viewWillTransition(platform::graphics::Size size) {
  ScreenController::viewWillTransition(size);
  // The tile size comes from the screen bounds and the grid's width, which can still hold the old
  // values while the change is being announced. Deferring the layout lets it measure the new ones.
  later([this] { applyLayout(); });
}

std::shared_ptr<platform::ui::CollectionViewFlowLayout> DMScreenMainCollectionVC::makeLayout() const {
  auto layout = std::make_shared<platform::ui::CollectionViewFlowLayout>();
  const platform::graphics::Size screen = platform::ui::Device::current().screenBounds().size;
  // The tile size is fixed when the layout is made. A change of screen size, grid width or the
  // square tiles setting therefore shows only after applyLayout puts in a fresh layout.
  layout->setItemSize(dmScreenTileSize(
      {screen, collectionView != nullptr ? collectionView->frame().width() : 0,
       quorin::Quorin::actions().isIPad(), getBoolSetting(SettingsKey::isShowingSquareTiles), kSpacing}));
  layout->setSectionInset({0, kSpacing, 0, kSpacing});
  layout->setMinimumInteritemSpacing(0);
  return layout;
}

void DMScreenMainCollectionVC::applyLayout() {
  collectionView->setCollectionViewLayout(makeLayout(), false);
}

void DMScreenMainCollectionVC::updateFilterButton() {
  // Choosing no kind at all dims the button just as choosing every kind does, because mixed is
  // false for both.
  filterButtonAlpha = mixed(tileKindFlags(currentScreen())) ? kFilterNarrowedAlpha : kFilterAllAlpha;
  // The bar is light in light mode, so the button keeps the app colour and shows its state by alpha.
  filterButton->setTintColor(Color::fromRgb255(175, 104, 192, filterButtonAlpha));
}

// ---------------------------------------------------------------------------------------------
// The stored screen and its entries

Screen& DMScreenMainCollectionVC::currentScreen() {
  // The watch has to exist before the first read, so that a null result can be told apart: the
  // screen is missing, or it could not be read.
  const ReadFailureWatch watch;
  // Without a campaign this controller shows the main screen; with one, the campaign's own.
  Screen* stored = campaign == nullptr ? getMainScreen() : getScreen(*campaign);
  // A screen that could not be read is not missing: a second one would copy the tiles again.
  if (stored == nullptr && watch.sawFailure() && liveEntity(shownScreen_) != nullptr) return *shownScreen_;
  if (stored != nullptr && campaign != nullptr) log("loading campaign visible options");
  // The main screen is made on demand from the defaults. Resetting relies on this: it deletes the
  // screen and lets the next call build a new one.
  if (stored == nullptr && campaign == nullptr) stored = defaultScreenOptions();
  if (stored == nullptr) {
    log("loading new campaign screen, creating initial options");
    // A campaign opened before the main screen ever was would copy nothing and stay empty, as
    // campaign screens get no built-in tiles later: the main screen is made first.
    if (getMainScreen() == nullptr) defaultScreenOptions();
    stored = createCampaignScreen(*campaign);
  }
  // Remembered as the fallback for a later failed read. The entity may have been deleted since,
  // which is why it is checked with liveEntity before it is returned above.
  shownScreen_ = stored;
  return *stored;
}

void DMScreenMainCollectionVC::reloadOptions() {
  // Set up before both the screen and its entries are read, so a failure in either one counts.
  const ReadFailureWatch watch;
  Screen& screen = currentScreen();
  std::vector<UVLDMScreenObject> entries =
      screen.showHidden() ? getScreenObjects(screen) : getVisibleScreenObjects(screen);
  // Must come before uvlOptions is replaced. A partly read list would otherwise take the place of
  // the good one, and its order would then be written to the store.
  if (keptTilesAfterFailedRead(watch.sawFailure())) return;
  // After a move by hand the entries keep the order in which the store returns them. Sorting them
  // here would undo the user's arrangement.
  if (screen.didMove()) {
    uvlOptions = std::move(entries);
  } else {
    const auto kinds = visibleTileKinds(screen);
    const bool alphaForward = screen.alphaForward();
    sortDMScreenObjects(entries, alphaForward);
    std::erase_if(entries,
                  [&kinds](const UVLDMScreenObject& entry) { return !passesTileKindFilter(entry, kinds); });
    save();
    uvlOptions = std::move(entries);
    // Stores the order just computed, so the stored positions agree with what the grid shows when
    // the user next drags a tile.
    saveScreenObjectOrder(uvlOptions);
  }
  // The keys match the entries by index, so they are rebuilt after the list is replaced and before
  // the search below uses them.
  indexSearchKeys();
  // Read again on each reload, so a changed size setting takes effect, and then kept, so that
  // drawing a cell does not have to look up the setting.
  tileFont_ = platform::ui::FontLibrary::font("Montserrat-Bold", tileFontSize());
  // The matches follow the entries, so a search typed before they were loaded still finds them.
  if (isSearching()) return search(searchBar->text());
  collectionView->reloadSections({0});
}

// Runs on each reload, not just on failed ones, because a good read has to hide the notice again.
// True tells the caller to stop and leave the list alone.
bool DMScreenMainCollectionVC::keptTilesAfterFailedRead(bool readFailed) {
  readFailureNotice->setHidden(!readFailed);
  if (!readFailed) return false;
  log("error reading the DM screen");
  // The old list may still name objects that were deleted meanwhile, for example by a reset, and
  // drawing those would touch dead entities. With five entries and one deleted, the other four
  // stay on show.
  std::erase_if(uvlOptions, [](const UVLDMScreenObject& entry) {
    if (entry.isFolder) return liveEntity(entry.folder) == nullptr;
    return entry.option && entry.option->screenOption != nullptr && entry.option->screenOption->isDeleted();
  });
  indexSearchKeys();
  if (isSearching())
    search(searchBar->text());
  else
    collectionView->reloadSections({0});
  return true;
}

// The null check covers calls made before setUpViews has created the search bar.
bool DMScreenMainCollectionVC::isSearching() const {
  return searchBar != nullptr && !searchBar->text().empty();
}

// Row numbers from the grid mean positions in this list, not in uvlOptions: during a search, row 0
// is the first match, wherever it stands in the full list. The reference follows later changes to
// the list, so code that acts after a delay copies the entry it needs.
const std::vector<UVLDMScreenObject>& DMScreenMainCollectionVC::shownEntries() const {
  return isSearching() ? uvlFilteredOptions : uvlOptions;
}

// ---------------------------------------------------------------------------------------------
// The grid

std::int64_t DMScreenMainCollectionVC::numberOfItemsInSection(platform::ui::CollectionView&, std::int64_t) {
  return std::ssize(shownEntries());
}

platform::ui::CollectionViewCell* DMScreenMainCollectionVC::cellForItemAt(platform::ui::CollectionView& view,
                                                                          platform::ui::IndexPath indexPath) {
  auto& cell = view.dequeue<NDMReferenceCell>(NDMReferenceCell::kReuseIdentifier, indexPath);
  const auto& entries = shownEntries();
  // The grid may ask for a row that a shorter list no longer has. It still needs a cell, so the
  // dequeued one is returned unfilled.
  if (indexPath.row < 0 || indexPath.row >= std::ssize(entries)) return &cell;
  fill(cell, entries[static_cast<std::size_t>(indexPath.row)], indexPath.row);
  return &cell;
}

// Cells are reused, so each property is set on each call, including those that only go back to
// their default; whatever is skipped would show the previous entry's look.
void DMScreenMainCollectionVC::fill(NDMReferenceCell& cell, const UVLDMScreenObject& entry,
                                    std::int64_t row) {
  // Covers a cell drawn before the first reload has chosen the font.
  if (!tileFont_) tileFont_ = platform::ui::FontLibrary::font("Montserrat-Bold", tileFontSize());
  cell.title->setFont(*tileFont_);
  cell.setTitle(entry.name());
  const bool plainTitle = entry.isFolder || !entry.option;
  cell.title->setTextColor(plainTitle ? Color::white() : tileTextColor(*entry.option));
  // Gradients are added as layers, so the old ones must go first or they would pile up in a reused
  // cell.
  quorin::removeGradientLayers(*cell.backer);
  quorin::addGradient(*cell.backer, std::vector<Color>{entry.color(), entry.secondaryColor()});
  if (entry.isFolder) {
    cell.icon->setImage(ZiVUzeri(ZiVUzeri::folder).template_());
    cell.icon->setTintColor(Color::white());
  } else {
    const auto icon = entry.option ? tileIcon(*entry.option) : std::nullopt;
    cell.icon->setImage(icon.value_or(ZiVUzeri(ZiVUzeri::defaultCharacter).icon()));
    // Tile icons keep their own colours. Clearing the tint removes the white left behind if this
    // cell last showed a folder.
    cell.icon->setTintColor(std::nullopt);
  }
  cell.setContentAlpha(isHidden(entry) ? kHiddenAlpha : 1);
  // The row is stored on both views because each is used alone: the button's tag lets a tap name
  // its entry, and the cell's tag lets handleLongGesture find the pressed cell.
  cell.visibilityButton->setTag(row);
  cell.setTag(row);
  cell.delegate = this;
}

void DMScreenMainCollectionVC::didSelectItemAt(platform::ui::CollectionView& view,
                                               platform::ui::IndexPath indexPath) {
  this->view()->endEditing();
  const auto& entries = shownEntries();
  if (indexPath.row < 0 || indexPath.row >= std::ssize(entries)) return;
  // A copy, not a reference, since opening an entry may lead to a reload that replaces the list.
  const UVLDMScreenObject entry = entries[static_cast<std::size_t>(indexPath.row)];
  open(entry, view.cellForItem(indexPath));
}

// Reloads at once and then drops any pending request, so viewDidAppear does not load the same
// tiles a second time.
void DMScreenMainCollectionVC::compendiumRefresh() {
  reloadOptions();
  shouldReload = false;
}

void DMScreenMainCollectionVC::tileAlertDidClose() {
  searchBar->endEditing();
}

// ---------------------------------------------------------------------------------------------
// Search

void DMScreenMainCollectionVC::textDidChange(platform::ui::SearchBar&, const std::string& searchText) {
  search(searchText);
}

// Matches the text anywhere in the name, ignoring case: "dra" finds "Red Dragon". Matches keep the
// order of uvlOptions. An empty text matches every key, but shownEntries then uses the full list
// anyway.
void DMScreenMainCollectionVC::search(const std::string& text) {
  const std::string wanted = platform::foundation::lowercased(text);
  uvlFilteredOptions.clear();
  // Both sizes bound the loop, so a key list shorter than the entries cannot be read past its end.
  for (std::size_t index = 0; index < uvlOptions.size() && index < searchKeys_.size(); ++index)
    if (searchKeys_[index].find(wanted) != std::string::npos) uvlFilteredOptions.push_back(uvlOptions[index]);
  collectionView->reloadData();
}

// Names are lowercased once per list, not once per keystroke. Key i belongs to uvlOptions[i], so
// code that reorders or shortens the entries must do the same to the keys or call this again.
void DMScreenMainCollectionVC::indexSearchKeys() {
  searchKeys_.clear();
  searchKeys_.reserve(uvlOptions.size());
  for (const UVLDMScreenObject& entry : uvlOptions)
    searchKeys_.push_back(platform::foundation::lowercased(entry.name()));
}

void DMScreenMainCollectionVC::searchBarSearchButtonClicked(platform::ui::SearchBar& bar) {
  bar.endEditing();
}

// ---------------------------------------------------------------------------------------------
// Filter

void DMScreenMainCollectionVC::filterPressed() {
  Screen& screen = currentScreen();
  // Keeps what the alert starts with, so that its answer can be compared later. The order is fixed
  // as sort, hidden, kinds, and both the blocks below and the code that reads the answer depend on
  // it.
  previousFilterStates = {{screen.alphaForward(), !screen.alphaForward()},
                          {screen.showHidden(), !screen.showHidden()},
                          tileKindFlags(screen)};
  auto alert = std::make_shared<quorin::VLFilterAlert>(quorin::VLFilterAlert::nibName,
                                                       quorin::VLFilterAlert::nibBundle());
  alert->tag = 0;
  alert->delegate = this;
  present(alert, true);
  // The filter blocks are added to the alert's views, so those must be loaded first, whether or
  // not presenting has done it yet.
  alert->loadViewIfNeeded();
  alert->setActionButton("Filter", std::nullopt);
  // Names and flags are paired by position, so the kinds must be listed in the same order as the
  // flags from tileKindFlags.
  std::vector<std::string> kindNames;
  for (DnDDMScreenTileType kind : filterableTileKinds())
    kindNames.push_back(quorin::camelCaseToWords(kind.rawValue()));
  const auto block = [&alert](const std::string& name, const std::vector<std::string>& options,
                              const std::vector<bool>& states, bool toggleOption, bool singleSelect) {
    alert->addFilter(name, options, std::nullopt, screen_colors::kAppPurple, std::nullopt, states,
                     toggleOption, false, false, singleSelect, false, nullptr, false, true);
  };
  // The first two blocks are either-or choices and so allow a single selection, while several
  // kinds can be chosen at once.
  block("Alphabetical Sort", kSortOptions, previousFilterStates[0], false, true);
  block("Show Hidden", kShowHiddenOptions, previousFilterStates[1], false, true);
  block("Type", kindNames, previousFilterStates[2], true, false);
}

void DMScreenMainCollectionVC::VLFilterAlertFinishedWith(
    std::int64_t, const std::vector<std::vector<bool>>& selectedStates) {
  // An unchanged answer has to stop here: going on would clear didMove and replace an order made
  // by hand with the alphabetical one.
  if (selectedStates == previousFilterStates) return log("VLFilterAlertFinishedWith did not change");
  // The first flag of the first two lists is read below, so both lists must have one.
  if (selectedStates.size() < 3 || selectedStates[0].empty() || selectedStates[1].empty()) return;
  Screen& screen = currentScreen();
  bool stored = screen.setAlphaForward(selectedStates[0][0]).ok();
  // The setter stands to the left of && so that it runs even when an earlier one failed. With the
  // operands swapped, one failure would skip the remaining settings.
  stored = screen.setShowHidden(selectedStates[1][0]).ok() && stored;
  stored = setTileKindFlags(screen, selectedStates[2]).ok() && stored;
  // Gives up the hand-made order. While didMove is set, reloadOptions neither sorts nor filters by
  // kind, so the new choice would have no visible effect.
  stored = screen.setDidMove(false).ok() && stored;
  if (!stored) log("error storing the filter of the screen");
  save();
  updateFilterButton();
  reloadOptions();
}

// ---------------------------------------------------------------------------------------------
// Hiding

void DMScreenMainCollectionVC::promptVisibilityToggle(std::int64_t index) {
  const auto& entries = shownEntries();
  if (index < 0 || index >= std::ssize(entries)) return;
  // The answer comes later, when the list may have been replaced and the index may point to
  // another tile, so the entry itself is copied and captured.
  const UVLDMScreenObject entry = entries[static_cast<std::size_t>(index)];
  const bool hidden = isHidden(entry);
  const std::string verb = hidden ? "Show" : "Hide";
  auto alert = QuorinAlert::message(verb, "Would you like to " + platform::foundation::lowercased(verb) +
                                              " this tile (" + entry.name() + ")?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [this, entry, hidden](QuorinAlertButton button) {
                     if (button != QuorinAlertButton::doubleTextRight) return;
                     // The change is deferred so that the alert's button handler returns before
                     // the grid is reloaded.
                     later([this, entry, hidden] {
                       bool stored = false;
                       // Sets the opposite of the state seen when the question was asked, so "Yes"
                       // does what the text said. After the reload a newly hidden entry
                       // disappears, or stays faded if hidden entries are being shown.
                       if (entry.option && entry.option->screenOption != nullptr)
                         stored = entry.option->screenOption->setIsHidden(!hidden).ok();
                       else if (entry.folder != nullptr)
                         stored = entry.folder->setIsHidden(!hidden).ok();
                       if (!stored) log("error changing the visibility of " + entry.name());
                       save();
                       reloadOptions();
                     });
                   });
  showAlert(std::move(alert));
}

// ---------------------------------------------------------------------------------------------
// Moving

bool DMScreenMainCollectionVC::canMoveItemAt(platform::ui::CollectionView&, platform::ui::IndexPath) {
  // Rows are positions among the matches during a search, so a move would be applied to the wrong
  // entries of the full list.
  return !isSearching();
}

void DMScreenMainCollectionVC::handleLongGesture(platform::ui::GestureRecognizer& gesture) {
  using State = platform::ui::GestureRecognizer::State;
  // Checked here as well, because the gesture would otherwise start a movement or reveal a button
  // before the grid asks whether the item can move.
  if (isSearching()) return log("filtering");
  switch (gesture.state()) {
  case State::began: {
    const auto indexPath = collectionView->indexPathForItemAtPoint(gesture.locationIn(collectionView));
    if (!indexPath) return;
    // Finds the pressed cell by the row that fill stored in its tag. Hidden cells are skipped
    // because one waiting for reuse can still carry an old tag.
    for (NDMReferenceCell* cell : platform::ui::subviewsOf<NDMReferenceCell>(*collectionView))
      if (!cell->isHidden() && cell->tag() == indexPath->row) cell->revealVisibilityButton();
    collectionView->beginInteractiveMovementForItem(*indexPath);
    return;
  }
  case State::changed:
    return collectionView->updateInteractiveMovementTargetPosition(gesture.locationIn(collectionView));
  case State::ended:
    return collectionView->endInteractiveMovement();
  case State::possible:
  case State::cancelled:
  case State::failed:
    // A broken-off drag must not leave a tile between places. The reload then draws the tiles
    // again from the unchanged list.
    collectionView->cancelInteractiveMovement();
    collectionView->reloadData();
    return;
  }
  platform::foundation::unreachable("every gesture state is handled");
}

void DMScreenMainCollectionVC::moveItemAt(platform::ui::CollectionView&, platform::ui::IndexPath source,
                                          platform::ui::IndexPath destination) {
  log("Starting Index: " + std::to_string(source.row) + "Ending Index: " + std::to_string(destination.row));
  if (isSearching()) return;
  if (source.row < 0 || source.row >= std::ssize(uvlOptions) || destination.row < 0 ||
      destination.row >= std::ssize(uvlOptions))
    return;
  // The destination counts positions after the removal, so the entry is erased first and then
  // inserted. With A, B, C, D, moving row 0 to row 2 leaves B, C, D and then gives B, C, A, D. As
  // both rows lie below the size, inserting at the end is the furthest possible case.
  UVLDMScreenObject moved = uvlOptions[static_cast<std::size_t>(source.row)];
  uvlOptions.erase(uvlOptions.begin() + source.row);
  uvlOptions.insert(uvlOptions.begin() + destination.row, std::move(moved));
  // The key makes the same move as its entry, which keeps the indexes paired without lowercasing
  // every name again. If the sizes differ, the pairing is already lost and the keys are rebuilt.
  if (searchKeys_.size() == uvlOptions.size()) {
    std::string key = std::move(searchKeys_[static_cast<std::size_t>(source.row)]);
    searchKeys_.erase(searchKeys_.begin() + source.row);
    searchKeys_.insert(searchKeys_.begin() + destination.row, std::move(key));
  } else {
    indexSearchKeys();
  }
  // The flag and the order belong together: the flag keeps the next reload from sorting, and the
  // saved order is what that reload then shows.
  if (!currentScreen().setDidMove(true).ok()) log("error storing the hand-made order");
  save();
  saveScreenObjectOrder(uvlOptions);
}

// ---------------------------------------------------------------------------------------------
// Folders, creation, reset and leaving

void DMScreenMainCollectionVC::addPressed() {
  log("create new folder");
  auto alert =
      QuorinAlert::question("Name", "What do you want to call your new folder?", QuorinAlertType::textfield);
  alert->setTextfield([this](std::optional<std::string> text) {
    log("new : " + text.value_or("nil"));
    // A missing or empty name ends the process before the colour is asked, so no folder without a
    // name is created.
    if (!text || text->empty()) return;
    later([this, name = *text] { askFolderColor(name); });
  });
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                   [alert = QPointer<QuorinAlert>(alert.get())](QuorinAlertButton button) {
                     if (!alert) return;
                     // The checkmark runs the dismiss actions before closing, while cancel just
                     // closes.
                     if (button == QuorinAlertButton::doubleIconRight) alert->dismissActions();
                     alert->dismiss();
                   });
  alert->performDismissActions = true;
  // The button handler closes the alert itself, after it has dealt with the text. Taps outside are
  // ignored, so one of the two buttons has to be used.
  alert->dismissOnButtonPressed = false;
  alert->allowBackgroundDismiss = false;
  showAlert(std::move(alert)).startEditing();
}

void DMScreenMainCollectionVC::askFolderColor(const std::string& name) {
  auto alert = QuorinAlert::question("Color", "What color would you like to associate with this folder?",
                                     QuorinAlertType::collection);
  alert->setCollection(quorin_alert::QuorinAlertCollectionType{quorin_alert::QuorinAlertCollectionColors{}});
  alert->set(QuorinAlertShape::padded);
  alert->dismissOnButtonPressed = false;
  alert->allowBackgroundDismiss = false;
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                   [this, name, alert = QPointer<QuorinAlert>(alert.get())](QuorinAlertButton button) {
                     if (!alert) return;
                     // The colour is read while the alert still exists, before it is dismissed. If
                     // none was picked, index 0 is used. Cancel creates nothing.
                     if (button == QuorinAlertButton::doubleIconRight)
                       createFolder(name, alert->getIntResult().value_or(0));
                     alert->dismiss();
                   });
  showAlert(std::move(alert));
}

void DMScreenMainCollectionVC::createFolder(const std::string& name, std::int64_t colorIndex) {
  auto* folder = viewContext().insert<ScreenFolder>();
  // This chain stops at the first setter that fails, but the index and the link to the screen
  // below are still attempted, since their calls come before the && stored.
  bool stored = folder->setName(name).ok() && folder->setColor(storedInt16(colorIndex)).ok() &&
                folder->setOrder(0).ok();
  stored = folder->setIndex(storedInt16(CoreDataManager::getNextFolderIndex())).ok() && stored;
  // Entries are read through their screen, so without this link the new folder would be saved but
  // not appear in the grid.
  stored = currentScreen().addToFolders(folder).ok() && stored;
  if (!stored) log("error storing the new folder");
  save();
  reloadOptions();
}

void DMScreenMainCollectionVC::addNewTilePressed() {
  view()->endEditing();
  auto alert = QuorinAlert::choice("Create New", "What do you want to create?");
  alert->set(QuorinAlertShape::padded);
  std::vector<std::string> titles;
  for (const CreateRow& row : kCreateRows)
    titles.emplace_back(row.title);
  alert->setButtonList(titles, std::nullopt);
  alert->setButtonList(QuorinAlert::NumCompletion([this](std::optional<std::int64_t> index) {
    // Closing the menu without a choice gives no index, and an index outside the table is ignored
    // too.
    if (!index || *index < 0 || *index >= std::ssize(kCreateRows)) return;
    const DnDSegue segue = kCreateRows[static_cast<std::size_t>(*index)].segue;
    later([this, segue] {
      // prepare hands the creator the tile of targetOption. One left from an earlier tile would
      // open that tile for editing in place of a new one.
      targetOption.reset();
      performDeclaredSegue(segue);
    });
  }));
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, nullptr);
  showAlert(std::move(alert));
}

void DMScreenMainCollectionVC::resetScreenButtonPressed() {
  Screen& screen = currentScreen();
  // The two kinds of screen reset differently: the main one is deleted and built again from the
  // defaults, a campaign's is refilled with copies of the main screen's entries after a question.
  if (!screen.isMain()) return resetCampaignScreen();
  // The screen reference must not be used after this. The reload below calls currentScreen, which
  // finds no main screen and makes a new one.
  if (!viewContext().deleteObject(&screen).ok()) log("error deleting the main screen");
  save();
  reloadOptions();
  auto alert = QuorinAlert::message("Reset", "You have reset the data for your main screen.");
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, nullptr);
  showAlert(std::move(alert));
  reloadOptions();
}

void DMScreenMainCollectionVC::resetCampaignScreen() {
  auto alert =
      QuorinAlert::message("Reset", "Are you sure you would like to reset your screen? This will set your "
                                    "screen to the current state of your "
                                    "main screen (the screen you can be reached from the campaign list)");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, [this](QuorinAlertButton button) {
    if (button != QuorinAlertButton::doubleTextRight) return;
    later([this] {
      log("right");
      // Looked up when the reset runs, not captured when the question was asked, as the stored
      // screen may have changed in between.
      Screen& screen = currentScreen();
      bool stored = true;
      // The old entries go before the new ones are added; otherwise the campaign would hold both
      // sets.
      for (ScreenOption* option : screen.options())
        stored = viewContext().deleteObject(option).ok() && stored;
      for (ScreenFolder* folder : screen.folders())
        stored = viewContext().deleteObject(folder).ok() && stored;
      // Entries are copied, not shared, so later edits on the campaign's screen leave the main
      // screen as it is. An entry without its stored object is skipped.
      for (const UVLDMScreenObject& entry : getMainScreenObjects()) {
        if (entry.isFolder && entry.folder != nullptr)
          stored = screen.addToFolders(copyScreenFolder(*entry.folder, nullptr)).ok() && stored;
        else if (!entry.isFolder && entry.option && entry.option->screenOption != nullptr)
          stored = screen.addToOptions(copyScreenOption(*entry.option->screenOption)).ok() && stored;
      }
      if (!stored) log("error resetting the screen");
      // A single save covers the removals and the copies, after both are complete.
      save();
      reloadOptions();
    });
  });
  showAlert(std::move(alert));
}

void DMScreenMainCollectionVC::backButtonPressed() {
  (void)unwindToConductor();
}

void DMScreenMainCollectionVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  ScreenController::prepare(transition, sender);
  if (transition.is(segue::toCalculatorFromScreen)) {
    transition.destinationAs<CalculatorReceiver>().openFrom(DnDLocation::screen);
  }
  // The viewer gets its data only when the target is a tile with a PDF location. The target must
  // therefore be set before the segue is performed.
  if (transition.is(segue::toPDFLocationViewerFromScreen) && targetOption &&
      targetOption->customPDFLocation != nullptr)
    transition.destinationAs<LibraryViewerReceiver>().receive(
        viewingOf(*targetOption->customPDFLocation, true));
  if (isCreatorSegue(transition.identifier())) {
    // The creator holds the screen weakly and edits the target's tile, or makes a new one.
    const std::shared_ptr<CompendiumDelegate> opener(weak_from_this().lock(), this);
    transition.destinationAs<CreationReceiver>().receive(opener,
                                                         targetOption ? targetOption->uvlObject() : nullptr);
  }
}

} // namespace velmora
