/*
 * Builds a row whose content view holds one tile pinned inside fixed margins, and resets that tile
 * when the table reuses the row.
 */
#include "kit/tiles/tile_table_cell.h"

#include "kit/edge_pinning.h"
#include "kit/library_nib.h"
#include "kit/tiles/tile_build.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

std::unique_ptr<platform::ui::View> buildTileCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<TileTableCell>();
  auto& tile = cell->contentView()->add<TileView>();
  pinEdges(tile, *cell->contentView(),
           {TileTableCell::kInsetDown, TileTableCell::kInsetAcross, TileTableCell::kInsetDown,
            TileTableCell::kInsetAcross});
  cell->card = &tile;
  return cell;
}

} // namespace

TileTableCell::TileTableCell(std::string reuseIdentifier) : TableViewCell(std::move(reuseIdentifier)) {}

platform::ui::Nib TileTableCell::nib() {
  return libraryNib(tileBuild().tableCellNib, buildTileCell);
}

void TileTableCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  setSelectionStyle(SelectionStyle::none);
}

// The tile keeps its texts, icons and background colours, so the host sets them again for the new
// row. `card` must be set by then, which buildTileCell does and the constructor does not.
void TileTableCell::prepareForReuse() {
  TableViewCell::prepareForReuse();
  card->configureDarkMode();
  card->skeletonLoader->stopAnimating();
  card->badge->setHidden(true);
}

} // namespace VELMORA_KIT_NAMESPACE
