#pragma once

// Quick rolls in the store: one `SavedRoll` with one `SavedRollLine` per component.

#include "app/services/quick_rolls/vl_quick_roll_object.h"
#include "app/store/velmora_model.h"
#include "platform/graphics/color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// New lines on the view context, one per component that has a kind, in list order; not linked,
/// not saved. Absent integers are stored as the smallest 16-bit number, absent multipliers as 1.0,
/// conditions joined by "#####".
std::vector<SavedRollLine*> savedRollLines(const QuickRollObjects& objects);

/// True when a typed whole number can be kept in a saved roll's line: -32767 to 32767 (the
/// smallest 16-bit number marks an absent one).
constexpr bool fitsSavedRollLine(std::int64_t value) {
  return value >= -32767 && value <= 32767;
}

/// What the composer says when a typed number does not fit a saved roll's line.
inline constexpr const char* kNumberOutOfRangeMessage =
    "This number is too large to keep in a quick roll. Please enter a number from -32767 to 32767.";

/// The colour index a saved roll keeps for its owner's colour: its position among the named
/// colours, else that of the program's orange.
std::int64_t savedRollColorIndex(const std::optional<platform::graphics::Color>& ownerColor);

/// Stores a roll named `name` (an empty name included) holding `objects`, with `colorIndex` as
/// its colour when given, and saves the context. False when the save failed (the roll stays
/// unsaved in the context, as every failed save does).
bool saveRoll(const std::string& name, const QuickRollObjects& objects,
              std::optional<std::int64_t> colorIndex);

} // namespace velmora
