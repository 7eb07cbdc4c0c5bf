#pragma once

// What the four equipment wrappers share: the built-in record of one kind, the kind tags and stored
// damage dice.

#include "app/store/live_entity.h"
#include "app/universal/forward.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/models/vl_armor.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/models/vl_item.h"
#include "framework/models/vl_magic_item.h"
#include "framework/models/vl_weapon.h"
#include "framework/rules/dnd_tags.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLCDDice;

/// The built-in record of the case when it is of the asked kind; none for no case or another kind.
std::optional<quorin::VLArmor> armorRecordOf(const std::optional<quorin::DnDEquipment>& equipment);
std::optional<quorin::VLWeapon> weaponRecordOf(const std::optional<quorin::DnDEquipment>& equipment);
std::shared_ptr<quorin::VLItem> itemRecordOf(const std::optional<quorin::DnDEquipment>& equipment);
std::shared_ptr<quorin::VLMagicItem> magicItemRecordOf(const std::optional<quorin::DnDEquipment>& equipment);

/// The display name of the case's record, whatever its kind; the empty text for no case.
std::string recordNameOf(const std::optional<quorin::DnDEquipment>& equipment);
/// The weight of the case's record, whatever its kind; 0 for no case or no weight.
double recordWeightOf(const std::optional<quorin::DnDEquipment>& equipment);

/// A stored name, or the empty text when there is none.
std::string storedText(std::optional<std::string> text);

/// The coin a stored text names by name or short code; none for no text or no match.
std::optional<quorin::DnDCurrency> storedCurrency(const std::optional<std::string>& text);

/// Tags of home-made equipment: the stored names joined by "#####", then the kind's tag.
std::vector<UVLTag> storedKindTags(const std::optional<std::string>& storedTags, quorin::DnDTags kind);
/// Tags of built-in equipment: the case's own tags, then `hardcodedContent`, then the kind's tag.
std::vector<UVLTag> builtInKindTags(quorin::DnDEquipment equipment, quorin::DnDTags kind);

/// The rolls of stored dice records, highest maximum first; records that cannot be read drop out.
std::vector<std::shared_ptr<quorin::VLDiceRoll>> storedDamageDice(const std::vector<VLCDDice*>& records);
/// The roll texts joined by " + "; none for no rolls.
std::optional<std::string> joinedRollTexts(const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls);

} // namespace velmora
