#pragma once

// Adds the import and export screens to the program's storyboard.

namespace platform::ui {
class Storyboard;
}

namespace velmora {

void addImportExportScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
