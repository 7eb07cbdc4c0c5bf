#pragma once

// The spells a monster can cast, found in the texts of its spellcasting entries. The caller makes
// an empty box, calls `collectSpells` with every spell and then `deliverSpells`; both run on later
// turns of the main queue in that order, so the box is filled before it is read.

#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/spells/uvl_spell.h"

#include <functional>
#include <memory>
#include <vector>

namespace velmora {

/// Shared by the two steps; its owner drops it after the delivery.
struct SpellBox {
  std::vector<UVLSpell> spells;
};

/// Adds to the box, for each spellcasting entry of the monster, every spell of `from` whose name
/// (lower-cased and trimmed) the entry lists exactly as written.
void collectSpells(const std::vector<UVLSpell>& from, const std::shared_ptr<UVLMonster>& monster,
                   const std::shared_ptr<SpellBox>& into);
/// Logs the count, then hands `completion` the box's spells once each, by level and name.
void deliverSpells(const std::shared_ptr<UVLMonster>& monster, const std::shared_ptr<SpellBox>& box,
                   std::function<void(const std::vector<UVLSpell>&)> completion);
/// Stable: by level (cantrips first), then by name as plain text.
void sortSpellsByLevelAndName(std::vector<UVLSpell>& spells);

} // namespace velmora
