#include "app/ui/store_failure_alert.h"

#include "alert/quorin_alert.h"
#include "app/ui/screen.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/assert.h"
#include "platform/ui/window.h"

#include <map>
#include <optional>

#include <QPointer>

namespace velmora {

StoreFailureText storeFailureText(CoreDataStack::Failure failure) {
  switch (failure) {
  // The store's own error text is in the log; the user is told what became of the change.
  case CoreDataStack::Failure::saveFailed:
    return {"Not Saved Yet", kNotSavedYet};
  case CoreDataStack::Failure::changeRefused:
    return {"Not Saved", "This change could not be made, so nothing of it was saved."};
  case CoreDataStack::Failure::fileMoved:
    return {"Data File Moved or Replaced", kFileMoved};
  case CoreDataStack::Failure::heldForImport:
    return {"Saved After the Import", kSavedAfterTheImport};
  case CoreDataStack::Failure::fileDamaged:
    return {"Data File Damaged", kFileDamaged};
  }
  platform::foundation::unreachable("a store failure without a text");
}

namespace {

// The alert of each failure while it shows: the same failure told meanwhile (each save of one
// gesture that another program's write refuses) is the same news, and stacks no second alert.
QPointer<quorin_alert::QuorinAlert>& alertShowing(CoreDataStack::Failure failure) {
  static std::map<CoreDataStack::Failure, QPointer<quorin_alert::QuorinAlert>> showing;
  return showing[failure];
}

void showStoreFailure(CoreDataStack::Failure failure, const std::string&) {
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  platform::ui::ViewController* root = window ? window->rootViewController() : nullptr;
  // Before the first window only the log tells.
  if (root == nullptr) return;
  QPointer<quorin_alert::QuorinAlert>& showing = alertShowing(failure);
  if (showing && !showing->isLeaving()) return;
  const StoreFailureText text = storeFailureText(failure);
  auto& alert = topMostController(*root).view()->add<quorin_alert::QuorinAlert>(
      text.title, text.message, quorin_alert::QuorinAlertType::message,
      quorin_alert::QuorinAlertShape::square, quorin_alert::QuorinAlertTheme::light, std::nullopt);
  alert.setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                  {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  alert.show();
  showing = &alert;
}

} // namespace

void installStoreFailureAlert() {
  CoreDataStack::setFailureReporter(showStoreFailure);
}

} // namespace velmora
