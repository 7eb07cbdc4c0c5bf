#pragma once

// The program's storyboard "Main": its scenes, each made by its screen's factory, and every segue
// between them, declared once here. Segues to screens that later work builds are declared too;
// performing one shows nothing and logs once, until the screen's scene is added.

#include "platform/ui/storyboard.h"

namespace velmora {

/// The storyboard "Main" of the program's bundle, registered on first use. Its initial scene is a
/// navigation controller over the home screen ("campaignVC").
platform::ui::Storyboard& mainStoryboard();

} // namespace velmora
