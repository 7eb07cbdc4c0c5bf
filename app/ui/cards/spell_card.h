#pragma once

// The card of a spell, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/ui/cards/quorin_card_alert_view.h"

namespace velmora {

/// Colours the card by the spell's school (the picker orange when it has none) and fills both
/// layouts: level badge, damage, casting time, range, duration, components, the classes that know
/// it, the description, the additional information and the source and tags.
void fillSpellCard(quorin::QuorinCardAlertView& card, const UVLSpell& spell);

} // namespace velmora
