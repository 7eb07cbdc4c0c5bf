#pragma once

// The scenes of the library's screens, declared once with the classes they make.

#include "platform/ui/storyboard_ids.h"

namespace platform::ui {
class NavigationController;
}

namespace velmora {

class LibraryVC;
class LibraryViewerVC;
class MapCoverVC;

namespace scene {
inline constexpr platform::ui::SceneId<MapCoverVC> mapCover{"mapCoverVC"};
inline constexpr platform::ui::SceneId<LibraryVC> library{"libraryVC"};
inline constexpr platform::ui::SceneId<LibraryViewerVC> libraryViewer{"libraryViewerVC"};
/// The viewer as every opener shows it: full screen, in a navigation controller of its own.
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> libraryViewerNavigation{
    "libraryViewerNavigation"};
} // namespace scene

} // namespace velmora
