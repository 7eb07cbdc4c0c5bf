#include "app/shell/main_table_vc.h"

#include "alert/quorin_alert.h"
#include "app/content-file/export/campaign_export.h"
#include "app/content-file/export/shared_export.h"
#include "app/content-file/save/import_under_way.h"
#include "app/shell/announcement.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/shell/news_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/ui/calculator_receiver.h"
#include "app/ui/campaign_receiver.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/import_menu_receiver.h"
#include "app/ui/orientation_lock.h"
#include "app/ui/read_failure_notice.h"
#include "app/ui/screen_colors.h"
#include "app/ui/tile_setup.h"
#include "app/universal/settings/settings_key.h"
#include "framework/kit/navigation_bar_appearance.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/tiles/vl_tile_cell.h"
#include "framework/ui/vl_add_cell.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/foundation/whole_file.h"
#include "platform/services/review_prompt.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/device.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/swipe_action.h"
#include "platform/ui/table_view.h"

#include <algorithm>

#include <QPointer>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;

constexpr Color kBackTint = Color::fromRgb255(112, 45, 158);

// A menu: the entries in turn take the five standard colours.
struct Menu {
  const char* title;
  const char* subtitle;
  std::vector<std::string> entries;
  QuorinAlertButtonStyle buttons;
  std::vector<std::string> buttonTitles;
};

const Menu kMainMenu{"Main Menu",
                     "Where would you like to go?",
                     {"📚 Compendium", "🗺 Screen", "🧮 Calculator", "📚 Library"},
                     QuorinAlertButtonStyle::singleTextRightIcon,
                     {"⚙️ Settings"}};
const Menu kCreateMenu{"New",
                       "What would you like to create?",
                       {"📚 Campaign", "📷 Import Monster Images"},
                       QuorinAlertButtonStyle::singleTextRightIcon,
                       {"⏬ Import"}};
const Menu kCampaignMenu{"Campaign Menu",
                         "What would you like to do?",
                         {"👀 View", "⏫ Export", "🗑 Delete"},
                         QuorinAlertButtonStyle::singleIcon,
                         {}};

// Where each entry of the main menu leads, by position.
const std::array<DnDSegue, 4> kMainMenuSegues{DnDSegue::toCreatorFromMain, DnDSegue::toScreenFromMain,
                                              DnDSegue::toCalculatorFromMain, DnDSegue::toLibraryFromMain};

} // namespace

void MainTableVC::viewDidLoad() {
  if (auto back = navigationItem().backBarButtonItem()) back->setTintColor(kBackTint);
  requestReviewEveryTenthLaunch();
  // The news waits for the screen to be in its navigation controller, which loads it first.
  if (checkPatchCount()) later([this] { performSegue(segue::toNewsFromMain); });
  setUpNavigationBar();
  setUpBackground();
  platform::ui::TableView& table = *tableView();
  table.registerNib(quorin::VLTileCell::nib(), kCardCell);
  table.registerNib(quorin::VLAddCell::nib(), kAddCell);
  addUnwindAction(std::string(segue::unwindToMain.name), [](platform::ui::Segue&) {});
}

void MainTableVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  TableViewController::prepare(transition, sender);
  if (transition.is(segue::toNewsFromMain)) transition.destinationAs<NewsVC>().conductor = DnDLocation::main;
  if (transition.is(segue::toCampaignMenuFromMain))
    transition.destinationAs<CampaignReceiver>().receive(targetCampaign);
  if (transition.is(segue::toScreenFromMain))
    transition.destinationAs<ScreenController<platform::ui::ViewController>>().conductor = DnDLocation::main;
  if (transition.is(segue::toImportMenuFromMain)) {
    std::vector<std::filesystem::path> files;
    if (incomingFile) files.push_back(*std::exchange(incomingFile, std::nullopt));
    transition.destinationAs<ImportMenuReceiver>().receive({std::move(files),
                                                            [self = weak_from_this(), this] {
                                                              if (!self.expired()) reloadCampaigns();
                                                            },
                                                            std::exchange(incomingFileRead, nullptr)});
  }
  if (transition.is(segue::toCalculatorFromMain)) {
    transition.destinationAs<CalculatorReceiver>().openFrom(DnDLocation::main);
  }
}

void MainTableVC::requestReviewEveryTenthLaunch() {
  const std::int64_t count = appOpenCount();
  if (count >= 10 && count % 10 == 0) {
    log("attempting to present review request");
    (void)platform::services::ReviewPrompt::shared().requestReview();
    return;
  }
  log("run count: " + std::to_string(count));
}

void MainTableVC::setUpNavigationBar() {
  setTitle("Campaigns");
  if (platform::ui::NavigationController* navigation = navigationController())
    quorin::setAppearance(navigation->navigationBar(),
                          screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white(),
                          screen_colors::kAppPurple);
  setUpBarButtons();
}

void MainTableVC::setUpBarButtons() {
  using platform::ui::BarButtonItem;
  menuButton =
      std::make_shared<BarButtonItem>(ZiVUzeri(ZiVUzeri::more).template_(), BarButtonItem::Style::plain,
                                      [this](BarButtonItem&) { showMainMenu(); });
  addButton =
      std::make_shared<BarButtonItem>(ZiVUzeri(ZiVUzeri::add).template_(), BarButtonItem::Style::plain,
                                      [this](BarButtonItem&) { showCreateMenu(); });
  for (const auto& button : {menuButton, addButton})
    button->setTintColor(screen_colors::kAppPurple);
  navigationItem().setLeftBarButtonItem(menuButton);
  navigationItem().setRightBarButtonItem(addButton);
}

void MainTableVC::setUpBackground() {
  view()->setBackgroundColor(screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white());
}

void MainTableVC::viewWillAppear(bool animated) {
  TableViewController::viewWillAppear(animated);
  setUpNavigationBar();
  reloadCampaigns();
}

void MainTableVC::reloadCampaigns() {
  auto read = CoreDataManager::readCampaigns();
  if (read) {
    campaigns = std::move(*read);
    clearReadFailureNotice(*tableView());
  } else {
    // The list stays as last read, less what was deleted since, and says that it is not current.
    log("error in fetchCampaigns()");
    std::erase_if(campaigns, [](const Campaign* campaign) { return campaign->isDeleted(); });
    showReadFailureNotice(*tableView(), kReadFailureText);
  }
  tableView()->reloadData();
}

void MainTableVC::viewDidAppear(bool animated) {
  TableViewController::viewDidAppear(animated);
  log("updating orientation");
  lockOrientationForDevice();
  addObservers();
}

void MainTableVC::lockOrientationForDevice() {
  using platform::ui::DeviceOrientation;
  using platform::ui::InterfaceOrientationMask;
  if (!quorin::Quorin::actions().isIPad()) {
    lockOrientation(InterfaceOrientationMask::portrait(), DeviceOrientation::portrait);
    return;
  }
  later([] {
    const auto screen = platform::ui::Device::current().screenBounds();
    if (screen.height() > screen.width()) {
      lockOrientation(InterfaceOrientationMask::all(), DeviceOrientation::portrait);
      return;
    }
    platform::ui::Application* application = platform::ui::Application::shared();
    const DeviceOrientation orientation =
        application ? application->deviceOrientation() : DeviceOrientation::unknown;
    if (orientation == DeviceOrientation::landscapeLeft || orientation == DeviceOrientation::landscapeRight)
      lockOrientation(InterfaceOrientationMask::all(), orientation);
  });
}

void MainTableVC::viewDidDisappear(bool animated) {
  TableViewController::viewDidDisappear(animated);
  removeObservers();
}

void MainTableVC::viewWillTransition(platform::graphics::Size size) {
  ScreenController::viewWillTransition(size);
  setUpNavigationBar();
}

void MainTableVC::addObservers() {
  removeObservers();
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  const auto& kinds = Announcement::allCases();
  for (std::size_t index = 0; index < kinds.size(); ++index) {
    const Announcement kind = kinds[index];
    announcementObservers_[index] =
        center.observe(std::string(kind.rawValue()), nullptr,
                       [this, kind](const auto&) { showAnnouncementAlert(kind, topMostController(*this)); });
  }
}

void MainTableVC::removeObservers() {
  for (auto& observation : announcementObservers_)
    observation.reset();
}

bool MainTableVC::isObservingAnnouncements() const {
  return std::ranges::any_of(announcementObservers_, &platform::foundation::Observation::isActive);
}

bool MainTableVC::isCampaignRow(std::int64_t row) const {
  return row >= 0 && row < std::ssize(campaigns);
}

Campaign* MainTableVC::campaignAt(std::int64_t row) const {
  return isCampaignRow(row) ? campaigns.begin()[row] : nullptr;
}

std::int64_t MainTableVC::numberOfRowsInSection(platform::ui::TableView&, std::int64_t) {
  return std::ssize(campaigns) + 1;
}

platform::ui::TableViewCell* MainTableVC::cellForRowAt(platform::ui::TableView& table,
                                                       platform::ui::IndexPath indexPath) {
  if (!isCampaignRow(indexPath.row)) return &table.dequeue<quorin::VLAddCell>(kAddCell, indexPath);
  auto& cell = table.dequeue<quorin::VLTileCell>(kCardCell, indexPath);
  setUp(*cell.card, *campaignAt(indexPath.row));
  // The tile's cover answers nothing here: a tap on the tile goes through to the row, which opens it.
  cell.card->cover->setEnabled(false);
  // Cells are reused: the detail button forgets the row it showed before.
  platform::ui::Button& detail = *cell.card->detailCover;
  detail.removeTarget(this, ~platform::ui::ControlEvents{0});
  detail.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this, row = indexPath.row](platform::ui::Control&) { showCampaignDetailMenu(row); });
  // A listener hears one button for the menu, named by what it opens and for which campaign; the
  // drawn icon under its cover is no control of its own.
  platform::ui::setAccessibility(
      detail, {.label = std::string(kCampaignMenu.title) + ", " + shownName(*campaignAt(indexPath.row), "")});
  platform::ui::setAccessibility(*cell.card->detail, {.hidden = true});
  return &cell;
}

std::optional<double> MainTableVC::heightForRowAt(platform::ui::TableView&, platform::ui::IndexPath) {
  return kRowHeight;
}

void MainTableVC::didSelectRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  if (!isCampaignRow(indexPath.row)) return showCreateMenu();
  targetCampaign = campaignAt(indexPath.row);
  performSegue(segue::toCampaignMenuFromMain);
}

bool MainTableVC::canEditRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  return isCampaignRow(indexPath.row);
}

std::optional<platform::ui::SwipeActionsConfiguration>
MainTableVC::trailingSwipeActionsConfigurationForRowAt(platform::ui::TableView&,
                                                       platform::ui::IndexPath indexPath) {
  if (!isCampaignRow(indexPath.row)) return std::nullopt;
  Campaign* campaign = campaignAt(indexPath.row);
  auto remove = std::make_shared<platform::ui::SwipeAction>(
      platform::ui::SwipeAction::Style::normal, "Delete",
      [this, campaign](platform::ui::SwipeAction&, platform::ui::View&, const auto& completion) {
        confirmDelete(campaign);
        completion(true);
      });
  remove->setBackgroundColor(screen_colors::kDeleteRed);
  return platform::ui::SwipeActionsConfiguration{{remove}};
}

namespace {

QuorinAlert& buildMenu(QuorinAlert& alert, const Menu& menu) {
  alert.setButtonList(menu.entries, std::nullopt);
  alert.set(QuorinAlertShape::padded);
  alert.setButtonList(std::vector<bool>(menu.entries.size(), true));
  const auto& palette = quorin::Quorin::constants::stdColors();
  std::vector<Color> colors;
  for (std::size_t index = 0; index < menu.entries.size(); ++index)
    colors.push_back(palette[index % palette.size()]);
  alert.setButtonList(colors, std::nullopt);
  return alert;
}

} // namespace

void MainTableVC::showMainMenu() {
  auto alert = QuorinAlert::choice(kMainMenu.title, kMainMenu.subtitle);
  buildMenu(*alert, kMainMenu);
  alert->dismissOnButtonPressed = true;
  alert->setButtonList([this](std::optional<std::int64_t> index) {
    if (!index || *index < 0 || *index >= std::ssize(kMainMenuSegues)) return;
    performDeclaredSegue(kMainMenuSegues.begin()[*index]);
  });
  alert->setButton(kMainMenu.buttons, kMainMenu.buttonTitles, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                   [this](QuorinAlertButton button) {
                     if (button == QuorinAlertButton::singleTextRightIconText)
                       performSegue(segue::toSettingsFromMain);
                   });
  showAlert(std::move(alert));
}

void MainTableVC::showCreateMenu() {
  auto alert = QuorinAlert::choice(kCreateMenu.title, kCreateMenu.subtitle);
  buildMenu(*alert, kCreateMenu);
  alert->setButtonList([this](std::optional<std::int64_t> index) {
    if (index == 0) later([this] { performSegue(segue::toNewCampaignCreation); });
    if (index == 1) later([this] { openImportMenu(); });
  });
  alert->setButton(kCreateMenu.buttons, kCreateMenu.buttonTitles, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                   [this](QuorinAlertButton button) {
                     if (button == QuorinAlertButton::singleTextRightIconText)
                       later([this] { openImportMenu(); });
                   });
  showAlert(std::move(alert));
}

void MainTableVC::showCampaignDetailMenu(std::int64_t row) {
  Campaign* campaign = campaignAt(row);
  if (campaign == nullptr) return;
  auto alert = QuorinAlert::choice(kCampaignMenu.title, kCampaignMenu.subtitle);
  buildMenu(*alert, kCampaignMenu);
  alert->setButtonList([this, campaign](std::optional<std::int64_t> index) {
    if (!index) return;
    const auto& find = [](const char* label) {
      return quorin::Quorin::actions().getIndexFor(label, kCampaignMenu.entries);
    };
    if (*index == find("👀 View")) {
      log("view");
      targetCampaign = campaign;
      performSegue(segue::toCampaignMenuFromMain);
    } else if (*index == find("⏫ Export")) {
      log("export");
      exportCampaign(campaign);
    } else if (*index == find("🗑 Delete")) {
      log("trash");
      confirmDelete(campaign);
    }
  });
  // The overload with a completion also shows the button row; the cancel icon only closes.
  alert->setButton(kCampaignMenu.buttons, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
}

void MainTableVC::exportCampaign(Campaign* campaign) {
  const std::optional<LeftBehindNote> leftBehind =
      campaign != nullptr ? campaignLeftBehindNote(*campaign) : std::nullopt;
  exportStoredCampaign(campaign, [this, leftBehind](std::optional<std::filesystem::path> file) {
    if (!file)
      return later(
          [this] { showMessage("Export Failed", "This campaign could not be exported to a file."); });
    shareExportedFileOnce(*file, [self = weak_from_this(), this, leftBehind](const auto&) {
      if (leftBehind)
        laterWhileAlive(self, [this, leftBehind] { showMessage(leftBehind->title, leftBehind->text); });
    });
  });
}

void MainTableVC::showIncomingFile(std::filesystem::path file, std::function<void()> read) {
  // A file not yet taken by the menu is set aside for the newer one.
  if (incomingFileRead) std::exchange(incomingFileRead, nullptr)();
  incomingFile = std::move(file);
  incomingFileRead = std::move(read);
  openImportMenu();
}

void MainTableVC::openImportMenu() {
  performSegue(segue::toImportMenuFromMain);
}

void MainTableVC::showRefusedFile(const std::string& reason) {
  showMessage("File Not Opened", reason);
}

void MainTableVC::showSettingsWereReset(const std::filesystem::path& keptAs) {
  showMessage("Settings Reset",
              "Your settings could not be read, so they start anew. The old file was kept as \"" +
                  platform::foundation::displayedFileName(keptAs) + "\".");
}

void MainTableVC::showImportsNotFinished(const std::vector<std::string>& files) {
  showMessage("Not Imported", "VelmoraDM was closed before " + importedFilesText(files) +
                                  " was imported, so nothing of it was kept. Import it again to add it.");
}

void MainTableVC::showMessage(const std::string& title, const std::string& message) {
  if (dismissMessageOnView_) std::exchange(dismissMessageOnView_, nullptr)();
  auto alert = QuorinAlert::message(title, message);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  auto& shown = showAlert(std::move(alert));
  dismissMessageOnView_ = [shown = QPointer<QuorinAlert>(&shown)] {
    if (shown) shown->dismiss();
  };
}

void MainTableVC::confirmDelete(Campaign* campaign) {
  auto alert = QuorinAlert::message("Delete", "Are you sure you want to delete this campaign?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [this, campaign](QuorinAlertButton button) {
                     if (button != QuorinAlertButton::doubleTextRight) return;
                     later([this, campaign] {
                       StoreEdit edit("deleting a campaign");
                       edit.change(campaign->context().deleteObject(campaign));
                       edit.commit();
                       reloadCampaigns();
                     });
                   });
  showAlert(std::move(alert));
}

} // namespace velmora
