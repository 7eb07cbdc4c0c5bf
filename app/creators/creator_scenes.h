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
class CustomGlossaryDropdownVC;
class CustomScrollableImageVC;
class CustomPDFLocationVC;
class CustomSimpleTextVC;

namespace scene {
inline constexpr platform::ui::SceneId<CustomLanguageCreationVC> languageCreator{"languageCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> languageCreatorNavigation{
    "customLanguageCreationVC"};
inline constexpr platform::ui::SceneId<CustomSimpleTextVC> simpleTextCreator{"simpleTextCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> simpleTextCreatorNavigation{
    "customSimpleTextVC"};
inline constexpr platform::ui::SceneId<CustomPDFLocationVC> pdfLocationCreator{"pdfLocationCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> pdfLocationCreatorNavigation{
    "customPDFLocationVC"};
inline constexpr platform::ui::SceneId<CustomScrollableImageVC> scrollableImageCreator{
    "scrollableImageCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> scrollableImageCreatorNavigation{
    "customScrollableImageVC"};
inline constexpr platform::ui::SceneId<CustomGlossaryDropdownVC> glossaryDropdownCreator{
    "glossaryDropdownCreatorVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> glossaryDropdownCreatorNavigation{
    "customGlossaryDropdownVC"};
} // namespace scene

} // namespace velmora
