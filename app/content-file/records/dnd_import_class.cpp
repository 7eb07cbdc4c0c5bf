/*
 * Makes and resolves class references: wrapping() gives a home-made one its own copy of the
 * record, a built-in one is looked up by name, and equality goes through record::equal.
 */
#include "app/content-file/records/dnd_import_class.h"

#include "app/content-file/records/dnd_import_custom_class.h"

namespace velmora {

DnDImportClass DnDImportClass::wrapping(const DnDImportCustomClass& customClass) {
  return DnDImportClass{true,  customClass.name, std::make_shared<DnDImportCustomClass>(customClass), 0,
                        false, std::nullopt};
}

bool DnDImportClass::carriesCustomClass() const {
  return isCustom && customClass != nullptr;
}

// Does not look at isCustom, so a home-made class named Wizard also finds the built-in one; ask
// carriesCustomClass() first.
std::optional<UVLClass> DnDImportClass::builtInClass() const {
  const auto builtIn = quorin::DnDClasses::actions{}.getClassFrom(name);
  if (!builtIn) return std::nullopt;
  return UVLClass{false, *builtIn, nullptr, {}};
}

bool operator==(const DnDImportClass& lhs, const DnDImportClass& rhs) {
  return record::equal(lhs, rhs);
}

} // namespace velmora
