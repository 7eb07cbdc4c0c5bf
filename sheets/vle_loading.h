#pragma once

// The sheet library's own loading cover: the kit's loading cover with the dice icon in its done
// state, which a sheet or an alert body lays over its content while it works. It has no loading
// flag and no centring by constraints.

#include "sheets/kit/loading/loading_cover.h"

namespace vle {

class VLELoading : public LoadingCover {
public:
  VLELoading() = default;
};

} // namespace vle
