#pragma once

// What the program answers to the application object: the launch, the moves between foreground
// and background, quitting, the orientations its windows allow, files handed over from outside and
// the device token of remote notifications. Every method has a default, so a delegate overrides
// only what it needs. All calls come on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/data.h"
#include "platform/services/open_url_dispatcher.h"
#include "platform/ui/forward.h"
#include "platform/ui/interface_orientation.h"

namespace platform::ui {

class ApplicationDelegate {
public:
  virtual ~ApplicationDelegate() = default;

  /// The launch: set the program up and show its window. The answer is handed back by
  /// `Application::launch`.
  virtual bool didFinishLaunching(Application&) { return true; }
  /// The program is about to leave the foreground (its window lost the focus, or it is quitting):
  /// the moment to keep typing in progress.
  virtual void willResignActive(Application&) {}
  /// The program went to the background (its window was minimised, or it is quitting).
  virtual void didEnterBackground(Application&) {}
  /// The program is quitting; the last moment to save.
  virtual void willTerminate(Application&) {}

  /// The orientations `window` may take; all four unless answered otherwise.
  virtual InterfaceOrientationMask supportedInterfaceOrientations(Application&, const Window*) {
    return InterfaceOrientationMask::all();
  }
  /// A file handed over from outside, by its "file:" address; answers whether it was taken.
  virtual bool openUrl(Application&, const std::string&, const services::OpenUrlOptions&) { return false; }
  /// Whether the state of the screens is saved at quitting and read back at the next launch.
  virtual bool shouldSaveSecureApplicationState(Application&) { return false; }
  virtual bool shouldRestoreSecureApplicationState(Application&) { return false; }
  /// The key window is closing while work runs that closing would drop (an import): true when the
  /// delegate asks the user and calls `closeAnyway` on the user's word, the window staying open
  /// meanwhile; false lets it close. Asked before the screens' state is kept.
  virtual bool workDroppedAtClosing(Application&, std::function<void()> /*closeAnyway*/) { return false; }
  /// The key window is closing and the state of its screens could not be kept for the next launch
  /// (the disk is full): true when the delegate tells the user and calls `closeAnyway` on the
  /// user's word, the window staying open meanwhile; false lets it close at once.
  virtual bool stateNotKeptAtClosing(Application&, std::function<void()> /*closeAnyway*/) { return false; }
  /// The answer to `Application::registerForRemoteNotifications`.
  virtual void didRegisterForRemoteNotifications(Application&, const platform::foundation::Data&) {}

  /// The delegate's own window, which screens fall back on when there is no key window.
  virtual Window* window() const { return nullptr; }
};

} // namespace platform::ui
