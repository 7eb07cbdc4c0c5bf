#pragma once

// A choice of abilities: six buttons, strength to charisma, toggled by taps; "Toggle" turns all on
// or, when any is on, all off; the close button (or a tap beside the alert) hands back the
// abilities that are on, in order.

#include "alert/quorin_alert.h"
#include "framework/rules/dnd_stats.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class QuorinStatPickerAlert : public quorin_alert::QuorinAlert {
public:
  using Completion = std::function<void(const std::vector<quorin::DnDStats>&)>;

  /// The built alert, not shown. A preselected `any` has no button and is left out.
  static std::unique_ptr<QuorinStatPickerAlert>
  make(const std::optional<std::vector<quorin::DnDStats>>& selected, Completion completion);

  QuorinStatPickerAlert();

private:
  void toggleAll();
};

} // namespace velmora
