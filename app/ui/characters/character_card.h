#pragma once

// The card of a stored campaign character: name and player, ability scores, total level, classes,
// race, background, hit points, armour class, initiative, proficiencies, actions, spells,
// equipment and notes, in the character's own colour.

#include "app/store/velmora_model.h"
#include "framework/models/vl_monster_action.h"
#include "framework/ui/cards/quorin_card_alert_view.h"

#include <string>
#include <vector>

namespace velmora {

/// Both layouts of `card`, horizontal first; the buttons take the character's colour.
void fillCharacterCard(quorin::QuorinCardAlertView& card, const CampaignCharacter& character);

/// "ACTIONS" and each action's readable line, or "No actions".
std::string characterActionsBlock(const std::vector<quorin::VLMonsterAction>& actions);
/// "SPELLS" over the spells summary, then "EQUIPMENT" over the equipment summary.
std::string characterSpellsAndEquipmentBlock(const std::string& spells, const std::string& equipment);

} // namespace velmora
