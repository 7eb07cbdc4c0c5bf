#pragma once

// The pane that picks one colour of the fixed palette of twenty-six; a colour's position in the
// palette is the index hosts store. A new pane has the first colour selected.

#include <cstdint>
#include <vector>

#include "pages/grid_picker_pane.h"
#include "platform/graphics/color.h"

namespace vlo {

class VLOColorPickerPane;

/// Observed, never owned.
class VLOColorPickerPaneDelegate {
public:
  virtual ~VLOColorPickerPaneDelegate() = default;
  virtual void VLOColorPickerPaneSelected(VLOColorPickerPane& pane, std::int64_t index) = 0;
};

/// The palette, in stored-index order.
const std::vector<platform::graphics::Color>& colorPickerPalette();

class VLOColorPickerPane : public GridPickerPane {
public:
  explicit VLOColorPickerPane(platform::graphics::Rect frame = {});

  VLOPaneType paneType() const override { return VLOPaneType::colorPicker; }

  VLOColorPickerPaneDelegate* delegate = nullptr;

protected:
  std::int64_t itemCount() const override;
  void configure(VLOCollectionCell& cell, std::int64_t item, bool isSelected) const override;
  void tellDelegate(std::int64_t item) override;
};

} // namespace vlo
