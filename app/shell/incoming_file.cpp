#include "app/shell/incoming_file.h"

#include "alert/quorin_alert.h"
#include "app/content-file/save/import_under_way.h"
#include "app/content-file/save/record_save.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/ui/import_menu_receiver.h"
#include "app/ui/screen.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/view.h"
#include "platform/ui/window.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace velmora {
namespace {

using platform::foundation::log;

// Closes the screens presented over the navigation and the alerts and cards shown over its
// screens, so that nothing left up acts on a screen that is no longer on view.
void closeWhatIsPresented(platform::ui::NavigationController& navigation) {
  if (platform::ui::ViewController* presented = navigation.presentedViewController()) {
    if (auto* menu = dynamic_cast<ImportMenuReceiver*>(presented)) menu->setAside();
    navigation.dismiss(false);
  }
  const std::vector<platform::ui::View*> covering = navigation.view()->subviews();
  for (platform::ui::View* view : covering) {
    if (auto* alert = dynamic_cast<quorin_alert::QuorinAlert*>(view)) alert->dismiss();
    if (auto* card = dynamic_cast<quorin::QuorinCardAlert*>(view)) card->dismiss();
  }
}

// The one home screen of the navigation brought to the front, or a new one pushed when the
// stack has none; null when the window has no navigation to show it in.
MainTableVC* homeToTheFront(platform::ui::Window& window, platform::ui::Storyboard& storyboard) {
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(window.rootViewController());
  if (navigation == nullptr) return nullptr;
  closeWhatIsPresented(*navigation);
  for (const auto& controller : navigation->viewControllers()) {
    if (auto* home = dynamic_cast<MainTableVC*>(controller.get())) {
      // At once: the import menu is presented over it right after.
      navigation->popToViewController(home, false);
      return home;
    }
  }
  std::shared_ptr<MainTableVC> home = storyboard.instantiate(scene::campaign);
  if (!home) return nullptr;
  navigation->pushViewController(home, false);
  return home.get();
}

bool openNow(platform::ui::Window& window, platform::ui::Storyboard& storyboard, const std::string& url,
             const platform::services::OpenUrlOptions& options);

/// How often a file handed over during an import looks whether its turn has come.
constexpr double kTurnCheck = 0.25;

struct FileWaiting {
  std::string url;
  platform::services::OpenUrlOptions options;
};

std::deque<FileWaiting>& filesWaiting() {
  static std::deque<FileWaiting> waiting;
  return waiting;
}

bool importUnderWay() {
  return batchWorkUnderWay() || ImportUnderWay::any();
}

/// An alert over the top-most screen: the result of the import a file waited for, until the user
/// closes it.
bool alertShows(platform::ui::Window& window) {
  platform::ui::ViewController* root = window.rootViewController();
  if (root == nullptr) return false;
  const auto alerts = platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*topMostController(*root).view());
  return std::ranges::any_of(alerts,
                             [](const quorin_alert::QuorinAlert* alert) { return !alert->isHidden(); });
}

/// The files handed over during an import, opened in turn once it has ended and its result is
/// closed.
void openWhenTheImportHasEnded(platform::ui::Window& window, platform::ui::Storyboard& storyboard) {
  platform::services::MainQueue::main().asyncAfter(
      kTurnCheck, [&window, &storyboard, native = QPointer<QWidget>(&window.nativeWindow())] {
        if (!native) return filesWaiting().clear();
        if (filesWaiting().empty()) return;
        if (importUnderWay() || alertShows(window)) return openWhenTheImportHasEnded(window, storyboard);
        const FileWaiting next = std::move(filesWaiting().front());
        filesWaiting().pop_front();
        (void)openNow(window, storyboard, next.url, next.options);
        if (!filesWaiting().empty()) openWhenTheImportHasEnded(window, storyboard);
      });
}

} // namespace

bool openIncomingFile(platform::ui::Window& window, platform::ui::Storyboard& storyboard,
                      const std::string& url, const platform::services::OpenUrlOptions& options) {
  // The import's progress, its menu and its result stay on screen: the file waits its turn.
  if (!filesWaiting().empty() || importUnderWay()) {
    log("a file handed over waits for the import under way: " + url);
    filesWaiting().push_back({url, options});
    if (filesWaiting().size() == 1) openWhenTheImportHasEnded(window, storyboard);
    return true;
  }
  return openNow(window, storyboard, url, options);
}

namespace {

bool openNow(platform::ui::Window& window, platform::ui::Storyboard& storyboard, const std::string& url,
             const platform::services::OpenUrlOptions& options) {
  log("reading a file into app");
  log(std::string("inPlace : ") + (options.openInPlace.value_or(false) ? "true" : "false"));
  log("url : " + url);
  const std::optional<std::filesystem::path> path = platform::services::localPathOfFileUrl(url);
  MainTableVC* home = homeToTheFront(window, storyboard);
  if (home == nullptr) return false;
  if (!path) {
    const std::string reason = "\"" + url + "\" is not a file on this computer.";
    log("error reading file\r\n" + reason);
    home->showRefusedFile(reason);
    return false;
  }
  // The menu reads the file, as it reads picked ones: once, when it opens, and beside the main
  // queue when it is large, so that the window never waits for it.
  home->showIncomingFile(*path, options.whenRead);
  return true;
}

} // namespace

} // namespace velmora
