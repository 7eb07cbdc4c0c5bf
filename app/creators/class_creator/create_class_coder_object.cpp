/*
 * Moves the record to and from bytes through the codec's text form, and its spell table to and
 * from the form the record stores. The two spell table methods belong together: one marks a
 * missing casting ability with `any`, the other clears that mark.
 */
#include "app/creators/class_creator/create_class_coder_object.h"

#include "app/content-codec/codec.h"
#include "platform/foundation/log.h"

#include <string>
#include <utility>

namespace velmora {

std::optional<DnDImportSpellTable> CreateClassCoderObject::keepSpellTable(quorin::VLSpellTable& table) {
  const std::optional<quorin::DnDStats> ability = table.castingAbility;
  // The caller's own table is altered for the conversion, so the saved ability has to be put back
  // before returning.
  if (!ability) table.castingAbility = quorin::DnDStats::any;
  auto kept = DnDImportSpellTable::fromSpellTable(&table);
  table.castingAbility = ability;
  return kept;
}

std::shared_ptr<quorin::VLSpellTable> CreateClassCoderObject::keptSpellTable() const {
  std::shared_ptr<quorin::VLSpellTable> table = spellTable ? spellTable->toSpellTable() : nullptr;
  // A record without a table and a conversion that yields null both end here, so the result is
  // never null.
  if (!table) return std::make_shared<quorin::VLSpellTable>();
  if (table->castingAbility == quorin::DnDStats(quorin::DnDStats::any)) table->castingAbility.reset();
  return table;
}

platform::foundation::Data restorationData(const CreateClassCoderObject& record) {
  const std::string text = record::encodeFile(record);
  return {text.begin(), text.end()};
}

std::optional<CreateClassCoderObject> parseCreateClassCoderObject(const platform::foundation::Data& data) {
  const std::string text(data.begin(), data.end());
  auto record = record::decodeFile<CreateClassCoderObject>(text);
  if (!record) {
    platform::foundation::log("parseCreateClassCoderObject : " + record.error().message);
    return std::nullopt;
  }
  return std::move(*record);
}

} // namespace velmora
