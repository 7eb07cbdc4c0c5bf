#pragma once

// Lists of spells, built-in and home-made, and look-ups of spells by name. Every call builds its
// list afresh, but for `spells(names)`, which keeps its index of every spell while no stored spell
// changes: a campaign's import asks it once a character. Main thread only.

#include "app/store/name_order.h"
#include "app/universal/forward.h"
#include "app/universal/spells/uvl_spell.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The open-content built-in spells and the stored spells, as asked, by name (plain text order,
/// stable: a built-in spell before a home-made one of the same name).
std::vector<UVLSpell> allSpells(bool includeBuiltIn, bool includeCustom);
/// `allSpells` with the names it was sorted by.
NameSortedList<UVLSpell> allSpellsKeepingNames(bool includeBuiltIn, bool includeCustom);
/// `allSpellsKeepingNames(true, true)` with its stored spells fetched already, as it fetches them.
NameSortedList<UVLSpell> allSpellsKeepingNames(const std::vector<CustomPSpell*>& stored);
/// The spells of `allSpells` whose lower-cased name equals one of `names` trimmed and lower-cased,
/// each once, in the order of the full list.
std::vector<UVLSpell> spells(const std::vector<std::string>& names);
/// On a later turn of the main queue: the spells of `spells` whose name equals one of `names`, both
/// lower-cased and trimmed, each once, in the order of `spells`.
void getSpellsFrom(const std::vector<std::string>& names, const std::vector<UVLSpell>& spells,
                   std::function<void(std::vector<UVLSpell>)> completion);
/// On a later turn of the main queue: the first spell of `spells` whose name equals `name`, both
/// lower-cased and trimmed; none when no spell does.
void getSpell(const std::string& name, const std::vector<UVLSpell>& spells,
              std::function<void(std::optional<UVLSpell>)> completion);

/// Every class (built-in and stored, by name) that has a spell table of its own or a home-made
/// subclass with one.
std::vector<std::shared_ptr<UVLClass>> allSpellcastingClasses();

} // namespace velmora
