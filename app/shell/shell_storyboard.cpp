/*
 * Registers the shell's screens with the storyboard it is given, each through a factory that makes
 * a new controller per call, and links them with segues. Home leads to settings and to news,
 * settings leads to news as well, and news can unwind to either.
 */
#include "app/shell/shell_storyboard.h"

#include "app/shell/main_table_vc.h"
#include "app/shell/news_vc.h"
#include "app/shell/settings_vc.h"
#include "app/shell/shell_scenes.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>
#include <string>

namespace velmora {

void addShellScenes(platform::ui::Storyboard& storyboard) {
  using platform::ui::SegueDefinition;
  storyboard.addScene(scene::campaign, [] {
    auto home = std::make_shared<MainTableVC>();
    // Kept between runs, so that the compendium list opened over it comes back with it.
    home->setRestorationIdentifier(std::string(scene::campaign.name));
    return home;
  });
  storyboard.addNavigationScene(scene::main, scene::campaign, "main");
  storyboard.addScene(scene::settings, [] { return std::make_shared<SettingsVC>(); });
  storyboard.addSegue(SegueDefinition::show(scene::campaign, segue::toSettingsFromMain, scene::settings));
  storyboard.addScene(scene::news, [] { return std::make_shared<NewsVC>(); });
  storyboard.addSegue(SegueDefinition::show(scene::campaign, segue::toNewsFromMain, scene::news));
  storyboard.addSegue(SegueDefinition::show(scene::settings, segue::toNewsFromSettings, scene::news));
  // News can be opened from home or from settings, so it has one unwind segue for each way back.
  storyboard.addSegue(SegueDefinition::unwind(scene::news, segue::unwindToMain));
  storyboard.addSegue(SegueDefinition::unwind(scene::news, segue::unwindToSettings));
}

} // namespace velmora
