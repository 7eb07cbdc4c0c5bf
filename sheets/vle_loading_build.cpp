// The sheet library's build of the loading cover: its dice icon in the done state, and "failed"
// logged when the cover has no superview to centre in.

#include "sheets/kit/loading/loading_build.h"
#include "sheets/vle_icons.h"

namespace vle {

namespace {

platform::graphics::Image dice() {
  return VLEIcons(VLEIcons::dice).icon();
}

constexpr LoadingBuild kSheetLoading{
    .icon = dice,
    .missingHostMessage = "failed",
};

} // namespace

const LoadingBuild& loadingBuild() {
  return kSheetLoading;
}

} // namespace vle
