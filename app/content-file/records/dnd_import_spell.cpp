/*
 * Turns a spell into its content-file reference, and a reference's name back into a built-in
 * spell; a home-made spell travels with its own record, a built-in one by name alone.
 */
#include "app/content-file/records/dnd_import_spell.h"

#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/store/live_entity.h"
#include "framework/data/spells/dnd_spells.h"

namespace velmora {

DnDImportSpell DnDImportSpell::fromSpell(const UVLSpell& spell, std::optional<bool> isPrepared) {
  DnDImportSpell record{spell.isCustom, spell.name(), nullptr, isPrepared, std::nullopt};
  // When liveEntity() yields null for a custom spell, the record keeps isCustom true with a null
  // customSpell, so carriesCustomSpell() answers false for it.
  if (CustomPSpell* stored = spell.isCustom ? liveEntity(spell.customSpell) : nullptr)
    record.customSpell = std::make_shared<DnDImportCustomSpell>(DnDImportCustomSpell::fromStored(*stored));
  return record;
}

bool DnDImportSpell::carriesCustomSpell() const {
  return isCustom && customSpell != nullptr;
}

std::optional<UVLSpell> DnDImportSpell::builtInSpell() const {
  const auto builtIn = quorin::spell(name);
  if (!builtIn) return std::nullopt;
  return UVLSpell{false, *builtIn, nullptr};
}

bool operator==(const DnDImportSpell& lhs, const DnDImportSpell& rhs) {
  return record::equal(lhs, rhs);
}

} // namespace velmora
