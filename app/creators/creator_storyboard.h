#pragma once

// Adds the creators' scenes to the program's storyboard.

namespace platform::ui {
class Storyboard;
}

namespace velmora {

void addCreatorScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
