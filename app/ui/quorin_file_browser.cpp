/*
 * Takes a PDF from the document picker to a library record in two separate halves. In the first,
 * browse reads the chosen file, check has PdfCheck try it behind a waiting alert, and the bytes of
 * a file that passes go to dataCompletion. In the second, importDocument starts from bytes, asks
 * for a name and then, through askColor, for a colour, and saveNamedDocument stores the document
 * and hands the record to the completion. The presenter is held weakly throughout, and the steps
 * that follow an alert go through laterWhileAlive.
 */
#include "app/ui/quorin_file_browser.h"

#include "alert/quorin_alert.h"
#include "app/store/library_documents.h"
#include "app/ui/screen.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/foundation/whole_file.h"
#include "platform/services/document_picker.h"
#include "platform/ui/view_controller.h"

#include <QPointer>
#include <cstddef>
#include <optional>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertType;
using Completion = std::function<void(VLCDFile*)>;
using Presenter = std::weak_ptr<platform::ui::ViewController>;

// A library document is read whole into memory; larger files are refused like unreadable ones.
constexpr std::size_t kLargestDocument = std::size_t{512} * 1024 * 1024;

// Does nothing once the presenter is gone, so a caller that owes a completion must still call it
// itself.
void showMessage(const Presenter& presenter, const char* title, const std::string& text) {
  const auto shownOn = presenter.lock();
  if (!shownOn) return;
  auto alert = QuorinAlert::message(title, text);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  QuorinAlert::present(std::move(alert), &topMostController(*shownOn));
}

void saveNamedDocument(const Presenter& presenter, const std::string& data, const std::string& name,
                       std::int64_t colorIndex, const Completion& completion) {
  auto added = addDocumentToLibrary(data, name, static_cast<std::int16_t>(colorIndex));
  if (!added) {
    showMessage(presenter, QuorinFileBrowser::kSaveFailureTitle, QuorinFileBrowser::kSaveFailureText);
    // Null reports the failure straight after the message is presented, without waiting for the
    // user to close it.
    return completion(nullptr);
  }
  completion(*added);
}

void askColor(const Presenter& presenter, std::string data, std::string name, Completion completion) {
  const auto shownOn = presenter.lock();
  // With no screen left to ask on, the import ends like a cancelled one.
  if (!shownOn) return completion(nullptr);
  auto alert = QuorinAlert::question("Color", "What color would you like to associate with this file?",
                                     QuorinAlertType::collection);
  alert->setCollection(quorin_alert::QuorinAlertCollectionType{quorin_alert::QuorinAlertCollectionColors{}});
  alert->set(QuorinAlertShape::padded);
  // The handler has to read the colour while the alert still exists, so it closes the alert
  // itself. Background dismissal is off so that the answer comes from one of the two buttons.
  alert->dismissOnButtonPressed = false;
  alert->allowBackgroundDismiss = false;
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                   [presenter, data = std::move(data), name = std::move(name),
                    completion = std::move(completion),
                    alert = QPointer<QuorinAlert>(alert.get())](QuorinAlertButton button) {
                     // A colour index outside the palette is never chosen; one that was not chosen is 0.
                     const std::int64_t colorIndex = alert ? alert->getIntResult().value_or(0) : 0;
                     // The index is already copied out, so the alert may be destroyed from here
                     // on. If it was gone before, the QPointer is null and the index is 0.
                     if (alert) alert->dismiss();
                     laterWhileAlive(presenter, [=] {
                       // The right button carries the checkmark; any other answer counts as
                       // cancelling.
                       if (button != QuorinAlertButton::doubleIconRight) return completion(nullptr);
                       saveNamedDocument(presenter, data, name, colorIndex, completion);
                     });
                   });
  QuorinAlert::present(std::move(alert), &topMostController(*shownOn));
}

} // namespace

void QuorinFileBrowser::browse() {
  if (parent.expired()) return;
  const platform::services::DocumentPicker picker({"public.pdf"}, false);
  picker.present([this](const std::vector<std::filesystem::path>& picked) {
    // Cancelling, another extension, a failed read and a refused document all end without a call
    // to dataCompletion, so its receiver hears only of a file that passed.
    if (picked.empty()) return log("Cancelled");
    const std::filesystem::path& file = picked.front();
    // Letter case matters: only a ".pdf" file is taken, as the library has always stored them.
    if (file.extension() != ".pdf") return;
    log("pdf file import");
    auto data = platform::foundation::readWholeFile(file, kLargestDocument);
    if (!data) {
      log("Error");
      return showMessage(parent, kReadFailureTitle, kReadFailureText);
    }
    check(file, std::move(*data));
  });
}

void QuorinFileBrowser::check(const std::filesystem::path& file, std::string data) {
  const auto shownOn = parent.lock();
  if (!shownOn) return;
  // A document the viewer could not read is not kept: it is read first in a process of its own.
  auto waiting = QuorinAlert::message(kCheckingTitle, kCheckingText);
  // Taken before the alert is moved into present. It turns null by itself when the alert is
  // destroyed, which lets the end of the check test whether there is still something to dismiss.
  const QPointer<QuorinAlert> shown(waiting.get());
  // Cancelling destroys the running PdfCheck, which check_ owns.
  waiting->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                     [this](QuorinAlertButton) { check_.reset(); });
  waiting->allowBackgroundDismiss = false;
  QuorinAlert::present(std::move(waiting), &topMostController(*shownOn));
  // Copies of the callbacks below share this one buffer instead of each copying a document that
  // may be up to 512 MiB.
  auto bytes = std::make_shared<std::string>(std::move(data));
  // What runs once the check ends holds copies, not the browser, which its owner may drop by then.
  check_ =
      std::make_unique<platform::ui::PdfCheck>(file, [presenter = parent, completion = dataCompletion, file,
                                                      shown, bytes](std::optional<std::string> refusal) {
        if (shown) shown->dismiss();
        laterWhileAlive(presenter, [presenter, completion, file, refusal, bytes] {
          if (!refusal) {
            // The shared buffer is moved from here, so nothing may read bytes afterwards.
            if (completion) completion(std::move(*bytes));
            return;
          }
          log("pdf refused: " + *refusal);
          showMessage(presenter, kReadFailureTitle,
                      platform::ui::PdfCheck::refusalText(file.filename().string(), *refusal));
        });
      });
}

// Works from its arguments and touches no state of the browser. The completion gets null when the
// presenter is already gone, the name is cancelled or empty, the colour is cancelled, or saving
// fails.
void QuorinFileBrowser::importDocument(Presenter presenter, std::string data, Completion completion) {
  const auto shownOn = presenter.lock();
  if (!shownOn) return completion(nullptr);
  auto alert =
      QuorinAlert::question("Name", "What do you want to call this new file?", QuorinAlertType::textfield);
  // The prompt closes by one path or another; the completion runs once, from the first of them.
  auto answered = std::make_shared<bool>(false);
  auto finish = [presenter, data = std::move(data), completion, answered](std::optional<std::string> name) {
    // exchange returns the old value: false for the first call, which goes on, and true for a
    // later one, which stops. The flag is shared because finish is copied into both the text field
    // and the button handler; with a flag of its own, each copy could answer once.
    if (std::exchange(*answered, true)) return;
    laterWhileAlive(presenter, [presenter, data, completion, name] {
      if (!name || name->empty()) return completion(nullptr);
      askColor(presenter, data, *name, completion);
    });
  };
  alert->setTextfield(finish);
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                   [finish, alert = QPointer<QuorinAlert>(alert.get())](QuorinAlertButton button) {
                     if (!alert) return;
                     // Cancelling must reach finish before dismiss: should closing the alert also
                     // run the text field's handler, that later call finds answered set and its
                     // name is dropped.
                     if (button == QuorinAlertButton::doubleIconRight)
                       alert->dismissActions();
                     else
                       finish(std::nullopt);
                     alert->dismiss();
                   });
  alert->performDismissActions = true;
  alert->dismissOnButtonPressed = false;
  alert->allowBackgroundDismiss = false;
  QuorinAlert::present(std::move(alert), &topMostController(*shownOn)).startEditing();
}

} // namespace velmora
