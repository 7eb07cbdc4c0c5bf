#pragma once

// The screen reader's audit of a window as it stands: every control on view (operation.h) must be
// read as an object with a real role and a name, or lie inside one that is; no object may be an
// unnamed filler or be named by a code word; while a modal is on view, nothing under it may be in
// the tree. It reads the tree Qt hands to the desktop's bus (accessible_tree.h).

#include <string>
#include <vector>

#include "platform/ui/forward.h"

namespace platform::ui::testing {

/// One line an offender: what is wrong, the view's class and the texts it shows.
std::vector<std::string> auditAccessibility(Window& window);

} // namespace platform::ui::testing
