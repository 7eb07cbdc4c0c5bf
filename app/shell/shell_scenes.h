#pragma once

// The scenes of the shell's screens and the segues that lead to them, declared once with the
// classes they make and receive. Every other segue of the program is a case of `DnDSegue`
// (app/ui/dnd_segue.def) until its destination is built.

#include "platform/ui/forward.h"
#include "platform/ui/storyboard_ids.h"

namespace velmora {

class MainTableVC;
class SettingsVC;

namespace scene {
/// The window's root: a navigation controller over the home screen.
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> main{"main"};
inline constexpr platform::ui::SceneId<MainTableVC> campaign{"campaignVC"};
inline constexpr platform::ui::SceneId<SettingsVC> settings{"settingsVC"};
} // namespace scene

namespace segue {
inline constexpr platform::ui::SegueId<SettingsVC> toSettingsFromMain{"toSettingsFromMain"};
inline constexpr platform::ui::SegueId<MainTableVC> unwindToMain{"unwindToMain"};
} // namespace segue

} // namespace velmora
