/*
 * Returns a fixed identifier as a view of a string literal, valid for the whole run.
 */
#include "framework/bundle/bundle_identifier.h"

namespace quorin {

std::string_view bundleIdentifier() {
  return "com.velmora.QuorinFramework";
}

} // namespace quorin
