/*
 * Fills a storyboard with factories for the library's screens and the segues that join them:
 * unwinds that lead out of the map cover and the list, and a full-screen presentation that leads
 * from the list to the viewer.
 */
#include "app/library/library_storyboard.h"

#include "app/library/library_scenes.h"
#include "app/library/library_vc.h"
#include "app/library/library_viewer_vc.h"
#include "app/library/maps/map_cover_vc.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>
#include <string>

namespace velmora {

void addLibraryScenes(platform::ui::Storyboard& storyboard) {
  using platform::ui::SegueDefinition;
  storyboard.addScene(scene::mapCover, [] { return std::make_shared<MapCoverVC>(); });
  storyboard.addSegue(SegueDefinition::unwind(scene::mapCover, segue::unwindToSession));
  storyboard.addScene(scene::library, [] { return std::make_shared<LibraryVC>(); });
  storyboard.addSegue(SegueDefinition::unwind(scene::library, segue::unwindToMain));
  storyboard.addScene(scene::libraryViewer, [] { return std::make_shared<LibraryViewerVC>(); });
  // This scene wraps libraryViewer, so the segue below targets the navigation controller and not
  // the viewer itself; whoever needs the viewer has to look inside the presented controller.
  storyboard.addNavigationScene(scene::libraryViewerNavigation, scene::libraryViewer,
                                std::string(scene::libraryViewerNavigation.name));
  storyboard.addSegue(SegueDefinition::presentModally(scene::library, segue::toViewerFromLibrary,
                                                      scene::libraryViewerNavigation,
                                                      platform::ui::ModalPresentationStyle::fullScreen));
}

} // namespace velmora
