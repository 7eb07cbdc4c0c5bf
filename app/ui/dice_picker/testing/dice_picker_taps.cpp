/*
 * Drives the picker's wheels from a test: it works out the text each wheel should show, finds that
 * text's row in the same columns the picker uses, and taps the wheel there.
 */
#include "app/ui/dice_picker/testing/dice_picker_taps.h"

#include "app/ui/dice_picker/dice_picker_columns.h"
#include "framework/support/text_helpers.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/wheel_taps.h"

#include <algorithm>
#include <vector>

namespace velmora::testing {

bool tapDiceInto(QuorinDicePickerAlert& picker, const PickedDice& dice, const std::function<void()>& settle) {
  auto* wheel = platform::ui::findSubview<platform::ui::PickerView>(picker);
  if (wheel == nullptr) return false;
  // Listed in column order. For 2d6+3 the texts are "2", "d6" and "+3", at rows 2, 4 and 1002; a
  // count or modifier of 0 is looked up as "-".
  std::vector<std::string> shown{dice.count == 0 ? "-" : std::to_string(dice.count),
                                 dice.die.empty() ? "-" : dice.die,
                                 dice.modifier == 0 ? "-" : quorin::signedText(dice.modifier)};
  if (wheel->numberOfComponents() == 4) shown.push_back(dice.damage);
  const auto columns = dice_picker::columns(shown.size() == 4);
  for (std::size_t component = 0; component < shown.size(); ++component) {
    const auto& rows = columns[component];
    const auto row = std::ranges::find(rows, shown[component]);
    // Wheels turned before a failure stay where they are.
    if (row == rows.end()) return false;
    if (!platform::ui::input::tapWheelTo(*wheel, static_cast<std::int64_t>(component), row - rows.begin(),
                                         settle))
      return false;
  }
  return true;
}

} // namespace velmora::testing
