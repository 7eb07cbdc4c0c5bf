/*
 * Writes a spell table out as a summary text and as rows of cells. The caller picks the spell list
 * line, from customSpellListLine or casterListLine, and hands it to spellcastingSummary, which
 * fits it between the caster type and the save and attack formulas. spellTableRows stands apart
 * from the summary, and its columns depend on whether the caster prepares spells.
 */
#include "app/universal/classes/spell_table_texts.h"

#include "framework/support/text_helpers.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace velmora {

using quorin::VLEntry;
using quorin::VLRow;
using quorin::VLTableSize;

namespace {

std::string casterKind(const quorin::VLSpellTable& table) {
  // Half is tested before third, here and in preparedRule, so a table with both flags reads as
  // half in both texts.
  if (table.isHalfCaster) return "Half";
  if (table.isThirdCaster) return "Third";
  return "Full";
}

std::string preparedRule(const quorin::VLSpellTable& table) {
  if (table.isHalfCaster) return " mod + class level x 1/2";
  if (table.isThirdCaster) return " mod + class level x 1/3";
  return " mod + class level";
}

std::string casterTypeLine(const quorin::VLSpellTable& table, const std::string& ability) {
  std::string line = "Caster Type : ";
  line += table.isPreparedCaster ? "Prepared" : "Fixed";
  line += ", " + casterKind(table);
  if (table.isPreparedCaster) line += "\r# Prepared Spells : " + ability + preparedRule(table);
  return line;
}

std::string countOrDash(std::optional<std::int64_t> count, bool zeroIsDash) {
  // Cantrips and known spells pass true, so 0 shows as "-"; slot counts pass false, so a count of
  // 0 shows as "0" and just a missing one as "-".
  if (!count || (zeroIsDash && *count == 0)) return "-";
  return std::to_string(*count);
}

VLRow spellTableRowOf(const std::vector<std::string>& cells, bool isHeader, bool widenFirst) {
  std::vector<std::shared_ptr<VLEntry>> entries;
  for (std::size_t index = 0; index < cells.size(); ++index)
    entries.push_back(std::make_shared<VLEntry>(cells[index], index == 0 && widenFirst ? VLTableSize::VL2
                                                                                       : VLTableSize::VL1));
  return VLRow(std::move(entries), isHeader);
}

} // namespace

std::string spellcastingSummary(const quorin::VLSpellTable& table, const std::string& spellListLine) {
  // Without a casting ability the formulas still appear, with ERR in its place, as in "8 +
  // proficiency bonus + ERR mod".
  const std::string ability = table.castingAbility ? table.castingAbility->proper() : "ERR";
  const std::string abilityLine =
      table.castingAbility ? "Spellcasting Ability : " + ability : "\u274C Spellcasting Ability : None";
  return quorin::joinedText({abilityLine, casterTypeLine(table, ability), spellListLine,
                             "Spell Save DC : 8 + proficiency bonus + " + ability + " mod",
                             "Spell Attack Bonus : proficiency bonus + " + ability + " mod"},
                            "\r\n\r\n");
}

std::string customSpellListLine(std::size_t spellCount) {
  return "Custom Spell List : " + std::to_string(spellCount) + " spell(s)";
}

std::string casterListLine(const std::vector<std::string>& casterNames) {
  return "Caster List(s) : " + quorin::nonBlank(quorin::joinedText(casterNames, ", "), "None");
}

std::vector<VLRow> spellTableRows(const quorin::VLSpellTable& table) {
  const bool prepared = table.isPreparedCaster;
  std::vector<std::string> header{"L", "C"};
  // A prepared caster has no Sp column and so 11 cells, not 12; the first is widened to VL2 to
  // make up for it. The level rows below must leave the cell out in step with the header.
  if (!prepared) header.push_back("Sp");
  for (int slotLevel = 1; slotLevel <= 9; ++slotLevel)
    header.push_back(std::to_string(slotLevel));
  std::vector<VLRow> rows{spellTableRowOf(header, true, prepared)};
  const auto levels = table.levels();
  for (std::size_t position = 0; position < levels.size(); ++position) {
    const quorin::VLSpellLevel& level = *levels[position];
    std::vector<std::string> cells{std::to_string(position + 1), countOrDash(level.cantrips, true)};
    if (!prepared) cells.push_back(countOrDash(level.known, true));
    for (std::int64_t slotLevel = 1; slotLevel <= 9; ++slotLevel)
      cells.push_back(countOrDash(level.slots ? level.slots->countAt(slotLevel) : std::nullopt, false));
    rows.push_back(spellTableRowOf(cells, false, prepared));
  }
  return rows;
}

} // namespace velmora
