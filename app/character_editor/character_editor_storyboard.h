#pragma once

// Adds the character editor's scenes to the program's storyboard.

namespace platform::ui {
class Storyboard;
}

namespace velmora {

void addCharacterEditorScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
