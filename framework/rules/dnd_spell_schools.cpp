#include "framework/rules/dnd_spell_schools.h"

#include "framework/look/du_di_vozar.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct SpellSchoolRow {
  std::string_view rawValue;
  std::string_view proper;
  DuDIvozar::Case color;
  /// Paragraphs in reading order; unused slots stay empty.
  std::array<std::string_view, 2> paragraphs;
};

// Indexed by DnDSpellSchools::Case. The paragraphs are material taken from the System Reference
// Document 5.1 by Wizards of the Coast LLC (CC-BY-4.0); evocation keeps this app's own wording.
constexpr std::array<SpellSchoolRow, 8> kRows{{
    {"abjuration",
     "Abjuration",
     DuDIvozar::abjurationOrange,
     {"Abjuration spells are protective in nature, though some of them have aggressive uses. They create "
      "magical barriers, negate harmful effects, harm trespassers, or banish creatures to other planes of "
      "existence."}},
    {"conjuration",
     "Conjuration",
     DuDIvozar::conjurationGreen,
     {"Conjuration spells involve the transportation of objects and creatures from one location to another. "
      "Some spells summon creatures or objects to the caster's side, whereas others allow the caster to "
      "teleport to another location. Some conjurations create objects or effects out of nothing."}},
    {"divination",
     "Divination",
     DuDIvozar::divinationBlue,
     {"Divination spells reveal information, whether in the form of secrets long forgotten, glimpses of the "
      "future, the locations of hidden things, the truth behind illusions, or visions of distant people or "
      "places."}},
    {"enchantment",
     "Enchantment",
     DuDIvozar::enchantmentYellow,
     {"Enchantment spells affect the minds of others, influencing or controlling their behavior. Such spells "
      "can make enemies see the caster as a friend, force creatures to take a course of action, or even "
      "control another creature like a puppet."}},
    {"evocation",
     "Evocation",
     DuDIvozar::evocationMaroon,
     {"These spells usually manipulate magical energy to produce a desired effect. Some call up blasts of "
      "fire "
      "or lightning. Others channel positive energy to heal wounds."}},
    {"illusion",
     "Illusion",
     DuDIvozar::illusionPurple,
     {"Illusion spells deceive the senses or minds of others. They cause people to see things that are not "
      "there, to miss things that are there, to hear phantom noises, or to remember things that never "
      "happened. Some illusions create phantom images that any creature can see, but the most insidious "
      "illusions plant an image directly in the mind of a creature."}},
    {"necromancy",
     "Necromancy",
     DuDIvozar::necromancyBlack,
     {"Necromancy spells manipulate the energies of life and death. Such spells can grant an extra reserve "
      "of "
      "life force, drain the life energy from another creature, create the undead, or even bring the dead "
      "back to life.",
      "Creating the undead through the use of necromancy spells such as animate dead is not a good act, and "
      "only evil casters use such spells frequently."}},
    {"transmutation",
     "Transmutation",
     DuDIvozar::transmutationBlueGreen,
     {"Transmutation spells change the properties of a creature, object, or environment. They might turn an "
      "enemy into a harmless creature, bolster the strength of an ally, make an object move at the caster's "
      "command, or enhance a creature's innate healing abilities to rapidly recover from injury."}},
}};

static_assert(kRows.size() == DnDSpellSchools::transmutation + 1, "one row per school");

const SpellSchoolRow& rowOf(DnDSpellSchools school) {
  return kRows[static_cast<std::size_t>(school.value())];
}

} // namespace

std::string DnDSpellSchools::rawValue() const {
  return std::string(rowOf(*this).rawValue);
}

std::optional<DnDSpellSchools> DnDSpellSchools::fromRawValue(std::string_view raw) {
  for (DnDSpellSchools school : allCases()) {
    if (rowOf(school).rawValue == raw) return school;
  }
  return std::nullopt;
}

const std::vector<DnDSpellSchools>& DnDSpellSchools::allCases() {
  static const std::vector<DnDSpellSchools> cases = [] {
    std::vector<DnDSpellSchools> built;
    for (std::size_t position = 0; position < kRows.size(); ++position) {
      built.push_back(static_cast<Case>(position));
    }
    return built;
  }();
  return cases;
}

std::string DnDSpellSchools::proper() const {
  return std::string(rowOf(*this).proper);
}

platform::graphics::Color DnDSpellSchools::color() const {
  return DuDIvozar(rowOf(*this).color).color();
}

std::vector<std::string> DnDSpellSchools::description() const {
  std::vector<std::string> paragraphs;
  for (std::string_view paragraph : rowOf(*this).paragraphs) {
    if (!paragraph.empty()) paragraphs.emplace_back(paragraph);
  }
  return paragraphs;
}

std::vector<std::string> DnDSpellSchools::actions::allNames() const {
  std::vector<std::string> names;
  for (DnDSpellSchools school : constants::all())
    names.push_back(school.proper());
  return names;
}

std::vector<std::string> DnDSpellSchools::actions::descriptions() const {
  std::vector<DnDSpellSchools> byName = constants::all();
  std::stable_sort(byName.begin(), byName.end(), [](DnDSpellSchools lhs, DnDSpellSchools rhs) {
    return platform::foundation::nfcCompare(rowOf(lhs).proper, rowOf(rhs).proper) < 0;
  });
  std::vector<std::string> firstParagraphs;
  for (DnDSpellSchools school : byName)
    firstParagraphs.emplace_back(rowOf(school).paragraphs.front());
  return firstParagraphs;
}

std::optional<DnDSpellSchools>
DnDSpellSchools::actions::getSpellSchoolFrom(const std::optional<std::string>& string) const {
  return firstMatch(allCases(), string, MatchRule::caseInsensitive,
                    [](DnDSpellSchools school) { return school.proper(); });
}

const std::vector<DnDSpellSchools>& DnDSpellSchools::constants::all() {
  static const std::vector<DnDSpellSchools> list = allCases();
  return list;
}

} // namespace quorin
