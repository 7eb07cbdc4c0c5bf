#include "framework/models/dnd_monster_attributes.h"

#include "framework/rules/case_table.h"
#include "framework/support/text_helpers.h"

#include <array>

namespace quorin {

namespace {

struct AttributeRow {
  std::string_view rawValue;
  /// Empty when the display name is the raw value's words (`readableFromKey`).
  std::string_view fixedProper;
};

// Indexed by DnDMonsterAttributes::Case.
constexpr std::array<AttributeRow, 16> kRows{{
    {"savingThrows", ""},
    {"skills", ""},
    {"damageResistances", ""},
    {"damageImmunities", ""},
    {"damageVulnerabilities", ""},
    {"conditionImmunities", ""},
    {"senses", ""},
    {"languages", ""},
    {"spellcastingPsionics", "Spellcasting (Psionics)"},
    {"innateSpellcasting", ""},
    {"spellcasting", ""},
    {"experiencePoints", ""},
    {"challenge", ""},
    {"unusualNature", ""},
    {"proficiencyBonus", ""},
    {"unique", ""},
}};

static_assert(kRows.size() == DnDMonsterAttributes::unique + 1, "one row per heading");

const AttributeRow& rowOf(DnDMonsterAttributes attribute) {
  return kRows[attribute.value()];
}

} // namespace

std::string DnDMonsterAttributes::rawValue() const {
  return std::string(rowOf(*this).rawValue);
}

std::optional<DnDMonsterAttributes> DnDMonsterAttributes::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDMonsterAttributes>(raw);
}

const std::vector<DnDMonsterAttributes>& DnDMonsterAttributes::allCases() {
  static const std::vector<DnDMonsterAttributes> cases =
      casesInDeclarationOrder<DnDMonsterAttributes>(kRows.size());
  return cases;
}

std::string DnDMonsterAttributes::proper() const {
  const AttributeRow& row = rowOf(*this);
  if (!row.fixedProper.empty()) return std::string(row.fixedProper);
  return readableFromKey(row.rawValue);
}

std::vector<std::string> DnDMonsterAttributes::actions::names() const {
  // Every stat-block line runs through the parser that reads these, so they are built once.
  static const std::vector<std::string> headings = [] {
    std::vector<std::string> built;
    for (DnDMonsterAttributes attribute : constants::all())
      built.push_back(attribute.proper());
    return built;
  }();
  return headings;
}

const std::vector<DnDMonsterAttributes>& DnDMonsterAttributes::constants::all() {
  return allCases();
}

} // namespace quorin
