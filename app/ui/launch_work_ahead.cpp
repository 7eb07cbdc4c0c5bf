/*
 * Keeps launch work in one shared list and runs it in the order added; running does not empty the
 * list.
 */
#include "app/ui/launch_work_ahead.h"

#include <utility>
#include <vector>

namespace velmora {

namespace {

std::vector<LaunchWorkAhead>& launchWorkAhead() {
  // Created on first use, so it exists before anything is added.
  static std::vector<LaunchWorkAhead> work;
  return work;
}

} // namespace

void addLaunchWorkAhead(LaunchWorkAhead work) {
  launchWorkAhead().push_back(std::move(work));
}

void beginLaunchWorkAhead(double devicePixelRatio) {
  for (const LaunchWorkAhead& work : launchWorkAhead())
    work(devicePixelRatio);
}

} // namespace velmora
