#include "app/creators/creator_storyboard.h"

#include "app/creators/creator_scenes.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/special_effects/special_effects_creation_vc.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>
#include <string>

namespace velmora {

void addCreatorScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::languageCreator, [] { return std::make_shared<CustomLanguageCreationVC>(); });
  storyboard.addNavigationScene(scene::languageCreatorNavigation, scene::languageCreator,
                                std::string(scene::languageCreatorNavigation.name));
  storyboard.addScene(scene::specialEffectCreator,
                      [] { return std::make_shared<SpecialEffectsCreationVC>(); });
  storyboard.addNavigationScene(scene::specialEffectCreatorNavigation, scene::specialEffectCreator,
                                std::string(scene::specialEffectCreatorNavigation.name));
  storyboard.addSegue(platform::ui::SegueDefinition::unwind(
      scene::specialEffectCreator, segue::unwindFromCreateSpecialEffectToCreateFeature));
}

} // namespace velmora
