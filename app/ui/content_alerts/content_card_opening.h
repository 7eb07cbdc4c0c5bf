#pragma once

// Opening a content item's card from a list: the card with the actions of its kind, over the
// screen the list belongs to, or over the top-most screen once that screen has gone.

#include "app/ui/cards/content_card_presenter.h"

namespace velmora {

/// Builds the card of `object` with its actions and shows it; the card belongs to its host.
void showContentCard(const UVLObjectPtr& object, const CardPresenter& presenter);

} // namespace velmora
