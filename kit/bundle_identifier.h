#pragma once

// Built into each library inside that library's namespace (see velmora_add_kit), so every library
// answers with its own identifier.

#include <string_view>

namespace VELMORA_KIT_NAMESPACE {

/// Identifier under which this library's resources (images, fonts, layouts) are registered.
std::string_view bundleIdentifier();

} // namespace VELMORA_KIT_NAMESPACE
