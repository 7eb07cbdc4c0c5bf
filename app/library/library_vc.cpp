/*
 * Shows the stored documents in a table and routes taps to the viewer, the importer or the delete
 * question. The row callbacks all work from `files`, which is read from the store on each
 * appearance and after an import; the row just past its end is the add row. Opening a document
 * passes through targetFile, which has to be set before the segue is performed because prepare
 * hands it to the viewer. A deletion takes the entry out of `files` directly, without another read
 * of the store.
 */
#include "app/library/library_vc.h"

#include "alert/quorin_alert.h"
#include "app/store/core_data_manager.h"
#include "app/store/library_documents.h"
#include "app/store/read_failure_watch.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/library_viewer_receiver.h"
#include "app/ui/orientation_lock.h"
#include "app/ui/read_failure_notice.h"
#include "app/ui/screen_colors.h"
#include "app/ui/tile_setup.h"
#include "framework/kit/navigation_bar_appearance.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/tiles/vl_tile_cell.h"
#include "framework/ui/vl_add_cell.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/swipe_action.h"
#include "platform/ui/table_view.h"

#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;

constexpr Color kBarColor = Color::fromRgb255(253, 253, 253);

} // namespace

void LibraryVC::viewDidLoad() {
  platform::ui::TableView& table = *tableView();
  table.registerNib(quorin::VLTileCell::nib(), kCardCell);
  table.registerNib(quorin::VLAddCell::nib(), kAddCell);
  // The action has nothing to do on arrival: the list is refreshed by viewWillAppear, not here.
  addUnwindAction(std::string(segue::unwindToLibrary.name), [](platform::ui::Segue&) {});
  browser_.dataCompletion = [this](std::string data) { askForFileName(std::move(data)); };
  updateColors();
}

void LibraryVC::updateColors() {
  const Color background = screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white();
  view()->setBackgroundColor(background);
  tableView()->setBackgroundColor(background);
}

void LibraryVC::viewWillAppear(bool animated) {
  TableViewController::viewWillAppear(animated);
  setUpNavigationBar();
  reloadFiles();
}

void LibraryVC::viewDidAppear(bool animated) {
  TableViewController::viewDidAppear(animated);
  setOrientationLock(platform::ui::InterfaceOrientationMask::all());
}

void LibraryVC::setUpNavigationBar() {
  using platform::ui::BarButtonItem;
  setTitle("Library");
  if (platform::ui::NavigationController* navigation = navigationController())
    quorin::setAppearance(navigation->navigationBar(),
                          screen_colors::isDark() ? screen_colors::kDarkSurface : kBarColor,
                          screen_colors::kAppPurple);
  // viewWillAppear runs this on each appearance, so the two buttons are made once and then reused.
  // The bar colours above are chosen anew each time and follow a change between light and dark.
  if (!backButton) {
    backButton =
        std::make_shared<BarButtonItem>(ZiVUzeri(ZiVUzeri::back).template_(), BarButtonItem::Style::plain,
                                        [this](BarButtonItem&) { backButtonPressed(); });
    addBarButton =
        std::make_shared<BarButtonItem>(ZiVUzeri(ZiVUzeri::add).template_(), BarButtonItem::Style::plain,
                                        [this](BarButtonItem&) { openDocumentPicker(); });
    for (const auto& button : {backButton, addBarButton})
      button->setTintColor(screen_colors::kAppPurple);
  }
  navigationItem().setHidesBackButton(true);
  navigationItem().setLeftBarButtonItem(backButton);
  navigationItem().setRightBarButtonItem(addBarButton);
}

void LibraryVC::backButtonPressed() {
  performSegue(segue::unwindToMain);
}

void LibraryVC::reloadFiles() {
  // The watch has to exist before the read it observes. The returned vector alone could not tell a
  // failed read from an empty library.
  const ReadFailureWatch watch;
  std::vector<VLCDFile*> read = CoreDataManager::getLibraryFiles();
  if (watch.sawFailure()) {
    // The list stays as last read, less what was deleted since, and says that it is not current.
    std::erase_if(files, [](const VLCDFile* file) { return file->isDeleted(); });
    showReadFailureNotice(*tableView(), kReadFailureText);
  } else {
    files = std::move(read);
    clearReadFailureNotice(*tableView());
  }
  // Needed after a failed read too: erase_if may have shortened `files`, and the row count is
  // taken from its size.
  tableView()->reloadData();
}

void LibraryVC::openDocumentPicker() {
  browser_.parent = weak_from_this();
  browser_.browse();
}

void LibraryVC::askForFileName(std::string data) {
  QuorinFileBrowser::importDocument(weak_from_this(), std::move(data), [this](VLCDFile* file) {
    // A null file means that nothing was added, so the list stays as it is. Otherwise everything
    // is read again, which puts the new entry at its place in name order.
    if (file != nullptr) reloadFiles();
  });
}

void LibraryVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  TableViewController::prepare(transition, sender);
  if (transition.is(segue::toViewerFromLibrary))
    transition.destinationAs<LibraryViewerReceiver>().receive(LibraryViewerOpening{.file = targetFile});
}

// Callers check this before they index `files`, as the cast to size_t would turn a negative row
// into a huge index. With two files, rows 0 and 1 are documents and row 2 is the add row.
bool LibraryVC::isFileRow(std::int64_t row) const {
  return row >= 0 && row < std::ssize(files);
}

std::int64_t LibraryVC::numberOfRowsInSection(platform::ui::TableView&, std::int64_t) {
  return std::ssize(files) + 1;
}

platform::ui::TableViewCell* LibraryVC::cellForRowAt(platform::ui::TableView& table,
                                                     platform::ui::IndexPath indexPath) {
  if (!isFileRow(indexPath.row)) return &table.dequeue<quorin::VLAddCell>(kAddCell, indexPath);
  auto& cell = table.dequeue<quorin::VLTileCell>(kCardCell, indexPath);
  setUp(*cell.card, *files[static_cast<std::size_t>(indexPath.row)]);
  // A tap on the tile goes through to the row, which opens the document.
  cell.card->cover->setEnabled(false);
  return &cell;
}

std::optional<double> LibraryVC::heightForRowAt(platform::ui::TableView&, platform::ui::IndexPath) {
  return kRowHeight;
}

void LibraryVC::didSelectRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  if (!isFileRow(indexPath.row)) return openDocumentPicker();
  // Must come before performSegue, whose prepare step reads targetFile.
  targetFile = files[static_cast<std::size_t>(indexPath.row)];
  performSegue(segue::toViewerFromLibrary);
}

bool LibraryVC::canEditRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  return isFileRow(indexPath.row);
}

std::optional<platform::ui::SwipeActionsConfiguration>
LibraryVC::trailingSwipeActionsConfigurationForRowAt(platform::ui::TableView&,
                                                     platform::ui::IndexPath indexPath) {
  if (!isFileRow(indexPath.row)) return std::nullopt;
  VLCDFile* file = files[static_cast<std::size_t>(indexPath.row)];
  auto remove = std::make_shared<platform::ui::SwipeAction>(
      platform::ui::SwipeAction::Style::normal, "Delete",
      [this, file](platform::ui::SwipeAction&, platform::ui::View&, const auto& completion) {
        confirmDelete(file);
        // The swipe is completed at once, while the question is still open; the row itself goes
        // only if the user answers "Yes".
        completion(true);
      });
  remove->setBackgroundColor(screen_colors::kDeleteRed);
  return platform::ui::SwipeActionsConfiguration{{remove}};
}

void LibraryVC::confirmDelete(VLCDFile* file) {
  auto alert = QuorinAlert::message("Delete", "Are you sure you want to delete this file from your library?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [this, file](QuorinAlertButton button) {
                     if (button != QuorinAlertButton::doubleTextRight) return;
                     // The search compares pointers only, so `file` is not dereferenced until it
                     // is known to be still listed.
                     later([this, file] {
                       // The entry may have gone since the question was asked (another screen deleted it).
                       if (std::ranges::find(files, file) == files.end()) return;
                       // The entry leaves `files` only when the deletion succeeded; after a
                       // failure its row stays.
                       if (deleteLibraryDocument(*file)) std::erase(files, file);
                       // Runs after `files` is up to date, since the table asks
                       // numberOfRowsInSection for the new count.
                       tableView()->reloadSections({0}, platform::ui::TableView::RowAnimation::automatic);
                     });
                   });
  showAlert(std::move(alert));
}

} // namespace velmora
