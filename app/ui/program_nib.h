#pragma once

// The program's own nibs live in the main bundle: each view or cell registers its layout builder
// there the first time it is loaded, so the program needs no start-up step for them.

#include <string_view>

#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace velmora {

/// The nib `name` of the main bundle, added with `builder` when the bundle lacks it.
platform::ui::Nib programNib(std::string_view name, const platform::ui::NibBuilder& builder);

/// Runs the main bundle's nib `name` (added with `builder` when the bundle lacks it) for `owner`,
/// sizes the root it makes to the owner's bounds and adds it to the owner, which owns it (Qt
/// parenting). The owner's `commonInit` step.
platform::ui::View& loadProgramContentView(platform::ui::View& owner, std::string_view name,
                                           const platform::ui::NibBuilder& builder);

} // namespace velmora
