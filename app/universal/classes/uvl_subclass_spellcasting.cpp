#include "app/universal/classes/uvl_subclass.h"

#include "app/store/velmora_model.h"
#include "app/universal/classes/spell_table_texts.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/stored/stored_spell_table.h"

namespace velmora {

std::shared_ptr<quorin::VLSpellTable> UVLSubclass::spellTable() const {
  const auto* stored = liveCustomSubclass();
  return stored ? convert(stored->spellTable()) : nullptr;
}

std::vector<std::shared_ptr<UVLClass>> UVLSubclass::spellcastingClasses() const {
  const auto table = spellTable();
  if (!table) return {};
  return casterClassesFrom(*table, liveCustomSubclass()->customSpellcastingClasses());
}

std::optional<std::vector<quorin::VLRow>> UVLSubclass::spellTableRows() const {
  const auto table = spellTable();
  if (!table) return std::nullopt;
  return velmora::spellTableRows(*table);
}

} // namespace velmora
