/*
 * Runs the program from its arguments to its exit status and turns the desktop's events into an
 * application life cycle for a delegate. main() settles the device and the single running copy
 * first, and only then builds the delegate and the Application, launches it and enters the event
 * loop. From there Qt's state changes drive state_ through active, inactive and background to
 * terminated, with the delegate told of a step before the matching notification is posted.
 * Restorable state is saved on entering the background and when the key window closes, and read
 * back during launch(). Callbacks that may outlive the Application hold a weak handle to it.
 */
#include "platform/ui/application.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include "platform/foundation/assert.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/heap.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/random_source.h"
#include "platform/foundation/thread_priority.h"
#include "platform/services/launch_failure.h"
#include "platform/services/main_queue.h"
#include "platform/services/open_url_dispatcher.h"
#include "platform/services/single_instance_guard.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

// Set by the constructor and cleared by the destructor, so shared() gives null outside an
// Application's lifetime.
Application* gShared = nullptr;

constexpr std::string_view kQuitAfterLaunchOption = "--quit-after-launch";
constexpr const char* kNotAnswered =
    "Another VelmoraDM is open on this data folder and does not answer. The files you opened are kept: "
    "that copy opens them once it answers, or VelmoraDM opens them at its next start.";
constexpr int kNoWindowStatus = 3;
constexpr std::size_t kDeviceTokenWords = 4; // 32 bytes

std::vector<std::string> programArguments() {
  std::vector<std::string> arguments;
  const QStringList all = QCoreApplication::arguments();
  // Starts at 1 because Qt's list begins with the program's own name.
  for (qsizetype index = 1; index < all.size(); ++index)
    arguments.push_back(all[index].toStdString());
  return arguments;
}

// Each random word is taken apart low byte first, so the order of the bytes does not depend on the
// machine. Every call draws a new token.
foundation::Data desktopDeviceToken() {
  foundation::Data token;
  for (std::size_t word = 0; word < kDeviceTokenWords; ++word) {
    const std::uint64_t bits = foundation::RandomSource::standard().nextBits();
    for (int byte = 0; byte < 8; ++byte)
      token.push_back(static_cast<std::uint8_t>(bits >> (8 * byte)));
  }
  return token;
}

// The exit status tells whether the launch left a window on screen.
void quitReportingTheKeyWindow() {
  Window* window = Window::keyWindow();
  const bool showing = window != nullptr && window->nativeWindow().isVisible();
  QApplication::exit(showing ? 0 : kNoWindowStatus);
}

// The "file:" addresses of the arguments that name files; the rest are logged once opened.
std::vector<std::string> fileUrlsOf(const std::vector<std::string>& arguments,
                                    const std::filesystem::path& workingDirectory) {
  std::vector<std::string> urls;
  for (const std::string& argument : arguments)
    if (std::optional<std::string> url = services::fileUrlForArgument(argument, workingDirectory))
      urls.push_back(*url);
  return urls;
}

// `opened` once every file of a hand-over was read: a copy that quits before then leaves them kept
// for the next one.
std::function<void()> whenAllRead(std::size_t count, std::function<void()> opened) {
  // The copies of the returned function share one counter. With a count of 3, the first two calls
  // bring it to 1 and the third calls `opened`; calls after that do nothing. A count of 0 would
  // never call it.
  if (!opened) return {};
  auto left = std::make_shared<std::size_t>(count);
  return [left, opened = std::move(opened)] {
    if (*left > 0 && --*left == 0) opened();
  };
}

// Files handed over by a later start open one per turn of the event loop, so that the copy keeps
// answering other starts while it reads many; the window comes to the front after the last.
// `read` is told of each file once the program has read it (or waits for it, before the launch).
void openOneAtATime(std::shared_ptr<std::deque<std::string>> urls, std::function<void()> read) {
  if (urls->empty()) {
    if (Window* window = Window::keyWindow()) window->makeKeyAndVisible();
    return;
  }
  const std::string url = std::move(urls->front());
  urls->pop_front();
  // `read` is copied here because the next turn needs it too. For two files the turns are: open,
  // open, then raise the window.
  services::OpenUrlDispatcher::shared().open(url, {true, read});
  services::MainQueue::main().async([urls = std::move(urls), read = std::move(read)]() mutable {
    openOneAtATime(std::move(urls), std::move(read));
  });
}

} // namespace

// Keeps the order of what is left: kOption, "tablet", "a.zip" gives just "a.zip". When kOption
// comes last with no value, the extra step runs past the end and the loop stops.
std::vector<std::string> argumentsWithoutPlatformOptions(const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (argument.starts_with(Device::kOptionWithValue) || argument == kQuitAfterLaunchOption) continue;
    if (argument == Device::kOption) {
      ++index; // and its value
      continue;
    }
    files.push_back(argument);
  }
  return files;
}

int Application::main(int argc, char** argv, const DelegateFactory& makeDelegate) {
  foundation::setUpHeap();
  // Must exist before programArguments(), which reads the arguments from Qt's application object.
  QApplication qtApplication(argc, argv);
  QApplication::setApplicationName(
      QString::fromStdString(AppInfo::value("CFBundleDisplayName").value_or("")));
  const std::vector<std::string> arguments = programArguments();
  if (!Device::configureFromArguments(arguments)) {
    foundation::log("Unknown device; use --device phone or --device tablet");
    return 2;
  }
  // With an error code, a working directory that can't be read gives an empty path instead of an
  // exception.
  std::error_code error;
  const std::filesystem::path workingDirectory = std::filesystem::current_path(error);
  const std::vector<std::string> files = argumentsWithoutPlatformOptions(arguments);
  // One copy per data folder, so that two copies never write one store: a later start hands its
  // files to the running copy, which opens them and comes to the front, and ends.
  services::SingleInstanceGuard guard(
      foundation::dataDirectory(), [](const std::vector<std::string>& urls, std::function<void()> opened) {
        // A start without files is answered here, since whenAllRead() with a count of 0 would
        // never call `opened`.
        if (urls.empty()) {
          if (opened) opened();
          if (Window* window = Window::keyWindow()) window->makeKeyAndVisible();
          return;
        }
        openOneAtATime(std::make_shared<std::deque<std::string>>(urls.begin(), urls.end()),
                       whenAllRead(urls.size(), std::move(opened)));
      });
  // Decided before the delegate is made, so a copy that hands its files over ends without building
  // any of the application.
  switch (guard.tryBecomePrimary(fileUrlsOf(files, workingDirectory))) {
  case services::SingleInstanceGuard::Outcome::primary:
    break;
  case services::SingleInstanceGuard::Outcome::handedOver:
    return 0;
  case services::SingleInstanceGuard::Outcome::notAnswered:
    // Said in a window: a start from the file manager has no console.
    services::LaunchFailure::show(kNotAnswered);
    return services::LaunchFailure::kExitStatus;
  case services::SingleInstanceGuard::Outcome::unusable:
    services::LaunchFailure::show(guard.problem());
    return services::LaunchFailure::kExitStatus;
  }
  // Declared before the Application, which keeps a reference to it, so that it is destroyed after
  // it.
  const std::unique_ptr<ApplicationDelegate> delegate = makeDelegate();
  Application application(*delegate);
  services::OpenUrlDispatcher& dispatcher = services::OpenUrlDispatcher::shared();
  dispatcher.openArguments(files, workingDirectory); // they wait for the launch
  dispatcher.receiveFileOpenEvents(qtApplication);
  application.launch();
  // Queued rather than called, because QApplication::exit() has no effect until exec() runs the
  // event loop.
  if (std::ranges::find(arguments, kQuitAfterLaunchOption) != arguments.end())
    services::MainQueue::main().async(quitReportingTheKeyWindow);
  const int status = QApplication::exec();
  // Usually aboutToQuit has already led to terminate(), and this second call then returns at once.
  application.terminate();
  return status;
}

// self_ holds a pointer back to this object. Queued work and the closing questions keep weak
// references to it, which expire with the Application.
Application::Application(ApplicationDelegate& delegate)
    : delegate_(delegate), self_(std::make_shared<Application*>(this)) {
  foundation::check(!gShared, "one application object per process");
  gShared = this;
  // The window's thread draws frames due at fixed times; beside a busy program it would wake late.
  (void)foundation::askForPromptWakes();
  followDesktop();
}

// The connections and the URL handler capture `this`, while the Qt application and the dispatcher
// live on, so both must be cut here.
Application::~Application() {
  for (const QMetaObject::Connection& connection : connections_)
    QObject::disconnect(connection);
  if (launched()) services::OpenUrlDispatcher::shared().setHandler({});
  if (gShared == this) gShared = nullptr;
}

Application* Application::shared() {
  return gShared;
}

Window* Application::keyWindow() const {
  return Window::keyWindow();
}

void Application::followDesktop() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!application) return;
  connections_.push_back(QObject::connect(application, &QGuiApplication::applicationStateChanged,
                                          [this](Qt::ApplicationState state) { applyDesktopState(state); }));
  connections_.push_back(
      QObject::connect(application, &QCoreApplication::aboutToQuit, [this] { terminate(); }));
}

// States that come before launch() change nothing: becomeActive() and resignActive() both ignore
// the launching state.
void Application::applyDesktopState(int qtState) {
  switch (static_cast<Qt::ApplicationState>(qtState)) {
  case Qt::ApplicationActive:
    return becomeActive();
  case Qt::ApplicationInactive:
    return resignActive();
  case Qt::ApplicationHidden:
  case Qt::ApplicationSuspended:
    return enterBackground();
  }
}

// Also true after terminate(), even one that came before launch(); a launch() after that does
// nothing and returns false.
bool Application::launched() const {
  return state_ != ApplicationState::launching;
}

// The order matters: restoring needs the key window and its root controller, so the delegate's
// window is shown first. The URL handler is set last, so files that waited open in an application
// already restored and active. A second call returns false.
bool Application::launch() {
  if (launched()) return false;
  FontLibrary::registerBundledFonts();
  keyboard_ = std::make_unique<KeyboardNotifications>();
  const bool answer = delegate_.didFinishLaunching(*this);
  if (!Window::keyWindow())
    if (Window* window = delegate_.window()) window->makeKeyAndVisible();
  restoreState();
  state_ = ApplicationState::active;
  post(didFinishLaunchingNotification);
  post(didBecomeActiveNotification);
  services::OpenUrlDispatcher::shared().setHandler(
      [this](const std::string& url, const services::OpenUrlOptions& options) {
        return openUrl(url, options);
      });
  return answer;
}

// Coming from the background posts willEnterForeground and then didBecomeActive; coming from
// inactive posts only the latter.
void Application::becomeActive() {
  if (state_ != ApplicationState::inactive && state_ != ApplicationState::background) return;
  if (state_ == ApplicationState::background) post(willEnterForegroundNotification);
  state_ = ApplicationState::active;
  post(didBecomeActiveNotification);
}

void Application::post(const char* name) {
  foundation::NotificationCenter::defaultCenter().post(name);
}

void Application::resignActive() {
  if (state_ != ApplicationState::active) return;
  // Changed before the delegate is told, so that a second call from inside its handler returns at
  // the check above.
  state_ = ApplicationState::inactive;
  delegate_.willResignActive(*this);
  post(willResignActiveNotification);
}

// Passes through inactive first, so an active application resigns before it goes to the
// background. Launching, background and terminated stop at the check. Saving comes last, after the
// delegate and the observers have had their turn to settle their state.
void Application::enterBackground() {
  resignActive();
  if (state_ != ApplicationState::inactive) return;
  state_ = ApplicationState::background;
  delegate_.didEnterBackground(*this);
  post(didEnterBackgroundNotification);
  saveRestorableState();
}

std::filesystem::path Application::stateRestorationFile() const {
  return stateRestorationFile_.empty() ? StateRestoration::defaultFile() : stateRestorationFile_;
}

void Application::saveRestorableState() {
  Window* window = keyWindow();
  ViewController* root = window ? window->rootViewController() : nullptr;
  if (root && delegate_.shouldSaveSecureApplicationState(*this))
    StateRestoration(stateRestorationFile()).save(*root);
}

// True lets the window close. Only the key window with a root controller is questioned: first
// about work that closing would drop, then about state that could not be saved. False keeps it
// open while the delegate has the callback that closes it again.
bool Application::windowMayClose(Window& window) {
  ViewController* root = window.rootViewController();
  if (!window.isKeyWindow() || root == nullptr) return true;
  // The answer may come much later, when the window or the Application is gone; the callback then
  // does nothing.
  QPointer<QWidget> native(&window.nativeWindow());
  const std::weak_ptr<Application*> self(self_);
  // On the user's word the window is closed again, the question it answered not asked again.
  const auto closeAgainWithout = [self, native](bool Application::*asked) {
    return [self, native, asked] {
      const std::shared_ptr<Application*> application = self.lock();
      if (!application || !native) return;
      (*application)->*asked = true;
      native->close();
    };
  };
  // The exchange uses up the user's consent, so it covers one closing only and a later one asks
  // again.
  if (!std::exchange(closesDespiteWork_, false) &&
      delegate_.workDroppedAtClosing(*this, closeAgainWithout(&Application::closesDespiteWork_)))
    return false;
  if (closesWithoutState_ || !delegate_.shouldSaveSecureApplicationState(*this)) return true;
  if (StateRestoration(stateRestorationFile()).save(*root)) return true;
  // The delegate's true means it has taken the matter up, so the window stays; false lets it close
  // without the state.
  return !delegate_.stateNotKeptAtClosing(*this, closeAgainWithout(&Application::closesWithoutState_));
}

void Application::restoreState() {
  Window* window = keyWindow();
  ViewController* root = window ? window->rootViewController() : nullptr;
  if (root && delegate_.shouldRestoreSecureApplicationState(*this))
    StateRestoration(stateRestorationFile()).restore(*root);
}

// Goes through the background first, so an active application hears willResignActive,
// didEnterBackground and willTerminate in that order, with the state saved before the last. Before
// launch() it only marks the end and tells nobody.
void Application::terminate() {
  if (state_ == ApplicationState::terminated) return;
  const bool wasLaunched = launched();
  enterBackground();
  state_ = ApplicationState::terminated;
  if (!wasLaunched) return;
  delegate_.willTerminate(*this);
  post(willTerminateNotification);
}

bool Application::openUrl(const std::string& url, const services::OpenUrlOptions& options) {
  return delegate_.openUrl(*this, url, options);
}

InterfaceOrientationMask Application::supportedInterfaceOrientations(const Window* window) {
  return delegate_.supportedInterfaceOrientations(*this, window);
}

// The window is asked to rotate even when the orientation is the same as before, but only a change
// is announced. An orientation with no interface counterpart is stored and leaves the window as it
// is.
void Application::setDeviceOrientation(DeviceOrientation orientation) {
  const bool changed = orientation != deviceOrientation_;
  deviceOrientation_ = orientation;
  const auto interface = interfaceOrientationFor(orientation);
  Window* window = keyWindow();
  if (interface && window) window->rotateTo(*interface);
  if (changed) post(deviceOrientationDidChangeNotification);
}

// The delegate gets its token on a later turn, never inside this call, and not at all if the
// Application has gone by then.
void Application::registerForRemoteNotifications() {
  services::MainQueue::main().async([weak = std::weak_ptr<Application*>(self_)] {
    if (const auto self = weak.lock()) {
      Application& application = **self;
      application.delegate_.didRegisterForRemoteNotifications(application, desktopDeviceToken());
    }
  });
}

} // namespace platform::ui
