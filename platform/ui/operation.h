#pragma once

// The one notion of "a control" that taps, keys and a screen reader share: what a person can do to
// a view by itself, and doing it through the window's own touch path, so that a key or a screen
// reader's action does exactly what a finger does.

#include <cstdint>
#include <optional>

#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"

namespace platform::ui {

/// What a tap on a view does by itself, by its class: a button or a tappable view is pressed, a
/// switch toggled, a slider or a page control adjusted, a text input edited, a row or a segment
/// selected. `none` for views that only show or group.
enum class Operation : std::uint8_t { none, press, toggle, adjust, edit, select };

Operation operationOf(const View& view);

/// Whether `view` and every view above it are shown: not hidden, not fully transparent.
bool isOnView(const View& view);
/// Whether a tap can reach `view`: it is on view, it and every view above it take touches, and a
/// control among them is enabled.
bool takesTouches(const View& view);

/// Whether the view is one a person operates: it has an operation and a tap reaches it. These are
/// the views a screen reader's action and a key's focus stop on.
inline bool isControl(const View& view) {
  return operationOf(view) != Operation::none && takesTouches(view);
}

/// A tap at `point` of `view` (bounds coordinates; its centre when none) through the window's touch
/// path: the view there is hit as under a finger and the recognizers above it see the tap.
void tapThrough(View& view, std::optional<graphics::Point> point = std::nullopt);
/// A finger dragged over `view` from `from` to `to` (bounds coordinates) through the same path.
void dragThrough(View& view, graphics::Point from, graphics::Point to);

} // namespace platform::ui
