#include "app/compendium/list/custom_creator_table_vc.h"

#include "alert/quorin_alert.h"
#include "app/compendium/list/creation_menu.h"
#include "app/compendium/list/search_cell_setup.h"
#include "app/compendium/list/search_rows_measured_ahead.h"
#include "app/store/read_failure_watch.h"
#include "app/ui/cells/empty_compendium_cell.h"
#include "app/ui/list_search_bar.h"
#include "app/ui/read_failure_notice.h"
#include "app/ui/screen_colors.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/object/compendium_folders.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/settings/settings_key.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_lists.h"
#include "framework/ui/quorin_exp_search_cell.h"
#include "framework/ui/quorin_search_cell.h"
#include "framework/ui/vl_loading.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/graphics/font.h"
#include "platform/services/beside_turns.h"
#include "platform/services/let_go_when_idle.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/font_library.h"
#include "platform/ui/frames_cut_into.h"
#include "platform/ui/glyphs_ahead.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/segue.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"

#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;

constexpr Color kRaisedDark = Color::fromRgb255(83, 95, 101);
constexpr Color kGuideRed = Color::fromRgb255(195, 62, 55);
constexpr Color kGuideBlue = Color::fromRgb255(51, 119, 204);
constexpr Color kGuideGreen = Color::fromRgb255(118, 156, 71);
constexpr Color kGuideGrey = Color::fromRgb255(147, 164, 172);
constexpr double kDimmedAlpha = 0.65;
constexpr double kButtonSize = 40;
constexpr double kIconInset = 8;
constexpr double kBarHeight = 56;
constexpr const char* kTileCell = "tileCell";
constexpr const char* kExpTileCell = "expTileCell";
constexpr double kGuideSymbolSize = 20;
constexpr const char* kFolderEmoji = "📚";

// The kinds the kind picker offers, by row.
constexpr std::array<DnDCompendiumTypes::Case, 5> kPickerKinds{
    DnDCompendiumTypes::compendium, DnDCompendiumTypes::spells, DnDCompendiumTypes::equipment,
    DnDCompendiumTypes::monsters, DnDCompendiumTypes::features};
const std::vector<std::string> kPickerRows{"All", "Spells", "Equipment", "Monsters", "Features/Feats"};

enum class GuideAction : std::uint8_t {
  search,
  filter,
  kindPicker,
  importFile,
  exportFile,
  create,
  createLast,
  advanced
};

struct GuideRow {
  const char* title;
  const char* subtitle;
  const char* bubble;
  Color color;
  GuideAction action;
};

// Row 6 is written from the kind created last when the cell is made.
constexpr std::array<GuideRow, 8> kGuideRows{{
    {"SEARCH", "Press here if you would like to use the SEARCH BAR to find content in your compendium.", "🔍",
     kGuideRed, GuideAction::search},
    {"FILTER", "Press here if you would like to use FILTERS to narrow down content in your compendium.",
     "🧐", kGuideRed, GuideAction::filter},
    {"ADVANCED FILTERS",
     "Press here if you would like to use type specific ADVANCED FILTERS to narrow down content in your "
     "compendium.",
     "🤔", kGuideRed, GuideAction::kindPicker},
    {"IMPORT", "Press here if you would like to IMPORT .quorin file content into your compendium.", "⤵️",
     kGuideBlue, GuideAction::importFile},
    {"EXPORT", "Press here if you would like to EXPORT content from your compendium to a .quorin file.",
     "⤴️", kGuideBlue, GuideAction::exportFile},
    {"CREATE", "Press here if you would like to CREATE content for your compendium.", "➕", kGuideGreen,
     GuideAction::create},
    {"", "", "", kGuideGreen, GuideAction::createLast},
    {"ADVANCED", "Press here if you would like to see ADVANCED settings.", "⚙️", kGuideGrey,
     GuideAction::advanced},
}};

// What a guide row shows; the "CREATE" row of the kind created last is written as it stands now.
struct GuideRowShown {
  std::string title;
  std::string subtitle;
  std::string bubble;
  Color color;
};

GuideRowShown guideRowShown(std::size_t index) {
  const GuideRow& row = kGuideRows[index];
  if (row.action != GuideAction::createLast) return {row.title, row.subtitle, row.bubble, row.color};
  const std::optional<CreationChoice> last = lastCreationKind();
  const std::string name =
      last ? platform::foundation::uppercased(last->variant.value_or(last->kind.proper())) : "NONE";
  return {"CREATE " + name, "Press here if you would like to use the CREATE " + name + " module.",
          last ? last->kind.icon() : "⭐️", row.color};
}

// The guide's bubbles hold one symbol, drawn at the size of the row's title to be read at once.
platform::graphics::Font guideSymbolFont() {
  return platform::ui::FontLibrary::font("Montserrat-Bold", kGuideSymbolSize);
}

bool guideLabelHasFont(const platform::ui::Label& label, const platform::graphics::Font& font) {
  return label.font().qFont() == font.qFont() && label.font().pointSize() == font.pointSize();
}

// Whether every guide row is on screen, settled (not fading, pressed or selected), in a cell
// showing what the row shows now: loading the guide again would fade each row into itself.
bool guideRowsShownAsTheyStand(const platform::ui::TableView& table) {
  if (table.numberOfSections() != 1 || table.numberOfRowsInSection(0) != std::ssize(kGuideRows) ||
      !table.indexPathsForSelectedRows().empty() ||
      table.indexPathsForVisibleRows().size() != kGuideRows.size())
    return false;
  const platform::graphics::Font symbolFont = guideSymbolFont();
  for (std::size_t index = 0; index < kGuideRows.size(); ++index) {
    const auto* cell = table.visibleCell<quorin::QuorinExpSearchCell>(
        {.section = 0, .row = static_cast<std::int64_t>(index)});
    if (cell == nullptr || cell->isHighlighted() || cell->alpha() != 1 ||
        platform::ui::Animator::shared().isAnimating(*cell))
      return false;
    const GuideRowShown row = guideRowShown(index);
    if (cell->title->text() != row.title || cell->subtitle->text() != row.subtitle ||
        cell->bubble->title() != row.bubble || cell->bubble->backgroundColor() != row.color ||
        !guideLabelHasFont(*cell->bubble->titleLabel(), symbolFont))
      return false;
  }
  return true;
}

} // namespace

// The whole compendium's lists hold a hundred thousand objects and more: freed at once, they would
// hold the turn that lets the list go for many milliseconds.
CustomCreatorTableVC::~CustomCreatorTableVC() {
  for (UVLObjectList* list : {&allObjects, &objects, &folderObjects})
    platform::services::letGoWhenIdle(std::move(*list));
  for (FoundRows* found : {&filteredObjects, &filteredFolderObjects})
    platform::services::letGoWhenIdle(found->takeList());
}

void CustomCreatorTableVC::viewDidLoad() {
  ScreenController::viewDidLoad();
  setUpList();
  observeKeyboard();
  // Back from a creator or the detail screen: the next appearance loads again when content changed.
  for (const DnDSegue unwind :
       {DnDSegue::unwindFromCreatorDetailToCreator, DnDSegue::unwindFromCreationProcessToCreator})
    addUnwindAction(unwind.rawValue(), [this](platform::ui::Segue&) {
      if (!hasReloadedContent) startLoading("Updating content...");
    });
}

void CustomCreatorTableVC::viewWillAppear(bool animated) {
  ScreenController::viewWillAppear(animated);
  // The search rows show them; the first letter typed should not wait for their files.
  quorin::DnDSourceType::decodeIconsAhead();
  startLoading();
  // The store reads the rows on another thread meanwhile, from the next turn on: a screen that
  // covers the list in this one (a creator restored over it) puts the reading off with the load.
  if (type == DnDCompendiumTypes::compendium && !hasReloadedContent && !keptLists_.everything())
    waitingLoads_.push_back(platform::services::MainQueue::main().async([self = weak_from_this()] {
      if (!self.expired()) readAheadAllObjects();
    }));
  loadAfterDelay();
}

void CustomCreatorTableVC::loadAfterDelay() {
  waitingLoads_.push_back(
      platform::services::MainQueue::main().asyncAfter(kLoadDelay, [self = weak_from_this(), this] {
        if (self.expired()) return;
        // The gathering's first part, begun between a frame of the slide and its drawing or just
        // before the next one, would hold that frame back: it waits for the frame instead.
        if (slidingIn() && tooCloseToTheNextFrame())
          return afterNextFrame([self, this] {
            if (self.expired()) return;
            // Gone from sight meanwhile: the next appearance loads, as for a load still waiting then.
            const AppearanceState state = appearanceState();
            if (state == AppearanceState::disappearing || state == AppearanceState::disappeared) {
              loadPutOff_ = true;
              return;
            }
            getData();
          });
        getData();
      }));
}

void CustomCreatorTableVC::viewDidAppear(bool animated) {
  ScreenController::viewDidAppear(animated);
  if (animated) {
    slideEndPending_ = true;
    afterNextFrame([this, alive = weak_from_this()] {
      if (!alive.expired()) slideEndPending_ = false;
    });
  }
  addButton->setEnabled(true);
  platform::ui::View::animate(kPulseSeconds, 0, {.repeat = true, .autoreverse = true},
                              [button = compendiumTypeButton] { button->setAlpha(kPulseAlpha); });
}

void CustomCreatorTableVC::viewWillDisappear(bool animated) {
  ScreenController::viewWillDisappear(animated);
  // Rows gathered under a screen nobody sees: the next appearance loads them instead.
  for (const platform::services::MainQueue::TaskId waiting : std::exchange(waitingLoads_, {})) {
    platform::services::MainQueue::main().cancel(waiting);
    loadPutOff_ = true;
  }
  // The next screen that needs feature containers builds them again.
  DnDCache::shared().clearFeatureCache("table1");
}

void CustomCreatorTableVC::setUpList() {
  buildViews();
  loader->startAnimating(std::nullopt, "Setting up data...");
  view()->setUserInteractionEnabled(false);
  registerCells();
  if (type == DnDCompendiumTypes::compendium)
    setViewingFolders(getBoolSetting(SettingsKey::isShowingCustomCreatorFolders), false);
  else
    setViewingFolders(false, true);
  compendiumTypeButton->setTitle(quorin::camelCaseToWords(type.rawValue()));
  applyListColors();
}

void CustomCreatorTableVC::buildViews() {
  platform::ui::View& root = *view();
  searchBar = &root.add<platform::ui::SearchBar>();
  searchBar->setDelegate(this);
  auto& bar = root.add<platform::ui::StackView>();
  bar.setAxis(platform::ui::LayoutAxis::horizontal);
  bar.setSpacing(8);
  compendiumTypeButton = &bar.arrange<quorin::QuorinButton>();
  compendiumTypeButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                                  [this](platform::ui::Control&) { showCompendiumKindPicker(); });
  const auto iconButton = [this, &bar](ZiVUzeri icon, std::function<void()> action) {
    auto& button = bar.arrange<quorin::QuorinButton>();
    button.setImage(icon.template_());
    // Inside the round button the icon keeps clear of the edge, which would cut its corners.
    button.setImageEdgeInsets({kIconInset, kIconInset, kIconInset, kIconInset});
    button.setTintColor(Color::white());
    button.setBackgroundColor(screen_colors::kAppPurple);
    button.widthAnchor().constraintEqualToConstant(kButtonSize)->setActive(true);
    button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [action = std::move(action)](platform::ui::Control&) { action(); });
    return &button;
  };
  backToListButton = iconButton(ZiVUzeri::leftArrow, [this] { returnToFolderList(); });
  foldersButton = iconButton(ZiVUzeri::folder, [this] { toggleFolders(); });
  filterButton = iconButton(ZiVUzeri::filter, [this] { filterButtonPressed(); });
  exportButton = iconButton(ZiVUzeri::export_, [this] { exportButtonPressed(); });
  tableView = &root.add<platform::ui::TableView>();
  loader = &root.add<quorin::VLLoading>();
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{searchBar, &bar, tableView})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      searchBar->topAnchor().constraintEqualTo(root.topAnchor()),
      searchBar->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      searchBar->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      bar.topAnchor().constraintEqualTo(searchBar->bottomAnchor(), 4),
      bar.leadingAnchor().constraintEqualTo(root.leadingAnchor(), 12),
      bar.trailingAnchor().constraintEqualTo(root.trailingAnchor(), -12),
      bar.heightAnchor().constraintEqualToConstant(kBarHeight - 16),
      tableView->topAnchor().constraintEqualTo(bar.bottomAnchor(), 8),
      tableView->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      tableView->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
  });
  tableviewBottomConstraint = tableView->bottomAnchor().constraintEqualTo(root.bottomAnchor());
  platform::ui::LayoutConstraint::activate({tableviewBottomConstraint});
  loader->centerOn(root);
  root.bringSubviewToFront(loader);
  addButton = std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::add).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { addButtonPressed(); });
  addButton->setTintColor(screen_colors::kAppPurple);
  navigationItem().setRightBarButtonItem(addButton);
  backButton = std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::back).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { backPressed(); });
  backButton->setTintColor(screen_colors::kAppPurple);
  navigationItem().setLeftBarButtonItem(backButton);
  navigationItem().setTitle("Compendium");
}

void CustomCreatorTableVC::registerCells() {
  tableView->registerNib(quorin::QuorinSearchCell::nib(), kTileCell);
  tableView->registerNib(quorin::QuorinExpSearchCell::nib(), kExpTileCell);
  tableView->registerNib(EmptyCompendiumCell::nib(), EmptyCompendiumCell::kReuseIdentifier);
  tableView->setDataSource(this);
  tableView->setDelegate(this);
  tableView->setContentInset({.top = 0, .left = 0, .bottom = 60, .right = 0});
  // Every row's height comes from `rowHeight()`; this one is what the prepared search cells take.
  tableView->setRowHeight(kRowHeight);
}

void CustomCreatorTableVC::applyListColors() {
  const Color surface = screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white();
  view()->setBackgroundColor(surface);
  tableView->setBackgroundColor(surface);
  compendiumTypeButton->setBackgroundColor(screen_colors::isDark() ? kRaisedDark : Color::white());
  compendiumTypeButton->setTitleColor(screen_colors::kAppPurple);
  styleListSearchBar(*searchBar, kListSearchBarLight);
}

void CustomCreatorTableVC::startLoading(const std::optional<std::string>& subtitle) {
  loader->startAnimating(std::nullopt, subtitle);
  view()->setUserInteractionEnabled(false);
}

void CustomCreatorTableVC::observeKeyboard() {
  using platform::ui::KeyboardNotifications;
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  keyboardShowObserver_ = center.observe(
      KeyboardNotifications::willShowNotification, nullptr,
      [this](const platform::foundation::Notification& notification) { keyboardWillShow(notification); });
  keyboardHideObserver_ =
      center.observe(KeyboardNotifications::willHideNotification, nullptr,
                     [this](const platform::foundation::Notification&) { keyboardWillHide(); });
}

void CustomCreatorTableVC::keyboardWillShow(const platform::foundation::Notification& notification) {
  // The rows end above the keyboard, so the last ones can be scrolled into view while typing.
  if (const auto keyboard = platform::ui::KeyboardNotifications::frameEnd(notification))
    tableviewBottomConstraint->setConstant(-keyboard->height());
}

void CustomCreatorTableVC::keyboardWillHide() {
  tableviewBottomConstraint->setConstant(0);
}

void CustomCreatorTableVC::endEditing() {
  (void)view()->endEditing();
}

void CustomCreatorTableVC::backPressed() {
  endEditing();
  if (isViewingFolders && folderContentType) return returnToFolderList();
  // Pushed from the home screen it goes back there; presented on its own it leaves.
  platform::ui::NavigationController* navigation = navigationController();
  if (navigation != nullptr && navigation->viewControllers().size() > 1) {
    (void)navigation->popViewController(true);
    return;
  }
  dismiss(true);
}

// Lists and modes.

bool CustomCreatorTableVC::isSearching() const {
  // Every row's height asks: whether there is text, without copying it out.
  return searchBar->searchTextField()->hasText();
}

CustomCreatorTableVC::DisplayMode CustomCreatorTableVC::displayMode() const {
  if (isViewingFolders) {
    if (isSearching()) return DisplayMode::folderSearch;
    return folderContentType ? DisplayMode::openFolder : DisplayMode::folderList;
  }
  if (isSearching()) return DisplayMode::search;
  return hasActiveFilter() ? DisplayMode::result : DisplayMode::guide;
}

bool CustomCreatorTableVC::hasActiveFilter() const {
  // Every row asks; the stored filter is read once per load.
  if (!activeFilter_) activeFilter_ = readActiveFilter();
  return *activeFilter_;
}

bool CustomCreatorTableVC::readActiveFilter() const {
  switch (type.value()) {
  case DnDCompendiumTypes::compendium:
    return compendiumFilter.isActive();
  case DnDCompendiumTypes::spells:
    return spellFilter.isActive();
  case DnDCompendiumTypes::monsters:
    return monsterFilter.isActive();
  case DnDCompendiumTypes::equipment:
    return equipmentFilter.isActive();
  case DnDCompendiumTypes::features:
    return featureFilter.isActive();
  case DnDCompendiumTypes::eldritchInvocations:
  case DnDCompendiumTypes::feats:
    return false;
  }
  platform::foundation::unreachable("a compendium list kind without a filter");
}

const UVLObjectList* CustomCreatorTableVC::shownObjects() const {
  switch (displayMode()) {
  case DisplayMode::result:
    return &objects;
  case DisplayMode::search:
    return &filteredObjects.list();
  case DisplayMode::openFolder:
    return &folderObjects;
  case DisplayMode::folderSearch:
    return &filteredFolderObjects.list();
  case DisplayMode::guide:
  case DisplayMode::folderList:
    return nullptr;
  }
  platform::foundation::unreachable("a display mode without rows");
}

bool CustomCreatorTableVC::searchFoundNothing() const {
  if (!isSearching()) return false;
  return isViewingFolders ? filteredFolderObjects.empty() : filteredObjects.empty();
}

const FoundRows* CustomCreatorTableVC::shownFound() const {
  switch (displayMode()) {
  case DisplayMode::search:
    return &filteredObjects;
  case DisplayMode::folderSearch:
    return &filteredFolderObjects;
  case DisplayMode::guide:
  case DisplayMode::result:
  case DisplayMode::folderList:
  case DisplayMode::openFolder:
    return nullptr;
  }
  platform::foundation::unreachable("a display mode without rows");
}

std::size_t CustomCreatorTableVC::shownCount() const {
  if (const FoundRows* found = shownFound()) return found->size();
  const UVLObjectList* shown = shownObjects();
  return shown == nullptr ? 0 : shown->size();
}

UVLObjectPtr CustomCreatorTableVC::itemAt(platform::ui::IndexPath indexPath) const {
  if (indexPath.row < 0 || std::cmp_greater_equal(indexPath.row, shownCount())) return nullptr;
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (const FoundRows* found = shownFound()) return (*found)[row];
  return (*shownObjects())[row];
}

void CustomCreatorTableVC::keepFoundObjects() {
  filteredObjects.keepOwnObjects();
  filteredFolderObjects.keepOwnObjects();
}

void CustomCreatorTableVC::getData() {
  // Loads asked before this one would read nothing it does not: run after it, they would gather
  // the whole compendium again while its objects still show.
  for (const platform::services::MainQueue::TaskId waiting : std::exchange(waitingLoads_, {}))
    platform::services::MainQueue::main().cancel(waiting);
  activeFilter_.reset();
  const bool putOff = std::exchange(loadPutOff_, false);
  if (hasReloadedContent && !putOff) {
    log("getData() hasReloadedContent");
    if (!hasActiveFilter() && !isSearching()) tableView->reloadData();
    loader->stopAnimating();
    view()->setUserInteractionEnabled(true);
    return;
  }
  const std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  const ReadFailureWatch watch;
  const KeptKindLists::Stamps stamps = KeptKindLists::stampsNow();
  const DnDCompendiumTypes kind = type;
  const auto arrived = [self, this, watch, kind, stamps](const UVLObjectList& loaded) {
    if (self.expired() || keptRowsAfterFailedRead(watch)) return;
    keptLists_.keepKind(kind, loaded, stamps);
    showLoaded(loaded, false);
  };
  const UVLObjectList* keptKind = kind == DnDCompendiumTypes::compendium ? nullptr : keptLists_.kind(kind);
  if (keptKind != nullptr) {
    platform::services::MainQueue::main().async([self, this, watch, loaded = *keptKind] {
      if (!self.expired() && !keptRowsAfterFailedRead(watch)) showLoaded(loaded, true);
    });
    return;
  }
  switch (kind.value()) {
  case DnDCompendiumTypes::spells:
    return spellFilter.loadFilteredSpells(arrived);
  case DnDCompendiumTypes::monsters:
    return monsterFilter.getMainFilterManager(arrived);
  case DnDCompendiumTypes::equipment:
    return equipmentFilter.loadEquipment(arrived);
  case DnDCompendiumTypes::features:
    return featureFilter.getMainFilterManager(velmora::allObjects(), arrived);
  case DnDCompendiumTypes::compendium:
    if (const UVLObjectList* kept = keptLists_.everything()) {
      platform::services::MainQueue::main().async([self, this, watch, loaded = *kept] {
        if (!self.expired() && !keptRowsAfterFailedRead(watch)) filterCompendium(loaded, true);
      });
      return;
    }
    // Made beside the user, a part per turn, behind its loader: a tap meanwhile (back, say) waits
    // for one part, not for the whole compendium.
    return getAllObjectsInTurns(
        [self, this, watch, stamps](const UVLObjectList& loaded, ComposedNames names) {
          if (self.expired() || keptRowsAfterFailedRead(watch)) return;
          keptLists_.keepEverything(loaded, stamps);
          filterCompendium(loaded, false, std::move(names));
        },
        gatheringPace());
  case DnDCompendiumTypes::eldritchInvocations:
  case DnDCompendiumTypes::feats:
    return;
  }
}

void CustomCreatorTableVC::showLoaded(const UVLObjectList& loaded, bool kept) {
  forgetSearchPools(kept);
  activeFilter_.reset();
  keepFoundObjects();
  objects = loaded;
  allObjects = loaded;
  loadedNames_ = {};
  reloadListAnimated();
  hasReloadedContent = false;
}

void CustomCreatorTableVC::filterCompendium(const UVLObjectList& loaded, bool kept, ComposedNames names) {
  forgetSearchPools(kept);
  keepFoundObjects();
  allObjects = loaded;
  loadedNames_ = std::move(names);
  // The stored filters made the first time, while the list slides in: a part of their own, after a
  // frame, and the filtering after the next.
  if (slidingIn() && !compendiumFilter.attachStoredFilter())
    return afterNextFrame([this, alive = weak_from_this()] {
      if (alive.expired()) return;
      compendiumFilter.attachOrMakeStoredFilter();
      afterNextFrame([this, alive] {
        if (!alive.expired()) applyCompendiumFilter();
      });
    });
  applyCompendiumFilter();
}

void CustomCreatorTableVC::applyCompendiumFilter() {
  const std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  compendiumFilter.apply(allObjects, [self, this](const UVLObjectList& filtered) {
    if (self.expired()) return;
    activeFilter_.reset();
    keepFoundObjects();
    objects = filtered;
    countFolderObjects();
    updateFilterButtonAlpha();
    buildFolderObjects();
    reloadListAnimated();
    hasReloadedContent = false;
  });
}

void CustomCreatorTableVC::forgetSearchPools(bool keptObjects) {
  // The same objects as before keep the texts the search made for them; new ones start afresh.
  if (keptObjects) {
    searchIndex_.forgetPools();
  } else {
    searchIndex_.reset();
  }
}

bool CustomCreatorTableVC::keptRowsAfterFailedRead(const ReadFailureWatch& watch) {
  if (!watch.sawFailure()) {
    clearReadFailureNotice(*tableView);
    return false;
  }
  // Rows read without some of the store are not the compendium: the list stays as last read.
  showReadFailureNotice(*tableView, kReadFailureText);
  loader->stopAnimating();
  view()->setUserInteractionEnabled(true);
  hasReloadedContent = false;
  return true;
}

void CustomCreatorTableVC::reloadListAnimated() {
  const std::uint64_t load = ++searchLoad_;
  later([this] {
    // Guide rows faded into the same guide rows would show nothing new: they stay as they are.
    if (displayMode() != DisplayMode::guide || !guideRowsShownAsTheyStand(*tableView))
      tableView->reloadSections({0}, platform::ui::TableView::RowAnimation::automatic);
    loader->stopAnimating();
    view()->setUserInteractionEnabled(true);
    if (isSearching()) filterObjects(searchBar->text());
  });
  // The search texts and rows are made once the list shows, before a first letter can be read.
  later([this, load] {
    if (load != searchLoad_) return;
    searchIndex_.beginPreparing(allObjects, std::exchange(loadedNames_, {}));
    searchAhead_ = SearchAhead::reading;
    drawSearchRowsAheadOnce();
    // While the list slides in, its rows' first frame goes first.
    if (appearanceState() != AppearanceState::appearing) return makeSearchReady(load);
    afterNextFrame([this, load, alive = weak_from_this()] {
      if (!alive.expired()) makeSearchReady(load);
    });
  });
}

void CustomCreatorTableVC::drawSearchRowsAheadOnce() {
  // Drawn beside the texts' reading; what needs the texts waits for them.
  if (std::exchange(searchRowsDrawnAhead_, true)) return;
  searchTextsRead_ = drawSearchRowsAhead(
      allObjects, {tableView->bounds().width(), kRowHeight}, searchBar->searchTextField()->font(),
      tableView->devicePixelRatioF(),
      [this, alive = weak_from_this()]() -> std::optional<std::string> {
        if (alive.expired()) return std::string();
        // Told again once a worker still making them has ended (`takeSearchAheadStep`).
        return searchIndex_.charactersBeyondAsciiIfMade();
      },
      waitingForFirstLetter(),
      [this, alive = weak_from_this()] {
        if (!alive.expired()) measureFirstLettersRows();
      });
}

void CustomCreatorTableVC::makeSearchReady(std::uint64_t load) {
  // A later load makes its own ready.
  if (load != searchLoad_ || searchAhead_ == SearchAhead::none) return;
  // While the list slides in, a step a frame, so that the slide goes on between them; else all at
  // once, as a letter may come at any moment, once the slide's last frame is drawn. A letter typed
  // meanwhile reads what is left first.
  const bool sliding = appearanceState() == AppearanceState::appearing;
  if (sliding || !slideEndPending_) takeSearchAheadStep(sliding);
  if (searchAhead_ == SearchAhead::none) return;
  afterNextFrame([this, load, alive = weak_from_this()] {
    if (!alive.expired()) makeSearchReady(load);
  });
}

void CustomCreatorTableVC::afterNextFrame(std::function<void()> task, bool mayWaitAFrameMore) {
  // Asked for twice, run by whichever comes first.
  auto once = std::make_shared<std::function<void()>>(std::move(task));
  const auto run = [this, alive = weak_from_this(), once, mayWaitAFrameMore] {
    if (!*once) return;
    if (mayWaitAFrameMore && !alive.expired() && slidingIn() && tooCloseToTheNextFrame())
      return afterNextFrame(std::exchange(*once, {}), false);
    std::exchange(*once, {})();
  };
  if (platform::ui::Window* window = platform::ui::windowOf(*view())) window->afterNextFrame(run);
  platform::services::MainQueue::main().asyncAfter(platform::ui::Animator::kFrameSeconds, run);
}

bool CustomCreatorTableVC::tooCloseToTheNextFrame() {
  const platform::ui::Animator& animator = platform::ui::Animator::shared();
  return animator.hasUndrawnFrame() ||
         !animator.hasRoomBeforeNextFrame(platform::services::BesideTurn::kShareSeconds);
}

bool CustomCreatorTableVC::slidingIn() const {
  return appearanceState() == AppearanceState::appearing || slideEndPending_;
}

GatheringPace CustomCreatorTableVC::gatheringPace() {
  const std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  const auto sliding = [self, this] { return !self.expired() && slidingIn(); };
  return {.nextPart =
              [this, sliding](std::function<void()> part) {
                if (sliding()) {
                  afterNextFrame(std::move(part));
                } else {
                  platform::services::MainQueue::main().async(std::move(part));
                }
              },
          .roomLeft =
              [sliding](double secondsUsed, double nextStepSeconds) {
                // After a frame of the slide, within the share and before the next frame is due.
                return sliding() &&
                       secondsUsed + nextStepSeconds < platform::services::BesideTurn::kShareSeconds &&
                       platform::ui::Animator::shared().hasRoomBeforeNextFrame(nextStepSeconds);
              },
          .mayBegin =
              [sliding](double stepSeconds) {
                // Beside the slide, only where a step as long as the longest ends before the frame,
                // and never while another program's turns cut into the frames: a step then takes
                // twice its time, and the first one's time is not known.
                return !sliding() || (!platform::ui::framesAreCutInto() &&
                                      platform::ui::Animator::shared().hasRoomBeforeNextFrame(stepSeconds));
              }};
}

void CustomCreatorTableVC::takeSearchAheadStep(bool aStepOnly) {
  // What a step may take beside a frame of the slide, which draws in about as long.
  constexpr double kSlidingShareSeconds = 0.004;
  if (searchAhead_ == SearchAhead::reading) {
    // Only a step beside the slide counts as work beside the user; the whole is waited for.
    std::optional<platform::services::BesideTurn> step;
    if (aStepOnly) step.emplace();
    const auto shareUsed = [&step] { return step && step->secondsUsed() >= kSlidingShareSeconds; };
    if (!searchIndex_.prepareFurther(shareUsed)) return;
    searchIndex_.align(searchPool());
    searchAhead_ = SearchAhead::cells;
    // The rows are made on the next step unless this one has room left.
    if (shareUsed()) return;
  }
  searchAhead_ = SearchAhead::none;
  prepareSearchCells();
  // What needs the texts made waits for the worker off the main thread.
  searchIndex_.afterWorker([this, alive = weak_from_this()] {
    if (!alive.expired() && searchTextsRead_) searchTextsRead_();
  });
}

std::size_t CustomCreatorTableVC::searchRowsShown() const {
  // A screenful of rows and one more, for the row that scrolls in partly.
  return static_cast<std::size_t>(std::ceil(tableView->bounds().height() / kRowHeight)) + 1;
}

void CustomCreatorTableVC::measureFirstLettersRows() {
  // A part of a long list looked through takes a fraction of a turn's slice.
  constexpr std::size_t kObjectsAPart = 4096;
  auto search = std::make_shared<std::optional<ListSearchIndex::FirstFound>>();
  measureSearchRowsAhead(
      searchIndex_.nameInitials(), searchRowsShown(), {tableView->bounds().width(), kRowHeight},
      [this, search](const std::string& letter, std::size_t count) {
        if (!*search || (*search)->term() != letter) search->emplace(letter, count);
        std::optional<UVLObjectList> found =
            searchIndex_.searchFurther(**search, searchPool(), kObjectsAPart);
        if (found) search->reset();
        return found;
      },
      waitingForFirstLetter());
}

std::function<bool()> CustomCreatorTableVC::waitingForFirstLetter() {
  return [this, alive = weak_from_this()] {
    if (alive.expired() || !searchBar->text().empty()) return false;
    const platform::ui::NavigationController* navigation = navigationController();
    return navigation != nullptr && navigation->visibleViewController() == this;
  };
}

void CustomCreatorTableVC::prepareSearchCells() {
  const std::size_t rows = searchRowsShown();
  if (allObjects.empty()) return tableView->prepareCells(kTileCell, rows);
  // Laid out first as a row, its source icon too, so that the first letter's rows only take their
  // own contents rather than give every part its size. Hidden, they draw no icon ahead.
  tableView->prepareCells<quorin::QuorinSearchCell>(
      kTileCell, rows,
      [&object = *allObjects.front()](quorin::QuorinSearchCell& cell) { setUp(cell, object); });
}

void CustomCreatorTableVC::updateFilterButtonAlpha() {
  filterButton->setAlpha(hasActiveFilter() ? 1.0 : kDimmedAlpha);
}

void CustomCreatorTableVC::setCompendiumKind(DnDCompendiumTypes kind, bool reload) {
  if (kind == type) return;
  if (kind == DnDCompendiumTypes::eldritchInvocations || kind == DnDCompendiumTypes::feats) {
    updateFilterButtonAlpha();
    return;
  }
  if (kind == DnDCompendiumTypes::compendium) {
    foldersButton->setHidden(false);
  } else {
    setViewingFolders(false, true);
    filterButton->setHidden(false);
  }
  type = kind;
  activeFilter_.reset();
  compendiumTypeButton->setTitle(quorin::camelCaseToWords(kind.rawValue()));
  if (reload) {
    hasReloadedContent = false;
    startLoading();
    loadAfterDelay();
  }
  updateFilterButtonAlpha();
}

void CustomCreatorTableVC::showCompendiumKindPicker() {
  endEditing();
  auto alert = QuorinAlert::choice("Compendium", "What compendium type do you want to look at?");
  alert->setButtonList(kPickerRows, std::nullopt);
  alert->set(QuorinAlertShape::padded);
  alert->setButtonList(std::vector<Color>(kPickerRows.size(), screen_colors::kAppPurple), std::nullopt);
  std::vector<bool> active;
  for (const DnDCompendiumTypes::Case kind : kPickerKinds)
    active.push_back(type == kind);
  alert->setButtonList(active);
  alert->setButtonList([this](std::optional<std::int64_t> index) {
    later([this, index] {
      if (index && *index >= 0 && *index < std::ssize(kPickerKinds))
        setCompendiumKind(kPickerKinds[static_cast<std::size_t>(*index)], true);
    });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
}

const UVLObjectList& CustomCreatorTableVC::searchPool() const {
  if (isViewingFolders) return folderContentType ? folderObjects : allObjects;
  return objects;
}

void CustomCreatorTableVC::filterObjects(const std::string& term) {
  (isViewingFolders ? filteredFolderObjects : filteredObjects) =
      FoundRows(searchPool(), searchIndex_.searchPlaces(term, searchPool()));
  tableView->reloadData();
}

std::chrono::steady_clock::time_point CustomCreatorTableVC::searchTextsReadyAt() {
  return searchIndex_.awaitPrepared();
}

// Folders.

void CustomCreatorTableVC::setViewingFolders(bool viewing, bool hideFoldersButton) {
  isViewingFolders = viewing;
  foldersButton->setBackgroundColor(screen_colors::kAppPurple);
  foldersButton->setAlpha(viewing ? 1.0 : kDimmedAlpha);
  saveBoolSetting(viewing, SettingsKey(SettingsKey::isShowingCustomCreatorFolders).key());
  filterButton->setHidden(viewing);
  backToListButton->setHidden(!(viewing && folderContentType));
  tableView->reloadData();
  foldersButton->setHidden(hideFoldersButton);
}

void CustomCreatorTableVC::toggleFolders() {
  searchBar->setText("");
  setViewingFolders(!isViewingFolders, false);
}

void CustomCreatorTableVC::openFolder(UVLType kind) {
  if (folderObjectCount[folderRowOf(kind)] == 0 && offerFirstCreation(kind)) return;
  folderContentType = kind;
  foldersButton->setHidden(true);
  backToListButton->setHidden(false);
  buildFolderObjects();
  tableView->reloadData();
}

void CustomCreatorTableVC::returnToFolderList() {
  backToListButton->setHidden(true);
  foldersButton->setHidden(false);
  searchBar->setText("");
  folderContentType = std::nullopt;
  buildFolderObjects();
  tableView->reloadData();
}

void CustomCreatorTableVC::countFolderObjects() {
  folderObjectCount = velmora::countFolderObjects(allObjects);
}

void CustomCreatorTableVC::buildFolderObjects() {
  searchIndex_.forgetMatches();
  keepFoundObjects();
  folderObjects = velmora::buildFolderObjects(allObjects, folderContentType);
}

// Table.

std::int64_t CustomCreatorTableVC::numberOfRowsInSection(platform::ui::TableView&, std::int64_t) {
  switch (displayMode()) {
  case DisplayMode::guide:
    return std::ssize(kGuideRows);
  case DisplayMode::folderList:
    return std::ssize(compendiumFolders());
  case DisplayMode::search:
  case DisplayMode::folderSearch:
    return std::max<std::int64_t>(static_cast<std::int64_t>(shownCount()), 1);
  case DisplayMode::result:
  case DisplayMode::openFolder:
    return static_cast<std::int64_t>(shownCount());
  }
  platform::foundation::unreachable("a display mode without a row count");
}

platform::ui::TableViewCell* CustomCreatorTableVC::cellForRowAt(platform::ui::TableView& table,
                                                                platform::ui::IndexPath indexPath) {
  if (searchFoundNothing()) {
    auto& empty = table.dequeue<EmptyCompendiumCell>(EmptyCompendiumCell::kReuseIdentifier, indexPath);
    empty.buildCover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                                [this](platform::ui::Control&) { addButtonPressed(); });
    return &empty;
  }
  const DisplayMode mode = displayMode();
  if (mode == DisplayMode::folderList) return folderCell(table, indexPath);
  if (mode == DisplayMode::guide) return guideCell(table, indexPath);
  auto& cell = table.dequeue<quorin::QuorinSearchCell>(kTileCell, indexPath);
  if (const UVLObjectPtr object = itemAt(indexPath)) setUp(cell, *object);
  return &cell;
}

void CustomCreatorTableVC::drawGuideGlyphsAhead(double devicePixelRatio) {
  const quorin::QuorinExpSearchCell cell; // the fonts a guide row draws with
  QString titles;
  QString subtitles;
  QString symbols;
  for (std::size_t index = 0; index < kGuideRows.size(); ++index) {
    const GuideRowShown row = guideRowShown(index);
    titles += QString::fromStdString(row.title);
    subtitles += QString::fromStdString(row.subtitle);
    symbols += QString::fromStdString(row.bubble);
  }
  struct Drawn {
    QFont font;
    QString characters;
    Color color;
  };
  const platform::ui::Label& symbol = *cell.bubble->titleLabel();
  const std::array<Drawn, 3> drawn{{{cell.title->font().qFont(), titles, cell.title->textColor()},
                                    {cell.subtitle->font().qFont(), subtitles, cell.subtitle->textColor()},
                                    {guideSymbolFont().qFont(), symbols, symbol.textColor()}}};
  for (const Drawn& text : drawn)
    platform::ui::GlyphsAhead::rasteriseWhenIdle(std::make_shared<platform::ui::GlyphsAhead>(
        std::vector<QFont>{text.font}, text.characters, devicePixelRatio, text.color.toQColor()));
}

platform::ui::TableViewCell* CustomCreatorTableVC::guideCell(platform::ui::TableView& table,
                                                             platform::ui::IndexPath indexPath) {
  auto& cell = table.dequeue<quorin::QuorinExpSearchCell>(kExpTileCell, indexPath);
  const GuideRowShown row = guideRowShown(static_cast<std::size_t>(indexPath.row));
  cell.title->setText(row.title);
  cell.subtitle->setText(row.subtitle);
  cell.bubble->setTitle(row.bubble);
  // The bubble pictures the row's title: a tap on it is the row's, and a listener hears the title.
  cell.bubble->setUserInteractionEnabled(false);
  // A cell that showed a guide row has that font already: setting it again would measure anew.
  const platform::graphics::Font symbolFont = guideSymbolFont();
  platform::ui::Label& symbol = *cell.bubble->titleLabel();
  if (!guideLabelHasFont(symbol, symbolFont)) symbol.setFont(symbolFont);
  cell.bubble->setBackgroundColor(row.color);
  return &cell;
}

platform::ui::TableViewCell* CustomCreatorTableVC::folderCell(platform::ui::TableView& table,
                                                              platform::ui::IndexPath indexPath) {
  auto& cell = table.dequeue<quorin::QuorinSearchCell>(kTileCell, indexPath);
  const auto row = static_cast<std::size_t>(indexPath.row);
  const CompendiumFolder& folder = compendiumFolders()[row];
  setUpFolder(cell, folder.name, kFolderEmoji, folder.color,
              std::to_string(folderObjectCount[row]) + " item(s)");
  return &cell;
}

std::optional<double> CustomCreatorTableVC::heightForRowAt(platform::ui::TableView&,
                                                           platform::ui::IndexPath) {
  return rowHeight();
}

std::optional<double> CustomCreatorTableVC::heightForRowsInSection(platform::ui::TableView&, std::int64_t) {
  return rowHeight();
}

double CustomCreatorTableVC::rowHeight() const {
  // The empty row places its two buttons by frame, so the table cannot measure it.
  if (searchFoundNothing()) return kEmptyRowHeight;
  if (displayMode() == DisplayMode::guide) return platform::ui::TableView::automaticDimension;
  return kRowHeight;
}

bool CustomCreatorTableVC::canEditRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  switch (displayMode()) {
  case DisplayMode::guide:
  case DisplayMode::folderList:
    return false;
  case DisplayMode::folderSearch:
    return true;
  case DisplayMode::search:
    return hasActiveFilter() && itemAt(indexPath) != nullptr;
  case DisplayMode::result:
  case DisplayMode::openFolder:
    return itemAt(indexPath) != nullptr;
  }
  platform::foundation::unreachable("a display mode without editing rules");
}

void CustomCreatorTableVC::didSelectRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  switch (displayMode()) {
  case DisplayMode::folderList:
    return openFolder(compendiumFolders()[static_cast<std::size_t>(indexPath.row)].opens);
  case DisplayMode::guide:
    return guideRowSelected(indexPath.row);
  case DisplayMode::result:
  case DisplayMode::search:
  case DisplayMode::openFolder:
  case DisplayMode::folderSearch:
    if (const UVLObjectPtr object = itemAt(indexPath)) openItem(object);
  }
}

void CustomCreatorTableVC::guideRowSelected(std::int64_t row) {
  switch (kGuideRows[static_cast<std::size_t>(row)].action) {
  case GuideAction::search:
    (void)searchBar->searchTextField()->becomeFirstResponder();
    return;
  case GuideAction::filter:
    return filterButtonPressed();
  case GuideAction::kindPicker:
    return showCompendiumKindPicker();
  case GuideAction::importFile:
    return showImportMenu();
  case GuideAction::exportFile:
    return showBatchExportPicker(false);
  case GuideAction::create:
  case GuideAction::advanced:
    return addButtonPressed();
  case GuideAction::createLast:
    return createLastCreationKind();
  }
}

// Search bar.

void CustomCreatorTableVC::textDidChange(platform::ui::SearchBar&, const std::string& searchText) {
  filterObjects(searchText);
}

void CustomCreatorTableVC::searchBarSearchButtonClicked(platform::ui::SearchBar&) {
  endEditing();
}

void CustomCreatorTableVC::searchBarCancelButtonClicked(platform::ui::SearchBar& bar) {
  bar.setText("");
  endEditing();
}

void CustomCreatorTableVC::compendiumContentChanged(bool changed) {
  hasReloadedContent = !changed;
}

} // namespace velmora
