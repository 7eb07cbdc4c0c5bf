#pragma once

// A tag, built-in or a stored tag object, as content lists, filters and creators show it.

#include "app/universal/forward.h"
#include "framework/rules/dnd_tags.h"

#include <optional>

namespace velmora {

struct UVLTag {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDTags> tag;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  QuorinObject* customTag = nullptr;
};

} // namespace velmora
