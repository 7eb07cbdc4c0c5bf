#pragma once

// The dice rolls of an unfinished item that the kept state holds as one JSON record,
// {"damage": [dice records of the content file]}; a record without "damage" is refused.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_dice.h"
#include "framework/models/vl_dice_roll.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CreateItemCoderObject {
  std::vector<DnDImportDice> damage;

  static CreateItemCoderObject from(const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls);
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> rolls() const;

  std::string restorationText() const;
  /// None, with one console line, for text that is not such a record.
  static std::optional<CreateItemCoderObject> parse(const std::string& text);

  friend bool operator==(const CreateItemCoderObject&, const CreateItemCoderObject&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::CreateItemCoderObject> {
  static constexpr auto keys() {
    return record::Keys{record::key("damage", &velmora::CreateItemCoderObject::damage)};
  }
};
