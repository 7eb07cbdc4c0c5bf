/*
 * Builds the collection item around its add face: the nib's builder creates both, pins the face
 * inside the inset and sets the outlet.
 */
#include "framework/ui/tiles/cvl_add_cell.h"

#include "framework/kit/library_nib.h"
#include "framework/ui/cards/card_palette.h"

namespace quorin {

namespace {

std::unique_ptr<platform::ui::View> buildAddItem(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<CVLAddCell>();
  auto& face = cell->contentView()->add<VLAddCellView>();
  // The inset applies on all four sides, so the face is 12 narrower and 12 lower than the item.
  constexpr double inset = CVLAddCell::kInset;
  pinCardEdges(face, *cell->contentView(), {inset, inset, inset, inset});
  cell->view = &face;
  return cell;
}

} // namespace

CVLAddCell::CVLAddCell(platform::graphics::Rect frame) : CollectionViewCell(frame) {}

platform::ui::Nib CVLAddCell::nib() {
  return libraryNib("CVLAddCell", buildAddItem);
}

} // namespace quorin
