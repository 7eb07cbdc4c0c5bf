/*
 * Sets up a text prompt whose button handler acts only on the checkmark, through a task on the
 * main queue.
 */
#include "app/campaigns/confirmed_text_alert.h"

#include "alert/quorin_alert.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/services/main_queue.h"

#include <QPointer>

namespace velmora {

quorin_alert::QuorinAlert& confirmedTextAlert(quorin_alert::QuorinAlert& alert) {
  using quorin::ZiVUzeri;
  using quorin_alert::QuorinAlertButton;
  alert.emptyProtection = true;
  alert.dismissOnButtonPressed = true;
  alert.performDismissActions = true;
  // The handler holds a QPointer, which turns null if the alert is destroyed before the queued
  // task runs.
  alert.setButton(quorin_alert::QuorinAlertButtonStyle::doubleIcon, {},
                  {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                  [self = QPointer<quorin_alert::QuorinAlert>(&alert)](QuorinAlertButton button) {
                    if (button != QuorinAlertButton::doubleIconRight) return;
                    platform::services::MainQueue::main().async([self] {
                      if (!self) return;
                      // The actions come first; dismiss() follows in the same task.
                      self->dismissActions();
                      self->dismiss();
                    });
                  });
  return alert;
}

} // namespace velmora
