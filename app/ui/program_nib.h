#pragma once

// The program's own nibs live in the main bundle: each view registers its layout builder there the
// first time it loads it, so the program needs no start-up step for them.

#include <string_view>

#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace velmora {

/// Runs the main bundle's nib `name` (added with `builder` when the bundle lacks it) for `owner`,
/// sizes the root it makes to the owner's bounds and adds it to the owner, which owns it (Qt
/// parenting). The owner's `commonInit` step.
platform::ui::View& loadProgramContentView(platform::ui::View& owner, std::string_view name,
                                           const platform::ui::NibBuilder& builder);

} // namespace velmora
