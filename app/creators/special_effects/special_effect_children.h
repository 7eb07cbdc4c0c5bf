#pragma once

// The creators the special-effect creator opens over itself for a new or edited spell, language,
// feature (or feat, fighting style, metamagic augment, pact boon), tool, weapon or armor: one row
// each, with the scene it shows and what the child is told before it opens.

#include "platform/ui/forward.h"

namespace velmora {

/// The child creators' segues from the special-effect creator's scene.
void addSpecialEffectChildSegues(platform::ui::Storyboard& storyboard);

} // namespace velmora
