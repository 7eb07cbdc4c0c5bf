#pragma once

// The built-in player races of the open rules. Stores and content files keep a race by its raw
// value. The cases and their order come from tools/catalogues/dnd_races.txt.

#include "framework/support/case_table.h"
#include "platform/graphics/forward.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::foundation {
class RandomSource;
}

namespace quorin {

class DnDFeatures;
class DnDLanguages;
class DnDSizes;
class DnDSkills;
class DnDSubraces;
class DnDTags;
class VLSEAbilityScore;
class VLSource;

class DnDRaces : public CaseTable<DnDRaces> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/races/dnd_races_cases.inc"
  };

  constexpr DnDRaces(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDRaces, DnDRaces) = default;

  /// Display name, also the name by which the race owns features ("Dwarf", "Half-Elf").
  std::string proper() const;
  /// The subraces of this race, in declaration order (include dnd_subraces.h to use the result).
  std::vector<DnDSubraces> subraces() const;
  /// The features the race owns, in catalogue order (include dnd_features.h to use the result).
  std::vector<DnDFeatures> features() const;

  DnDSizes size() const;
  /// Walking speed in feet; present for every built-in race.
  std::optional<std::int64_t> speed() const;
  /// The bounds of `randomAge`, in years.
  std::int64_t lowAge() const;
  std::int64_t highAge() const;
  /// Six ability bonuses, strength first.
  std::vector<std::int64_t> freeStatBonuses() const;
  /// The half-elf's two free points; empty for every other race. New effects on every call.
  std::vector<std::shared_ptr<VLSEAbilityScore>> distributePointObjects() const;
  std::vector<DnDSkills> freeSkills() const;
  /// How many skills the player picks from `selectSkills`.
  std::int64_t numSkills() const;
  std::vector<DnDSkills> selectSkills() const;
  std::vector<DnDLanguages> freeLanguages() const;
  std::vector<DnDTags> tags() const;
  /// Built-in races name no source.
  std::shared_ptr<VLSource> source() const;
  /// The open rules' age, alignment and size paragraphs, each after its label.
  std::string raceDescription() const;
  /// The palette colour named by the raw value; black when the palette has none.
  platform::graphics::Color color() const;
  /// The colour's position in the palette; 0 when it has none.
  std::int64_t colorIndex() const;

  /// A uniform age between `lowAge` and `highAge`.
  std::int64_t randomAge(platform::foundation::RandomSource& random) const;
  std::int64_t randomAge() const;
  /// (feet, inches) within the race's usual height.
  std::pair<std::int64_t, std::int64_t> randomHeight(platform::foundation::RandomSource& random) const;
  std::pair<std::int64_t, std::int64_t> randomHeight() const;
  /// Pounds within the race's usual weight.
  std::int64_t randomWeight(platform::foundation::RandomSource& random) const;
  std::int64_t randomWeight() const;

  struct actions {
    /// The first race whose display name or raw value equals the text once both are lower-cased;
    /// nothing is trimmed.
    std::optional<DnDRaces> getRaceFrom(const std::optional<std::string>& string) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
