#pragma once

// The size of one tile of the DM screen's grid: square tiles in 2, 4, 6 or 8 columns, or oblong
// rows in 1, 2 or 3 columns, by orientation and device.

#include "platform/graphics/geometry.h"

namespace velmora {

struct DMScreenTileLayout {
  /// The main screen's bounds; taller than wide is portrait.
  platform::graphics::Size screen;
  /// The grid's own width, which a phone in landscape divides instead of the screen's.
  double gridWidth = 0;
  bool isIPad = false;
  bool square = true;
  /// The spacing unit between tiles.
  double spacing = 8;
};

platform::graphics::Size dmScreenTileSize(const DMScreenTileLayout& layout);

} // namespace velmora
