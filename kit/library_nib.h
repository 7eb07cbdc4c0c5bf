#pragma once

// This library's nibs: each view registers its layout builder with the library's bundle the first
// time it loads it, so the library needs no start-up step.

#include <string_view>

#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

/// This library's bundle, registered on first use.
platform::ui::Bundle& libraryBundle();

/// The nib `name` of this library's bundle, added with `builder` when the bundle lacks it.
platform::ui::Nib libraryNib(std::string_view name, const platform::ui::NibBuilder& builder);

/// Runs the nib `name` for `owner`, sizes the one view it makes to the owner's bounds and adds it
/// to the owner (the owner's `commonInit` step). The owner owns the view (Qt parenting).
platform::ui::View& loadContentView(platform::ui::View& owner, std::string_view name,
                                    const platform::ui::NibBuilder& builder);

} // namespace VELMORA_KIT_NAMESPACE
