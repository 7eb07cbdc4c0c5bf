#pragma once

// A colour swatch of the note colour picker: the owner sets its background, and every layout pass
// rounds it to a capsule, so a square cell shows as a circle.

#include "platform/ui/collection_view_cell.h"
#include "platform/ui/nib.h"

namespace velmora {

class QMFColorPickerCell : public platform::ui::CollectionViewCell {
public:
  static constexpr const char* kReuseIdentifier = "colorCell";
  /// The nib "QMFColorPickerCell" of the main bundle.
  static platform::ui::Nib nib();

  using CollectionViewCell::CollectionViewCell;
  void layoutSubviews() override;
};

} // namespace velmora
