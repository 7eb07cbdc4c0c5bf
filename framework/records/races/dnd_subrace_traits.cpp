// The rules data that the built-in subraces add to their race.

#include "framework/data/races/dnd_subraces.h"

#include "framework/data/languages/dnd_languages.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_tags.h"

namespace quorin {

namespace {

// statBonuses has six entries in the same ability order as the race table. The vector type does
// not enforce that length, so each row has to keep to it.
struct SubraceTraits {
  std::vector<std::int64_t> statBonuses;
  std::vector<DnDTags> tags;
};

// Indexed by DnDSubraces::Case; built on first use.
const std::vector<SubraceTraits>& subraceTraitsTable() {
  // Rows follow the case order: hill dwarf, rock gnome, the ten dragonborn ancestries, high elf,
  // lightfoot. The lambda lets the shared ancestry row be written once and copied ten times.
  static const std::vector<SubraceTraits> table = [] {
    // The ten dragonborn ancestries differ only in their breath, which their features carry.
    const SubraceTraits ancestry{{0, 0, 0, 0, 0, 0}, {}};
    return std::vector<SubraceTraits>{
        {{0, 0, 0, 0, 1, 0}, {DnDTags::abilityBonusWisdom}},
        {{0, 0, 1, 0, 0, 0}, {DnDTags::abilityBonusConstitution}},
        ancestry,
        ancestry,
        ancestry,
        ancestry,
        ancestry,
        ancestry,
        ancestry,
        ancestry,
        ancestry,
        ancestry,
        {{0, 0, 0, 1, 0, 0}, {DnDTags::abilityBonusIntelligence}},
        {{0, 0, 0, 0, 0, 1}, {DnDTags::abilityBonusCharisma}},
    };
  }();
  return table;
}

const SubraceTraits& subraceTraitsOf(DnDSubraces subrace) {
  return subraceTraitsTable()[static_cast<std::size_t>(subrace.value())];
}

} // namespace

// An ancestry gives six zeros, not an empty list, so callers can add the entries to the race's by
// position.
std::vector<std::int64_t> DnDSubraces::freeStatBonuses() const {
  return subraceTraitsOf(*this).statBonuses;
}

std::vector<DnDTags> DnDSubraces::tags() const {
  return subraceTraitsOf(*this).tags;
}

std::int64_t DnDSubraces::numSelectLanguages() const {
  return value() == highElf ? 1 : 0;
}

// Goes with numSelectLanguages: one pick for the high elf. The list holds every case, including
// the choice entries anyChoice and anyTwoChoices.
std::vector<DnDLanguages> DnDSubraces::selectLanguages() const {
  if (value() != highElf) return {};
  return DnDLanguages::allCases();
}

std::vector<DnDLanguages> DnDSubraces::freeLanguages() const {
  return {};
}

std::vector<DnDSkills> DnDSubraces::freeSkills() const {
  return {};
}

std::vector<DnDSkills> DnDSubraces::selectSkills() const {
  return {};
}

std::int64_t DnDSubraces::numSkills() const {
  return 0;
}

// Empty for each subrace, which therefore states no speed of its own.
std::optional<std::int64_t> DnDSubraces::speed() const {
  return std::nullopt;
}

std::shared_ptr<VLSource> DnDSubraces::source() const {
  return nullptr;
}

} // namespace quorin
