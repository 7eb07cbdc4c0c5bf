#pragma once

// The program's one orientation policy: the orientations the application delegate allows, which a
// screen narrows, and the turn of the emulated device to a wanted orientation.

#include "platform/ui/interface_orientation.h"

namespace velmora {

/// Later on the main queue: logs "rotating to : isLandscape (true|false)", sets the application
/// delegate's orientation lock to `mask` and turns the device to `rotateTo`.
void lockOrientation(platform::ui::InterfaceOrientationMask mask, platform::ui::DeviceOrientation rotateTo);

} // namespace velmora
