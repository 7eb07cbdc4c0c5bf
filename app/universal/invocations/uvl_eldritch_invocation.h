#pragma once

// An eldritch invocation, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/data/classes/dnd_eldritch_invocations.h"

#include <optional>

namespace velmora {

struct UVLEldritchInvocation {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDEldritchInvocations> invocation;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPEldritchInvocation* customInvocation = nullptr;
};

} // namespace velmora
