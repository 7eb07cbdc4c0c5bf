#include "framework/effects/dnd_special_effect_type.h"

#include "framework/rules/case_table.h"
#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct SpecialEffectTypeRow {
  std::string_view rawValue;
  std::string_view proper;
  std::string_view shortLabel;
};

// Indexed by DnDSpecialEffectType::Case.
constexpr std::array<SpecialEffectTypeRow, 37> kRows{{
    {"flatBonus", "Flat Bonus", ""},
    {"checkBonus", "Check Bonus", ""},
    {"select", "Select", ""},
    {"proficiency", "Proficiency", ""},
    {"jackOfAllTrades", "Jack Of All Trades", ""},
    {"distributePoints", "Distribute Points", ""},
    {"advantage", "Advantage", ""},
    {"disadvantage", "Disadvantage", ""},
    {"minimum", "Minimum", ""},
    {"maximum", "Maximum", ""},
    {"unarmoredDefense", "Unarmored Defense", ""},
    {"apply", "Apply", ""},
    {"remove", "Remove", ""},
    {"trigger", "Trigger", ""},
    {"weapon", "Weapon", ""},
    {"armor", "Armor", ""},
    {"tool", "Tool", ""},
    {"classSubclass", "Class Subclass", ""},
    {"raceSubrace", "Race Subrace", ""},
    {"abilityScore", "Ability Score", ""},
    {"unarmored", "Unarmored", ""},
    {"unarmoredBesidesShield", "Unarmored Besides Shield", ""},
    {"unarmed", "Unarmed", ""},
    {"level", "Level", ""},
    {"toHit", "To-Hit", ""},
    {"damage", "Damage", ""},
    {"resistance", "Resistance", ""},
    {"vulnerability", "Vulnerability", ""},
    {"immunity", "Immunity", ""},
    {"conditionImmunity", "Condition Immunity", ""},
    {"speed", "Speed", "SPD"},
    {"swim", "Swim", "SWIM"},
    {"fly", "Fly", "FLY"},
    {"burrow", "Burrow", "BUR"},
    {"climb", "Climb", "CLI"},
    {"hover", "Hover", "HOV"},
    {"expandedSpellList", "Expanded Spell List", ""},
}};

static_assert(kRows.size() == DnDSpecialEffectType::expandedSpellList + 1, "one row per kind");

const SpecialEffectTypeRow& rowOf(DnDSpecialEffectType kind) {
  return kRows[static_cast<std::size_t>(kind.value())];
}

} // namespace

std::string DnDSpecialEffectType::rawValue() const {
  return std::string(rowOf(*this).rawValue);
}

std::optional<DnDSpecialEffectType> DnDSpecialEffectType::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDSpecialEffectType>(raw);
}

const std::vector<DnDSpecialEffectType>& DnDSpecialEffectType::allCases() {
  static const std::vector<DnDSpecialEffectType> cases =
      casesInDeclarationOrder<DnDSpecialEffectType>(kRows.size());
  return cases;
}

std::string DnDSpecialEffectType::proper() const {
  return std::string(rowOf(*this).proper);
}

std::string DnDSpecialEffectType::short_() const {
  return std::string(rowOf(*this).shortLabel);
}

std::optional<DnDSpecialEffectType>
DnDSpecialEffectType::actions::getSpecialEffectTypeFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  // The raw value is tried before the display name of the same kind, kind by kind.
  for (DnDSpecialEffectType kind : allCases()) {
    if (matchesKey(rowOf(kind).rawValue, *string, MatchRule::caseInsensitive) ||
        matchesKey(rowOf(kind).proper, *string, MatchRule::caseInsensitive)) {
      return kind;
    }
  }
  return std::nullopt;
}

} // namespace quorin
