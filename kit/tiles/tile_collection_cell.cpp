/*
 * Builds a collection item around one tile and resets that tile before reuse. `nib` pairs the
 * build's nib name with `buildTileItem`, which fills `card`; the constructor does not, and
 * `prepareForReuse` relies on it, so items have to come from the nib.
 */
#include "kit/tiles/tile_collection_cell.h"

#include "kit/edge_pinning.h"
#include "kit/library_nib.h"
#include "kit/tiles/tile_build.h"
#include "platform/ui/layer_only_classes.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

// The tile inside draws everything the item shows.
[[maybe_unused]] const bool kTileCellsAreLayerOnly =
    (platform::ui::declareLayerOnlyClass(typeid(TileCollectionCell)), true);

std::unique_ptr<platform::ui::View> buildTileItem(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<TileCollectionCell>();
  auto& tile = cell->contentView()->add<TileView>();
  constexpr double inset = TileCollectionCell::kInset;
  // Pinning makes the tile follow the item's size: with 6 points on each side, an item 100 wide
  // holds a tile 88 wide.
  pinEdges(tile, *cell->contentView(), {inset, inset, inset, inset});
  cell->card = &tile;
  return cell;
}

} // namespace

TileCollectionCell::TileCollectionCell(platform::graphics::Rect frame) : CollectionViewCell(frame) {}

platform::ui::Nib TileCollectionCell::nib() {
  return libraryNib(tileBuild().collectionCellNib, buildTileItem);
}

void TileCollectionCell::prepareForReuse() {
  CollectionViewCell::prepareForReuse();
  card->skeletonLoader->stopAnimating();
  card->set(platform::graphics::Color::white());
  card->badge->setHidden(true);
}

} // namespace VELMORA_KIT_NAMESPACE
