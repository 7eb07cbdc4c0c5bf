#include "app/ui/content_alerts/content_card_opening.h"

namespace velmora {

void showContentCard(const UVLObjectPtr& object, const CardPresenter& presenter) {
  std::unique_ptr<quorin::QuorinCardAlert> card = presentContentDetail(object, presenter, true);
  card->showUsing(presenter.lock().get());
  static_cast<void>(card.release()); // its host owns it now
}

} // namespace velmora
