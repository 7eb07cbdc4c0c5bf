#pragma once

// A picture written by name into the documents folder as a JPEG of the best quality, replacing a
// file of the same name. The name comes from content and files, so it is made one plain path
// component first: nothing is ever written outside the documents folder.

#include "platform/graphics/image.h"

#include <string_view>

namespace velmora {

/// Writes `image` to `name` + ".jpg" in the documents folder; failures are logged only. A name
/// with nothing usable left once cleaned writes nothing.
void saveAsJPEG(const platform::graphics::Image& image, std::string_view name);

} // namespace velmora
