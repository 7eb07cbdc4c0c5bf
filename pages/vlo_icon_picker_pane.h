#pragma once

// The pane that picks one icon from a grid: the fourteen class icons, or with campaign icons the
// expanded list of twenty-five. A new pane has the first icon selected; switching the list clears
// the selection.

#include <cstdint>
#include <vector>

#include "pages/forward.h"
#include "pages/grid_picker_pane.h"
#include "platform/graphics/image.h"

namespace vlo {

/// Observed, never owned.
class VLOIconPickerPaneDelegate {
public:
  virtual ~VLOIconPickerPaneDelegate() = default;
  /// The index of the tapped icon in the list now shown.
  virtual void VLOIconPickerPaneSelected(std::int64_t index) = 0;
};

class VLOIconPickerPane : public GridPickerPane {
public:
  explicit VLOIconPickerPane(platform::graphics::Rect frame = {});

  VLOPaneType paneType() const override { return VLOPaneType::iconPicker; }

  VLOIconPickerPaneDelegate* delegate = nullptr;
  bool includeCampaignIcons = false;

  /// Chooses the list shown; every flag becomes off.
  void set(bool includeCampaignIcons);

protected:
  std::int64_t itemCount() const override;
  void configure(VLOCollectionCell& cell, std::int64_t item, bool isSelected) const override;
  void tellDelegate(std::int64_t item) override;

private:
  // The grid is configured again at every pick: each icon of the list shown is decoded once.
  mutable const std::vector<VLOIcons>* templatesOf_ = nullptr;
  mutable std::vector<platform::graphics::Image> shownTemplates_;
};

} // namespace vlo
