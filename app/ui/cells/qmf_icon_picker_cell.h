#pragma once

// An icon of the note icon picker: a picture filling the cell; selection is the base cell's.

#include "platform/ui/collection_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/nib.h"

namespace velmora {

class QMFIconPickerCell : public platform::ui::CollectionViewCell {
public:
  static constexpr const char* kReuseIdentifier = "iconCell";
  /// The nib "QMFIconPickerCell" of the main bundle.
  static platform::ui::Nib nib();

  using CollectionViewCell::CollectionViewCell;

  /// Outlet of the nib, inside the cell's content.
  platform::ui::ImageView* icon = nullptr;
};

} // namespace velmora
