#include "app/ui/store_failure_alert.h"

#include "alert/quorin_alert.h"
#include "app/ui/screen.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/assert.h"
#include "platform/ui/window.h"

#include <optional>

namespace velmora {

StoreFailureText storeFailureText(CoreDataStack::Failure failure, const std::string& error) {
  switch (failure) {
  case CoreDataStack::Failure::openFailed:
    return {"Store Not Opened", "Your data could not be opened: " + error};
  // The store's own error text is in the log; the user is told what became of the change.
  case CoreDataStack::Failure::saveFailed:
    return {"Not Saved Yet", kNotSavedYet};
  case CoreDataStack::Failure::changeRefused:
    return {"Not Saved", "This change could not be made, so nothing of it was saved."};
  case CoreDataStack::Failure::fileMoved:
    return {"Data File Moved or Replaced", kFileMoved};
  case CoreDataStack::Failure::heldForImport:
    return {"Saved After the Import", kSavedAfterTheImport};
  }
  platform::foundation::unreachable("a store failure without a text");
}

namespace {

void showStoreFailure(CoreDataStack::Failure failure, const std::string& error) {
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  platform::ui::ViewController* root = window ? window->rootViewController() : nullptr;
  // Before the first window (a store that cannot be opened at launch) only the log tells.
  if (root == nullptr) return;
  const StoreFailureText text = storeFailureText(failure, error);
  auto& alert = topMostController(*root).view()->add<quorin_alert::QuorinAlert>(
      text.title, text.message, quorin_alert::QuorinAlertType::message,
      quorin_alert::QuorinAlertShape::square, quorin_alert::QuorinAlertTheme::light, std::nullopt);
  alert.setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                  {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  alert.show();
}

} // namespace

void installStoreFailureAlert() {
  CoreDataStack::setFailureReporter(showStoreFailure);
}

} // namespace velmora
