#pragma once

// The card of a monster's stat block, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/ui/cards/quorin_card_alert_view.h"

#include <string>

namespace velmora {

/// Colours the card by the challenge rating and fills both layouts: the ability row, armour
/// class, hit points, speed, the traits under the lines and every action section in the body.
void fillMonsterCard(quorin::QuorinCardAlertView& card, const UVLMonster& monster);

/// The body's action sections: actions, bonus actions, reactions, legendary actions, each only
/// when it has entries, a blank line apart.
std::string monsterActionSections(const UVLMonster& monster);

} // namespace velmora
