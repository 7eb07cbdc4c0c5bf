/*
 * Returns the identifier that the build defines for this library.
 */
#include "kit/bundle_identifier.h"

namespace VELMORA_KIT_NAMESPACE {

std::string_view bundleIdentifier() {
  return VELMORA_BUNDLE_IDENTIFIER;
}

} // namespace VELMORA_KIT_NAMESPACE
