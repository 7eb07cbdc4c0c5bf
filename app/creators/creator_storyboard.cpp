#include "app/creators/creator_storyboard.h"

#include "app/creators/creator_scenes.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/tiles/custom_glossary_dropdown_vc.h"
#include "app/creators/tiles/custom_pdf_location_vc.h"
#include "app/creators/tiles/custom_scrollable_image_vc.h"
#include "app/creators/tiles/custom_simple_text_vc.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"

#include <memory>
#include <string>

namespace velmora {

void addCreatorScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::languageCreator, [] { return std::make_shared<CustomLanguageCreationVC>(); });
  storyboard.addNavigationScene(scene::languageCreatorNavigation, scene::languageCreator,
                                std::string(scene::languageCreatorNavigation.name));
  // The tile creators keep nothing across quitting: their navigation scenes restore nothing.
  storyboard.addScene(scene::simpleTextCreator, [] { return std::make_shared<CustomSimpleTextVC>(); });
  storyboard.addNavigationScene(scene::simpleTextCreatorNavigation, scene::simpleTextCreator);
  storyboard.addScene(scene::glossaryDropdownCreator,
                      [] { return std::make_shared<CustomGlossaryDropdownVC>(); });
  storyboard.addNavigationScene(scene::glossaryDropdownCreatorNavigation, scene::glossaryDropdownCreator);
  storyboard.addScene(scene::scrollableImageCreator,
                      [] { return std::make_shared<CustomScrollableImageVC>(); });
  storyboard.addNavigationScene(scene::scrollableImageCreatorNavigation, scene::scrollableImageCreator);
  storyboard.addScene(scene::pdfLocationCreator, [] { return std::make_shared<CustomPDFLocationVC>(); });
  storyboard.addNavigationScene(scene::pdfLocationCreatorNavigation, scene::pdfLocationCreator);
}

} // namespace velmora
