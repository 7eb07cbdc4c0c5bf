#pragma once

// The creature types of monster stat blocks ("Beast", "Devil", "Swarm of Tiny Beasts").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDMonsterRaces {
public:
  // The position is stored by the monster creator, so the order is fixed.
  enum Case : std::uint8_t {
    celestial,
    beast,
    dragon,
    undead,
    aberration,
    aarakocra,
    monstrosity,
    construct,
    elemental,
    swarmOfTinyBeasts,
    plant,
    elf,
    fey,
    goblinoid,
    humanoid,
    fiend,
    fiendDevil,
    fiendDemon,
    giant,
    ooze,
    dwarf,
    swarmOfTinyMonstrosities,
    /// Stored data spells the raw value with one r; the display name has two.
    swarmOfTinyAberations,
    swarmOfTinyPlants,
  };

  constexpr DnDMonsterRaces(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  /// The case name ("fiendDevil").
  std::string rawValue() const;
  /// Exact, case-sensitive raw value; anything else gives none.
  static std::optional<DnDMonsterRaces> fromRawValue(std::string_view raw);
  /// The 24 cases in declaration order.
  static const std::vector<DnDMonsterRaces>& allCases();
  friend constexpr bool operator==(DnDMonsterRaces, DnDMonsterRaces) = default;

  /// Display name ("Devil", "Swarm of Tiny Aberrations").
  std::string proper() const;
  /// The position in `allCases()` (0 to 23); always present.
  std::optional<std::int64_t> index() const;

  struct actions {
    /// `proper` of every case, in declaration order (24 entries).
    std::vector<std::string> allNames() const;
    /// Under the trimmed match, the first case (in declaration order) whose display name or raw
    /// value equals the text; none otherwise ("fienddevil" and " Devil " give `fiendDevil`).
    std::optional<DnDMonsterRaces> getMonsterRaceFrom(const std::optional<std::string>& string) const;
  };

private:
  Case value_;
};

} // namespace quorin
