#pragma once

// The program's one orientation policy: the orientations the application delegate reports, which
// screens narrow while they show and widen again when they go, and the turn of the emulated
// device to a wanted orientation.

#include "platform/ui/interface_orientation.h"

namespace velmora {

/// What every window allows now: all four orientations until a screen narrows it.
platform::ui::InterfaceOrientationMask orientationLock();
/// Takes effect at once.
void setOrientationLock(platform::ui::InterfaceOrientationMask mask);

/// Later on the main queue: logs "rotating to : isLandscape (true|false)", sets the lock to `mask`
/// and turns the device to `rotateTo`.
void lockOrientation(platform::ui::InterfaceOrientationMask mask, platform::ui::DeviceOrientation rotateTo);

/// The lock of screens laid out for a phone held upright: all four orientations on an iPad,
/// portrait on an iPhone and on any other model.
platform::ui::InterfaceOrientationMask portraitExceptOnIPad();

} // namespace velmora
