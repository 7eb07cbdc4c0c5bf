#pragma once

// What a screen refreshing at a steady rate shows of an animation's frames, from when each frame's
// drawing ended: a frame is shown at the first refresh after it was drawn, and a refresh with no frame
// drawn since the refresh before shows the last frame again. Offscreen no screen tells when it
// refreshes, and a screen may refresh at any phase against the frames: the figures are the worst
// over every placing of the refreshes and the mean over them, with the placing that serves the frames
// best beside them, which tells whether the frames kept to one a refresh at all.

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace velmora::bench {

struct ShownFrames {
  /// From the first frame's refresh to the last's, the refreshes that showed a frame twice, and the
  /// frames drawn over before any refresh showed them, the refreshes placed where each is most.
  int refreshesTwice = 0;
  int framesUnshown = 0;
  /// The same two, the mean over every placing of the refreshes.
  double refreshesTwiceAnywhere = 0;
  double framesUnshownAnywhere = 0;
  /// The same two, the refreshes placed where both are fewest.
  int refreshesTwiceBestPlaced = 0;
  int framesUnshownBestPlaced = 0;
  /// Frames drawn a second, from the first frame's end to the last's.
  double framesPerSecond = 0;
};

/// Of the frames whose drawing ended at `endsMs` (in order, milliseconds), on a screen refreshing
/// every `refreshMs`.
inline ShownFrames shownFrames(const std::vector<double>& endsMs, double refreshMs) {
  ShownFrames shown;
  if (endsMs.size() < 2) return shown;
  const double first = endsMs.front();
  const auto frames = static_cast<int>(endsMs.size());
  shown.framesPerSecond = (frames - 1) * 1000 / (endsMs.back() - first);
  // A wait between two frames of w refreshes holds w - 1 refreshes without a new frame when over one,
  // and when under one, passes no refresh in 1 - w of the placings.
  for (std::size_t frame = 1; frame < endsMs.size(); ++frame) {
    const double wait = (endsMs[frame] - endsMs[frame - 1]) / refreshMs;
    shown.refreshesTwiceAnywhere += std::max(0.0, wait - 1);
    shown.framesUnshownAnywhere += std::max(0.0, 1 - wait);
  }
  // The figures change only where a refresh passes a frame's end: placings with a refresh right at
  // one are all there are to try, each standing for the placings up to the next such one.
  shown.refreshesTwiceBestPlaced = frames;
  shown.framesUnshownBestPlaced = frames;
  for (const double placedAt : endsMs) {
    const double phase = std::fmod(placedAt - first, refreshMs);
    std::set<long> showing; // the refreshes, counted from the placing's first, that show a new frame
    for (const double end : endsMs)
      showing.insert(std::lround(std::ceil((end - first - phase) / refreshMs - 1e-9)));
    const int refreshes = static_cast<int>(*showing.rbegin() - *showing.begin() + 1);
    const int twice = refreshes - static_cast<int>(showing.size());
    const int unshown = frames - static_cast<int>(showing.size());
    shown.refreshesTwice = std::max(shown.refreshesTwice, twice);
    shown.framesUnshown = std::max(shown.framesUnshown, unshown);
    if (twice < shown.refreshesTwiceBestPlaced ||
        (twice == shown.refreshesTwiceBestPlaced && unshown < shown.framesUnshownBestPlaced)) {
      shown.refreshesTwiceBestPlaced = twice;
      shown.framesUnshownBestPlaced = unshown;
    }
  }
  return shown;
}

} // namespace velmora::bench
