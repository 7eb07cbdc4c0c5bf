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
// The special-effect creator, the root of its own navigation, presented over the feature creator.
inline constexpr platform::ui::SceneId<SpecialEffectsCreationVC> specialEffectCreator{
    "specialEffectsCreationVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> specialEffectCreatorNavigation{
    "specialEffectsCreationNavigation"};
} // namespace scene

} // namespace velmora
