/*
 * Makes references to home-made subclasses and resolves those to built-in ones. `builtInSubclass`
 * looks at the name alone and ignores `isCustom`, so ask `carriesCustomSubclass` first.
 */
#include "app/content-file/records/dnd_import_subclass.h"

#include "app/content-file/records/dnd_import_class.h"
#include "app/content-file/records/dnd_import_custom_subclass.h"

namespace velmora {

DnDImportSubclass DnDImportSubclass::wrapping(const DnDImportCustomSubclass& customSubclass) {
  // The reference gets its own copy of the record, so later changes to the argument do not reach
  // it. Values are given by position and must follow the member order.
  return DnDImportSubclass{true, std::make_shared<DnDImportCustomSubclass>(customSubclass),
                           customSubclass.name, customSubclass.classObject, customSubclass.className};
}

bool DnDImportSubclass::carriesCustomSubclass() const {
  return isCustom && customSubclass != nullptr;
}

std::optional<UVLSubclass> DnDImportSubclass::builtInSubclass() const {
  const auto builtIn = quorin::DnDSubclasses::actions{}.getSubclassFrom(name);
  if (!builtIn) return std::nullopt;
  return UVLSubclass{false, *builtIn, nullptr, {}};
}

bool operator==(const DnDImportSubclass& lhs, const DnDImportSubclass& rhs) {
  return record::equal(lhs, rhs);
}

} // namespace velmora
