#pragma once

// The expanded row of the search alert: the subtitle wraps and the row's height follows it (the
// table measures the row's constraints at its width).

#include <string>

#include "framework/ui/quorin_search_alert_cell.h"
#include "platform/ui/nib.h"

namespace quorin {

class QuorinExpSearchCell : public QuorinSearchAlertCell {
public:
  explicit QuorinExpSearchCell(std::string reuseIdentifier = {});

  /// The nib "QuorinExpSearchCell" of this library's bundle.
  static platform::ui::Nib nib();
};

} // namespace quorin
