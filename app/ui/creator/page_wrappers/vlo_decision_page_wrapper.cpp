/*
 * Feeds a two-row picker from `options` and turns the picked row into the bool `state`, calling
 * the host only when that bool changes.
 */
#include "app/ui/creator/page_wrappers/vlo_decision_page_wrapper.h"

#include "platform/graphics/color.h"

namespace velmora {

namespace {

constexpr double kDecisionTextShare = 0.125;

} // namespace

std::int64_t VLODecisionPageWrapper::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane&) {
  return std::ssize(options);
}

std::optional<std::string> VLODecisionPageWrapper::VLOPickerPaneTitleFor(vlo::VLOPickerPane&,
                                                                         std::int64_t row) {
  if (row < 0 || row >= std::ssize(options)) return std::nullopt;
  return options[static_cast<std::size_t>(row)];
}

void VLODecisionPageWrapper::VLOPickerPaneDidSelect(vlo::VLOPickerPane&, std::int64_t row) {
  const bool chosen = row == 1;
  // Picking the row that already holds ends here, so the host does not rebuild for nothing.
  // `state` is written before the host is called, because the host may read it back while it
  // rebuilds.
  if (chosen == state) return;
  state = chosen;
  if (delegate == nullptr) return;
  delegate->VLOPickerSubclassDidUpdate();
  if (shouldUpdateVisibilityOnChange) delegate->VLOPickerSubclassUpdatePageVisibility();
}

std::optional<platform::graphics::Color>
VLODecisionPageWrapper::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return platform::graphics::Color::white();
}

double VLODecisionPageWrapper::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  // With `textHeight` unset, a pane 160 high gives 160 * 0.125 = 20.
  return textHeight.value_or(pane.frame().size.height * kDecisionTextShare);
}

} // namespace velmora
