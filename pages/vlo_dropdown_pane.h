#pragma once

// The pane that hosts the library's dropdown view: titled, coloured sections that open to show
// their lines. A new pane shows three placeholder sections until the host draws its own.

#include <string>
#include <vector>

#include "pages/kit/drop_down_view.h"
#include "pages/vlo_pane.h"
#include "platform/graphics/color.h"

namespace vlo {

class VLODropdownPane : public VLOPane {
public:
  explicit VLODropdownPane(platform::graphics::Rect frame = {});

  VLOPaneType paneType() const override { return VLOPaneType::dropdown; }

  // Outlets of the nib "VLODropdownPane"; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  DropDownView* dropdown = nullptr;

  /// Redraws the dropdown with exactly these sections, without icons or levels.
  void setUpDropdown(std::vector<std::string> titles, std::vector<std::vector<std::string>> content,
                     std::vector<platform::graphics::Color> colors);
  void layoutSubviews() override;

private:
  void commonInit();
};

} // namespace vlo
