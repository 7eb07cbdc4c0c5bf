#pragma once

// The program's storyboard "Main": every feature's scenes, each added by its feature, and the
// segues that lead from one feature to another. Segues to screens that later work builds are
// declared too; performing one shows nothing and logs once, until the screen's scene is added.

#include "platform/ui/forward.h"

namespace velmora {

/// The storyboard "Main" of the program's bundle, registered on first use. Its initial scene is a
/// navigation controller over the home screen.
platform::ui::Storyboard& mainStoryboard();

} // namespace velmora
