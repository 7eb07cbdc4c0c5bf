#include "pages/bundle/bundle_identifier.h"

namespace vlo {

std::string_view bundleIdentifier() {
  return "com.velmora.VLOPages";
}

} // namespace vlo
