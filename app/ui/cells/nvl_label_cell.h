#pragma once

// A row of the DM-screen information table that shows one text.

#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/table_view_cell.h"

namespace velmora {

class NVLLabelCell : public platform::ui::TableViewCell {
public:
  static constexpr const char* kReuseIdentifier = "nvlContentCell";
  /// The nib "NVLLabelCell" of the main bundle.
  static platform::ui::Nib nib();

  using TableViewCell::TableViewCell;

  /// Outlet of the nib, inside the cell's content.
  platform::ui::Label* contentLabel = nullptr;

  /// White text in dark mode, else black; the nib applies it, a host again after a change.
  void configureDarkMode();
};

} // namespace velmora
