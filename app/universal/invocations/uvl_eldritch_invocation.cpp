/*
 * Reads an eldritch invocation from one of two sources, the stored entity or the built-in record,
 * and presents both in the same way. isCustom alone picks the source; the other one is not tried
 * when the picked one is absent. Small helpers turn an absent source into null or nullopt, and the
 * readers build on them, falling back to "error", empty text, no pact boon or an empty list.
 */
#include "app/universal/invocations/uvl_eldritch_invocation.h"

#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/models/vl_eldritch_invocation.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

namespace velmora {

using platform::foundation::lowercased;

namespace {

const std::string errorName = "error";
const std::string levelPrefix = "War. LVL ";
const std::string eldritchBlast = "Eldritch Blast";
// Stored levels are plain numbers, so -1 marks no requirement; 0 is a level like any other and is
// shown.
constexpr std::int64_t eldritchInvocationNoLevelRequirement = -1;

const CustomPEldritchInvocation* eldritchInvocationStoredInvocation(const UVLEldritchInvocation& invocation) {
  return invocation.isCustom ? liveEntity(invocation.customInvocation) : nullptr;
}

std::optional<quorin::VLEldritchInvocation> builtInRecord(const UVLEldritchInvocation& invocation) {
  if (invocation.isCustom || !invocation.invocation) return std::nullopt;
  return invocation.invocation->object();
}

// The level requirement and the Eldritch Blast requirement of whichever source is read.
struct Requirements {
  std::optional<std::int64_t> level;
  bool eldritchBlast = false;
};

// nullopt means there is no source, whereas a Requirements with nothing set means a source that
// asks for nothing. The pact is left to pactFeature().
std::optional<Requirements> requirementsOf(const UVLEldritchInvocation& invocation) {
  if (const auto* stored = eldritchInvocationStoredInvocation(invocation)) {
    const std::int64_t level = stored->level();
    return Requirements{level == eldritchInvocationNoLevelRequirement ? std::nullopt : std::optional(level),
                        stored->requiresEldritchBlast()};
  }
  if (const auto record = builtInRecord(invocation))
    return Requirements{record->prereqLevel(), record->requiresEldritchBlast().value_or(false)};
  return std::nullopt;
}

} // namespace

std::string UVLEldritchInvocation::name() const {
  if (const auto* stored = eldritchInvocationStoredInvocation(*this))
    return stored->name().value_or(errorName);
  if (const auto record = builtInRecord(*this)) return record->name();
  return errorName;
}

// A stored level of 5 with a known pact and the Eldritch Blast flag gives "War. LVL 5, Pact of The
// Blade, Eldritch Blast". A part that does not apply never enters the list, so it leaves no stray
// comma.
std::string UVLEldritchInvocation::prerequisiteText() const {
  const auto requirements = requirementsOf(*this);
  if (!requirements) return {};
  std::vector<std::string> pieces;
  if (requirements->level) pieces.push_back(levelPrefix + std::to_string(*requirements->level));
  if (const auto pact = pactFeature()) pieces.push_back(pact->name());
  if (requirements->eldritchBlast) pieces.push_back(eldritchBlast);
  return quorin::joinedText(pieces, ", ");
}

// A stored pact is free text and may name no pact boon; the result is then null, just as when no
// pact is set.
std::shared_ptr<UVLFeatureContainer> UVLEldritchInvocation::pactFeature() const {
  if (isCustom) {
    const auto* stored = eldritchInvocationStoredInvocation(*this);
    return stored ? UVLFeatureContainer::pactBoon(stored->pact()) : nullptr;
  }
  const auto record = builtInRecord(*this);
  return record ? convert(record->prereqPact()) : nullptr;
}

std::vector<UVLSpell> UVLEldritchInvocation::spells() const {
  std::vector<UVLSpell> spells;
  if (const auto* stored = eldritchInvocationStoredInvocation(*this)) {
    for (CustomPSpell* spell : stored->customSpells())
      spells.push_back(UVLSpell{true, std::nullopt, spell});
    // A stored reference holds the spell's name. One that has no name or matches no built-in spell
    // is skipped, so the result can be shorter than the stored set.
    for (const QuorinObject* reference : stored->stdSpells())
      if (const auto spell = quorin::spell(reference->name().value_or("")))
        spells.push_back(UVLSpell{false, *spell, nullptr});
  } else if (const auto record = builtInRecord(*this)) {
    if (const auto spell = record->relevantSpell()) spells.push_back(UVLSpell{false, *spell, nullptr});
  }
  return spells;
}

std::vector<UVLTag> UVLEldritchInvocation::tags() const {
  std::vector<UVLTag> tags;
  if (const auto* stored = eldritchInvocationStoredInvocation(*this)) {
    tags = tagsFrom(stored->tags());
  } else if (!isCustom && invocation) {
    tags = makeTags(invocation->tags());
    tags.push_back(UVLTag{false, quorin::DnDTags::hardcodedContent, nullptr});
  } else {
    // Returns before the kind tag is added, so an invocation without a source has no tags at all.
    return {};
  }
  tags.push_back(UVLTag{false, quorin::DnDTags::typeEldritchInvocation, nullptr});
  return tags;
}

bool operator==(const UVLEldritchInvocation& lhs, const UVLEldritchInvocation& rhs) {
  return lowercased(lhs.name()) == lowercased(rhs.name());
}

} // namespace velmora

std::size_t std::hash<velmora::UVLEldritchInvocation>::operator()(
    const velmora::UVLEldritchInvocation& invocation) const {
  // Trimming makes the hash coarser than equality: "Agonizing Blast " and "Agonizing Blast" hash
  // alike yet differ. The reverse, equal values with different hashes, would break unordered
  // containers.
  return std::hash<std::string>{}(quorin::preparedForMatch(invocation.name(), quorin::MatchRule::trimmed));
}
