#pragma once

// A collection item that hosts one tile. A reused item gives back its tile with white text, no
// spinner and no badge (it keeps the look it had; the host recolours it).

#include "kit/tiles/tile_view.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/nib.h"

namespace VELMORA_KIT_NAMESPACE {

class TileCollectionCell : public platform::ui::CollectionViewCell {
public:
  /// Room around the tile for its shadow.
  static constexpr double kInset = 6;

  explicit TileCollectionCell(platform::graphics::Rect frame = {});

  /// The collection cell nib of this library's bundle: the cell with its tile.
  static platform::ui::Nib nib();

  /// Outlet of the nib; the cell's content view owns the tile (Qt parenting).
  TileView* card = nullptr;

  void prepareForReuse() override;
};

} // namespace VELMORA_KIT_NAMESPACE
