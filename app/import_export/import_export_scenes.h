#pragma once

// The scenes of the import and export screens, declared once with the classes they make.

#include "platform/ui/storyboard_ids.h"

namespace velmora {

class QuorinImportMenuVC;

namespace scene {
inline constexpr platform::ui::SceneId<QuorinImportMenuVC> importMenu{"quorinImportMenuVC"};
} // namespace scene

} // namespace velmora
