#pragma once

// What sets one library's build of the loading cover apart from another's. Every library that
// builds the cover (velmora_add_loading_cover) defines `loadingBuild()` in its own sources.

#include <string_view>

#include "platform/graphics/image.h"

namespace VELMORA_KIT_NAMESPACE {

struct LoadingBuild {
  /// The picture of the done state's centre icon.
  platform::graphics::Image (*icon)();
  /// Logged when the cover is asked to centre itself without a superview; empty logs nothing.
  std::string_view missingHostMessage;
};

/// This library's build of the loading cover.
const LoadingBuild& loadingBuild();

} // namespace VELMORA_KIT_NAMESPACE
