/*
 * Takes in files from the file dialog or from receive, sorts what was read into the lists behind
 * the table, and starts the flow that fits a row. Both ways in meet in readFiles, which reads at
 * once or on a thread and then calls a continuation that may start the first flow. Flows get an
 * ImportRun and send actions back through it to performMenuAction, which works the loader and the
 * touches. To keep the dialog shut, receive must come before the first viewDidAppear, which uses
 * up isFirstLoad and the pending files.
 */
#include "app/import_export/quorin_import_menu_vc.h"

#include "alert/quorin_alert.h"
#include "app/content-file/import/batch/batch_cleaning.h"
#include "app/content-file/preview/import_preview.h"
#include "app/import_export/import_preview_lists.h"
#include "app/import_export/incoming_record_flows.h"
#include "app/import_export/monster_image_import.h"
#include "app/ui/later.h"
#include "app/ui/screen_colors.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/quorin_search_cell.h"
#include "framework/ui/vl_loading.h"
#include "platform/foundation/log.h"
#include "platform/foundation/whole_file.h"
#include "platform/graphics/font.h"
#include "platform/services/document_picker.h"
#include "platform/services/main_queue.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/stack_view.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

namespace velmora {
namespace {

using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using Section = ImportMenuLists::Section;

// The least time the loader is up before a batch's preview follows, in the unit of the main
// queue's clock. importBatch takes off what has already passed.
constexpr double kPreviewDelay = 0.3;
constexpr double kButtonHeight = 40;
constexpr double kMenuMargin = 16;
constexpr double kSectionHeaderHeight = 28;
// By section: its title, the picture its rows show in their bubble and the word a listener hears
// for that picture.
struct SectionLook {
  const char* title;
  const char* bubble;
  const char* bubbleWord;
};
// Indexed by the section's number, so the order must stay that of Section's values.
constexpr std::array<SectionLook, 3> kSectionLooks{
    {{"Files", "📫", "File"}, {"Images", "🖼", "Image"}, {"Errors", "❌", "Error"}}};
// The file dialog offers content files first, then text files and pictures.
const std::vector<std::string> kPickedTypes{"com.velmora.quorin", "public.plain-text", "public.image"};

// Gives nothing for a number outside 0 to 2, so the cast never makes a Section that has no look in
// kSectionLooks.
std::optional<Section> sectionAt(std::int64_t section) {
  if (section < 0 || section > 2) return std::nullopt;
  return static_cast<Section>(section);
}

} // namespace

QuorinImportMenuVC::~QuorinImportMenuVC() {
  // Null until a first batch has been opened.
  if (preview_) preview_->stop();
}

// Only keeps what is handed over. The files wait for viewDidAppear, when the table and the loader
// exist. An opening without files leaves isFirstLoad alone, so the dialog still comes up.
void QuorinImportMenuVC::receive(ImportMenuOpening opening) {
  pendingFiles_ = std::move(opening.files);
  importMenuDidFinish_ = std::move(opening.importMenuDidFinish);
  filesRead_ = std::move(opening.filesRead);
  if (!pendingFiles_.empty()) isFirstLoad = false;
}

void QuorinImportMenuVC::setAside() {
  // Emptied before it is called, so the callback runs once for an opening, even if it leads back
  // here.
  if (filesRead_) std::exchange(filesRead_, nullptr)();
}

void QuorinImportMenuVC::viewDidLoad() {
  // Comes first: the colors, the table's setup and updateButtons all go through pointers that are
  // set here.
  buildViews();
  setUpColors();
  table->registerNib(quorin::QuorinSearchCell::nib(), kTileCell);
  table->setDataSource(this);
  table->setDelegate(this);
  table->setContentInset({0, 0, 100, 0});
  // The lists may still be empty, and then the buttons for all batches and all images start
  // hidden.
  updateButtons();
}

// The view tree owns the views made here; the members are plain pointers into it and own nothing.
void QuorinImportMenuVC::buildViews() {
  platform::ui::View& root = *view();
  auto& header = root.add<platform::ui::StackView>();
  header.setAxis(platform::ui::LayoutAxis::vertical);
  header.setSpacing(4);
  importTitle = &header.arrange<platform::ui::Label>();
  importTitle->setText("Import");
  importTitle->setFont(platform::ui::FontLibrary::font("Montserrat-Bold", 28));
  importSubtitle = &header.arrange<platform::ui::Label>();
  importSubtitle->setText("Content files (.quorin) and pictures for your monsters. Tap a file to import it.");
  importSubtitle->setNumberOfLines(0);
  importSubtitle->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", 16));
  auto& buttons = root.add<platform::ui::StackView>();
  buttons.setAxis(platform::ui::LayoutAxis::horizontal);
  buttons.setSpacing(8);
  buttons.setDistribution(platform::ui::StackView::Distribution::fillEqually);
  const auto button = [this, &buttons](const std::string& title, std::function<void()> action) {
    auto& made = buttons.arrange<quorin::QuorinButton>();
    made.setTitle(title);
    made.setTitleColor(Color::white());
    made.setBackgroundColor(screen_colors::kAppPurple);
    made.titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-Medium", 16));
    made.heightAnchor().constraintEqualToConstant(kButtonHeight)->setActive(true);
    made.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [action = std::move(action)](platform::ui::Control&) { action(); });
    return &made;
  };
  selectFilesButton = button("Select Files", [this] { presentDocumentPicker(); });
  importAllBatchesButton = button("All Batches", [this] { importAllBatches(); });
  importAllMonsterImagesButton = button("All Images", [this] { importAllMonsterImages(); });
  doneButton = button("Done", [this] {
    // The button has two jobs, and the state at the tap decides, not the title. During a reading
    // it stops the reading and the menu stays open.
    if (isReadingFiles()) return cancelReading();
    dismiss(true);
  });
  table = &root.add<platform::ui::TableView>();
  loader = &root.add<quorin::VLLoading>();
  // The loader is not in this list, as centerOn places it.
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{&header, &buttons, table})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      header.topAnchor().constraintEqualTo(root.topAnchor(), kMenuMargin),
      header.leadingAnchor().constraintEqualTo(root.leadingAnchor(), kMenuMargin),
      header.trailingAnchor().constraintEqualTo(root.trailingAnchor(), -kMenuMargin),
      buttons.topAnchor().constraintEqualTo(header.bottomAnchor(), kMenuMargin),
      buttons.leadingAnchor().constraintEqualTo(root.leadingAnchor(), kMenuMargin),
      buttons.trailingAnchor().constraintEqualTo(root.trailingAnchor(), -kMenuMargin),
      table->topAnchor().constraintEqualTo(buttons.bottomAnchor(), 8),
      table->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      table->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      table->bottomAnchor().constraintEqualTo(root.bottomAnchor()),
  });
  loader->centerOn(root);
  root.bringSubviewToFront(loader);
}

void QuorinImportMenuVC::setUpColors() {
  const bool dark = screen_colors::isDark();
  const Color background = dark ? screen_colors::kDarkSurface : Color::white();
  view()->setBackgroundColor(background);
  table->setBackgroundColor(background);
  for (platform::ui::Label* label : {importTitle, importSubtitle})
    label->setTextColor(dark ? Color::white() : Color::black());
}

void QuorinImportMenuVC::viewDidAppear(bool animated) {
  ScreenController::viewDidAppear(animated);
  // This method runs at each appearance, also when a screen over the menu closes. The exchange
  // lets the dialog open by itself just once.
  if (std::exchange(isFirstLoad, false)) presentDocumentPicker();
  // The pending files are emptied before the reading starts, so another appearance during a long
  // reading does not read them again.
  if (!pendingFiles_.empty())
    readFiles(std::exchange(pendingFiles_, {}), [this] {
      setAside(); // read: whoever handed them over may forget them
      importFirstFile();
    });
  table->reloadData();
}

// What flows hold of the menu is weak, so a flow under way does not keep it alive. An action sent
// is carried out on a later turn, not inside the send, and is dropped if the menu is gone by then;
// the plain this is used only behind that check.
ImportRun QuorinImportMenuVC::run(std::vector<std::string> files) {
  std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  return {self,
          [self, this](ImportMenuAction action) {
            laterWhileAlive(self, [this, action] { performMenuAction(action); });
          },
          std::move(files)};
}

void QuorinImportMenuVC::performMenuAction(ImportMenuAction action) {
  switch (action) {
  case ImportMenuAction::hideLoader:
    return hideLoader();
  case ImportMenuAction::showLoader:
    return showLoader();
  case ImportMenuAction::stopTouches:
    return letContentTakeTouches(false);
  case ImportMenuAction::allowTouches:
    return letContentTakeTouches(true);
  case ImportMenuAction::finished:
    // Empty when nobody handed over a callback. The menu itself stays open.
    if (importMenuDidFinish_) importMenuDidFinish_();
    return;
  }
}

void QuorinImportMenuVC::showLoader() {
  loader->startAnimating("Loading...", "One moment please...");
  letContentTakeTouches(false);
  // Tells finishReading that a flow has taken the loader over, so that it is left running.
  loaderTaken_ = true;
}

void QuorinImportMenuVC::hideLoader() {
  loader->stopAnimating();
  letContentTakeTouches(true);
}

// Goes through the direct subviews only, which switches off whatever lies inside them too. That
// includes the row of buttons, so Done cannot be tapped while touches are off.
void QuorinImportMenuVC::letContentTakeTouches(bool takes) {
  for (platform::ui::View* part : view()->subviews())
    if (dynamic_cast<QuorinAlert*>(part) == nullptr) part->setUserInteractionEnabled(takes);
}

void QuorinImportMenuVC::presentDocumentPicker() {
  // A file of a type the menu does not read is listed refused with the reason, not left out.
  platform::services::DocumentPicker(kPickedTypes, true)
      .presentEveryChosen([self = weak_from_this(), this](const std::vector<std::filesystem::path>& files) {
        // The dialog can outlast the menu, so the weak pointer is tested before this is used. An
        // empty choice changes nothing.
        if (self.expired() || files.empty()) return;
        addPickedFiles(files);
      });
}

void QuorinImportMenuVC::addPickedFiles(const std::vector<std::filesystem::path>& files) {
  const bool single = files.size() == 1;
  readFiles({files.begin(), files.end()}, [this, single] {
    // Tested after the reading, because the lists are filled only then. With one file listed from
    // before, a second makes the size 2 and no flow starts; a refused file is in errors and holds
    // the flow back as well.
    if (single && lists.files.size() == 1 && lists.errors.empty()) importFirstFile();
  });
}

// Calls then once the files are listed. Small files are read within this call, so then has run
// when it returns. Otherwise the call returns with the reading under way, and finishReading calls
// then unless the reading was cancelled.
void QuorinImportMenuVC::readFiles(std::vector<ImportFileReading::Source> files, std::function<void()> then) {
  if (!ImportFileReading::readsBeside(files)) {
    for (const ImportFileReading::Source& file : files)
      add(ImportFileReading::read(file));
    then();
    table->reloadData();
    return;
  }
  // The reading's callbacks may come after the menu is gone, so each tests this pointer before it
  // touches a member.
  std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  loader->startAnimating("Reading...", "One moment please...");
  // Kept so that importBatch can count the time the loader was up during the reading towards its
  // delay.
  readingShownAt_ = platform::services::MainQueue::main().now();
  // The first file at once: the thread's own word of it may come turns later.
  if (!files.empty()) showReading(platform::foundation::displayedFileName(files.front()), 1, files.size());
  // Keeps the user from starting a second reading or a flow meanwhile. The buttons are switched
  // off singly, not with letContentTakeTouches, which would take Done away too, and Done is the
  // way to cancel.
  for (quorin::QuorinButton* button :
       {selectFilesButton, importAllBatchesButton, importAllMonsterImagesButton})
    button->setEnabled(false);
  table->setUserInteractionEnabled(false);
  doneButton->setTitle("Cancel");
  reading_ = ImportFileReading::start(
      std::move(files),
      {.reading =
           [self, this](const std::string& fileName, std::size_t position, std::size_t count) {
             if (!self.expired()) showReading(fileName, position, count);
           },
       .read =
           [self, this](ImportMenuEntry entry) {
             if (self.expired()) return;
             add(std::move(entry));
             // Reloaded for each entry, so that rows appear while later files are still being
             // read.
             table->reloadData();
           },
       .finished =
           [self, this, then = std::move(then)](bool cancelled) {
             // Held: the menu's loader is settled after the flow the files start.
             if (const auto held = self.lock()) finishReading(cancelled, then);
           }});
}

// The position counts from 1: the second of five files gives "Reading 2 of 5...", a file on its
// own just "Reading...".
void QuorinImportMenuVC::showReading(const std::string& fileName, std::size_t position, std::size_t count) {
  // The card is narrow: the count goes in the title, so that the name keeps the subtitle's width.
  loader->setTitle(count > 1 ? "Reading " + std::to_string(position) + " of " + std::to_string(count) + "..."
                             : "Reading...");
  loader->setSubtitle("\"" + fileName + "\"");
}

void QuorinImportMenuVC::cancelReading() {
  // Only asks for the stop. The buttons and the loader come back in finishReading, when the
  // reading reports its end.
  if (reading_) reading_->cancel();
}

// The order matters. The controls are given back before then is called, because the flow it starts
// may switch touches off through showLoader, and switching the table on afterwards would undo
// that.
void QuorinImportMenuVC::finishReading(bool cancelled, const std::function<void()>& then) {
  reading_.reset();
  for (quorin::QuorinButton* button :
       {selectFilesButton, importAllBatchesButton, importAllMonsterImagesButton})
    button->setEnabled(true);
  table->setUserInteractionEnabled(true);
  doneButton->setTitle("Done");
  table->reloadData();
  if (cancelled) setAside(); // the user stopped it: nothing handed over waits for it any more
  // Cleared right before the flow starts, so that only a showLoader made by this flow counts.
  loaderTaken_ = false;
  if (!cancelled) then();
  // A flow that goes on behind the loader takes it over as it is: stopped first, the end of its fade
  // would hide it under the flow.
  if (!loaderTaken_) loader->stopAnimating();
  // Last, since importBatch reads the time while then runs. Left set, it would cut the delay of a
  // batch tapped later.
  readingShownAt_.reset();
}

void QuorinImportMenuVC::add(ImportMenuEntry entry) {
  // An entry without a record is a refused file, and its text is the reason. Pictures are another
  // type of entry and pass by the test.
  if (const auto* refused = std::get_if<ImportFileEntry>(&entry); refused && !refused->record)
    platform::foundation::log("documentPicker(_ controller:) Error: " + refused->text);
  lists.add(std::move(entry));
  updateButtons();
}

void QuorinImportMenuVC::updateButtons() {
  // Joining needs at least two batches; a single one is imported by tapping its row. One picture
  // is enough for the button below.
  importAllBatchesButton->setHidden(lists.batchCount() < 2);
  importAllMonsterImagesButton->setHidden(lists.images.empty());
}

void QuorinImportMenuVC::importFirstFile() {
  // Files may be empty after a reading, when it brought only pictures or refused files; then no
  // flow starts.
  if (!lists.files.empty()) importFile(lists.files.front());
}

// Picks the flow by the type the record holds. The tests are made at compile time for each type,
// so a record runs the branch of its own type alone.
void QuorinImportMenuVC::importFile(const ImportFileEntry& entry) {
  if (!entry.record) return;
  std::visit(
      [this, &entry](const auto& record) {
        using Record = std::decay_t<decltype(record)>;
        // The pointer handed over shares ownership of the whole record but points at the campaign
        // inside it. The flow can thus keep it without a copy, whatever becomes of the list's
        // entry.
        if constexpr (std::is_same_v<Record, DnDImportCampaign>)
          importCampaign({entry.record, &record}, run({entry.fileName}));
        if constexpr (std::is_same_v<Record, DnDImportSession>) importSession(record, run({entry.fileName}));
        if constexpr (std::is_same_v<Record, DnDImportDMCharacterInfo>)
          importCharacter(record, run({entry.fileName}));
        // The file's own batch, shared: a copy of a large one would hold up this turn.
        if constexpr (std::is_same_v<Record, DnDImportBatch>)
          importBatch({entry.record, &record}, {entry.fileName});
      },
      *entry.record);
}

void QuorinImportMenuVC::importAllBatches() {
  std::vector<std::string> files;
  // Collects the names of the files that hold a batch, to go with the joined batch: of a batch, a
  // campaign and another batch, the first and third are named.
  for (const ImportFileEntry& entry : lists.files)
    if (entry.batch() != nullptr) files.push_back(entry.fileName);
  if (std::optional<DnDImportBatch> joined = lists.allBatches())
    importBatch(std::make_shared<const DnDImportBatch>(std::move(*joined)), std::move(files));
}

void QuorinImportMenuVC::importAllMonsterImages() {
  if (!lists.images.empty()) importMonsterImages(lists.allImages(), run());
}

void QuorinImportMenuVC::importBatch(std::shared_ptr<const DnDImportBatch> batch,
                                     std::vector<std::string> files) {
  // Called directly and not sent through the run, which would act on a later turn: finishReading
  // looks at loaderTaken_ as soon as this returns.
  performMenuAction(ImportMenuAction::showLoader);
  const ImportRun importRun = run(std::move(files));
  // One preview at a time: the one before shows nothing. This one is made at once and shown once the
  // loader's moment has passed, so that the moment is no wait on a large batch's preview. A file just
  // read beside the window had the loader up from its reading's start: its moment began then.
  if (preview_) preview_->stop();
  // With a delay of 0.3, a loader already up for 0.2 leaves 0.1 to wait, and one up for 2 leaves
  // none, as the difference is cut off at zero. A batch opened by a tap has no reading time and
  // waits the full delay.
  const double shownFor =
      readingShownAt_ ? platform::services::MainQueue::main().now() - *readingShownAt_ : 0;
  // Kept in a member so that the next batch or the destructor can stop it.
  preview_ = getImportObjectsFrom(
      std::move(batch),
      [importRun](ImportPreview preview) {
        if (importRun.isGone()) return;
        showImportTreeIfAny(preview.groups, importRun);
        if (preview.leftOut.empty()) return;
        // One line for each record left out, with the break put before every line but the first.
        std::string lines;
        for (const LeftOutRecord& record : preview.leftOut)
          lines += (lines.empty() ? "" : "\r\n") + leftOutText(record);
        // After the root list is built, so that it lies over it.
        velmora::later([lines, importRun] {
          auto alert = QuorinAlert::message("Left Out", lines);
          alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
          QuorinAlert::present(std::move(alert), importRun.screen());
        });
      },
      std::max(0.0, kPreviewDelay - shownFor));
}

std::int64_t QuorinImportMenuVC::numberOfSections(platform::ui::TableView&) {
  // Empty sections count too, so a section's number always stands for the same list.
  return std::ssize(kSectionLooks);
}

std::int64_t QuorinImportMenuVC::numberOfRowsInSection(platform::ui::TableView&, std::int64_t section) {
  // An unknown number is treated as errors here, and the test in that case then gives it no rows:
  // section 7 becomes errors, is not 2, and returns 0.
  switch (sectionAt(section).value_or(Section::errors)) {
  case Section::files:
    return std::ssize(lists.files);
  case Section::images:
    return std::ssize(lists.images);
  case Section::errors:
    return section == 2 ? std::ssize(lists.errors) : 0;
  }
  return 0;
}

std::optional<std::string> QuorinImportMenuVC::titleForHeaderInSection(platform::ui::TableView&,
                                                                       std::int64_t section) {
  // Has to come before the lookup below, which does not check its index.
  if (!sectionAt(section)) return std::nullopt;
  return kSectionLooks[static_cast<std::size_t>(section)].title;
}

std::unique_ptr<platform::ui::View>
QuorinImportMenuVC::viewForHeaderInSection(platform::ui::TableView& tableView, std::int64_t section) {
  const std::optional<std::string> title = titleForHeaderInSection(tableView, section);
  // Without a view of its own the section falls back on the table's header, with the title from
  // titleForHeaderInSection.
  if (!title || !screen_colors::isDark()) return nullptr;
  const double width = tableView.bounds().width();
  auto header =
      std::make_unique<platform::ui::View>(platform::graphics::Rect{0, 0, width, kSectionHeaderHeight});
  header->setBackgroundColor(screen_colors::kDarkSurface.lightened(30));
  auto& label = header->add<platform::ui::Label>();
  label.setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      label.leadingAnchor().constraintEqualTo(header->leadingAnchor(), kMenuMargin),
      label.trailingAnchor().constraintEqualTo(header->trailingAnchor(), -kMenuMargin),
      label.topAnchor().constraintEqualTo(header->topAnchor()),
      label.bottomAnchor().constraintEqualTo(header->bottomAnchor()),
  });
  label.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 15));
  label.setTextColor(Color::white());
  label.setText(*title);
  return header;
}

// Cells are reused, so everything that differs between rows is set anew each time. The lists are
// read with at, which throws on a row that does not exist, so the table must be reloaded when a
// list changes.
platform::ui::TableViewCell* QuorinImportMenuVC::cellForRowAt(platform::ui::TableView& tableView,
                                                              platform::ui::IndexPath indexPath) {
  auto& cell = tableView.dequeue<quorin::QuorinSearchCell>(kTileCell, indexPath);
  cell.actionButton->setHidden(true);
  const auto row = static_cast<std::size_t>(indexPath.row);
  const Section section = sectionAt(indexPath.section).value_or(Section::errors);
  const SectionLook& look = kSectionLooks[static_cast<std::size_t>(section)];
  const auto fill = [&cell, &look](const std::string& title, const std::string& subtitle) {
    cell.title->setText(title);
    cell.subtitle->setText(subtitle);
    cell.bubbleTitle(std::string(look.bubble));
    // The bubble only shows what the row is: a tap on it is the row's.
    cell.bubbleInteractionEnabled(false);
    // Gives a listener a word in place of the emoji.
    platform::ui::setAccessibility(*cell.bubble, {.label = look.bubbleWord});
  };
  switch (section) {
  case Section::files:
    fill(lists.files.at(row).fileName, lists.files.at(row).subtitle());
    break;
  case Section::images:
    fill(lists.images.at(row).fileName, lists.images.at(row).name);
    break;
  case Section::errors:
    fill(lists.errors.at(row).fileName, lists.errors.at(row).subtitle());
    break;
  }
  return &cell;
}

std::optional<double> QuorinImportMenuVC::heightForRowAt(platform::ui::TableView&, platform::ui::IndexPath) {
  return kRowHeight;
}

void QuorinImportMenuVC::didSelectRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  // A negative row turns into a huge number here and fails the size tests below, so no list is
  // read outside its range.
  const auto row = static_cast<std::size_t>(indexPath.row);
  const std::optional<Section> section = sectionAt(indexPath.section);
  if (!section) return;
  switch (*section) {
  case Section::files:
    if (row < lists.files.size()) importFile(lists.files[row]);
    return;
  case Section::images:
    // A tapped picture goes as a list of one and gets the same match, list and question as All
    // Images.
    if (row < lists.images.size())
      importMonsterImages({{lists.images[row].image, lists.images[row].name}}, run());
    return;
  case Section::errors:
    if (row < lists.errors.size()) showError(lists.errors[row]);
    return;
  }
}

void QuorinImportMenuVC::showError(const ImportFileEntry& entry) {
  auto alert = QuorinAlert::message("Errors", entry.text);
  alert->set(QuorinAlertShape::padded);
  // Copied out of the entry, because the button is tapped after this method has returned. The
  // file's name goes on the first line, so that the pasted text says which file it is about.
  const std::string copied = entry.fileName + "\r\n" + entry.text;
  alert->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Copy"}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                   [copied](quorin_alert::QuorinAlertButton) {
                     velmora::later(
                         [copied] { platform::services::Pasteboard::general().setString(copied); });
                   });
  showAlert(std::move(alert));
}

} // namespace velmora
