#pragma once

// The compact row of the search alert and of the program's content lists: one line of title and
// one of subtitle beside the coloured bubble.

#include <optional>
#include <string>

#include "framework/ui/quorin_search_alert_cell.h"
#include "platform/graphics/color.h"
#include "platform/ui/nib.h"

namespace quorin {

class QuorinSearchCell : public QuorinSearchAlertCell {
public:
  explicit QuorinSearchCell(std::string reuseIdentifier = {});

  /// The nib "QuorinSearchCell" of this library's bundle.
  static platform::ui::Nib nib();

  // Setters of the row's parts, named after their part (the outlets keep the plain names).
  void numButtonIsHidden(bool isHidden);
  void bubbleColor(const platform::graphics::Color& color);
  /// None clears the title.
  void bubbleTitle(const std::optional<std::string>& title);
  void bubbleTitleColor(const platform::graphics::Color& color);
  void bubbleInteractionEnabled(bool interactionEnabled);
};

} // namespace quorin
