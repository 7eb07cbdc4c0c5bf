#pragma once

// The program's answer to the application object: the launch sequence (fonts, launch count, app
// colour, one-time data updates, notification permission, the window over the program's storyboard),
// the orientations every window allows, the moves between foreground and background, quitting,
// and the maker's announcements. One per process; main thread only.

#include "app/shell/main_window.h"
#include "platform/services/cloud_announcement_subscription.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/forward.h"
#include "platform/ui/interface_orientation.h"

#include <functional>
#include <memory>

namespace velmora {

class AppDelegate : public platform::ui::ApplicationDelegate {
public:
  /// The name posted when the program leaves the foreground: screens with unsaved typing keep it.
  static constexpr const char* kAppWillBackground = "AppWillBackground";
  /// What closing the window says when the screens' state cannot be written for the next launch.
  static constexpr const char* kStateNotKeptTitle = "Not Kept";
  static constexpr const char* kStateNotKept =
      "The screens you have open cannot be kept for the next start: the data folder cannot be written "
      "(the disk may be full). Whatever you have not saved in them, such as a creation you are still "
      "making, is lost when VelmoraDM closes.";

  /// What closing the window says while an import runs, and what the next start says of the files
  /// whose import a close left undone.
  static constexpr const char* kImportUnderWayTitle = "Import Not Finished";
  static constexpr const char* kImportsNotFinishedTitle = "Not Imported";

  /// `storyboard` gives the window its root (its initial scene) and outlives the delegate.
  explicit AppDelegate(platform::ui::Storyboard& storyboard);
  ~AppDelegate() override;
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;

  /// The program's delegate while one exists.
  static AppDelegate* shared();

  bool didFinishLaunching(platform::ui::Application& application) override;
  void willResignActive(platform::ui::Application& application) override;
  void didEnterBackground(platform::ui::Application& application) override;
  void willTerminate(platform::ui::Application& application) override;
  platform::ui::InterfaceOrientationMask
  supportedInterfaceOrientations(platform::ui::Application& application,
                                 const platform::ui::Window* window) override;
  bool shouldSaveSecureApplicationState(platform::ui::Application& application) override;
  bool shouldRestoreSecureApplicationState(platform::ui::Application& application) override;
  /// While an import runs, says over the top-most screen that closing keeps nothing of it, with
  /// "Stay" and "Close Anyway".
  bool workDroppedAtClosing(platform::ui::Application& application,
                            std::function<void()> closeAnyway) override;
  /// Says over the top-most screen that what is open cannot be kept, with "Stay" and "Close Anyway".
  bool stateNotKeptAtClosing(platform::ui::Application& application,
                             std::function<void()> closeAnyway) override;
  void didRegisterForRemoteNotifications(platform::ui::Application& application,
                                         const platform::foundation::Data& token) override;
  /// A content file handed to the program: read at once and shown on the home screen.
  bool openUrl(platform::ui::Application& application, const std::string& url,
               const platform::services::OpenUrlOptions& options) override;
  platform::ui::Window* window() const override { return window_.get(); }

  /// Records the announcement subscription once per data folder and starts watching the local
  /// source of announcements.
  void subscribeToCloudNotifications();

private:
  void showMainWindow();
  /// The window the user works in: the key one, else the program's own.
  platform::ui::Window* keyWindow() const;
  void tellIfTheSettingsWereReset();
  /// The files whose import the last close left undone, said once.
  void tellOfImportsNotFinished();
  void requestNotificationPermission();
  /// On an iPad, every orientation again.
  void resetOrientationOnIPad();

  platform::ui::Storyboard& storyboard_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<platform::services::CloudAnnouncementSubscription> announcements_;
};

} // namespace velmora
