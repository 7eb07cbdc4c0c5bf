#pragma once

// The fixed headings of a monster stat block ("Saving Throws", "Senses", "Challenge" ...), which
// the stat-block line parser recognises at the start of a line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDMonsterAttributes {
public:
  // The line parser tries the headings in this order, so the two longer spellcasting headings come
  // before plain "Spellcasting".
  enum Case : std::uint8_t {
    savingThrows,
    skills,
    damageResistances,
    damageImmunities,
    damageVulnerabilities,
    conditionImmunities,
    senses,
    languages,
    spellcastingPsionics,
    innateSpellcasting,
    spellcasting,
    experiencePoints,
    challenge,
    unusualNature,
    proficiencyBonus,
    unique,
  };

  constexpr DnDMonsterAttributes(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  /// The case name ("savingThrows").
  std::string rawValue() const;
  /// Exact, case-sensitive raw value; anything else gives none.
  static std::optional<DnDMonsterAttributes> fromRawValue(std::string_view raw);
  /// The 16 headings in declaration order.
  static const std::vector<DnDMonsterAttributes>& allCases();
  friend constexpr bool operator==(DnDMonsterAttributes, DnDMonsterAttributes) = default;

  /// The heading as a stat block prints it ("Saving Throws", "Spellcasting (Psionics)").
  std::string proper() const;

  struct actions {
    /// `proper` of every heading of `constants::all()`, in that order (16 entries).
    std::vector<std::string> names() const;
  };

  struct constants {
    /// The 16 headings in declaration order.
    static const std::vector<DnDMonsterAttributes>& all();
  };

private:
  Case value_;
};

} // namespace quorin
