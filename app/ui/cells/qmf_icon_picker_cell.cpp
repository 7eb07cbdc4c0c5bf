/*
 * Builds a cell whose content is one image view and connects it to the `icon` outlet.
 */
#include "app/ui/cells/qmf_icon_picker_cell.h"

#include <memory>

#include "app/ui/program_nib.h"
#include "framework/kit/edge_pinning.h"

namespace velmora {

namespace {

constexpr double kIconPickerIconInset = 6;

std::unique_ptr<platform::ui::View> buildIconPickerCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<QMFIconPickerCell>();
  auto& icon = cell->contentView()->add<platform::ui::ImageView>();
  icon.setContentMode(platform::ui::ContentMode::scaleAspectFit);
  // An inset of 6 on each side leaves a picture area of 32 in a cell of 44; aspect fit keeps the
  // picture's proportions within it.
  quorin::pinEdges(icon, *cell->contentView(),
                   {kIconPickerIconInset, kIconPickerIconInset, kIconPickerIconInset, kIconPickerIconInset});
  cell->icon = &icon;
  return cell;
}

} // namespace

platform::ui::Nib QMFIconPickerCell::nib() {
  return programNib("QMFIconPickerCell", buildIconPickerCell);
}

} // namespace velmora
