// The reference tables read from the rules vocabulary, so they follow the built-in skills and
// levels rather than a copy of them.

#include "app/universal/reference_tables/reference_table_builders.h"
#include "app/universal/reference_tables/table_cells.h"
#include "framework/data/classes/dnd_levels.h"
#include "framework/rules/dnd_skills.h"

#include <string>

namespace velmora::reference_tables {

namespace {

// Makes one row for each built-in skill, in the order the vocabulary lists them. A skill without a
// related ability still gets its row, with "error" in the second cell.
std::vector<quorin::VLRow> skillRows() {
  const std::vector<VLTableSize> widths{VLTableSize::VL6, VLTableSize::VL6};
  std::vector<quorin::VLRow> rows{row({"Skill", "Ability"}, widths, true)};
  for (const quorin::DnDSkills& skill : quorin::DnDSkills::constants::all()) {
    const auto ability = skill.relatedStat();
    rows.push_back(row({skill.proper(), ability ? ability->proper() : "error"}, widths));
  }
  return rows;
}

// The experience needed comes first and the level second, both written as plain numbers without
// separators.
std::vector<quorin::VLRow> advancementRows() {
  const std::vector<VLTableSize> widths{VLTableSize::VL6, VLTableSize::VL6};
  std::vector<quorin::VLRow> rows{row({"Exp. Points", "Level"}, widths, true)};
  for (const quorin::DnDLevels& level : quorin::DnDLevels::allCases()) {
    rows.push_back(row({std::to_string(level.expThreshold()), std::to_string(level.value())}, widths));
  }
  return rows;
}

} // namespace

// Only the skills case is tested. Every other case gives the advancement table, so a further rules
// table needs its own branch here.
std::vector<quorin::VLRow> rulesRows(DnDDMScreenTableTiles table) {
  return table == DnDDMScreenTableTiles::skills ? skillRows() : advancementRows();
}

} // namespace velmora::reference_tables
