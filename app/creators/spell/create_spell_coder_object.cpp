/*
 * Converts the creator's classes and damage rolls to a plain record, and that record to JSON bytes
 * and back. Rolls are rebuilt here, but classes return only as names, which the caller must match
 * to classes.
 */
#include "app/creators/spell/create_spell_coder_object.h"

#include "app/content-codec/codec.h"
#include "platform/foundation/log.h"

#include <string>

namespace velmora {

CreateSpellCoderObject::CreateSpellCoderObject(const std::vector<UVLClass>& classes,
                                               const SpellDamage& rolls) {
  for (const UVLClass& caster : classes)
    classNames.push_back(caster.name());
  // Each roll is dereferenced, so the list must hold no null.
  for (const auto& roll : rolls)
    damage.push_back(DnDImportDice::fromDiceRoll(*roll));
}

SpellDamage CreateSpellCoderObject::rolls() const {
  SpellDamage rebuilt;
  for (const DnDImportDice& roll : damage)
    rebuilt.push_back(roll.toDiceRoll());
  // Kept bytes can hold any number, so the bounds are applied again after rebuilding.
  boundSpellDamage(rebuilt);
  return rebuilt;
}

platform::foundation::Data restorationData(const CreateSpellCoderObject& record) {
  const std::string text = record::encodeFile(record);
  return {text.begin(), text.end()};
}

std::optional<CreateSpellCoderObject> parseCreateSpellCoderObject(const platform::foundation::Data& data) {
  const std::string text(data.begin(), data.end());
  auto record = record::decodeFile<CreateSpellCoderObject>(text);
  if (!record) {
    platform::foundation::log("parseCreateSpellCoderObject : " + record.error().message);
    return std::nullopt;
  }
  return std::move(*record);
}

} // namespace velmora
