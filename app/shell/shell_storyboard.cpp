#include "app/shell/shell_storyboard.h"

#include "app/shell/main_table_vc.h"
#include "app/shell/shell_scenes.h"
#include "platform/ui/storyboard.h"

#include <memory>

namespace velmora {

void addShellScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::campaign, [] { return std::make_shared<MainTableVC>(); });
  storyboard.addNavigationScene(scene::main, scene::campaign, "main");
}

} // namespace velmora
