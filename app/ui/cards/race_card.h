#pragma once

// The detail card of a race, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/ui/cards/quorin_card_view.h"

namespace velmora {

/// Fills one layout: subraces, bonuses, languages, speed, size and skills, then the description
/// and the source and tags.
void fillRaceCard(const UVLRace& race, quorin::QuorinCardView& layout);

} // namespace velmora
