#include "app/week/week_sharing.h"

#include "alert/quorin_alert.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/driving/program_driving.h"
#include "app/evening/evening_driving.h"
#include "app/import_export/quorin_import_menu_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/week/homebrew_week.h"
#include "app/week/store_comparison.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/tiles/vl_tile_cell.h"
#include "framework/ui/vl_loading.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/ui/vl_search_alert_view.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/file_placement.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/view_finder.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <thread>

namespace velmora::week {

namespace {

using evening::EveningProgram;
using evening::fail;

constexpr const char* kStoreFile = "VelmoraDM.sqlite";
// The import's save chain runs on later turns of the main queue; a whole compendium takes a few.
constexpr double kImportWaitStep = 0.5;
constexpr int kImportWaitSteps = 40;
// What passes after a tap before the user's next, as a settle lets pass.
constexpr double kTapPause = 0.5;

// The root of the run whose steps ran last, for the checks, which read the folders it left.
std::filesystem::path& lastRoot() {
  static std::filesystem::path root;
  return root;
}

void rememberRun(const EveningProgram& program) {
  lastRoot() = program.dataFolder().parent_path();
}

SharingFolders foldersOf(const EveningProgram& program) {
  rememberRun(program);
  return SharingFolders(lastRoot());
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::ranges::sort(files);
  return files;
}

// The file dialogs of a user who saves into `folder` and, asked for files, takes all of it.
class FolderDialogs final : public platform::services::FileDialogs {
public:
  explicit FolderDialogs(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::optional<std::filesystem::path> chooseSaveFile(const std::string&,
                                                      const std::filesystem::path& suggested) override {
    // A user whom the dialog asks about a file of the same name keeps it and saves under the next.
    const std::string name = suggested.filename().string();
    for (std::int64_t number = 1;; ++number) {
      std::filesystem::path candidate = folder_ / platform::services::numberedFileName(name, number);
      if (!std::filesystem::exists(candidate)) return candidate;
    }
  }
  bool offerToShowInFolder(const std::filesystem::path&) override { return false; }
  std::vector<std::filesystem::path> chooseFiles(const std::string&, const std::vector<std::string>&, bool,
                                                 const std::filesystem::path&) override {
    return filesIn(folder_);
  }

private:
  std::filesystem::path folder_;
};

// While alive, the dialogs answer from `folder`.
struct DialogsInto {
  explicit DialogsInto(const std::filesystem::path& folder)
      : scoped(std::make_shared<FolderDialogs>(folder)) {}
  platform::services::ScopedFileDialogs scoped;
};

std::vector<std::filesystem::path> sharedFilesWith(const std::string& extension) {
  std::vector<std::filesystem::path> found;
  for (const std::filesystem::path& file : filesIn(SharingFolders(lastRoot()).shared))
    if (file.extension() == extension) found.push_back(file);
  return found;
}

CustomCreatorTableVC& openCompendium(EveningProgram& program) {
  evening::backHome(program);
  evening::tapBarItem(program, program.home().menuButton, "main menu");
  evening::tapText(program, "📚 Compendium");
  auto& list = evening::top<CustomCreatorTableVC>(program, "the compendium");
  program.settle(1); // its lists load a moment after it appears
  return list;
}

// The compendium list's guide, "EXPORT": the batch picker of every home-made object, "Export All".
void showCompendium(EveningProgram& program) {
  rememberRun(program);
  (void)openCompendium(program);
}

// Each home-made spell with each home-made class it names, as "spell : class", in order.
std::vector<std::string> homeMadeCasterLinks() {
  std::vector<std::string> links;
  for (CustomPSpell* spell : getCustomSpells())
    for (CustomPClass* caster : spell->customCasters())
      links.push_back(spell->name().value_or("") + " : " + caster->name().value_or(""));
  std::ranges::sort(links);
  return links;
}

// Each home-made class a home-made spell names as a caster looked over once more and saved with
// nothing changed; the spells go on naming it.
void saveCasterClassesOnceMore(EveningProgram& program) {
  rememberRun(program);
  const std::vector<std::string> before = homeMadeCasterLinks();
  std::vector<std::string> names;
  for (CustomPSpell* spell : getCustomSpells())
    for (CustomPClass* caster : spell->customCasters())
      if (std::ranges::find(names, caster->name().value_or("")) == names.end())
        names.push_back(caster->name().value_or(""));
  for (const std::string& name : names)
    saveUnchangedFromTheCompendium(program, name);
  evening::backHome(program);
  if (homeMadeCasterLinks() != before)
    fail("the classes' saves changed which spells name them: " +
         quorin::joinedText(homeMadeCasterLinks(), "; "));
}

// The list's guide, "EXPORT", then "Export All" of its batch picker, confirmed; the file is written
// on a thread while the list's loader turns, and the user waits for it to go.
void exportAllOfTheList(EveningProgram& program, const char* list) {
  const CustomCreatorTableVC& shown = evening::top<CustomCreatorTableVC>(program, list);
  evening::tapText(program, "EXPORT");
  (void)evening::lastShown<quorin::VLSearchAlert>(program, "the batch export picker");
  evening::tapText(program, "Export All");
  evening::expectShown(program, "Export All");
  // The objects are gathered in short turns and the file written beside them, the loader shown.
  evening::tapViewStartingWork(program, evening::shown(program, "Yes"), 1.5);
  program.waitTurnByTurnWhile([&shown] { return shown.loader->isLoading(); },
                              "the export is still writing its file");
}

// From the compendium on view, the whole of it exported as one batch into `folder`.
void exportCompendiumInto(EveningProgram& program, const std::filesystem::path& folder) {
  const DialogsInto dialogs(folder);
  std::filesystem::create_directories(folder);
  exportAllOfTheList(program, "the compendium");
  if (std::ranges::none_of(filesIn(folder),
                           [](const std::filesystem::path& file) { return file.extension() == ".quorin"; }))
    fail("the export saved no file in the shared folder");
  evening::backHome(program);
}

void exportCompendium(EveningProgram& program) {
  exportCompendiumInto(program, foldersOf(program).shared);
}

// The compendium's "All" list holds feats as its only features, and its export carries the
// stand-alone ones beside them; the "Features/Feats" list, whose batch picker holds the user's own
// features, shares them once more.
void chooseCompendiumKind(EveningProgram& program, const char* kind) {
  evening::tapText(program, "ADVANCED FILTERS");
  evening::expectShown(program, "What compendium type do you want to look at?");
  evening::tapText(program, kind);
  program.settle(1); // the list loads the kind a moment later
}

void exportFeatures(EveningProgram& program) {
  const DialogsInto dialogs(foldersOf(program).shared);
  (void)openCompendium(program);
  chooseCompendiumKind(program, "Features/Feats");
  exportAllOfTheList(program, "the features list");
  // The list is left showing the whole compendium again, as the user found it.
  (void)evening::top<CustomCreatorTableVC>(program, "the compendium after the export");
  chooseCompendiumKind(program, "All");
  evening::backHome(program);
}

// The shared folder holds `count` content files after `what`.
std::vector<std::string> sharedFilesAfter(const char* what, std::size_t count) {
  const std::size_t held = sharedFilesWith(".quorin").size();
  if (held == count) return {};
  return {"the shared folder holds " + std::to_string(held) + " files after " + what + ", not " +
          std::to_string(count)};
}

std::vector<std::string> checkCompendiumExported() {
  return sharedFilesAfter("the compendium's export", 1);
}

// The home screen's campaign tile, its detail button, "⏫ Export".
void exportCampaign(EveningProgram& program) {
  const DialogsInto dialogs(foldersOf(program).shared);
  evening::backHome(program);
  MainTableVC& home = program.home();
  if (home.campaigns.empty()) fail("the home screen lists no campaign");
  program.window().layoutIfNeeded();
  auto* tile = dynamic_cast<quorin::VLTileCell*>(home.tableView()->cellForRow({.section = 0, .row = 0}));
  if (tile == nullptr || tile->card == nullptr) fail("the home screen shows no campaign tile");
  evening::tapView(program, *tile->card->detailCover);
  evening::tapText(program, "⏫ Export");
  program.settle(1);
  evening::backHome(program);
}

std::vector<std::string> checkFeaturesExported() {
  return sharedFilesAfter("the features' export", 2);
}

std::vector<std::string> checkCampaignExported() {
  return sharedFilesAfter("the campaign's export", 3);
}

QuorinImportMenuVC& importMenu(EveningProgram& program) {
  if (auto* menu = dynamic_cast<QuorinImportMenuVC*>(evening::navigation(program).topViewController()))
    return *menu;
  if (auto* presented = evening::navigation(program).presentedViewController()) {
    if (auto* menu = dynamic_cast<QuorinImportMenuVC*>(presented)) return *menu;
    if (auto* stack = dynamic_cast<platform::ui::NavigationController*>(presented))
      if (auto* menu = dynamic_cast<QuorinImportMenuVC*>(stack->topViewController())) return *menu;
  }
  fail("the import menu is not shown; the screen shows " + evening::textsOnScreen(program.window()));
}

// Every alert on screen, as its texts, in showing order.
std::vector<std::string> alertTexts(EveningProgram& program) {
  program.window().layoutIfNeeded();
  std::vector<quorin_alert::QuorinAlert*> alerts;
  evening::collect(program.window(), alerts);
  std::vector<std::string> texts;
  for (quorin_alert::QuorinAlert* alert : alerts)
    if (platform::ui::input::isOnScreen(*alert)) texts.push_back(evening::textsOnScreen(*alert));
  return texts;
}

bool isShown(EveningProgram& program, std::string_view text) {
  program.window().layoutIfNeeded();
  return platform::ui::input::findVisibleViewWithText(program.window(), text) != nullptr;
}

// Lets the import run until its result shows (an alert titled "Import"), its progress on screen.
std::vector<std::string> waitForResult(EveningProgram& program) {
  for (int step = 0; step < kImportWaitSteps; ++step) {
    program.waitTurnByTurn(kImportWaitStep);
    for (const std::string& text : alertTexts(program))
      if (text.starts_with("\"Import\"")) return {text};
  }
  fail("the import shows no result; the screen shows " + evening::textsOnScreen(program.window()));
}

// Large files are read on a thread while the menu says "Reading...": the user waits for the list.
void waitForTheReading(EveningProgram& program, const QuorinImportMenuVC& menu) {
  program.waitTurnByTurnWhile([&menu] { return menu.isReadingFiles(); },
                              "the import menu is still reading its files");
  program.settle(1); // the one file's flow, if it starts, comes in
}

// Closes every message on screen with its close button, as the user does after reading it.
void closeShownMessages(EveningProgram& program) {
  program.window().layoutIfNeeded();
  std::vector<quorin_alert::QuorinAlert*> alerts;
  evening::collect(program.window(), alerts);
  // Closing one message can close another with it: each is held weakly.
  std::vector<QPointer<quorin_alert::QuorinAlert>> messages(alerts.rbegin(), alerts.rend());
  for (const QPointer<quorin_alert::QuorinAlert>& message : messages)
    if (message && platform::ui::input::isOnScreen(*message))
      evening::pressAlertButton(program, *message, quorin_alert::QuorinAlertButton::singleIcon);
  program.settle();
  if (!alertTexts(program).empty())
    fail("a message does not close with its button: " + alertTexts(program).front());
}

void pickSharedFiles(EveningProgram& program) {
  (void)pickFilesToImport(program, foldersOf(program).shared);
}

std::vector<std::string> nothingStored() {
  return {};
}

// What a listed file is to the user: the compendium's batch, the batch of features alone, or the
// campaign.
enum class Shared : std::uint8_t { compendium, features, campaign };

Shared sharedAs(const ImportFileEntry& entry) {
  const DnDImportBatch* batch = entry.batch();
  if (batch == nullptr) return Shared::campaign;
  return batch->totalCount() == batch->feats.size() ? Shared::features : Shared::compendium;
}

std::string listedFile(EveningProgram& program, Shared shared) {
  for (const ImportFileEntry& entry : importMenu(program).lists.files)
    if (sharedAs(entry) == shared) return entry.fileName;
  constexpr std::array<const char*, 3> kNames{"compendium batch", "features batch", "campaign"};
  fail(std::string("the import menu lists no ") + kNames[static_cast<std::size_t>(shared)] + " file");
}

void previewBatch(EveningProgram& program) {
  rememberRun(program);
  (void)openListedFile(program, listedFile(program, Shared::compendium));
  if (!isShown(program, "Import Summary")) fail("the batch shows no preview");
}

void importPreviewedBatch(EveningProgram& program) {
  rememberRun(program);
  (void)finishListedImport(program);
}

void importFeaturesBatch(EveningProgram& program) {
  rememberRun(program);
  (void)importListedFile(program, listedFile(program, Shared::features));
}

void importCampaignFile(EveningProgram& program) {
  rememberRun(program);
  (void)importListedFile(program, listedFile(program, Shared::campaign));
  leaveImportMenu(program);
}

std::vector<std::string> checkSameContent() {
  const SharingFolders folders(lastRoot());
  return storeFileDifferences(folders.first / kStoreFile, folders.second / kStoreFile);
}

const evening::EveningStep& newsStep() {
  return evening::firstEveningSteps().front();
}

} // namespace

PickedFiles pickFilesToImport(EveningProgram& program, const std::filesystem::path& folder) {
  const DialogsInto dialogs(folder);
  evening::backHome(program);
  evening::tapBarItem(program, program.home().addButton, "create button");
  evening::tapText(program, "⏬ Import");
  program.settle(1);
  QuorinImportMenuVC& menu = importMenu(program);
  waitForTheReading(program, menu);
  PickedFiles picked;
  for (const ImportFileEntry& entry : menu.lists.files)
    picked.importable.push_back(entry.fileName);
  for (const ImportFileEntry& entry : menu.lists.errors)
    picked.refused.push_back(entry.text);
  if (picked.importable.size() + picked.refused.size() != filesIn(folder).size())
    fail("the import menu lists " + std::to_string(picked.importable.size() + picked.refused.size()) +
         " of the " + std::to_string(filesIn(folder).size()) + " files picked");
  return picked;
}

std::vector<std::string> openListedFile(EveningProgram& program, const std::string& fileName) {
  QuorinImportMenuVC& menu = importMenu(program);
  const auto row = std::ranges::find(menu.lists.files, fileName, &ImportFileEntry::fileName);
  if (row == menu.lists.files.end()) fail("the import menu lists no file " + fileName + " to import");
  // The preview is read and built behind the menu's loader.
  evening::tapRowStartingWork(program, *menu.table, {.section = 0, .row = row - menu.lists.files.begin()},
                              1.5);
  std::vector<std::string> said;
  // Records the preview leaves out are told of over it, in a notice the user closes first.
  if (isShown(program, "Import Summary") && isShown(program, "Left Out")) {
    quorin_alert::QuorinAlert& notice = evening::alertShowing(program, "Left Out");
    said.push_back(evening::textsOnScreen(notice));
    evening::pressAlertButton(program, notice, quorin_alert::QuorinAlertButton::singleIcon);
  }
  return said;
}

std::vector<std::string> finishListedImport(EveningProgram& program) {
  std::vector<std::string> said;
  if (isShown(program, "Import Summary")) {
    auto& preview = evening::lastShown<quorin::VLSearchAlert>(program, "the import preview");
    // The batch of "Import All" is made while its question is read, and the import runs from "Yes":
    // in turns the window answers between, each timed as a tap would wait for it.
    evening::tapViewStartingWork(program, *preview.view->option1, kTapPause);
    said = alertTexts(program);
    evening::tapViewStartingWork(program, evening::shown(program, "Yes"), kTapPause);
    for (const std::string& text : waitForResult(program))
      said.push_back(text);
  } else {
    said = alertTexts(program);
    if (isShown(program, "Update")) {
      // The campaign is updated in turns behind the menu's loader.
      evening::tapViewStartingWork(program, evening::shown(program, "Yes"), 1.5);
      for (const std::string& text : alertTexts(program))
        said.push_back(text);
    }
  }
  closeShownMessages(program);
  return said;
}

std::vector<std::string> importListedFile(EveningProgram& program, const std::string& fileName) {
  std::vector<std::string> said = openListedFile(program, fileName);
  for (const std::string& text : finishListedImport(program))
    said.push_back(text);
  return said;
}

void leaveImportMenu(EveningProgram& program) {
  evening::tapView(program, *importMenu(program).doneButton);
  program.settle(1);
  (void)evening::top<MainTableVC>(program, "the home screen after the import menu");
  if (evening::navigation(program).presentedViewController() != nullptr)
    fail("the import menu is still shown after \"Done\"");
}

void shareAgainWithNewSpells(EveningProgram& program, const std::vector<std::string>& spells,
                             const std::string& casterClass, const std::filesystem::path& folder) {
  for (const std::string& spell : spells)
    makeSpellKnownBy(program, spell, casterClass);
  (void)openCompendium(program);
  exportCompendiumInto(program, folder);
}

std::vector<std::string> importSharedAgain(EveningProgram& program, const std::filesystem::path& folder) {
  const PickedFiles picked = pickFilesToImport(program, folder);
  if (picked.importable.size() != 1)
    fail("the import menu lists " + std::to_string(picked.importable.size()) + " files to import, not 1");
  // One file picked goes to its preview at once.
  std::vector<std::string> said;
  if (!isShown(program, "Import Summary")) said = openListedFile(program, picked.importable.front());
  program.settle(1); // the user reads the preview over before choosing all of it
  for (std::string& text : finishListedImport(program))
    said.push_back(std::move(text));
  leaveImportMenu(program);
  return said;
}

const std::vector<evening::EveningStep>& homebrewWeekSharingSteps() {
  static const std::vector<evening::EveningStep> steps{
      {"the classes the spells name saved once more, nothing changed", saveCasterClassesOnceMore,
       nothingStored},
      {"the compendium opened", showCompendium, nothingStored},
      {"the whole compendium exported as one batch", exportCompendium, checkCompendiumExported},
      {"the home-made features exported from the features list as a batch", exportFeatures,
       checkFeaturesExported},
      {"the campaign exported as a campaign file", exportCampaign, checkCampaignExported},
      // On the fresh data folder.
      {"the news opens and closes on the fresh data folder", newsStep().run, newsStep().check},
      {"the shared files picked in the import menu", pickSharedFiles, nothingStored},
      {"the batch file opened to its preview", previewBatch, nothingStored},
      {"all of the batch chosen and imported to its result", importPreviewedBatch, nothingStored},
      {"the features' batch imported through its preview", importFeaturesBatch, nothingStored},
      {"the campaign file imported; both stores hold the same content", importCampaignFile, checkSameContent},
  };
  return steps;
}

void runHomebrewWeekSharing(EveningProgram& program, std::size_t first, std::size_t last,
                            const evening::StepDone& afterEach) {
  const auto& steps = homebrewWeekSharingSteps();
  for (std::size_t index = first; index < last && index < steps.size(); ++index) {
    const evening::EveningStep& step = steps[index];
    const auto start = std::chrono::steady_clock::now();
    try {
      step.run(program);
    } catch (const evening::EveningStepFailure& failure) {
      throw evening::EveningStepFailure(std::string(step.name) + ": " + failure.what());
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (afterEach) afterEach(step, took.count());
  }
}

} // namespace velmora::week
