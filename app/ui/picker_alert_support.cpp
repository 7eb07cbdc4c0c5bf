/*
 * Configures picker alerts to toggle rows and to answer from a queued task instead of from inside
 * the button press.
 */
#include "app/ui/picker_alert_support.h"

#include "framework/look/zi_vu_zeri.h"
#include "platform/services/main_queue.h"

#include <QPointer>

namespace velmora::picker_alerts {

using quorin_alert::QuorinAlert;

void allowTogglingEach(QuorinAlert& alert, std::int64_t rows) {
  alert.setButtonList(true, rows);
  alert.setButtonListCanSelectSame(false, 1);
  alert.setButtonListIsCounting(false);
  alert.setButtonListShowMultiplier(false);
  alert.setButtonListAutomaticallyTogglesState(true);
}

void onMainQueue(std::function<void()> body) {
  platform::services::MainQueue::main().async(std::move(body));
}

void confirmWithCloseButton(QuorinAlert& alert) {
  alert.performDismissActions = true;
  // The press itself must not close the alert; the queued task below does that after the answer.
  alert.dismissOnButtonPressed = false;
  alert.setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                  {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
                  [self = QPointer<QuorinAlert>(&alert)](quorin_alert::QuorinAlertButton) {
                    onMainQueue([self] {
                      // The alert may have been destroyed between the press and this turn.
                      if (!self) return;
                      // The answer goes out before the alert starts to close.
                      self->dismissActions();
                      self->dismiss();
                    });
                  });
}

} // namespace velmora::picker_alerts
