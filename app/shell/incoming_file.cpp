#include "app/shell/incoming_file.h"

#include "alert/quorin_alert.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/ui/import_menu_receiver.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/view.h"
#include "platform/ui/window.h"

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

} // namespace

bool openIncomingFile(platform::ui::Window& window, platform::ui::Storyboard& storyboard,
                      const std::string& url, const platform::services::OpenUrlOptions& options) {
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

} // namespace velmora
