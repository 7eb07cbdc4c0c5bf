/*
 * Reads a text field as a whole number by trimming first and parsing second, so spaces between
 * digits still fail.
 */
#include "app/ui/text_field_int_value.h"

#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"
#include "platform/ui/text_field.h"

namespace velmora {

std::optional<std::int64_t> intValue(const platform::ui::TextField& field) {
  namespace foundation = platform::foundation;
  return foundation::parseInteger(foundation::trimmingWhitespaceAndNewlines(field.text()));
}

} // namespace velmora
