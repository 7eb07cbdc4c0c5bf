#pragma once

// The program's own nibs live in the main bundle: each view or cell registers its layout builder
// there the first time it is loaded, so the program needs no start-up step for them.

#include <string_view>

#include "platform/ui/nib.h"

namespace velmora {

/// The nib `name` of the main bundle, added with `builder` when the bundle lacks it.
platform::ui::Nib programNib(std::string_view name, const platform::ui::NibBuilder& builder);

} // namespace velmora
