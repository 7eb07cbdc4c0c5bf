#pragma once

// The scenes of the creators, declared once in creator_scenes.def with the classes they make.

#include "platform/ui/storyboard_ids.h"

namespace platform::ui {
class NavigationController;
}

namespace velmora {

#define CREATOR_SCENE(creator, name, Controller, arguments, navigation, navigationName, kept)                \
  class Controller;
#define CREATOR_CHILD(parent, segueName, child)
#define CREATOR_OPENS(source, segueName, navigation)
#define CREATOR_UNWIND(creator, segueName)
#include "app/ui/creator/creator_scenes.def"
#undef CREATOR_SCENE

namespace scene {
#define CREATOR_SCENE(creator, name, Controller, arguments, navigation, navigationName, kept)                \
  inline constexpr platform::ui::SceneId<Controller> creator{name};                                          \
  inline constexpr platform::ui::SceneId<platform::ui::NavigationController> navigation{navigationName};
#include "app/ui/creator/creator_scenes.def"
#undef CREATOR_SCENE
#undef CREATOR_CHILD
#undef CREATOR_OPENS
#undef CREATOR_UNWIND
} // namespace scene

} // namespace velmora
