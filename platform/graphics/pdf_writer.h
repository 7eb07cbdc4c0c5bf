#pragma once

// Writes images into a PDF, one page per image. Each page is the image's size in points, with
// the image filling it, so a scanned or exported page keeps its proportions.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/foundation/data.h"
#include "platform/graphics/image.h"

namespace platform::graphics {

/// The PDF bytes; none when there is no image or one of them is empty (a page needs a size).
std::optional<platform::foundation::Data> pdfFromImages(const std::vector<Image>& pages);

} // namespace platform::graphics
