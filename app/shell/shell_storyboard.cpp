#include "app/shell/shell_storyboard.h"

#include "app/shell/main_table_vc.h"
#include "app/shell/settings_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>

namespace velmora {

namespace {

// The news, still to be built.
constexpr platform::ui::SceneId<platform::ui::ViewController> kNews{"newsVC"};

} // namespace

void addShellScenes(platform::ui::Storyboard& storyboard) {
  using platform::ui::SegueDefinition;
  storyboard.addScene(scene::campaign, [] { return std::make_shared<MainTableVC>(); });
  storyboard.addNavigationScene(scene::main, scene::campaign, "main");
  storyboard.addScene(scene::settings, [] { return std::make_shared<SettingsVC>(); });
  storyboard.addSegue(SegueDefinition::show(scene::campaign, segue::toSettingsFromMain, scene::settings));
  storyboard.addSegue(SegueDefinition::show(scene::campaign, DnDSegue(DnDSegue::toNewsFromMain).id(), kNews));
  storyboard.addSegue(
      SegueDefinition::show(scene::settings, DnDSegue(DnDSegue::toNewsFromSettings).id(), kNews));
}

} // namespace velmora
