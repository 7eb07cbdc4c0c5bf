#pragma once

// The scenes of the shell's screens, declared once with the classes they make. The segues that
// lead to them are declared with every other segue in app/ui/dnd_segue.def.

#include "app/ui/dnd_segue.h"
#include "platform/ui/forward.h"
#include "platform/ui/storyboard_ids.h"

namespace velmora {

class MainTableVC;
class NewsVC;
class SettingsVC;

namespace scene {
/// The window's root: a navigation controller over the home screen.
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> main{"main"};
inline constexpr platform::ui::SceneId<MainTableVC> campaign{"campaignVC"};
inline constexpr platform::ui::SceneId<SettingsVC> settings{"settingsVC"};
inline constexpr platform::ui::SceneId<NewsVC> news{"newsVC"};
} // namespace scene

} // namespace velmora
