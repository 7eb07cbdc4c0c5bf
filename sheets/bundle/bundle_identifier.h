#pragma once

#include <string_view>

namespace vle {

/// Identifier under which this library's resources (images, fonts, layouts) are registered.
std::string_view bundleIdentifier();

} // namespace vle
