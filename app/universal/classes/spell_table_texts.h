#pragma once

// The spellcasting summary and the spell table of a home-made class or subclass, as the detail
// views and the "Tables" picker show them.

#include "framework/models/vl_row.h"
#include "framework/models/vl_spell_table.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

/// Five paragraphs: ability, caster type (with the prepared-spell rule of a prepared caster), the
/// given spell-list line, save DC and attack bonus. A table without a casting ability says so in
/// the first line and "ERR" where the ability is named.
std::string spellcastingSummary(const quorin::VLSpellTable& table, const std::string& spellListLine);
/// "Custom Spell List : 12 spell(s)".
std::string customSpellListLine(std::size_t spellCount);
/// "Caster List(s) : Wizard, Witch", or "None" after the colon without names.
std::string casterListLine(const std::vector<std::string>& casterNames);
/// A header row, then one row per character level: cantrips, known spells (not for a prepared
/// caster) and the nine slot counts. Absent or zero cantrips and known counts show "-", absent
/// slot counts "-" and present ones their number, 0 included.
std::vector<quorin::VLRow> spellTableRows(const quorin::VLSpellTable& table);

} // namespace velmora
