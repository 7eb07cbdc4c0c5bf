#pragma once

// The import menu: the screen through which content files enter the program. It lists the files
// the user picked or the program was asked to open under Files, Images and Errors, each read once
// when listed, and starts the flow that fits a file: a campaign, session or character file's
// questions, the preview of a batch, or the pictures for monsters. A single file starts its flow
// at once; two buttons join every batch or send every picture in one go. Large files are read on a
// thread of their own while the menu says which file it reads; "Cancel" then stops the reading.

#include "app/content-file/import/menu/import_file_reading.h"
#include "app/content-file/import/menu/import_menu_lists.h"
#include "app/content-file/preview/import_preview.h"
#include "app/import_export/import_run.h"
#include "app/ui/import_menu_receiver.h"
#include "app/ui/screen.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"
#include "platform/ui/view_controller.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {
class Button;
class Label;
} // namespace platform::ui

namespace quorin {
class QuorinButton;
class VLLoading;
} // namespace quorin

namespace velmora {

class QuorinImportMenuVC : public ScreenController<platform::ui::ViewController>,
                           public ImportMenuReceiver,
                           public platform::ui::TableViewDataSource,
                           public platform::ui::TableViewDelegate {
public:
  static constexpr const char* kTileCell = "tileCell";
  static constexpr double kRowHeight = 50;

  QuorinImportMenuVC() = default;
  /// Stops the preview under way: nothing of it is shown once the menu is gone.
  ~QuorinImportMenuVC() override;
  QuorinImportMenuVC(const QuorinImportMenuVC&) = delete;
  QuorinImportMenuVC& operator=(const QuorinImportMenuVC&) = delete;

  ImportMenuLists lists;
  /// True until the first appearance, which opens the file dialog; false when opened with files.
  bool isFirstLoad = true;

  platform::ui::Label* importTitle = nullptr;
  platform::ui::Label* importSubtitle = nullptr;
  platform::ui::TableView* table = nullptr;
  quorin::QuorinButton* selectFilesButton = nullptr;
  quorin::QuorinButton* importAllBatchesButton = nullptr;
  quorin::QuorinButton* importAllMonsterImagesButton = nullptr;
  quorin::QuorinButton* doneButton = nullptr;
  quorin::VLLoading* loader = nullptr;

  void receive(ImportMenuOpening opening) override;
  void setAside() override;

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  /// The picked files, in order; one file alone starts its flow when nothing else is listed.
  void addPickedFiles(const std::vector<std::filesystem::path>& files);
  /// Lists the files, then calls `then`: at once for small files, else once a thread has read them.
  void readFiles(std::vector<ImportFileReading::Source> files, std::function<void()> then);
  /// While a thread reads files.
  bool isReadingFiles() const { return reading_ && reading_->isRunning(); }
  /// Leaves the files not yet begun unread; they are listed as errors that say so.
  void cancelReading();
  void presentDocumentPicker();
  /// The first file of Files into its flow.
  void importFirstFile();
  void importFile(const ImportFileEntry& entry);
  void importAllBatches();
  void importAllMonsterImages();
  /// Shows the loader, then after a moment the preview of the batch over the menu.
  void importBatch(std::shared_ptr<const DnDImportBatch> batch, std::vector<std::string> files);
  void performMenuAction(ImportMenuAction action);
  void showLoader();
  void hideLoader();
  /// Stops or lets through the touches of the menu's own content, while an import runs; an alert over
  /// it (the import's progress, the question a close of the window asks) still takes them.
  void letContentTakeTouches(bool takes);
  /// The run that the menu's flows hold: this screen, weakly, and its status callback.
  /// The run of an import from `files`.
  ImportRun run(std::vector<std::string> files = {});

  std::int64_t numberOfSections(platform::ui::TableView& table) override;
  std::int64_t numberOfRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  std::optional<std::string> titleForHeaderInSection(platform::ui::TableView& table,
                                                     std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  /// Dark: a strip of the dark look with white titles (the light look keeps the table's own).
  std::unique_ptr<platform::ui::View> viewForHeaderInSection(platform::ui::TableView& table,
                                                             std::int64_t section) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;

private:
  void buildViews();
  void setUpColors();
  void add(ImportMenuEntry entry);
  void updateButtons();
  void showError(const ImportFileEntry& entry);

  void showReading(const std::string& fileName, std::size_t position, std::size_t count);
  void finishReading(bool cancelled, const std::function<void()>& then);

  std::vector<std::filesystem::path> pendingFiles_;
  std::shared_ptr<ImportFileReading> reading_;
  /// When the loader came up for the files being read, until the flow they start has begun.
  std::optional<double> readingShownAt_;
  /// Whether the loader was shown since the reading ended, by the flow the files started.
  bool loaderTaken_ = false;
  /// The batch's preview under way, or the last one.
  std::shared_ptr<ImportPreviewWork> preview_;
  std::function<void()> importMenuDidFinish_;
  std::function<void()> filesRead_;
};

} // namespace velmora
