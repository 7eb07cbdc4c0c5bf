#include "app/universal/classes/uvl_subclass.h"

#include "app/store/velmora_model.h"
#include "app/universal/classes/spell_table_texts.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/data/classes/dnd_classes.h"

namespace velmora {

using quorin::DnDClasses;

std::shared_ptr<quorin::VLSpellTable> UVLSubclass::spellTable() const {
  const auto* stored = liveCustomSubclass();
  return stored ? convert(stored->spellTable()) : nullptr;
}

std::vector<std::shared_ptr<UVLClass>> UVLSubclass::spellcastingClasses() const {
  std::vector<std::shared_ptr<UVLClass>> classes;
  const auto table = spellTable();
  if (!table) return classes;
  for (const auto spellList : table->casterLists)
    if (const auto builtIn = DnDClasses::fromRawValue(spellList.rawValue()))
      classes.push_back(std::make_shared<UVLClass>(UVLClass{false, *builtIn, nullptr, {}}));
  for (CustomPClass* stored : liveCustomSubclass()->customSpellcastingClasses())
    classes.push_back(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, stored, {}}));
  return classes;
}

std::optional<std::vector<quorin::VLRow>> UVLSubclass::spellTableRows() const {
  const auto table = spellTable();
  if (!table) return std::nullopt;
  return velmora::spellTableRows(*table);
}

} // namespace velmora
