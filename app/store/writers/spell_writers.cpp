#include "app/store/writers/spell_writers.h"

#include "app/store/writers/content_writer.h"

namespace velmora {

using platform::foundation::Expected;
using quorin::DnDTags;

namespace {

constexpr std::int64_t noInvocationLevel = -1;

platform::foundation::Status checkSpell(const SpellValues& values) {
  WriteCheck check;
  check.int16("level", values.level).int16("appliedDamageIndex", values.appliedDamageIndex);
  for (const auto& roll : values.damageDice)
    if (roll) check.diceRoll("damageDice", *roll);
  return check.source(values.source).status();
}

} // namespace

Expected<CustomPSpell*> mastermind(CustomPSpell* previous, const SpellValues& values) {
  if (auto refused = checkSpell(values); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeSpell);

  CustomPSpell* spell = entityToWrite(previous);
  spell->setName(trimmedText(values.name));
  spell->setIsEditing(false);
  spell->setSchool(trimmedText(values.school));
  spell->setLevel(values.level);
  spell->setCastingTime(trimmedText(values.castingTime));
  spell->setRange(trimmedText(values.range));
  spell->setComponents(trimmedText(values.components));
  spell->setDuration(trimmedText(values.duration));
  spell->setIsRitual(values.isRitual);
  spell->setIsConcentration(values.isConcentration);
  spell->setAnyClassCanCast(false);
  spell->setAppliedDamageIndex(values.appliedDamageIndex);
  spell->setTags(tags);
  setStoredCasters(values.casterClasses, *spell);
  setStoredDamageDice(values.damageDice, *spell);
  spell->setOfficialDescription(trimmedText(values.officialDescription));
  spell->setAdditionalInformation(trimmedText(values.additionalInformation));
  replaceSource(*spell, values.source);
  return finishWrite(spell);
}

Expected<CustomPEldritchInvocation*> mastermind(CustomPEldritchInvocation* previous,
                                                const EldritchInvocationValues& values) {
  if (auto refused =
          WriteCheck().optionalInt16("level", values.levelRequirement).source(values.source).status();
      !refused)
    return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeEldritchInvocation);

  CustomPEldritchInvocation* invocation = entityToWrite(previous);
  invocation->setName(trimmedText(values.name));
  invocation->setIsEditing(false);
  invocation->setContent(trimmedText(values.content));
  invocation->setLevel(values.levelRequirement.value_or(noInvocationLevel));
  invocation->setLongRest(values.rechargesOnLongRest);
  invocation->setShortRest(values.rechargesOnShortRest);
  invocation->setPact(values.pact.value_or(""));
  invocation->setRequiresEldritchBlast(values.requiresEldritchBlast);
  invocation->setTags(tags);
  setStoredInvocationSpells(values.spells, *invocation);
  replaceSource(*invocation, values.source);
  return finishWrite(invocation);
}

void setStoredCasters(const std::vector<UVLClass>& classes, CustomPSpell& spell) {
  for (CustomPClass* linked : spell.customCasters())
    spell.removeFromCustomCasters(linked);
  deleteAll(spell.stdCasters());
  for (const UVLClass& caster : classes) {
    if (caster.isCustom && caster.customClass) {
      spell.addToCustomCasters(caster.customClass);
    } else if (!caster.isCustom && caster.classSTD) {
      spell.addToStdCasters(makeReference(caster.classSTD->proper(), caster.classSTD->rawValue(), "class"));
    }
  }
}

void setStoredInvocationSpells(const std::vector<UVLSpell>& spells, CustomPEldritchInvocation& invocation) {
  for (CustomPSpell* linked : invocation.customSpells())
    invocation.removeFromCustomSpells(linked);
  deleteAll(invocation.stdSpells());
  for (const UVLSpell& spell : spells) {
    if (spell.isCustom && spell.customSpell) {
      invocation.addToCustomSpells(spell.customSpell);
    } else if (!spell.isCustom && spell.spell) {
      invocation.addToStdSpells(makeReference(spell.spell->recordName(), spell.spell->rawValue(), "spell"));
    }
  }
}

} // namespace velmora
