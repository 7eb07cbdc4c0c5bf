#pragma once

// A feat, built-in or a stored feature of type feat.

#include "app/universal/forward.h"
#include "framework/data/feats/dnd_feats.h"

#include <optional>

namespace velmora {

struct UVLFeat {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDFeats> feat;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPFeature* customFeat = nullptr;
};

} // namespace velmora
