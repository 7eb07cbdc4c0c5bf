#pragma once

// What every step of one import holds: the screen its lists, prompts and alerts are shown on (the
// import menu, held weakly: a step whose screen is gone shows its last alert on the top-most screen
// and skips the rest) and the menu's status callback, which the steps use to switch the menu's
// loading overlay and touches and to tell the menu's opener that the import finished, and the
// files it imports from.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class ViewController;
}

namespace velmora {

enum class ImportMenuAction : std::uint8_t {
  hideLoader,
  showLoader,
  stopTouches,
  allowTouches,
  /// The opener is told, so that it reloads.
  finished,
};

struct ImportRun {
  std::weak_ptr<platform::ui::ViewController> presenter;
  std::function<void(ImportMenuAction)> status;
  /// The files whose records the import takes, as the user knows them ("Goblins.quorin").
  std::vector<std::string> files;

  /// The screen to show on; null when it is gone.
  platform::ui::ViewController* screen() const { return presenter.lock().get(); }
  bool isGone() const { return presenter.expired(); }
  void send(ImportMenuAction action) const {
    if (status) status(action);
  }
};

} // namespace velmora
