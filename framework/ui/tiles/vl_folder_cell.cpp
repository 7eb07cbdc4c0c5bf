/*
 * Builds the table row around one filter block: the builder creates both, pins the block and sets
 * the card outlet.
 */
#include "framework/ui/tiles/vl_folder_cell.h"

#include "framework/kit/library_nib.h"
#include "framework/ui/cards/card_palette.h"

namespace quorin {

namespace {

std::unique_ptr<platform::ui::View> buildFolderCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<VLFolderCell>();
  auto& block = cell->contentView()->add<VLFilterBlockView>();
  // Pinned on all edges, the block passes its height on to the row, which is what makes the row
  // size itself.
  pinCardEdges(block, *cell->contentView());
  cell->card = &block;
  return cell;
}

} // namespace

VLFolderCell::VLFolderCell(std::string reuseIdentifier) : TableViewCell(std::move(reuseIdentifier)) {}

platform::ui::Nib VLFolderCell::nib() {
  return libraryNib("VLFolderCell", buildFolderCell);
}

} // namespace quorin
