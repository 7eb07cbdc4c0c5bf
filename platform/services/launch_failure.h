#pragma once

// Telling the user why the program cannot start (a data folder that cannot be used, a store that
// cannot be opened): the reason goes to the log and into a message window, before the program
// exits with a non-zero status. Tests put a presenter of their own in place of the window.

#include <functional>
#include <string>

namespace platform::services {

class LaunchFailure {
public:
  /// The exit status of a start that could not go on.
  static constexpr int kExitStatus = 1;
  using Presenter = std::function<void(const std::string& reason)>;

  /// Logs `reason` and shows it: the presenter's way, or a message window that waits for the user
  /// (and closes at once on the offscreen platform, where nobody can). Off the main thread, only
  /// the log.
  static void show(const std::string& reason);
  /// Replaces the message window (tests); null puts it back.
  static void setPresenter(Presenter presenter);
};

} // namespace platform::services
