/*
 * Builds the collection item that hosts a tile and resets the tile between uses. The builder pins
 * the tile and sets the card outlet, which prepareForReuse then relies on.
 */
#include "framework/ui/tiles/cvl_tile_cell.h"

#include "framework/ui/cards/card_palette.h"
#include "kit/library_nib.h"

namespace quorin {

namespace {

std::vector<platform::ui::View*> buildTileItem(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<CVLTileCell>();
  auto& tile = cell->contentView()->add<VLTileView>();
  constexpr double inset = CVLTileCell::kInset;
  pinCardEdges(tile, *cell->contentView(), {inset, inset, inset, inset});
  cell->card = &tile;
  return {cell.release()};
}

} // namespace

CVLTileCell::CVLTileCell(platform::graphics::Rect frame) : CollectionViewCell(frame) {}

platform::ui::Nib CVLTileCell::nib() {
  return libraryNib("CVLTileCell", buildTileItem);
}

void CVLTileCell::prepareForReuse() {
  CollectionViewCell::prepareForReuse();
  // Needs card to be set, as the builder does. Spinner, text colour and badge are reset because
  // the last content may have changed them.
  card->skeletonLoader->stopAnimating();
  card->set(platform::graphics::Color::white());
  card->badge->setHidden(true);
}

} // namespace quorin
