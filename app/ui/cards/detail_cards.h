#pragma once

// The detail cards of subraces, subclasses, deities and features or feats: layout builders that
// write one kind into one layout of a card. Each may run again on the same layout and leaves no
// line of the earlier content behind.

#include "app/universal/forward.h"
#include "framework/ui/cards/quorin_card_view.h"
#include "platform/graphics/color.h"

namespace velmora {

void fillSubraceCard(const UVLSubrace& subrace, quorin::QuorinCardView& layout);
void fillSubclassCard(const UVLSubclass& subclass, quorin::QuorinCardView& layout);
void fillDeityCard(const UVLDeity& deity, quorin::QuorinCardView& layout);
void fillFeatureCard(const UVLFeatureContainer& feature, quorin::QuorinCardView& layout);

/// A home-made deity's stored colour; the deity red (119, 5, 3) for built-in deities and a
/// missing record.
platform::graphics::Color deityCardColor(const UVLDeity& deity);
/// The accent colour of the feature's kind.
platform::graphics::Color featureCardColor(const UVLFeatureContainer& feature);

} // namespace velmora
