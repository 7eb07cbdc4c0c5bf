#pragma once

// The pane for choosing one entry of a list on a one-column wheel. Rows, titles, text colour and
// font size come from the delegate, which hears every selection.

#include <cstdint>
#include <optional>
#include <string>

#include "pages/kit/quorin_picker_view.h"
#include "pages/vlo_pane.h"
#include "platform/graphics/color.h"

namespace vlo {

class VLOPickerPane;

/// Observed, never owned.
class VLOPickerPaneDelegate {
public:
  virtual ~VLOPickerPaneDelegate() = default;
  virtual std::int64_t VLOPickerPaneNumberOfRows(VLOPickerPane& pane) = 0;
  virtual std::optional<std::string> VLOPickerPaneTitleFor(VLOPickerPane& pane, std::int64_t row) = 0;
  virtual void VLOPickerPaneDidSelect(VLOPickerPane& pane, std::int64_t row) = 0;
  /// None: white.
  virtual std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(VLOPickerPane& pane) = 0;
  virtual double VLOPickerPaneFontSize(VLOPickerPane& pane) = 0;
};

class VLOPickerPane : public VLOPane,
                      public platform::ui::PickerViewDataSource,
                      public platform::ui::PickerViewDelegate {
public:
  explicit VLOPickerPane(platform::graphics::Rect frame = {});
  ~VLOPickerPane() override;

  VLOPaneType paneType() const override { return VLOPaneType::picker; }

  // Outlets of the nib "VLOPickerPane"; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  QuorinPickerView* picker = nullptr;
  VLOPickerPaneDelegate* delegate = nullptr;
  /// Text lines of each row.
  std::int64_t numLines = 1;

  /// Reloads the wheel and tells the delegate that row 0 is selected.
  void setUpPicker();
  /// Turns the wheel to `index` without animation, telling no one.
  void setUpSelected(std::int64_t index);
  void reloadPickerData();
  /// The rows asked for before the tag may be another page's: they are asked again.
  void didTakePageTag() override;

  std::int64_t numberOfComponentsInPickerView(platform::ui::PickerView& picker) override;
  std::int64_t numberOfRowsInComponent(platform::ui::PickerView& picker, std::int64_t component) override;
  std::optional<std::string> titleForRow(platform::ui::PickerView& picker, std::int64_t row,
                                         std::int64_t component) override;
  /// A fifth of the wheel, so that five rows fill it.
  std::optional<double> rowHeightForComponent(platform::ui::PickerView& picker,
                                              std::int64_t component) override;
  void didSelectRow(platform::ui::PickerView& picker, std::int64_t row, std::int64_t component) override;
  platform::ui::View* viewForRow(platform::ui::PickerView& picker, std::int64_t row, std::int64_t component,
                                 platform::ui::View* reusing) override;
  void layoutSubviews() override;

private:
  void commonInit();
};

} // namespace vlo
