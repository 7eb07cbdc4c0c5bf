/*
 * Finds a built-in subrace by name unless the entry carries a home-made one.
 */
#include "app/content-file/records/dnd_import_subrace.h"

namespace velmora {

std::optional<quorin::DnDSubraces> DnDImportSubrace::builtInSubrace() const {
  // With `isCustom` set but no record, the lookup still runs.
  if (homeMadeSubrace()) return std::nullopt;
  return quorin::DnDSubraces::actions().getSubraceFrom(name);
}

} // namespace velmora
