#pragma once

// The room before the next frame that work finds while a test clock steps the animations
// (`TestClock`, animator.h): all there is unless a test tells less, as on the real clock work begun
// late in a frame finds little. For tests of work that sizes its turns by that room.

namespace platform::ui {

/// From now on, while a test clock is in place, work begun finds `seconds` before the next frame;
/// once the test clock goes, all the room there is again.
void setTestClockRoomBeforeNextFrame(double seconds);
/// From now on, while a test clock is in place, whether the frames are cut into
/// (`framesAreCutInto`); none once the test clock goes.
void setTestClockFramesCutInto(bool cutInto);

} // namespace platform::ui
