#pragma once

// What a number field or prompt holds when the user leaves it: a number, nothing at all (an
// emptied field, "nothing entered"), or text that is no number. That text is refused at once with a
// message, so that no field shows a value the program did not keep; so is a number outside what
// its field keeps, with the field's range named.

#include "alert/quorin_alert.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vlo {
class VLONumberFieldPane;
}

namespace velmora {

/// True for `typed` that is more than blanks and reads as no number (`wholeNumbers`: as no whole
/// number), after a message over the top-most screen says it was not kept; false for an emptied
/// field, which the caller takes as nothing entered.
bool refusedAsNoNumber(const std::string& typed, bool wholeNumbers = true);

/// The whole numbers a field keeps, and the words a message names the field by ("speed").
struct WholeNumberRange {
  std::string what;
  std::int64_t least = 0;
  std::int64_t most = 0;
};

/// True for `number` outside `range`, after a message over the top-most screen names the range
/// ("Too Large": "The speed must be a whole number from 0 to 32767.").
bool refusedAsOutOfRange(std::int64_t number, const WholeNumberRange& range);
/// The same for a decimal field (`what`'s "a number from 0 to 1000"); a value that is not finite
/// is refused as too large.
bool refusedAsOutOfRange(double number, const WholeNumberRange& range, bool wholeNumbers);

/// A number pane left holding text that is no number (`value`: what its text read as): refused as
/// above, and the field shows again what it held before; false for a number or an emptied field.
bool refusedAsNoNumber(vlo::VLONumberFieldPane& pane, std::optional<double> value);

/// A whole-number prompt's completion over `alert`'s field: `entered` hears the number, or none for
/// an emptied field; text that is no whole number, and a number outside `range` (one too long to
/// read among them), is refused and `entered` hears nothing.
quorin_alert::QuorinAlert::NumCompletion
refusingNoWholeNumber(quorin_alert::QuorinAlert& alert, WholeNumberRange range,
                      quorin_alert::QuorinAlert::NumCompletion entered);
/// The same for a decimal prompt.
quorin_alert::QuorinAlert::DoubleCompletion
refusingNoNumber(quorin_alert::QuorinAlert& alert, quorin_alert::QuorinAlert::DoubleCompletion entered);

} // namespace velmora
