/*
 * Builds the table row around a tile pinned inside its content view, and resets that row when the
 * table reuses it.
 */
#include "framework/ui/tiles/vl_tile_cell.h"

#include "framework/ui/cards/card_palette.h"
#include "kit/library_nib.h"

namespace quorin {

namespace {

std::vector<platform::ui::View*> buildTileCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<VLTileCell>();
  auto& tile = cell->contentView()->add<VLTileView>();
  pinCardEdges(
      tile, *cell->contentView(),
      {VLTileCell::kInsetDown, VLTileCell::kInsetAcross, VLTileCell::kInsetDown, VLTileCell::kInsetAcross});
  cell->card = &tile;
  // The caller takes over the released cell; `card` merely points at the tile, which the content
  // view holds.
  return {cell.release()};
}

} // namespace

VLTileCell::VLTileCell(std::string reuseIdentifier) : TableViewCell(std::move(reuseIdentifier)) {}

platform::ui::Nib VLTileCell::nib() {
  return libraryNib("VLTileCell", buildTileCell);
}

void VLTileCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  setSelectionStyle(SelectionStyle::none);
}

void VLTileCell::prepareForReuse() {
  TableViewCell::prepareForReuse();
  // The look may have changed since the row was last shown, so the tile's colours are applied
  // again.
  card->configureDarkMode();
  card->skeletonLoader->stopAnimating();
  card->badge->setHidden(true);
}

} // namespace quorin
