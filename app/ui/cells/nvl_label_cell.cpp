/*
 * Builds a cell with one wrapping label and colours its text for the current appearance.
 */
#include "app/ui/cells/nvl_label_cell.h"

#include <memory>

#include "app/ui/program_nib.h"
#include "framework/kit/edge_pinning.h"
#include "framework/utility/quorin.h"
#include "platform/ui/font_library.h"

namespace velmora {

namespace {

constexpr double kLabelCellInset = 8;

std::unique_ptr<platform::ui::View> buildLabelCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<NVLLabelCell>();
  auto& label = cell->contentView()->add<platform::ui::Label>();
  // Zero means no limit on lines, so a long text wraps instead of being cut.
  label.setNumberOfLines(0);
  label.setFont(platform::ui::FontLibrary::font("Montserrat-Regular", 15));
  quorin::pinEdges(label, *cell->contentView(),
                   {kLabelCellInset, kLabelCellInset * 2, kLabelCellInset, kLabelCellInset * 2});
  // The outlet has to be set before `configureDarkMode`, which uses `contentLabel` without a null
  // check.
  cell->contentLabel = &label;
  cell->configureDarkMode();
  return cell;
}

} // namespace

platform::ui::Nib NVLLabelCell::nib() {
  return programNib("NVLLabelCell", buildLabelCell);
}

void NVLLabelCell::configureDarkMode() {
  // The mode is read at the moment of the call; nothing here watches for a later change.
  const bool dark = quorin::Quorin::actions{}.isDarkMode();
  contentLabel->setTextColor(dark ? platform::graphics::Color::white() : platform::graphics::Color::black());
}

} // namespace velmora
