#pragma once

// One row of an alert's button list: a capsule button showing the row's text, and a label with
// how often the row was chosen ("3X").

#include <cstdint>
#include <optional>

#include <QPainterPath>

#include "alert/quorin_alert_button_cell_state.h"
#include "platform/graphics/color.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/table_view_cell.h"

namespace quorin_alert {

class QuorinAlertButtonCell : public platform::ui::TableViewCell {
public:
  explicit QuorinAlertButtonCell(std::string reuseIdentifier = {});
  ~QuorinAlertButtonCell() override;

  /// The nib of the cell; the table registers it for the reuse identifier "buttonCell".
  static platform::ui::Nib nib();

  // Outlets of the nib "QuorinAlertButtonCell"; the cell owns both (Qt parenting).
  platform::ui::Button* button = nullptr;
  platform::ui::Label* multiplier = nullptr;

  void awakeFromNib() override;
  /// A shadow under a filled button; none under a clear one.
  void layoutSubviews() override;

  /// Colours the row for `state`; no colour takes the app's base colour, then the alert's orange.
  /// The count shows as "<count>X" on a chosen row from 2 up unless `hidesMultiplier`.
  void setUp(QuorinAlertButtonCellState state, bool isDarkTheme, std::int64_t count, bool hidesMultiplier,
             std::optional<platform::graphics::Color> color);

private:
  /// The button's capsule in the cell's coordinates.
  QPainterPath buttonOutline() const;
};

/// Black or white, whichever reads on `color` (black when white's contrast with it is below 2).
platform::graphics::Color contrastColor(const platform::graphics::Color& color);

} // namespace quorin_alert
