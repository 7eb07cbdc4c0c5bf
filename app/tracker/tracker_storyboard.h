#pragma once

// Adds the initiative tracker's scene and its way back to a storyboard.

namespace platform::ui {
class Storyboard;
}

namespace velmora {

void addTrackerScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
