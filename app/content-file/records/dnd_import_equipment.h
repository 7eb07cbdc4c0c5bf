/*
 * Declares one inventory entry as a record that can contain itself, plus the key table through
 * which the codec handles it. The codec templates are declared extern at the end, so a file that
 * includes this uses them without instantiating them.
 */
#pragma once

// One entry of a character's inventory in a content file, with the home-made content it stands for
// and the entries held inside it (bags in bags, to the file's nesting limit).

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_custom_magic_item.h"
#include "app/content-file/records/dnd_import_item.h"
#include "app/content-file/records/dnd_import_saved_roll.h"
#include "app/content-file/records/dnd_import_weapon.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A member that is not optional has to be in the file: an entry without a `name` is refused. No
// `operator==` is declared here.
struct DnDImportEquipment {
  std::string name;
  std::string recoveryName;
  bool isCustom = false;
  // Unset means that the file gave no quantity, and it is written back absent, not as a number.
  std::optional<std::int64_t> quantity;
  std::string type;
  std::optional<std::int64_t> bValue;
  std::optional<std::string> dValue;
  std::optional<std::string> notes;
  std::optional<bool> isEquip;
  std::optional<bool> isAttuned;
  // Nothing here makes the four custom records exclusive or ties them to `isCustom`; an entry may
  // hold several at once.
  std::optional<DnDImportWeapon> customWeapon;
  std::optional<DnDImportItem> customItem;
  std::optional<DnDImportArmor> customArmor;
  std::optional<DnDImportCustomMagicItem> customMagicItem;
  std::optional<DnDImportSavedRoll> savedRoll;
  std::optional<std::string> variant;
  // A vector may name its element type before that type is complete, which lets the entry hold its
  // own kind directly, without a pointer.
  std::optional<std::vector<DnDImportEquipment>> baggedEquipment;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportEquipment> {
  static constexpr auto keys() {
    using R = velmora::DnDImportEquipment;
    // A new member needs a key here as well, or the codec neither reads nor writes it.
    return record::Keys{record::key("name", &R::name),
                        record::key("recoveryName", &R::recoveryName),
                        record::key("isCustom", &R::isCustom),
                        record::key("quantity", &R::quantity),
                        record::key("type", &R::type),
                        record::key("bValue", &R::bValue),
                        record::key("dValue", &R::dValue),
                        record::key("notes", &R::notes),
                        record::key("isEquip", &R::isEquip),
                        record::key("isAttuned", &R::isAttuned),
                        record::key("customWeapon", &R::customWeapon),
                        record::key("customItem", &R::customItem),
                        record::key("customArmor", &R::customArmor),
                        record::key("customMagicItem", &R::customMagicItem),
                        record::key("savedRoll", &R::savedRoll),
                        record::key("variant", &R::variant),
                        record::key("baggedEquipment", &R::baggedEquipment)};
  }
};

// One source file has to instantiate these explicitly, or users of the record fail to link.
extern template struct velmora::record::Value<velmora::DnDImportEquipment>;
extern template bool velmora::record::equal(const velmora::DnDImportEquipment&,
                                            const velmora::DnDImportEquipment&);
