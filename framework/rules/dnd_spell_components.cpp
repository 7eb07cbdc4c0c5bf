#include "framework/rules/dnd_spell_components.h"

#include "framework/rules/case_table.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct SpellComponentRow {
  std::string_view rawValue;
  std::string_view proper;
  /// Paragraphs in reading order; unused slots stay empty.
  std::array<std::string_view, 4> paragraphs;
};

// Indexed by DnDSpellComponents::Case.
constexpr std::array<SpellComponentRow, 6> kRows{{
    {"verbal",
     "Verbal (V)",
     {"A verbal component is a spoken incantation. The words hold no power by themselves; their exact "
      "sounds, "
      "pitch and rhythm are what set the magic in motion.",
      "To provide it, the caster must be able to speak in a strong voice; a whisper or a mumble will not do.",
      "A silence spell or a gag spoils the incantation, so a spell with a verbal component cannot be cast "
      "under either.",
      "A deafened caster has a 20% chance to spoil any spell with a verbal component that they try to "
      "cast."}},
    {"somatic",
     "Somatic (S)",
     {"A somatic component is a measured and precise movement of the hand, from a sweeping gesture to an "
      "intricate pattern traced by the fingers.",
      "You must have at least one hand free to provide a somatic component."}},
    {"material",
     "Material (M)",
     {"A material component is one or more physical substances or objects that the casting uses up.",
      "Unless the spell gives a cost for a component, its cost is negligible and need not be tracked.",
      "A caster who carries a spell component pouch is assumed to have every material component of "
      "negligible cost at hand."}},
    {"focus",
     "Focus (F)",
     {"A focus is a prop that the spell needs, such as a crystal, a wand or a small mirror.",
      "Unlike a material component, a focus is not consumed by the casting and can be used again.",
      "Unless the spell gives a price for the focus, its cost is negligible.",
      "A caster who carries a spell component pouch is assumed to have every focus of negligible cost in "
      "it."}},
    {"divineFocus",
     "Divine Focus (DF)",
     {"A divine focus is an item of spiritual significance to the caster.",
      "For a cleric or a paladin it is a holy symbol that shows the character's faith.",
      "Where a spell lists F/DF or M/DF, its arcane version needs the focus or the material component, and "
      "its divine version needs a divine focus instead."}},
    {"xp",
     "XP Cost (XP)",
     {"Some powerful spells cost the caster experience points to cast.",
      "Experience points spent on a spell are gone for good; no magic restores them.",
      "A caster cannot spend so many experience points that a level is lost, but may spend experience points "
      "earned toward the next level.",
      "The experience points are spent like a material component, whether or not the casting succeeds."}},
}};

static_assert(kRows.size() == DnDSpellComponents::xp + 1, "one row per component");

const SpellComponentRow& rowOf(DnDSpellComponents component) {
  return kRows[static_cast<std::size_t>(component.value())];
}

const std::vector<DnDSpellComponents>& byDisplayName() {
  static const std::vector<DnDSpellComponents> sorted = [] {
    std::vector<DnDSpellComponents> list = DnDSpellComponents::constants::all();
    std::stable_sort(list.begin(), list.end(), [](DnDSpellComponents lhs, DnDSpellComponents rhs) {
      return platform::foundation::nfcCompare(rowOf(lhs).proper, rowOf(rhs).proper) < 0;
    });
    return list;
  }();
  return sorted;
}

} // namespace

std::string DnDSpellComponents::rawValue() const {
  return std::string(rowOf(*this).rawValue);
}

std::optional<DnDSpellComponents> DnDSpellComponents::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDSpellComponents>(raw);
}

const std::vector<DnDSpellComponents>& DnDSpellComponents::allCases() {
  static const std::vector<DnDSpellComponents> cases =
      casesInDeclarationOrder<DnDSpellComponents>(kRows.size());
  return cases;
}

std::string DnDSpellComponents::proper() const {
  return std::string(rowOf(*this).proper);
}

std::vector<std::string> DnDSpellComponents::description() const {
  std::vector<std::string> paragraphs;
  for (std::string_view paragraph : rowOf(*this).paragraphs) {
    if (!paragraph.empty()) paragraphs.emplace_back(paragraph);
  }
  return paragraphs;
}

std::vector<std::string> DnDSpellComponents::actions::names() const {
  std::vector<std::string> names;
  for (DnDSpellComponents component : byDisplayName())
    names.push_back(component.proper());
  return names;
}

std::vector<std::string> DnDSpellComponents::actions::descriptions() const {
  std::vector<std::string> descriptions;
  for (DnDSpellComponents component : byDisplayName()) {
    descriptions.push_back(joinedText(component.description(), "\r\n\r\n"));
  }
  return descriptions;
}

const std::vector<DnDSpellComponents>& DnDSpellComponents::constants::all() {
  static const std::vector<DnDSpellComponents> list = allCases();
  return list;
}

} // namespace quorin
