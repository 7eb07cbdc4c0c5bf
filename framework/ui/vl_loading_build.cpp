// The framework's build of the loading cover: the product logo in the done state, and a cover
// without a superview stays where it is without a word.

#include "framework/kit/loading/loading_build.h"
#include "framework/look/zi_vu_zeri.h"

namespace quorin {

namespace {

platform::graphics::Image productLogo() {
  return ZiVUzeri(ZiVUzeri::velmora).icon();
}

constexpr LoadingBuild kFrameworkLoading{
    .icon = productLogo,
    .missingHostMessage = {},
};

} // namespace

const LoadingBuild& loadingBuild() {
  return kFrameworkLoading;
}

} // namespace quorin
