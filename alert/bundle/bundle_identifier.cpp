/*
 * Returns the alert library's fixed bundle identifier, a view of static text.
 */
#include "alert/bundle/bundle_identifier.h"

namespace quorin_alert {

std::string_view bundleIdentifier() {
  return "com.velmora.QuorinAlert";
}

} // namespace quorin_alert
