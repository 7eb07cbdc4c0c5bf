#pragma once

// The library: the game master's PDF documents as tiles in name order, ending with an add row that
// imports a PDF (name, then colour). A tap opens a document in the viewer; a row's swipe deletes it
// after a question.

#include "app/store/velmora_model.h"
#include "app/ui/quorin_file_browser.h"
#include "app/ui/screen.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/table_view_controller.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class LibraryVC : public ScreenController<platform::ui::TableViewController> {
public:
  static constexpr const char* kCardCell = "cardCell";
  static constexpr const char* kAddCell = "addCell";
  static constexpr double kRowHeight = 100;
  /// Under the rows when the library could not be read again: they stay as they were.
  static constexpr const char* kReadFailureText =
      "Your library could not be read just now; the list shows it as last read.";

  std::vector<VLCDFile*> files;
  /// The document the viewer opens next.
  VLCDFile* targetFile = nullptr;
  std::shared_ptr<platform::ui::BarButtonItem> backButton;
  std::shared_ptr<platform::ui::BarButtonItem> addBarButton;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  void updateColors();
  void openDocumentPicker();
  void setUpNavigationBar();
  void backButtonPressed();
  /// Asks the new document's name and colour, then adds it.
  void askForFileName(std::string data);
  void confirmDelete(VLCDFile* file);

  std::int64_t numberOfRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  bool canEditRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  std::optional<platform::ui::SwipeActionsConfiguration>
  trailingSwipeActionsConfigurationForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;

private:
  bool isFileRow(std::int64_t row) const;
  void reloadFiles();
  QuorinFileBrowser browser_;
};

} // namespace velmora
