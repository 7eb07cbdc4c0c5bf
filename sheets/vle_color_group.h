#pragma once

// Colour keys that come in a group: one key for every part at once and one key per part. The
// shared key, when it holds a colour, wins and the per-part keys are not read.

#include <cstddef>
#include <span>

#include "sheets/vle_content.h"

namespace vle {

template <typename Apply>
void applyColorGroup(const VLEContent& content, VLEKeys shared, std::span<const VLEKeys> perPart,
                     Apply apply) {
  if (const auto* all = contentValue<platform::graphics::Color>(content, shared)) {
    for (std::size_t part = 0; part < perPart.size(); ++part)
      apply(part, *all);
    return;
  }
  for (std::size_t part = 0; part < perPart.size(); ++part)
    if (const auto* color = contentValue<platform::graphics::Color>(content, perPart[part]))
      apply(part, *color);
}

} // namespace vle
