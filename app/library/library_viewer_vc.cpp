/*
 * Sets up the bar, an error label, a loader and a PDF view, then opens the file named by the
 * opening. viewDidLoad drives this: setUpBar makes the buttons, loadDocument checks the path and
 * starts the reader, and the callbacks lead to restoreDocumentPosition or showError. The loader
 * blocks touches until the position is applied and the visible pages are drawn, in whichever
 * order; positioned_ records the first. closeViewer takes the place from the open document, hands
 * it over or stores it by mode, then closes the document and leaves. receive has to run before
 * viewDidLoad, which already uses the opening.
 */
#include "app/library/library_viewer_vc.h"

#include "alert/quorin_alert.h"
#include "app/store/library_documents.h"
#include "app/ui/screen_colors.h"
#include "framework/kit/navigation_bar_appearance.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/range_helpers.h"
#include "platform/foundation/log.h"
#include "platform/ui/device.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_controller.h"

#include <QPointer>
#include <filesystem>
#include <system_error>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::ui::BarButtonItem;
using platform::ui::LayoutConstraint;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

// Native pixels per point, taken from the heights: 2400 pixels over 800 points give 3. A screen
// that reports no height yields 1.0 instead of a division by zero.
double screenScale() {
  const auto& device = platform::ui::Device::current();
  const double points = device.screenBounds().size.height;
  return points > 0 ? device.nativeBounds().size.height / points : 1.0;
}

void pinToEdges(platform::ui::View& view, platform::ui::View& root) {
  // Left on, the autoresizing mask would add constraints of its own that conflict with the four
  // below.
  view.setTranslatesAutoresizingMaskIntoConstraints(false);
  LayoutConstraint::activate({
      view.leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      view.trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      view.topAnchor().constraintEqualTo(root.topAnchor()),
      view.bottomAnchor().constraintEqualTo(root.bottomAnchor()),
  });
}

} // namespace

// Assigns the whole opening to the private base at once, so the fields re-exported by the
// using-declarations all take their values here.
void LibraryViewerVC::receive(const LibraryViewerOpening& opening) {
  static_cast<LibraryViewerOpening&>(*this) = opening;
}

void LibraryViewerVC::viewDidLoad() {
  ScreenController::viewDidLoad();
  view()->setBackgroundColor(screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white());
  errorLabel = &view()->add<platform::ui::Label>();
  errorLabel->setText(kErrorText);
  errorLabel->setNumberOfLines(0);
  errorLabel->setTextAlignment(platform::ui::TextAlignment::center);
  errorLabel->setTextColor(screen_colors::isDark() ? Color::white() : Color::black());
  errorLabel->setHidden(true);
  errorLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
  LayoutConstraint::activate({
      errorLabel->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), 32),
      errorLabel->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -32),
      errorLabel->centerYAnchor().constraintEqualTo(view()->centerYAnchor()),
  });
  // The label above and the bar's buttons have to exist before loadDocument: it may call
  // showError, which dereferences errorLabel unchecked, and it may put infoButton on the bar.
  setUpBar();
  loadDocument();
}

void LibraryViewerVC::setUpBar() {
  if (platform::ui::NavigationController* navigation = navigationController())
    quorin::setAppearance(navigation->navigationBar(),
                          screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white(),
                          screen_colors::kAppPurple);
  backButton =
      std::make_shared<BarButtonItem>(ZiVUzeri(ZiVUzeri::back).template_(), BarButtonItem::Style::plain,
                                      [this](BarButtonItem&) { closeViewer(); });
  pageButton = std::make_shared<BarButtonItem>("Page", BarButtonItem::Style::plain,
                                               [this](BarButtonItem&) { showPagePicker(); });
  infoButton = std::make_shared<BarButtonItem>(ZiVUzeri(ZiVUzeri::information).template_(),
                                               BarButtonItem::Style::plain,
                                               [this](BarButtonItem&) { showAdditionalInformation(); });
  for (const auto& button : {backButton, pageButton, infoButton})
    button->setTintColor(screen_colors::kAppPurple);
  // The stock back button would leave without closeViewer, so the place would not be kept and the
  // reader would not be stopped.
  navigationItem().setHidesBackButton(true);
  navigationItem().setLeftBarButtonItem(backButton);
  // infoButton stays off the bar here; loadDocument adds it when there is information to show.
  navigationItem().setRightBarButtonItems({pageButton});
}

void LibraryViewerVC::loadDocument() {
  loader = &view()->add<quorin::VLLoading>();
  loader->centerOn(*view());
  pdfView = &view()->add<platform::ui::PdfView>(view()->frame());
  // pdfView is added after the loader and the error label, so it goes to the back to keep from
  // covering them.
  view()->sendSubviewToBack(pdfView);
  pinToEdges(*pdfView, *view());
  // Without a file or a name the error appears before startLoading is queued, so touches are not
  // blocked and nothing has to be undone.
  if (file == nullptr || !file->name()) return showError();
  const auto path = libraryDocumentPath(*file->name());
  later([this] { startLoading(); });
  setTitle(file->name().value_or("Viewer"));
  if (previousAdditionalInformation) navigationItem().setRightBarButtonItems({pageButton, infoButton});
  // With an error code, exists reports a failed lookup as false instead of throwing, so an
  // unreachable folder ends in the same error as a deleted document.
  std::error_code missing;
  if (!path || !std::filesystem::exists(*path, missing)) return restoreDocumentPosition(false);
  // A process of its own reads and draws the document, each step within the budget, so the window
  // keeps answering and the back button leaves at any time.
  const auto refuse = [this, name = *file->name()](const std::string& refusal) {
    // Serves both a refusal at opening and a reader that stops later. The name is copied into the
    // lambda because the callbacks can run after this method has returned.
    log("pdf refused: " + refusal);
    showError(platform::ui::PdfCheck::refusalText(name, refusal));
    later([this] { stopLoading(); });
  };
  pdfView->openDocument(*path, {.opened =
                                    [this, refuse](std::optional<std::string> refusal) {
                                      if (refusal) return refuse(*refusal);
                                      restoreDocumentPosition(true);
                                    },
                                .stopped = refuse,
                                .shown =
                                    [this] {
                                      // Pages drawn before the position is applied do not end the
                                      // wait: the deferred step in restoreDocumentPosition then
                                      // finds isReading false and stops the loader itself.
                                      if (positioned_) stopLoading();
                                    }});
}

void LibraryViewerVC::restoreDocumentPosition(bool loaded) {
  if (!loaded) {
    showError();
    // startLoading was itself deferred by loadDocument. A direct stop would come before it and
    // leave the loader running with touches blocked.
    later([this] { stopLoading(); });
    log("data is nil");
    return;
  }
  // This scale remains when no usable position follows below.
  pdfView->setAutoScales(true);
  // Positions are applied once the view has its size, so that the scale and the place hold.
  later([this] {
    // Pages count from 0, so a document of 12 pages accepts 0 to 11. A stored page past the end,
    // say after the file was replaced by a shorter one, is ignored.
    const auto has = [this](std::int64_t page) { return page >= 0 && page < pdfView->pageCount(); };
    // In these two modes the place passed in is the one that counts; without a page and a rect the
    // file's own reading position is not used instead.
    if (isSelectingLocation || isViewingLocation) {
      if (previousPage && previousRect && has(*previousPage)) {
        // Scale first, then page, then rect: a rescale after the jump could move the place out of
        // view.
        pdfView->setScaleFactor(previousZoom.value_or(1));
        pdfView->goToPage(*previousPage);
        pdfView->goToRect(*previousRect, *previousPage);
      }
    } else if (has(file->lastPage())) {
      pdfView->setScaleFactor(file->lastZoom());
      pdfView->goToPage(file->lastPage());
      pdfView->goToRect({file->lastX(), file->lastY(), file->lastWidth(), file->lastHeight()},
                        file->lastPage());
    }
    // The loader stays until the pages on screen are drawn.
    positioned_ = true;
    if (!pdfView->isReading()) stopLoading();
  });
}

void LibraryViewerVC::startLoading() {
  if (loader == nullptr) return;
  loader->startAnimating("Loading...", "One moment please...");
  // This covers the screen's own view; the navigation bar lies outside it and still takes the back
  // button.
  view()->setUserInteractionEnabled(false);
}

void LibraryViewerVC::stopLoading() {
  if (loader == nullptr) return;
  loader->stopAnimating();
  view()->setUserInteractionEnabled(true);
}

void LibraryViewerVC::showError(const std::string& text) {
  setTitle("Error");
  errorLabel->setText(text);
  // Null when called before loadDocument has made the view.
  if (pdfView != nullptr) pdfView->setHidden(true);
  errorLabel->setHidden(false);
  view()->bringSubviewToFront(errorLabel);
}

void LibraryViewerVC::showAdditionalInformation() {
  if (!previousAdditionalInformation) return;
  auto alert = QuorinAlert::message("Additional Information", *previousAdditionalInformation);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  showAlert(std::move(alert));
}

void LibraryViewerVC::showPagePicker() {
  // A single page leaves nothing to jump to, and without an open document there are no pages to
  // list.
  if (pdfView == nullptr || !pdfView->hasDocument() || pdfView->pageCount() < 2) return;
  auto alert = std::make_unique<QuorinAlert>(
      "Page", "Select a page to jump to.",
      QuorinAlert::IntArrayCompletion([this](const std::vector<std::int64_t>& rows) {
        // The picker has one column, so a proper answer is exactly one row. Rows and pages both
        // count from 0: row 4 goes to page 4, the fifth.
        if (rows.size() != 1) return log("bad result data");
        pdfView->goToPage(rows.front());
      }),
      QuorinAlertType::picker, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert->setPicker(
      std::vector<std::vector<std::string>>{quorin::stringRange(pdfView->pageCount(), 1, true, 1)},
      std::nullopt);
  alert->setPicker(std::vector<std::int64_t>{0});
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                   [alert = QPointer<QuorinAlert>(alert.get())](QuorinAlertButton button) {
                     // The handler is given to the alert itself, so it holds a QPointer, which
                     // does not keep the alert alive and turns null once it is destroyed. Moving
                     // the unique_ptr into showAlert leaves the address unchanged.
                     if (!alert) return;
                     // Right is the checkmark, second in the icon list; the cancel icon goes
                     // straight to dismiss.
                     if (button == QuorinAlertButton::doubleIconRight) alert->dismissActions();
                     alert->dismiss();
                   });
  alert->performDismissActions = true;
  alert->dismissOnButtonPressed = false;
  showAlert(std::move(alert));
}

void LibraryViewerVC::closeViewer() {
  // Empty when there is no current page; then nothing is handed over or stored and the viewer just
  // leaves.
  const auto page = pdfView != nullptr ? pdfView->currentPage() : std::nullopt;
  if (file != nullptr && page) {
    const platform::graphics::Rect rect = pdfView->convertRectToPage(pdfView->bounds(), *page);
    const double zoom = pdfView->scaleFactor();
    if (isSelectingLocation) {
      // If the creator is gone, the weak pointer locks to null and the place is dropped.
      if (const auto delegate = pdfLocationSelectionDelegate.lock()) {
        const double scale = screenScale();
        QImage pixels = pdfView->snapshot(scale);
        // The scale goes into Image alone. Pixels of 1200 by 2400 at scale 3 stand for 400 by 800
        // points; a ratio of 3 left on the QImage would state the same factor twice.
        pixels.setDevicePixelRatio(1.0);
        delegate->didSelectLocation(*page, platform::graphics::Image(std::move(pixels), scale), rect, zoom);
      }
    } else if (!isViewingLocation) {
      storeReadingPosition(*file, {.page = *page, .rect = rect, .zoom = zoom});
    }
  }
  // Leaving while the document is read or drawn stops its reader: the user waits for nothing.
  if (pdfView != nullptr) pdfView->closeDocument();
  // A presented viewer is dismissed, and the return keeps the pop from running as well; a pushed
  // one is popped.
  if (presentingViewController() != nullptr) return dismiss(true);
  if (platform::ui::NavigationController* navigation = navigationController())
    navigation->popViewController(true);
}

} // namespace velmora
