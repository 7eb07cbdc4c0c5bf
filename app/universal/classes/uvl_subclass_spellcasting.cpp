/*
 * Derives the spellcasting side of a subclass from its stored spell table. Each method asks
 * spellTable first and takes its no-table path when that is null, which covers built-in, deleted
 * and tableless subclasses alike. The table is converted anew on each call, so changes to the
 * entity show at once.
 */
#include "app/universal/classes/uvl_subclass.h"

#include "app/store/velmora_model.h"
#include "app/universal/classes/feature_list_contents.h"
#include "app/universal/classes/spell_table_texts.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored/stored_spell_table.h"

#include <algorithm>

namespace velmora {

std::shared_ptr<quorin::VLSpellTable> UVLSubclass::spellTable() const {
  const auto* stored = liveCustomSubclass();
  return stored ? convert(stored->spellTable()) : nullptr;
}

std::vector<std::shared_ptr<UVLClass>> UVLSubclass::spellcastingClasses() const {
  const auto table = spellTable();
  if (!table) return {};
  // A table exists only when liveCustomSubclass is non-null, so the entity is dereferenced without
  // another check.
  return casterClassesFrom(*table, liveCustomSubclass()->customSpellcastingClasses());
}

std::optional<std::vector<quorin::VLRow>> UVLSubclass::spellTableRows() const {
  const auto table = spellTable();
  if (!table) return std::nullopt;
  return velmora::spellTableRows(*table);
}

std::vector<UVLSpell> UVLSubclass::expandedSpells() const {
  return expandedSpellsInFeatureOrder(features());
}

std::vector<UVLSpell> UVLSubclass::spells() const {
  if (!spellTable()) return expandedSpells();
  const CustomPSubclass* stored = liveCustomSubclass();
  std::vector<UVLSpell> result;
  if (stored->hasCustomSpellList()) {
    std::vector<std::string> names;
    for (const QuorinObject* reference : stored->spells())
      if (const auto name = reference->name()) names.push_back(*name);
    result = velmora::spells(names);
  } else {
    // Resolved once before the loop, as each call converts the table and builds the wrappers
    // again.
    const auto casters = spellcastingClasses();
    for (UVLSpell& spell : allSpells(true, true))
      if (spell.matches(std::nullopt, std::nullopt, std::nullopt, casters))
        result.push_back(std::move(spell));
  }
  const auto expanded = expandedSpells();
  result.insert(result.end(), expanded.begin(), expanded.end());
  // Being stable, the sort keeps the subclass's own spells ahead of the expanded ones within a
  // level.
  std::ranges::stable_sort(result, {}, &UVLSpell::level);
  return result;
}

std::optional<std::string> UVLSubclass::spellTableText() const {
  const auto table = spellTable();
  if (!table) return std::nullopt;
  // The custom line counts the combined list: three listed spells and two expanded ones give 5.
  if (liveCustomSubclass()->hasCustomSpellList())
    return spellcastingSummary(*table, customSpellListLine(spells().size()));
  std::vector<std::string> casterNames;
  for (const auto& caster : spellcastingClasses())
    casterNames.push_back(caster->name());
  return spellcastingSummary(*table, casterListLine(casterNames));
}

} // namespace velmora
