#pragma once

// The detail card of a class, built-in or home-made. Its long body is rendered on a later turn of
// the main queue, so the card shows its lines first.

#include "app/ui/vl_fonts.h"
#include "app/universal/forward.h"
#include "framework/ui/cards/quorin_card_view.h"

#include <string>

namespace velmora {

/// Fills one layout: subclasses and their level, hit die, increase levels, skills and saving
/// throws; the body follows on a later turn.
void fillClassCard(const UVLClass& classObject, quorin::QuorinCardView& layout);

/// Renders `markup` into the layout's first body line on a later turn of the main queue; nothing
/// when the layout is gone by then.
void renderBodyLater(std::string markup, quorin::QuorinCardView& layout, VLTextStyleGroup styles);

} // namespace velmora
