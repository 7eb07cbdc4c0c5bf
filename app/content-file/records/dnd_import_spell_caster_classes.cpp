#include "app/content-file/records/dnd_import_spell_caster_classes.h"

#include "app/content-file/records/flag_set.h"

#include <string>
#include <unordered_set>

namespace velmora {

namespace {

std::shared_ptr<UVLClass> builtInClass(quorin::DnDClasses classSTD) {
  auto uvlClass = std::make_shared<UVLClass>();
  uvlClass->classSTD = classSTD;
  return uvlClass;
}

} // namespace

UVLClass::List DnDImportSpellCasterClasses::toClasses() const {
  UVLClass::List classes;
  for (const auto classSTD : record::setCases<quorin::DnDClasses>(*this))
    classes.push_back(builtInClass(classSTD));
  return classes;
}

DnDImportSpellCasterClasses DnDImportSpellCasterClasses::fromClasses(const UVLClass::List& classes) {
  // Each class's name prepared once for every flag: a home-made class's name may be long.
  std::unordered_set<std::string> names;
  for (const std::shared_ptr<UVLClass>& uvlClass : classes)
    if (uvlClass) names.insert(uvlClass->normalizedName());
  DnDImportSpellCasterClasses record;
  const auto setMembership = [&](const auto& key) {
    const auto classSTD = quorin::DnDClasses::fromRawValue(key.name);
    if (!platform::foundation::check(classSTD.has_value(), "a caster flag that names no built-in class"))
      return;
    record.*key.member = names.contains(builtInClass(*classSTD)->normalizedName());
  };
  record::keysOf<DnDImportSpellCasterClasses>.apply([&](const auto&... keys) { (setMembership(keys), ...); });
  return record;
}

} // namespace velmora
