#pragma once

// Where alerts are shown: the view of the top-most presented controller of the key window, else
// the application delegate's window, and the device facts that change the body's size. Built into
// each library inside that library's namespace (see velmora_add_kit).

#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"

namespace VELMORA_KIT_NAMESPACE {

/// The top-most presented controller of the key window; null without a key window or its root
/// controller.
platform::ui::ViewController* alertHostController();

/// The application delegate's window; null without one.
platform::ui::Window* delegateWindow();

/// The size of the application delegate's window; zero without one.
platform::graphics::Size delegateWindowSize();

/// The view alerts are added to; null when there is none.
platform::ui::View* alertHostView();

/// The host's bounds (the top-most controller's view), else the delegate window's frame size at
/// the origin, else all zeros.
platform::graphics::Rect alertHostRect();

/// A phone whose native screen height is one of the notched heights.
bool isPhoneWithNotch();

} // namespace VELMORA_KIT_NAMESPACE
