#include "app/universal/classes/uvl_class.h"

#include "app/store/velmora_model.h"

namespace velmora {

using quorin::DnDClasses;

UVLClass::List casterClassesFrom(const quorin::VLSpellTable& table,
                                 const std::vector<CustomPClass*>& storedCasters) {
  UVLClass::List classes;
  for (const auto spellList : table.casterLists)
    if (const auto builtIn = DnDClasses::fromRawValue(spellList.rawValue()))
      classes.push_back(std::make_shared<UVLClass>(UVLClass{false, *builtIn, nullptr, {}}));
  for (CustomPClass* caster : storedCasters)
    classes.push_back(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, caster, {}}));
  return classes;
}

UVLClass::List UVLClass::casterClasses() const {
  const auto table = spellTable();
  if (!table) return {};
  const CustomPClass* stored = liveCustomClass();
  return casterClassesFrom(*table,
                           stored ? stored->customSpellcastingClasses() : std::vector<CustomPClass*>{});
}

} // namespace velmora
