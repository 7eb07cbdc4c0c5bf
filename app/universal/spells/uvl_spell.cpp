/*
 * Reads a spell's name, level, concentration and tags from one of two sources, a stored entity or
 * a built-in case. The readers try the stored spell first, then the built-in one, then a fallback;
 * the two helpers below check the `isCustom` flag, so at most one of them answers. Identity,
 * ordering and joined names build on `name()` and `level()`, so they inherit those fallbacks.
 */
#include "app/universal/spells/uvl_spell.h"

#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/universal/content_kind/object_duplicates.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/models/vl_spell.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

namespace velmora {

using platform::foundation::lowercased;
using platform::foundation::trimmingWhitespaceAndNewlines;

namespace {

const std::string spellErrorName = "error";
const std::string concentrationMark = "conc";

const CustomPSpell* spellStoredSpell(const UVLSpell& spell) {
  return spell.isCustom ? liveEntity(spell.customSpell) : nullptr;
}

std::optional<quorin::DnDSpells> spellBuiltInSpell(const UVLSpell& spell) {
  if (spell.isCustom) return std::nullopt;
  return spell.spell;
}

// Lower-casing comes before the search because the mark is lower case: "CONCENTRATION, up to 1
// minute" contains "conc" and counts, "Instantaneous" does not.
bool durationNeedsConcentration(std::string_view duration) {
  return trimmingWhitespaceAndNewlines(lowercased(duration)).find(concentrationMark) != std::string::npos;
}

} // namespace

std::string UVLSpell::name() const {
  if (const auto* stored = spellStoredSpell(*this)) return stored->name().value_or(spellErrorName);
  if (const auto builtIn = spellBuiltInSpell(*this)) return builtIn->recordName();
  return spellErrorName;
}

std::int64_t UVLSpell::level() const {
  if (const auto* stored = spellStoredSpell(*this)) return stored->level();
  if (const auto builtIn = spellBuiltInSpell(*this)) return builtIn->object().level();
  return -1;
}

std::string UVLSpell::identityKey() const {
  return quorin::preparedForMatch(name(), quorin::MatchRule::trimmed);
}

std::string UVLSpell::levelText() const {
  // The source is checked here because `level()` answers -1 without one, which would otherwise be
  // printed as "-1".
  if (spellStoredSpell(*this) == nullptr && !spellBuiltInSpell(*this)) return {};
  const std::int64_t spellLevel = level();
  return spellLevel == 0 ? "C" : std::to_string(spellLevel);
}

bool UVLSpell::isConcentration() const {
  // Either sign is enough: the stored flag, or a duration text that mentions it. An absent
  // duration is read as empty text and leaves the decision to the flag.
  if (const auto* stored = spellStoredSpell(*this))
    return stored->isConcentration() || durationNeedsConcentration(stored->duration().value_or(""));
  if (const auto builtIn = spellBuiltInSpell(*this))
    return durationNeedsConcentration(builtIn->object().duration());
  return false;
}

std::vector<UVLTag> UVLSpell::tags() const {
  std::vector<UVLTag> tags;
  if (const auto* stored = spellStoredSpell(*this)) {
    tags = tagsFrom(stored->tags());
  } else if (const auto builtIn = spellBuiltInSpell(*this)) {
    tags = makeTags(builtIn->tags());
    tags.push_back(UVLTag{false, quorin::DnDTags::hardcodedContent, nullptr});
  } else {
    return {};
  }
  tags.push_back(UVLTag{false, quorin::DnDTags::typeSpell, nullptr});
  return tags;
}

bool orderByLevelAndName(const UVLSpell& lhs, const UVLSpell& rhs) {
  const std::int64_t lhsLevel = lhs.level();
  const std::int64_t rhsLevel = rhs.level();
  if (lhsLevel != rhsLevel) return lhsLevel < rhsLevel;
  // Equal level and name give false in both directions, as a sort's comparison must.
  return platform::foundation::nfcCompare(lhs.name(), rhs.name()) < 0;
}

std::string spellNamesText(const std::vector<UVLSpell>& spells) {
  std::vector<std::string> names;
  names.reserve(spells.size());
  for (const UVLSpell& spell : spells)
    names.push_back(spell.name());
  return quorin::joinedText(names, ", ");
}

std::vector<UVLSpell> removeDuplicates(const std::vector<UVLSpell>& spells) {
  return partitionByKey(
      spells, [](const UVLSpell& spell) { return spell.identityKey(); }, true);
}

} // namespace velmora
