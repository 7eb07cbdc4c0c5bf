#pragma once

// The shell's part of the program's storyboard: its scenes and the segues between them.

#include "platform/ui/forward.h"

namespace velmora {

/// Adds the home screen, in the navigation controller that is the window's root, and the settings
/// to `storyboard`, with the segues between the shell's screens.
void addShellScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
