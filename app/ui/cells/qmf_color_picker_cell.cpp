/*
 * Registers a bare cell as the nib and gives it its capsule shape during layout.
 */
#include "app/ui/cells/qmf_color_picker_cell.h"

#include <memory>

#include "app/ui/program_nib.h"
#include "framework/kit/kit_style.h"

namespace velmora {

platform::ui::Nib QMFColorPickerCell::nib() {
  return programNib("QMFColorPickerCell",
                    [](const platform::ui::NibOwner&) -> std::unique_ptr<platform::ui::View> {
                      return std::make_unique<QMFColorPickerCell>();
                    });
}

void QMFColorPickerCell::layoutSubviews() {
  CollectionViewCell::layoutSubviews();
  // Runs after the base layout and on each pass, because a capsule's radius depends on the cell's
  // current size.
  quorin::applyKitStyle(*this, {quorin::KitCornerRadius::capsule, true, quorin::KitShadow::unchanged});
}

} // namespace velmora
