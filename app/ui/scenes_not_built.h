#pragma once

// The scenes of screens still to be built (scenes_not_built.def), so that segues name them by
// typed constants rather than by text, and the storyboard can tell a screen not built yet from a
// misspelt one.

#include "platform/ui/storyboard_ids.h"

#include <array>

namespace velmora {

namespace scene {
#define SCENE_NOT_BUILT(name, identifier)                                                                    \
  inline constexpr platform::ui::SceneId<platform::ui::NotBuiltYet> name{identifier};
#include "app/ui/scenes_not_built.def"
#undef SCENE_NOT_BUILT
} // namespace scene

/// Every scene of scenes_not_built.def, in its order; the list may be empty.
inline constexpr std::array<platform::ui::SceneId<platform::ui::NotBuiltYet>, 0
#define SCENE_NOT_BUILT(name, identifier) +1
#include "app/ui/scenes_not_built.def"
#undef SCENE_NOT_BUILT
                            >
    kScenesNotBuilt{{
#define SCENE_NOT_BUILT(name, identifier) scene::name,
#include "app/ui/scenes_not_built.def"
#undef SCENE_NOT_BUILT
    }};

} // namespace velmora
