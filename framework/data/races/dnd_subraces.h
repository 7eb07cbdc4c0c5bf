#pragma once

// The built-in subraces of the open rules. Stores and content files keep a subrace by its raw
// value. The cases and their order come from tools/catalogues/dnd_subraces.txt.

#include "framework/support/case_table.h"

#include "framework/data/races/dnd_races.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDLanguages;
class DnDFeatures;
class DnDSkills;
class DnDTags;
class VLSource;

class DnDSubraces : public CaseTable<DnDSubraces> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/races/dnd_subraces_cases.inc"
  };

  constexpr DnDSubraces(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDSubraces, DnDSubraces) = default;

  /// Display name, the words of the raw value ("High Elf", "Lightfoot"); also the name by which
  /// the subrace owns features.
  std::string proper() const;
  /// The race the subrace refines; present for every built-in subrace.
  std::optional<DnDRaces> race() const;
  /// The features the subrace owns, in catalogue order (include dnd_features.h to use the
  /// result).
  std::vector<DnDFeatures> features() const;

  /// Six ability bonuses on top of the race's, strength first; six zeros for a dragonborn.
  std::vector<std::int64_t> freeStatBonuses() const;
  std::vector<DnDTags> tags() const;
  /// How many languages the player picks from `selectLanguages` (the high elf's one).
  std::int64_t numSelectLanguages() const;
  std::vector<DnDLanguages> selectLanguages() const;
  std::vector<DnDLanguages> freeLanguages() const;
  std::vector<DnDSkills> freeSkills() const;
  std::vector<DnDSkills> selectSkills() const;
  std::int64_t numSkills() const;
  /// Subraces keep their race's speed.
  std::optional<std::int64_t> speed() const;
  /// Built-in subraces name no source.
  std::shared_ptr<VLSource> source() const;

  struct actions {
    /// The first subrace whose display name or raw value equals the text once both are
    /// lower-cased; nothing is trimmed.
    std::optional<DnDSubraces> getSubraceFrom(const std::optional<std::string>& string) const;
    /// The display names in the order given, joined by ", "; "None" for no subraces.
    std::string getStringFrom(const std::vector<DnDSubraces>& subraces) const;
    /// The subraces of `race`, in declaration order.
    std::vector<DnDSubraces> getSubracesFor(DnDRaces race) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
