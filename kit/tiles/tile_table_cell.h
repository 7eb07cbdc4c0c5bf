#pragma once

// A table row that hosts one tile (the home screen's campaigns, the library's documents). Rows
// of this kind show no selection, and a reused row gives back its tile with the current look,
// no spinner and no badge.

#include <string>

#include "kit/tiles/tile_view.h"
#include "platform/ui/nib.h"
#include "platform/ui/table_view_cell.h"

namespace VELMORA_KIT_NAMESPACE {

class TileTableCell : public platform::ui::TableViewCell {
public:
  /// Room between the row's edges and the tile, across and down (the add row's too).
  static constexpr double kInsetAcross = 8;
  static constexpr double kInsetDown = 4;

  explicit TileTableCell(std::string reuseIdentifier = {});

  /// The table cell nib of this library's bundle: the cell with its tile.
  static platform::ui::Nib nib();

  /// Outlet of the nib; the cell's content view owns the tile (Qt parenting).
  TileView* card = nullptr;

  void layoutSubviews() override;
  void prepareForReuse() override;
};

} // namespace VELMORA_KIT_NAMESPACE
