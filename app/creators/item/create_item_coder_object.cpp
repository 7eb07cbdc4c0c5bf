/*
 * Turns dice rolls into a record and its text with from() and restorationText(), and back with
 * parse() and rolls(). Text that cannot be decoded is logged and gives nullopt, so the caller
 * decides what to keep.
 */
#include "app/creators/item/create_item_coder_object.h"

#include "app/content-codec/codec.h"
#include "platform/foundation/log.h"

namespace velmora {

CreateItemCoderObject
CreateItemCoderObject::from(const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls) {
  CreateItemCoderObject record;
  // Null rolls are left out, so the record can hold fewer dice than the list.
  for (const auto& roll : rolls)
    if (roll) record.damage.push_back(DnDImportDice::fromDiceRoll(*roll));
  return record;
}

std::vector<std::shared_ptr<quorin::VLDiceRoll>> CreateItemCoderObject::rolls() const {
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> rebuilt;
  for (const DnDImportDice& dice : damage)
    rebuilt.push_back(dice.toDiceRoll());
  return rebuilt;
}

std::string CreateItemCoderObject::restorationText() const {
  return record::encodeFile(*this);
}

std::optional<CreateItemCoderObject> CreateItemCoderObject::parse(const std::string& text) {
  auto record = record::decodeFile<CreateItemCoderObject>(text);
  if (!record) {
    platform::foundation::log("parseCreateItemCoderObject : " + record.error().message);
    return std::nullopt;
  }
  return std::move(*record);
}

} // namespace velmora
