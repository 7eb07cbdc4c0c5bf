#pragma once

// A language, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/data/languages/dnd_languages.h"

#include <optional>

namespace velmora {

struct UVLLanguage {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDLanguages> language;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPLanguage* customLanguage = nullptr;
};

} // namespace velmora
