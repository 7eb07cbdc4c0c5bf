#pragma once

// Work that the screens a launch meets first do ahead of them (their glyphs, say), begun once the
// launch has drawn its first frame, for the main queue's idle turns. The program's storyboard adds
// the work of its screens; every launch begins it. Main thread.

#include <functional>

namespace velmora {

using LaunchWorkAhead = std::function<void(double devicePixelRatio)>;

/// Adds `work`, which every later launch begins, in the order added.
void addLaunchWorkAhead(LaunchWorkAhead work);
/// Begins the work added, for a window of `devicePixelRatio`.
void beginLaunchWorkAhead(double devicePixelRatio);

} // namespace velmora
