#pragma once

// A collection item that hosts one tile. A reused item gives back its tile with white text, no
// spinner and no badge (it keeps the look it had; the host recolours it).

#include "framework/ui/tiles/vl_tile_view.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/nib.h"

namespace quorin {

class CVLTileCell : public platform::ui::CollectionViewCell {
public:
  /// Room around the tile for its shadow.
  static constexpr double kInset = 6;

  explicit CVLTileCell(platform::graphics::Rect frame = {});

  /// The nib "CVLTileCell" of this library's bundle: the cell with its tile.
  static platform::ui::Nib nib();

  /// Outlet of the nib; the cell's content view owns the tile (Qt parenting).
  VLTileView* card = nullptr;

  void prepareForReuse() override;
};

} // namespace quorin
