#include "app/tour/import_tour_stops.h"

#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/content-codec/codec.h"
#include "app/content-file/export/creation_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/menu/import_file_reading.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/shell/main_table_vc.h"
#include "app/tour/creation_tour_stops.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/main_queue.h"
#include "platform/services/share_sheet.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/ui/application.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/window.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmora {

namespace {

namespace fs = std::filesystem;

fs::path tourImportFile(const std::string& name, const std::string& bytes) {
  static const QTemporaryDir folder;
  const fs::path path = fs::path(folder.path().toStdString()) / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

template <class Record>
fs::path tourRecordFile(const std::string& name, const Record& record) {
  return tourImportFile(name, DnDImporter::get(record::encode(record)));
}

fs::path tourPicture(const std::string& name) {
  const fs::path path = tourImportFile(name, "");
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(QColor(90, 140, 60));
  image.save(QString::fromStdString(path.string()), "PNG");
  return path;
}

DnDImportBatch tourBatch() {
  DnDImportBatch batch;
  for (const char* name : {"Frost Lantern", "Ember Step", "Veil of Ash"}) {
    DnDImportCustomSpell spell;
    spell.name = name;
    spell.level = 2;
    batch.spells.push_back(spell);
  }
  return batch;
}

// The file dialog answers with `files`, and the menu opens it at its first appearance.
bool openMenuPicking(MainTableVC& home, std::vector<fs::path> files) {
  static const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::FileDialogs::replaceStandard(dialogs);
  dialogs->filesAnswer = std::move(files);
  home.openImportMenu();
  platform::ui::NavigationController* navigation = home.navigationController();
  return navigation != nullptr && navigation->presentedViewController() != nullptr;
}

// Taps `text` where the window shows it once `seconds` of the tour's clock have passed: the
// preview's lists and prompts come up one after another while the stop settles.
void tapInTourLater(double seconds, std::string text) {
  platform::services::MainQueue::main().asyncAfter(seconds, [text = std::move(text)] {
    platform::ui::Application* application = platform::ui::Application::shared();
    platform::ui::Window* window = application ? application->keyWindow() : nullptr;
    if (window == nullptr) return;
    if (platform::ui::View* shown = platform::ui::input::findViewWithText(*window, text))
      platform::ui::input::tap(*shown);
  });
}

// The one batch file's preview, then "Import All" and "Yes": the run starts a second after that.
bool importAllFrom(MainTableVC& home, const fs::path& file) {
  if (!openMenuPicking(home, {file})) return false;
  tapInTourLater(2.0, "Import All");
  tapInTourLater(2.6, "Yes");
  return true;
}

// The moment the tour's export is named by, so that its picture is the same on every run.
constexpr platform::foundation::Date kTourExportMoment{std::chrono::seconds(1'782'066'600)}; // 21 June 2026

// The game master's documents the save dialog opens on: a folder of a fixed path holding two
// folders of a fixed age, as the dialog shows the path and the folders' dates; gone with the tour.
class TourDocuments {
public:
  TourDocuments() : path_(QDir::temp().filePath("velmora-tour-documents")) {
    // The file clock has no fixed relation to the system clock: the age is set from now.
    const auto age = std::chrono::system_clock::now() - kTourExportMoment;
    for (const char* folder : {"Shared with the group", "Table nights"}) {
      QDir(path_).mkpath(QString::fromUtf8(folder));
      std::error_code ignored;
      fs::last_write_time(fs::path(path_.toStdString()) / folder,
                          fs::file_time_type::clock::now() -
                              std::chrono::duration_cast<fs::file_time_type::duration>(age),
                          ignored);
    }
  }
  ~TourDocuments() { QDir(path_).removeRecursively(); }
  TourDocuments(const TourDocuments&) = delete;
  TourDocuments& operator=(const TourDocuments&) = delete;
  const QString& path() const { return path_; }

private:
  QString path_;
};

/// Qt's own save dialog, as the desktop shows it where the platform lends no dialog of its own, at
/// `size`, opened on the game master's documents (two folders in them) with `fileName` filled in.
QImage saveDialogPicture(const std::string& title, const std::string& fileName, QSize size) {
  static const TourDocuments documents;
  QFileDialog dialog(nullptr, QString::fromStdString(title), documents.path());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(QString::fromStdString(fileName));
  dialog.resize(size);
  auto* folders = dialog.findChild<QFileSystemModel*>();
  bool listed = folders == nullptr;
  if (folders != nullptr)
    QObject::connect(folders, &QFileSystemModel::directoryLoaded, [&listed] { listed = true; });
  dialog.show();
  // The dialog lists the folder on a thread of its own. The wait blocks between events (a time
  // limit would make Qt return at once and spin on the listing thread's core); the timer bounds it.
  QElapsedTimer waited;
  waited.start();
  QTimer lookAgain;
  lookAgain.start(20);
  while (!listed && waited.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QImage picture = dialog.grab().toImage();
  dialog.hide();
  return picture;
}

/// The dialogs an export's share asks for, pictured over the window as it was when the program
/// asked, then answered as a user who cancels: a modal dialog is a window of its own, which the
/// program's window picture does not hold.
class PicturedShareDialogs final : public platform::services::FileDialogs {
public:
  std::optional<QImage> picture;

  std::optional<fs::path> chooseSaveFile(const std::string& title, const fs::path& suggested) override {
    platform::ui::Application* application = platform::ui::Application::shared();
    platform::ui::Window* window = application ? application->keyWindow() : nullptr;
    if (window == nullptr) return std::nullopt;
    window->layoutIfNeeded();
    QImage shown = window->renderedImage();
    const QSize size(std::min(shown.width() - 24, 640), std::min(shown.height() - 160, 460));
    const QImage dialog = saveDialogPicture(title, suggested.filename().string(), size);
    // The desktop draws the dialog's frame and title, not Qt: a plain title bar stands for it.
    constexpr int kTitleBar = 28;
    const QRect frame((shown.width() - dialog.width()) / 2,
                      (shown.height() - dialog.height() - kTitleBar) / 2, dialog.width(),
                      dialog.height() + kTitleBar);
    QPainter painter(&shown);
    painter.fillRect(frame, QColor(214, 214, 214));
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(QRect(frame.left(), frame.top(), frame.width(), kTitleBar), Qt::AlignCenter,
                     QString::fromStdString(title));
    painter.drawImage(QPoint(frame.left(), frame.top() + kTitleBar), dialog);
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.end();
    picture = shown;
    return std::nullopt;
  }
  std::vector<fs::path> chooseFiles(const std::string&, const std::vector<std::string>&, bool,
                                    const fs::path&) override {
    return {};
  }
  bool offerToShowInFolder(const fs::path&) override { return false; }
};

std::shared_ptr<PicturedShareDialogs>& shareDialogs() {
  static auto dialogs = std::make_shared<PicturedShareDialogs>();
  return dialogs;
}

} // namespace

bool openExportShareDialog(MainTableVC& home) {
  platform::services::FileDialogs::replaceStandard(shareDialogs());
  shareDialogs()->picture.reset();
  if (!openCreationDetail(home, UVLType::rollTable)) return false;
  auto* detail = dynamic_cast<CustomCreatorDetailVC*>(home.navigationController()->topViewController());
  if (detail == nullptr) return false;
  // The file an earlier look exported goes first, or this one would take the name with " 2".
  detail->exporter = [](const UVLObjectPtr& object,
                        const std::function<void(std::optional<fs::path>)>& done) {
    static std::optional<fs::path> exported;
    std::error_code ignored;
    if (exported) fs::remove(*exported, ignored);
    exported = exportCreation(object, kTourExportMoment);
    done(exported);
  };
  detail->detailMenuChosen("☁️ Export File");
  return true;
}

std::optional<QImage> exportShareDialogPicture() {
  return shareDialogs()->picture;
}

bool openImportProgress(MainTableVC& home) {
  return importAllFrom(home, tourRecordFile("Winter Spells.quorin", tourBatch()));
}

bool openImportResultWithFailures(MainTableVC& home) {
  DnDImportBatch batch = tourBatch();
  DnDImportCustomLanguage language;
  language.name = "Elvish"; // a built-in language's name: refused
  batch.languages = std::vector{language};
  return importAllFrom(home, tourRecordFile("Winter Spells and Elvish.quorin", batch));
}

bool openImportReading(MainTableVC& home) {
  // The reading's thread waits until the picture is taken, so that the loader stays up
  // whatever the machine's speed; the files are read and dropped after the menu has gone.
  struct Hold {
    std::mutex lock;
    std::condition_variable released;
    bool isReleased = false;
  };
  static Hold hold;
  {
    const std::lock_guard held(hold.lock);
    hold.isReleased = false;
  }
  ImportFileReading::replaceReader([](const ImportFileReading::Source& file) {
    std::unique_lock held(hold.lock);
    hold.released.wait(held, [] { return hold.isReleased; });
    return ImportFileReading::read(file);
  });
  const bool opened = openMenuPicking(home, {tourRecordFile("Winter Spells.quorin", tourBatch()),
                                             tourRecordFile("Autumn Spells.quorin", tourBatch())});
  platform::services::MainQueue::main().asyncAfter(1.0, [] { ImportFileReading::replaceReader(nullptr); });
  platform::services::MainQueue::main().asyncAfter(3.5, [] {
    {
      const std::lock_guard held(hold.lock);
      hold.isReleased = true;
    }
    hold.released.notify_all();
  });
  return opened;
}

bool openImportMenuWithFiles(MainTableVC& home) {
  return openMenuPicking(home,
                         {tourRecordFile("Winter Spells.quorin", tourBatch()), tourPicture("Goblin.png"),
                          tourImportFile("Session notes.quorin", "{\"notes\": ")});
}

bool openImportPreview(MainTableVC& home) {
  return openMenuPicking(home, {tourRecordFile("Winter Spells.quorin", tourBatch())});
}

bool openCampaignUpdateFile(MainTableVC& home) {
  if (home.campaigns.empty() || !home.campaigns.front()->userDefinedName()) return false;
  DnDImportCampaign campaign;
  campaign.name = *home.campaigns.front()->userDefinedName();
  return openMenuPicking(home, {tourRecordFile("Campaign.quorin", campaign)});
}

bool openCharacterFile(MainTableVC& home) {
  DnDImportDMCharacterInfo character;
  character.name = "Mira Thorn";
  return openMenuPicking(home, {tourRecordFile("Mira Thorn.quorin", character)});
}

} // namespace velmora
