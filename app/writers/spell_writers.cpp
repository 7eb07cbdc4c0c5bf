/*
 * Writes spells and eldritch invocations in two passes. The first checks the numbers and the
 * source without touching the store; only when it succeeds are the tags prepared, the entity
 * fetched or created and its fields set. The second pass gathers the result of each setter in one
 * `WriteCheck`, which also goes through the list functions and ends in `finishWrite`. The list
 * functions do not save, so a caller has to finish the write itself.
 */
#include "app/writers/spell_writers.h"

#include "app/writers/content_writer.h"
#include "app/writers/renamed_references.h"
#include "platform/foundation/text.h"

#include <unordered_set>

namespace velmora {

using platform::foundation::Expected;
using quorin::DnDTags;

namespace {

// Written when no level is required, so that a requirement of 0 can still be told from none.
constexpr std::int64_t noInvocationLevel = -1;
/// 0 for a cantrip.
constexpr std::int64_t kHighestSpellLevel = 9;

// Only reads. The level is held to the rules and not just to its field: 10 would fit 16 bits but
// is refused. Empty dice pointers are passed over here.
platform::foundation::Status checkSpell(const SpellValues& values) {
  WriteCheck check;
  check.range("level", values.level, 0, kHighestSpellLevel)
      .int16("appliedDamageIndex", values.appliedDamageIndex);
  for (const auto& roll : values.damageDice)
    if (roll) check.diceRoll("damageDice", *roll);
  return check.source(values.source).status();
}

} // namespace

// Takes the values by copy because the name is trimmed in place and moved out. With `previous`
// null a new spell is written.
Expected<CustomPSpell*> mastermind(CustomPSpell* previous, SpellValues values) {
  if (auto refused = checkSpell(values); !refused) return std::move(refused).error();
  // Must come after the check: preparing the tags can create records for unknown names, which a
  // refused write may not leave behind.
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeSpell);

  WriteCheck check;
  CustomPSpell* spell = entityToWrite(previous);
  // Trimmed where it lies and moved in: a name from a file may be long.
  platform::foundation::trimWhitespaceAndNewlines(values.name);
  // The name is moved away here, so nothing below may read `values.name`.
  setNameKeepingReferences(*spell, NamedKind::spell, std::move(values.name), check);
  check.stored(spell->setIsEditing(false));
  check.stored(spell->setSchool(trimmedText(values.school)));
  check.stored(spell->setLevel(values.level));
  check.stored(spell->setCastingTime(trimmedText(values.castingTime)));
  check.stored(spell->setRange(trimmedText(values.range)));
  check.stored(spell->setComponents(trimmedText(values.components)));
  check.stored(spell->setDuration(trimmedText(values.duration)));
  check.stored(spell->setIsRitual(values.isRitual));
  check.stored(spell->setIsConcentration(values.isConcentration));
  // Set on each write, so an update also clears a flag that was set before; the casters are those
  // listed below.
  check.stored(spell->setAnyClassCanCast(false));
  check.stored(spell->setAppliedDamageIndex(values.appliedDamageIndex));
  check.stored(spell->setTags(tags));
  // This and the next call replace the whole list: an empty one in `values` removes what an
  // earlier write stored.
  setStoredCasters(values.casterClasses, *spell, check);
  setStoredDamageDice(values.damageDice, *spell, check);
  check.stored(spell->setOfficialDescription(trimmedText(values.officialDescription)));
  check.stored(spell->setAdditionalInformation(trimmedText(values.additionalInformation)));
  replaceSource(*spell, values.source, check);
  // No setter result is looked at before this point; they reach the caller through `check`.
  return finishWrite(spell, check);
}

// Same order as for a spell, but nothing is moved out, so the values stay with the caller. The
// level is checked against its 16-bit field only, as it is no spell level.
Expected<CustomPEldritchInvocation*> mastermind(CustomPEldritchInvocation* previous,
                                                const EldritchInvocationValues& values) {
  if (auto refused =
          WriteCheck().optionalInt16("level", values.levelRequirement).source(values.source).status();
      !refused)
    return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeEldritchInvocation);

  WriteCheck check;
  CustomPEldritchInvocation* invocation = entityToWrite(previous);
  check.stored(invocation->setName(trimmedText(values.name)));
  check.stored(invocation->setIsEditing(false));
  check.stored(invocation->setContent(trimmedText(values.content)));
  check.stored(invocation->setLevel(values.levelRequirement.value_or(noInvocationLevel)));
  check.stored(invocation->setLongRest(values.rechargesOnLongRest));
  check.stored(invocation->setShortRest(values.rechargesOnShortRest));
  check.stored(invocation->setPact(values.pact.value_or("")));
  check.stored(invocation->setRequiresEldritchBlast(values.requiresEldritchBlast));
  if (values.isCustomPact) check.stored(invocation->setIsCustomPact(*values.isCustomPact));
  check.stored(invocation->setTags(tags));
  setStoredInvocationSpells(values.spells, *invocation, check);
  replaceSource(*invocation, values.source, check);
  return finishWrite(invocation, check);
}

// Example: with Witch and Seer linked and Witch and the built-in Wizard given, Seer is unlinked,
// Witch keeps its link and a Wizard reference is made. Entries whose flag and pointer do not match
// are skipped.
void setStoredCasters(const std::vector<UVLClass>& classes, CustomPSpell& spell, WriteCheck& check) {
  // A home-made caster that stays keeps its link: taking it back and again rewrote the link, in a
  // class whose list holds thousands of spells.
  std::unordered_set<const CustomPClass*> staying;
  for (const UVLClass& caster : classes)
    if (caster.isCustom && caster.customClass) staying.insert(caster.customClass);
  for (CustomPClass* linked : spell.customCasters())
    if (!staying.contains(linked)) check.stored(spell.removeFromCustomCasters(linked));
  // References are not compared as links are: all are deleted and made anew below, even for a
  // class that stays.
  deleteAll(spell.stdCasters(), check);
  for (const UVLClass& caster : classes) {
    if (caster.isCustom && caster.customClass) {
      // Also reached for a caster that stayed linked, so adding a link that is already there must
      // be harmless.
      check.stored(spell.addToCustomCasters(caster.customClass));
    } else if (!caster.isCustom && caster.classSTD) {
      check.stored(spell.addToStdCasters(
          makeReference(caster.classSTD->proper(), caster.classSTD->rawValue(), "class")));
    }
  }
}

// Unlike the casters, each linked spell is first taken out and those still given are linked again.
void setStoredInvocationSpells(const std::vector<UVLSpell>& spells, CustomPEldritchInvocation& invocation,
                               WriteCheck& check) {
  for (CustomPSpell* linked : invocation.customSpells())
    check.stored(invocation.removeFromCustomSpells(linked));
  deleteAll(invocation.stdSpells(), check);
  for (const UVLSpell& spell : spells) {
    if (spell.isCustom && spell.customSpell) {
      check.stored(invocation.addToCustomSpells(spell.customSpell));
    } else if (!spell.isCustom && spell.spell) {
      // The record name may be shorter than the spell's full name: `melfsAcidArrow` is kept as
      // "Acid Arrow". The raw value beside it identifies the spell.
      check.stored(invocation.addToStdSpells(
          makeReference(spell.spell->recordName(), spell.spell->rawValue(), "spell")));
    }
  }
}

} // namespace velmora
