#pragma once

// The settings page of the DM screens' groups of built-in tiles: nine switches, each stored at once,
// that decide which groups start hidden when new built-in tiles reach a screen. Tiles already on a
// screen keep their state.

#include "app/ui/screen.h"
#include "app/universal/settings/settings_key.h"
#include "platform/ui/interface_orientation.h"
#include "platform/ui/static_table_data_source.h"
#include "platform/ui/table_view_controller.h"

#include <array>
#include <cstdint>
#include <optional>

namespace platform::ui {
class Label;
class SwitchControl;
} // namespace platform::ui

namespace velmora {

class ScreenVisibilitySettingsVC : public ScreenController<platform::ui::TableViewController> {
public:
  static constexpr const char* kInstructions =
      "When we create new tiles for the DM screen, you can use these options to hide certain tile types "
      "automatically when you create a new screen. \r\n\r\nYou will still be notified when new tiles are "
      "created. \r\n\r\nIf you want to turn the options back on, you can still do so manually.";

  /// One switch per group, in the order of `switchKeys()`.
  struct Switch {
    SettingsKey key;
    const char* title;
  };
  static const std::array<Switch, 9>& switchKeys();

  ScreenVisibilitySettingsVC();

  platform::ui::Label* instructionLabel = nullptr;
  /// The nine switches in the order of `switchKeys()`; made in `viewDidLoad`.
  std::array<platform::ui::SwitchControl*, 9> switches{};

  void viewDidLoad() override;
  /// Stores the switch's state under its group's key; a control that is none of the switches
  /// stores nothing.
  void switchToggled(const platform::ui::SwitchControl& sender);
  /// Back to the settings.
  void backButtonPressed();

  /// Row 0 is empty, row 1 holds the explanation (a third of the table), each switch row a tenth
  /// of the table, a sixth while the device lies on its side.
  static double rowHeight(std::int64_t row, double tableHeight, platform::ui::DeviceOrientation orientation);
  /// `rowHeight` for the device's orientation now.
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;

private:
  platform::ui::StaticTableDataSource rows_;
};

} // namespace velmora
