#pragma once

// The scenes of the shell's screens and the segues that lead to them, declared once with the
// classes they make and receive. Every other segue of the program is a case of `DnDSegue`
// (app/ui/dnd_segue.def) until its destination is built.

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

namespace segue {
inline constexpr platform::ui::SegueId<SettingsVC> toSettingsFromMain{"toSettingsFromMain"};
inline constexpr platform::ui::SegueId<MainTableVC> unwindToMain{"unwindToMain"};
inline constexpr platform::ui::SegueId<NewsVC> toNewsFromMain{"toNewsFromMain"};
inline constexpr platform::ui::SegueId<NewsVC> toNewsFromSettings{"toNewsFromSettings"};
inline constexpr platform::ui::SegueId<SettingsVC> unwindToSettings{"unwindToSettings"};
} // namespace segue

} // namespace velmora
