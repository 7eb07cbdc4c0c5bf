#include "app/import_export/import_export_storyboard.h"

#include "app/import_export/import_export_scenes.h"
#include "app/import_export/quorin_import_menu_vc.h"
#include "platform/ui/storyboard.h"

#include <memory>

namespace velmora {

void addImportExportScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::importMenu, [] { return std::make_shared<QuorinImportMenuVC>(); });
}

} // namespace velmora
