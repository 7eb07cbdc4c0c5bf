#include "app/dm_screens/dm_screen_tile_size.h"

namespace velmora {

namespace {

// Per place: the spacing units and columns of square tiles, the same of oblong tiles, and the
// share of the screen's height an oblong tile takes.
struct TileColumns {
  double squareSpacings, squareColumns, oblongSpacings, oblongColumns, oblongHeightShare;
};

constexpr TileColumns kPortraitIPad{7, 6, 3, 2, 1.0 / 20};
constexpr TileColumns kPortraitPhone{3, 2, 2, 1, 1.0 / 12};
constexpr TileColumns kLandscapeIPad{9, 8, 4, 3, 1.0 / 12};
constexpr TileColumns kLandscapePhone{5, 4, 2, 1, 1.0 / 10};

} // namespace

platform::graphics::Size dmScreenTileSize(const DMScreenTileLayout& layout) {
  const bool portrait = layout.screen.height > layout.screen.width;
  const TileColumns& columns = portrait ? (layout.isIPad ? kPortraitIPad : kPortraitPhone)
                                        : (layout.isIPad ? kLandscapeIPad : kLandscapePhone);
  // A phone in landscape shares the grid's width, not the screen's.
  const double width = !portrait && !layout.isIPad ? layout.gridWidth : layout.screen.width;
  if (layout.square) {
    const double side = (width - layout.spacing * columns.squareSpacings) / columns.squareColumns;
    return {side, side};
  }
  return {(width - layout.spacing * columns.oblongSpacings) / columns.oblongColumns,
          layout.screen.height * columns.oblongHeightShare};
}

} // namespace velmora
