#pragma once

// The cards of backgrounds, eldritch invocations, languages and selection groups: each kind has
// one fixed colour, badge and kind line.

#include "app/universal/forward.h"
#include "framework/ui/cards/quorin_card_alert_view.h"

namespace velmora {

void fillBackgroundCard(quorin::QuorinCardAlertView& card, const UVLBackground& background);
void fillInvocationCard(quorin::QuorinCardAlertView& card, const UVLEldritchInvocation& invocation);
void fillLanguageCard(quorin::QuorinCardAlertView& card, const UVLLanguage& language);
void fillSelectionGroupCard(quorin::QuorinCardAlertView& card, const UVLSelectionGroup& group);

} // namespace velmora
