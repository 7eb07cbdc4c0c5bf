#pragma once

// Adds the DM screen's scene, and the ways back from it, to the program's storyboard.

namespace platform::ui {
class Storyboard;
}

namespace velmora {

void addDMScreenScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
