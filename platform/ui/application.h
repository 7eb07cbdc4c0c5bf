#pragma once

// The application object: one per process, made after Qt's application object, with the
// program's delegate. It runs the launch (fonts, keyboard notifications, the delegate's launch,
// the key window, files handed over), follows the desktop's moves between foreground and
// background and the end of the program, keeps the device's orientation and turns the key window
// with it, and hands files opened from outside to the delegate. Main thread only.
//
// Life cycle: launching → active ⇄ inactive → background → terminated. Each delegate call comes
// once per move: resigning active only from active, entering background only once until the
// program is active again, and terminating once, after resigning active and entering background
// when it had not yet (so that work in progress is saved on quitting as on leaving).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMetaObject>

#include "platform/services/open_url_dispatcher.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/forward.h"
#include "platform/ui/interface_orientation.h"

namespace platform::ui {

/// The command-line arguments less the platform's own options ("--device NAME", "--device=NAME",
/// "--quit-after-launch"): the files to open.
std::vector<std::string> argumentsWithoutPlatformOptions(const std::vector<std::string>& arguments);

enum class ApplicationState : std::uint8_t { launching, active, inactive, background, terminated };

class Application {
public:
  using DelegateFactory = std::function<std::unique_ptr<ApplicationDelegate>()>;

  // Posted on the default notification centre, without a sender, after the delegate heard of the
  // move: launching ends with did-finish-launching then did-become-active; coming back from the
  // background posts will-enter-foreground before did-become-active.
  static constexpr const char* didFinishLaunchingNotification = "ApplicationDidFinishLaunching";
  static constexpr const char* didBecomeActiveNotification = "ApplicationDidBecomeActive";
  static constexpr const char* willResignActiveNotification = "ApplicationWillResignActive";
  static constexpr const char* didEnterBackgroundNotification = "ApplicationDidEnterBackground";
  static constexpr const char* willEnterForegroundNotification = "ApplicationWillEnterForeground";
  static constexpr const char* willTerminateNotification = "ApplicationWillTerminate";
  /// Posted likewise each time the device's orientation changes.
  static constexpr const char* deviceOrientationDidChangeNotification = "DeviceOrientationDidChange";

  /// The program's entry: makes Qt's application object, reads the platform's options
  /// ("--device phone" or "--device tablet"), launches with the delegate that `makeDelegate`
  /// makes, hands the files named by the other arguments to the delegate, and runs the event loop
  /// until the program quits. Gives the exit status (2 for an unknown device name).
  /// "--quit-after-launch" quits at the first turn of the event loop, with status 0 when a key
  /// window is showing and 3 otherwise: the start-up check of the tests.
  static int main(int argc, char** argv, const DelegateFactory& makeDelegate);

  /// Needs Qt's application object. The delegate is observed, not owned, and must outlive this.
  explicit Application(ApplicationDelegate& delegate);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// The process's application object; none before one is made.
  static Application* shared();

  ApplicationDelegate& delegate() const { return delegate_; }
  ApplicationState state() const { return state_; }
  /// The window that has the focus and on which screens present; see `Window::makeKeyAndVisible`.
  Window* keyWindow() const;

  /// Registers the bundled fonts, starts the keyboard notifications, calls the delegate's launch,
  /// shows the delegate's window when no window is key yet, becomes active, and from then on hands
  /// opened files to the delegate (those that waited first). Gives the delegate's answer. Once only.
  bool launch();

  // Moves of the life cycle. The desktop drives them (window focus, minimising, quitting); tests
  // may call them. Each does nothing when the move does not apply to the present state.
  void becomeActive();
  void resignActive();
  void enterBackground();
  void terminate();

  /// Whether `window`, asked to close, may: while work runs that closing would drop, the delegate
  /// may hold the key window open to ask the user first; then the key window keeps the state of its
  /// screens (when the delegate agrees), and when that cannot be written the delegate may hold the
  /// window open to tell the user. Either closes it on the user's word.
  bool windowMayClose(Window& window);

  /// Hands a file to the delegate's open-URL entry; gives its answer.
  bool openUrl(const std::string& url, const services::OpenUrlOptions& options);

  /// The delegate's answer for `window`.
  InterfaceOrientationMask supportedInterfaceOrientations(const Window* window);
  DeviceOrientation deviceOrientation() const { return deviceOrientation_; }
  /// Turns the device, posting the change when there is one; the key window follows when its
  /// supported orientations allow.
  void setDeviceOrientation(DeviceOrientation orientation);

  /// Asks for a device token for remote notifications; the delegate receives one (32 random
  /// bytes on the desktop) at a later turn of the main queue.
  void registerForRemoteNotifications();

  /// Where the key window's controllers keep their state between runs (saved on entering the
  /// background, restored after launching, each when the delegate agrees); by default the data
  /// folder's restoration file.
  void setStateRestorationFile(std::filesystem::path file) { stateRestorationFile_ = std::move(file); }

private:
  std::filesystem::path stateRestorationFile() const;
  void saveRestorableState();
  void restoreState();
  void followDesktop();
  void applyDesktopState(int qtState);
  bool launched() const;
  static void post(const char* name);

  ApplicationDelegate& delegate_;
  ApplicationState state_ = ApplicationState::launching;
  DeviceOrientation deviceOrientation_ = DeviceOrientation::unknown;
  std::unique_ptr<KeyboardNotifications> keyboard_;
  std::vector<QMetaObject::Connection> connections_;
  std::filesystem::path stateRestorationFile_;
  /// The user chose to close though the screens' state could not be kept.
  bool closesWithoutState_ = false;
  bool closesDespiteWork_ = false; ///< the user chose to close while work ran, for the next close
  // Lets work queued for later find out whether this object still exists.
  std::shared_ptr<Application*> self_;
};

} // namespace platform::ui
