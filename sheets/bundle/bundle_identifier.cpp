/*
 * Supplies the fixed name under which the library's resources are looked up.
 */
#include "sheets/bundle/bundle_identifier.h"

namespace vle {

std::string_view bundleIdentifier() {
  return "com.velmora.QuorinSheetElements";
}

} // namespace vle
