#include "app/shell/app_delegate.h"

#include "alert/quorin_alert.h"
#include "app/content-file/save/import_under_way.h"
#include "app/content-file/save/record_save.h"
#include "app/shell/announcement.h"
#include "app/shell/incoming_file.h"
#include "app/shell/main_table_vc.h"
#include "app/store/background_open.h"
#include "app/store/core_data_stack.h"
#include "app/ui/cards/content_card_conventions.h"
#include "app/ui/launch_work_ahead.h"
#include "app/ui/orientation_lock.h"
#include "app/ui/screen.h"
#include "app/ui/screen_colors.h"
#include "app/ui/store_failure_alert.h"
#include "app/universal/object/editing_object.h"
#include "app/universal/settings/settings_key.h"
#include "app/writers/data_migrations.h"
#include "framework/ui/cards/card_parts_ahead.h"
#include "framework/utility/quorin.h"
#include "pages/vlo.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/user_defaults.h"
#include "platform/services/main_queue.h"
#include "platform/services/user_notification_center.h"
#include "platform/ui/application.h"
#include "platform/ui/device.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

namespace {

using platform::foundation::log;

AppDelegate* current = nullptr;

/// Beside the settings: the files whose import a close left undone, for the next start to name.
constexpr const char* kImportsNotFinishedKey = "importsNotFinished";

/// A question over the top-most screen with "Stay" and "Close Anyway", the window staying open;
/// `stayed` runs on "Stay", or when the question goes without an answer.
bool askBeforeClosing(
    platform::ui::Window* window, const std::string& title, const std::string& message,
    std::function<void()> closeAnyway, std::function<void()> stayed = [] {}) {
  platform::ui::ViewController* root = window ? window->rootViewController() : nullptr;
  if (root == nullptr) return false;
  auto alert = quorin_alert::QuorinAlert::message(title, message);
  auto answered = std::make_shared<bool>(false);
  alert->setButton(
      quorin_alert::QuorinAlertButtonStyle::doubleText, {"Stay", "Close Anyway"}, {},
      [closeAnyway = std::move(closeAnyway), stayed, answered](quorin_alert::QuorinAlertButton button) {
        *answered = true;
        if (button == quorin_alert::QuorinAlertButton::doubleTextRight)
          platform::services::MainQueue::main().async(closeAnyway);
        else
          stayed();
      });
  quorin_alert::QuorinAlert& shown =
      quorin_alert::QuorinAlert::present(std::move(alert), &topMostController(*root));
  QObject::connect(&shown, &QObject::destroyed, [stayed = std::move(stayed), answered] {
    if (!*answered) stayed();
  });
  return true;
}

} // namespace

// The delegate is made right before the launch: the store begins opening on a thread of its own
// while the launch loads the fonts and builds the home screen, which then waits for it. Its check
// of the whole file waits for the first frame instead of competing with it.
AppDelegate::AppDelegate(platform::ui::Storyboard& storyboard) : storyboard_(storyboard) {
  current = this;
  CoreDataStack::holdWholeFileCheck();
  openStoreInBackground();
}

AppDelegate::~AppDelegate() {
  if (current == this) current = nullptr;
  // Its alerts need the program's window, which goes with the delegate.
  CoreDataStack::setFailureReporter(nullptr);
  platform::services::UserNotificationCenter::current().setObserver({});
}

AppDelegate* AppDelegate::shared() {
  return current;
}

bool AppDelegate::didFinishLaunching(platform::ui::Application&) {
  installStoreFailureAlert();
  vlo::VLO::actions().setFontFamily("Montserrat");
  quorin::Quorin::actions().setAppBase(screen_colors::kAppPurple);
  runDataMigrations();
  platform::foundation::UserDefaults::standard().set("_UIConstraintBasedLayoutLogUnsatisfiable", false);
  platform::services::UserNotificationCenter::current().setObserver(
      [](const platform::services::UserNotification& notification) {
        handlePushNotification(notification.identifier, notification.userInfo);
      });
  requestNotificationPermission();
  // Counted last before the home screen, which reads the count, so that no settings write of the
  // launch takes it to the disk before the first frame: writing waits for the disk.
  incrementAppOpenCount();
  showMainWindow();
  tellIfTheSettingsWereReset();
  tellOfImportsNotFinished();
  window_->afterNextFrame([ratio = window_->devicePixelRatioF()] {
    // The screens are restored by now: an edit mark that none took back belongs to an abandoned
    // edit and must never bind a later creator to its object.
    if (!clearEditingMarks()) log("The edit marks of abandoned creations stay until their next save");
    // The disk's wait is the writer's, not the window's; the quit's own write waits for it.
    platform::foundation::UserDefaults::standard().synchronizeInBackground();
    CoreDataStack::startWholeFileCheck();
    CoreDataStack::watchStoreFile();
    beginLaunchWorkAhead(ratio);
    quorin::setUpCardPartsAhead(cardStyleFonts(), ratio);
  });
  return true;
}

void AppDelegate::tellIfTheSettingsWereReset() {
  const std::optional<std::filesystem::path> keptAs =
      platform::foundation::UserDefaults::standard().takeKeptAsideFile();
  if (!keptAs) return;
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(window_->rootViewController());
  auto* home = navigation ? dynamic_cast<MainTableVC*>(navigation->visibleViewController()) : nullptr;
  if (home) home->showSettingsWereReset(*keptAs);
}

void AppDelegate::tellOfImportsNotFinished() {
  platform::foundation::UserDefaults& defaults = platform::foundation::UserDefaults::standard();
  const std::optional<nlohmann::json> kept = defaults.object(kImportsNotFinishedKey);
  if (!kept) return;
  defaults.removeObject(kImportsNotFinishedKey);
  std::vector<std::string> files;
  if (kept->is_array())
    for (const nlohmann::json& file : *kept)
      if (file.is_string()) files.push_back(file.get<std::string>());
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(window_->rootViewController());
  auto* home = navigation ? dynamic_cast<MainTableVC*>(navigation->visibleViewController()) : nullptr;
  if (home) home->showImportsNotFinished(files);
}

platform::ui::Window* AppDelegate::keyWindow() const {
  platform::ui::Window* key = platform::ui::Window::keyWindow();
  return key != nullptr ? key : window_.get();
}

void AppDelegate::showMainWindow() {
  window_ = std::make_unique<MainWindow>();
  window_->setRootViewController(storyboard_.instantiateInitialViewController());
  window_->makeKeyAndVisible();
}

void AppDelegate::requestNotificationPermission() {
  platform::services::UserNotificationCenter::current().requestAuthorization(
      {.badge = true, .sound = true, .alert = true}, [](bool granted) {
        if (!granted) return;
        // The application object of the moment: the one that asked may be gone by then.
        platform::services::MainQueue::main().async([] {
          if (platform::ui::Application* application = platform::ui::Application::shared())
            application->registerForRemoteNotifications();
        });
      });
}

void AppDelegate::resetOrientationOnIPad() {
  if (platform::ui::Device::current().model() == "iPad")
    setOrientationLock(platform::ui::InterfaceOrientationMask::all());
}

void AppDelegate::willResignActive(platform::ui::Application&) {
  log("AppDelegate applicationWillResignActive");
  platform::foundation::NotificationCenter::defaultCenter().post(kAppWillBackground);
  resetOrientationOnIPad();
}

void AppDelegate::didEnterBackground(platform::ui::Application&) {
  log("AppDelegate applicationDidEnterBackground");
  resetOrientationOnIPad();
}

void AppDelegate::willTerminate(platform::ui::Application&) {
  resetOrientationOnIPad();
  // An import not yet stored is dropped before the last save, which then stores only the rest; the
  // next start names its file. One whose commit has begun is stored or not by that commit.
  const bool batchNotStored = BatchSave::dropAtQuit();
  const std::vector<std::string> files = ImportUnderWay::fileNames();
  if (batchNotStored || !files.empty())
    platform::foundation::UserDefaults::standard().set(
        kImportsNotFinishedKey, nlohmann::json(files.empty() ? std::vector<std::string>{""} : files));
  CoreDataStack::saveContext();
  (void)platform::foundation::UserDefaults::standard().synchronize();
}

platform::ui::InterfaceOrientationMask
AppDelegate::supportedInterfaceOrientations(platform::ui::Application&, const platform::ui::Window*) {
  // Screens narrow the lock while they show (the home screen on a phone); the iPad's lifecycle
  // moves widen it again.
  return orientationLock();
}

bool AppDelegate::shouldSaveSecureApplicationState(platform::ui::Application&) {
  log("application(shouldSaveSecureApplicationState:)");
  return true;
}

bool AppDelegate::workDroppedAtClosing(platform::ui::Application&, std::function<void()> closeAnyway) {
  // A batch whose one save is prepared is stored by its commit, which cannot wait for an answer.
  BatchSave::endPreparedCommit();
  const std::vector<std::string> files = ImportUnderWay::fileNames();
  if (files.empty() && !batchWorkNotStored()) return false;
  // While the question shows, nothing of the import is stored, so that its words stay true.
  BatchSave::holdCommitWhileAsked(true);
  const bool asked = askBeforeClosing(
      keyWindow(), kImportUnderWayTitle,
      "VelmoraDM is still importing " + importedFilesText(files) +
          ". If it closes now, nothing of the import is kept, and you can import it again at the next start.",
      std::move(closeAnyway), [] { BatchSave::holdCommitWhileAsked(false); });
  if (!asked) BatchSave::holdCommitWhileAsked(false);
  return asked;
}

bool AppDelegate::stateNotKeptAtClosing(platform::ui::Application&, std::function<void()> closeAnyway) {
  return askBeforeClosing(keyWindow(), kStateNotKeptTitle, kStateNotKept, std::move(closeAnyway));
}

bool AppDelegate::shouldRestoreSecureApplicationState(platform::ui::Application&) {
  log("application(shouldRestoreSecureApplicationState:)");
  return true;
}

void AppDelegate::didRegisterForRemoteNotifications(platform::ui::Application&,
                                                    const platform::foundation::Data&) {
  subscribeToCloudNotifications();
}

bool AppDelegate::openUrl(platform::ui::Application&, const std::string& url,
                          const platform::services::OpenUrlOptions& options) {
  platform::ui::Window* window = keyWindow();
  if (window == nullptr) return false;
  return openIncomingFile(*window, storyboard_, url, options);
}

void AppDelegate::subscribeToCloudNotifications() {
  if (announcements_) return;
  announcements_ = std::make_unique<platform::services::CloudAnnouncementSubscription>(
      platform::services::CloudAnnouncementSubscription::defaultSource(),
      [](const platform::services::Announcement& announcement) {
        (void)platform::services::UserNotificationCenter::current().add(
            {.identifier = announcement.title,
             .title = announcement.title,
             .body = announcement.content,
             .userInfo = announcementPayload(announcement.title, announcement.content)});
      });
  if (const auto error = announcements_->subscribe()) {
    log("failed to subscribe to notifications : " + *error);
    return;
  }
  announcements_->startWatching();
}

} // namespace velmora
