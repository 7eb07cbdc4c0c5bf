#pragma once

// Edge pinning for layouts built in code: a view held to its container's edges by constraints, and
// subviews added for a layout by constraints.

#include <utility>

#include "platform/graphics/geometry.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

/// Ties `view`'s four edges to `container`'s, inset by `insets`.
void pinEdges(platform::ui::View& view, platform::ui::View& container,
              platform::graphics::EdgeInsets insets = {});

/// Adds a `T` made of `arguments` to `parent` for a layout by constraints alone: its autoresizing
/// mask adds none.
template <class T, class... Arguments>
T& addConstrained(platform::ui::View& parent, Arguments&&... arguments) {
  auto& view = parent.add<T>(std::forward<Arguments>(arguments)...);
  view.setTranslatesAutoresizingMaskIntoConstraints(false);
  return view;
}

} // namespace VELMORA_KIT_NAMESPACE
