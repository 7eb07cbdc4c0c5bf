#pragma once

// Whether another program's turns cut into the animations' frames: where no screen tells its
// refreshes, the frames were drawn late again and again after their due and their room widened
// (`FramePacing`), as beside a busy program on the same core. Work beside the frames then takes
// about twice as long on the wall as on a core of its own.

namespace platform::ui {

/// Whether the frames on the real clock are cut into now. While a test clock steps the
/// animations, what the test tells (`setTestClockFramesCutInto`, test_clock_room.h).
bool framesAreCutInto();

} // namespace platform::ui
