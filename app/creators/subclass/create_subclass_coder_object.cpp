/*
 * Turns a subclass draft's record into JSON bytes and back, and converts its spell table between
 * the live and the kept form. Both table conversions go through CreateClassCoderObject, so the two
 * records share one kept form.
 */
#include "app/creators/subclass/create_subclass_coder_object.h"

#include "app/content-codec/codec.h"
#include "app/creators/class_creator/create_class_coder_object.h"
#include "platform/foundation/log.h"

#include <string>
#include <utility>

namespace velmora {

std::optional<DnDImportSpellTable> CreateSubclassCoderObject::keepSpellTable(quorin::VLSpellTable& table) {
  return CreateClassCoderObject::keepSpellTable(table);
}

std::shared_ptr<quorin::VLSpellTable> CreateSubclassCoderObject::keptSpellTable() const {
  // The class's record keeps its table the same way; it turns the stand-in ability back.
  CreateClassCoderObject kept;
  kept.spellTable = spellTable;
  return kept.keptSpellTable();
}

std::shared_ptr<quorin::VLSpellTable> copiedSpellTable(quorin::VLSpellTable& table) {
  // This record is a throwaway: the table goes into the kept form and is rebuilt from it at once,
  // so the copy holds what that form holds and nothing more.
  CreateSubclassCoderObject copy;
  copy.spellTable = CreateSubclassCoderObject::keepSpellTable(table);
  return copy.keptSpellTable();
}

platform::foundation::Data restorationData(const CreateSubclassCoderObject& record) {
  const std::string text = record::encodeFile(record);
  return {text.begin(), text.end()};
}

std::optional<CreateSubclassCoderObject>
parseCreateSubclassCoderObject(const platform::foundation::Data& data) {
  const std::string text(data.begin(), data.end());
  auto record = record::decodeFile<CreateSubclassCoderObject>(text);
  if (!record) {
    platform::foundation::log("parseCreateSubclassCoderObject : " + record.error().message);
    return std::nullopt;
  }
  return std::move(*record);
}

} // namespace velmora
