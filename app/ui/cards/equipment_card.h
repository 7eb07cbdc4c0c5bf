#pragma once

// The detail card of a weapon, armor, item or tool, or magic item, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/ui/cards/quorin_card_view.h"

namespace velmora {

/// Fills one layout: name, type badge and origin icon, the type's subtitle and detail lines, the
/// properties and additional information as the body, the source and tags as the footer.
void fillEquipmentCard(const UVLEquipment& equipment, quorin::QuorinCardView& layout);

} // namespace velmora
