/*
 * Turns an item into its detail card and presents it over the screen the weak presenter still
 * yields.
 */
#include "app/ui/content_alerts/content_card_opening.h"

namespace velmora {

void showContentCard(const UVLObjectPtr& object, const CardPresenter& presenter) {
  quorin::QuorinCardAlert::present(presentContentDetail(object, presenter, true), presenter.lock().get());
}

} // namespace velmora
