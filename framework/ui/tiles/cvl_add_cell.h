#pragma once

// A collection item that hosts the add face (`VLAddCellView`), the last item of a collection of
// tiles. The face draws itself; the cell adds nothing.

#include "framework/ui/vl_add_cell_view.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/nib.h"

namespace quorin {

class CVLAddCell : public platform::ui::CollectionViewCell {
public:
  /// Room around the face for its shadow, as around a tile.
  static constexpr double kInset = 6;

  explicit CVLAddCell(platform::graphics::Rect frame = {});

  /// The nib "CVLAddCell" of this library's bundle: the cell with its add face.
  static platform::ui::Nib nib();

  /// Outlet of the nib; the cell's content view owns the face (Qt parenting).
  VLAddCellView* view = nullptr;
};

} // namespace quorin
