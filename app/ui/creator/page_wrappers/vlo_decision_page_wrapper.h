#pragma once

// A two-way choice on a wheel picker ("No" / "Yes", or the host's two options): the rounding of a
// special effect, whether a roll table combines others. A changed choice tells the host, and then
// asks it to show or hide its pages when `shouldUpdateVisibilityOnChange`.

#include "app/ui/creator/page_wrappers/vlo_picker_subclass_delegate.h"
#include "pages/vlo_picker_pane.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLODecisionPageWrapper : public vlo::VLOPickerPaneDelegate {
public:
  /// False for the first option (row 0), true for the second.
  bool state = false;
  bool shouldUpdateVisibilityOnChange = false;
  std::vector<std::string> options{"No", "Yes"};
  /// The rows' text size; none: an eighth of the pane's height.
  std::optional<double> textHeight;
  std::string creationName;
  /// The host, which owns the wrapper.
  VLOPickerSubclassDelegate* delegate = nullptr;

  /// The row that shows `state`.
  std::int64_t selectedRow() const { return state ? 1 : 0; }

  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane& pane) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;
};

} // namespace velmora
