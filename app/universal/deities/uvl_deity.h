#pragma once

// A deity, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/rules/dnd_deity.h"

#include <optional>

namespace velmora {

struct UVLDeity {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDDeity> deity;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPDeity* customDeity = nullptr;
};

} // namespace velmora
