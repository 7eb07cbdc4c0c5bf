/*
 * An empty fixed name, not a separate flag, marks a row whose name is derived.
 */
#include "framework/data/catalogue_table.h"

#include "framework/support/text_helpers.h"

namespace quorin::catalogue {

std::string displayName(std::string_view rawValue, std::string_view fixedName) {
  if (!fixedName.empty()) return std::string(fixedName);
  return readableFromKey(rawValue);
}

} // namespace quorin::catalogue
