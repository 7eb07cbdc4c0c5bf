/*
 * Converts home-made eldritch invocations between their stored object and their content file
 * record. Export copies the stored fields, with defaults for missing text, and gathers the granted
 * spells through UVLEldritchInvocation. Import fills EldritchInvocationValues and leaves storing
 * to mastermind; the spells arrive already imported, so record.spells is not read here.
 */
#include "app/content-file/records/dnd_import_custom_eldritch_invocation.h"

#include "app/content-file/records/record_fields.h"
#include "app/store/velmora_model.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/writers/spell_writers.h"

namespace velmora {

namespace {

// Stands for no requirement in the record, where the level is a plain number and cannot be absent.
constexpr std::int64_t noLevelRequirement = -1;

} // namespace

DnDImportCustomEldritchInvocation eldritchInvocationRecord(CustomPEldritchInvocation& invocation) {
  DnDImportCustomEldritchInvocation record;
  record.name = invocation.name().value_or("");
  record.content = invocation.content().value_or("");
  record.isCustomPact = invocation.isCustomPact();
  record.level = invocation.level();
  record.longRest = invocation.longRest();
  record.shortRest = invocation.shortRest();
  record.pact = invocation.pact().value_or("");
  record.requiresEldritchBlast = invocation.requiresEldritchBlast();
  // Carried so that an exported invocation still grants its spells once imported again.
  for (const UVLSpell& spell : UVLEldritchInvocation{true, std::nullopt, &invocation}.spells())
    record.spells.push_back(DnDImportSpell::fromSpell(spell, std::nullopt));
  record.source = DnDImportSource::fromStored(invocation.source());
  record.isStandard = false;
  record.tags = presentText(invocation.tags());
  return record;
}

platform::foundation::Expected<CustomPEldritchInvocation*>
writeEldritchInvocation(const DnDImportCustomEldritchInvocation& record,
                        const std::vector<UVLSpell>& importedSpells, CustomPEldritchInvocation* previous) {
  // Owns the source for the whole function, because values.source below is only a plain pointer
  // and must stay valid until mastermind returns.
  const auto source = record.source ? record.source->toSource() : nullptr;
  EldritchInvocationValues values;
  values.name = record.name;
  values.content = record.content;
  // A level of 5 is passed on, while -1 leaves the requirement unset instead of being stored as a
  // number.
  if (record.level != noLevelRequirement) values.levelRequirement = record.level;
  values.rechargesOnLongRest = record.longRest;
  values.rechargesOnShortRest = record.shortRest;
  values.pact = record.pact;
  values.requiresEldritchBlast = record.requiresEldritchBlast;
  values.isCustomPact = record.isCustomPact;
  values.spells = importedSpells;
  values.source = source.get();
  values.tagNames = tagNamesOf(record.tags);
  return mastermind(previous, values);
}

} // namespace velmora
