#include "app/universal/invocations/uvl_eldritch_invocation.h"

#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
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

const CustomPEldritchInvocation* storedInvocation(const UVLEldritchInvocation& invocation) {
  const auto* stored = invocation.customInvocation;
  if (!invocation.isCustom || stored == nullptr || stored->isDeleted()) return nullptr;
  return stored;
}

std::optional<quorin::VLEldritchInvocation> builtInRecord(const UVLEldritchInvocation& invocation) {
  if (invocation.isCustom || !invocation.invocation) return std::nullopt;
  return invocation.invocation->object();
}

} // namespace

std::string UVLEldritchInvocation::name() const {
  if (const auto* stored = storedInvocation(*this)) return stored->name().value_or(errorName);
  if (const auto record = builtInRecord(*this)) return record->name();
  return errorName;
}

UVLObjectPtr UVLEldritchInvocation::asObject() const {
  auto object = std::make_shared<UVLObject>(UVLType::eldritchInvocation);
  object->invocation = *this;
  return object;
}

std::vector<UVLSpell> UVLEldritchInvocation::spells() const {
  std::vector<UVLSpell> spells;
  if (const auto* stored = storedInvocation(*this)) {
    for (CustomPSpell* spell : stored->customSpells())
      spells.push_back(UVLSpell{true, std::nullopt, spell});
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
  if (const auto* stored = storedInvocation(*this)) {
    tags = tagsFrom(stored->tags());
  } else if (!isCustom && invocation) {
    tags = makeTags(invocation->tags());
    tags.push_back(UVLTag{false, quorin::DnDTags::hardcodedContent, nullptr});
  } else {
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
  return std::hash<std::string>{}(quorin::preparedForMatch(invocation.name(), quorin::MatchRule::trimmed));
}
