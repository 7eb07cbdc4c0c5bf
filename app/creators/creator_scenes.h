#pragma once

// The scenes of the creators, declared once with the classes they make. Each creator is the root of
// a navigation scene of its own, which its openers present full screen and which state
// restoration rebuilds.

#include "platform/ui/storyboard_ids.h"

namespace platform::ui {
class NavigationController;
}

namespace velmora {

class CustomLanguageCreationVC;
class SpecialEffectsCreationVC;

namespace scene {
inline constexpr platform::ui::SceneId<CustomLanguageCreationVC> languageCreator{"languageCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> languageCreatorNavigation{
    "customLanguageCreationVC"};
// The special-effect creator is shown inside its opener's navigation.
inline constexpr platform::ui::SceneId<SpecialEffectsCreationVC> specialEffectCreator{
    "specialEffectsCreationVC"};
} // namespace scene

} // namespace velmora
