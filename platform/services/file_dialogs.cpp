/*
 * Puts Qt's modal dialogs behind the FileDialogs interface and converts between Qt strings and
 * filesystem paths at that border. Callers reach the dialogs through FileDialogs::standard, which
 * looks at one shared replacement pointer on each call and falls back to the desktop's dialogs.
 * The folder helpers work beside this: dialogFolder gives a starting folder before a dialog, and
 * rememberDialogFolder stores the one chosen afterwards under the same purpose.
 */
#include "platform/services/file_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include "platform/foundation/user_defaults.h"

namespace platform::services {
namespace {

// Returned by reference, so that replaceStandard writes the very pointer that standard reads.
std::shared_ptr<FileDialogs>& replacement() {
  static std::shared_ptr<FileDialogs> dialogs;
  return dialogs;
}

std::filesystem::path pathOf(const QString& file) {
  return std::filesystem::path(file.toStdString());
}

// The overload taking an error code answers false for a folder that is missing or cannot be
// examined, where the other would throw.
bool isFolder(const std::filesystem::path& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::is_directory(folder, error);
}

std::string folderKey(std::string_view purpose) {
  return "fileDialogFolder." + std::string(purpose);
}

} // namespace

FileDialogs& FileDialogs::standard() {
  // The reference stays good only while the replacement is held, so it should not be kept across a
  // call to replaceStandard.
  if (replacement()) return *replacement();
  static DesktopFileDialogs desktop;
  return desktop;
}

void FileDialogs::replaceStandard(std::shared_ptr<FileDialogs> dialogs) {
  replacement() = std::move(dialogs);
}

std::filesystem::path dialogFolder(std::string_view purpose) {
  if (const auto last = foundation::UserDefaults::standard().stringForKey(folderKey(purpose));
      last && isFolder(*last))
    return *last;
  if (const auto documents = pathOf(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
      isFolder(documents))
    return documents;
  return pathOf(QDir::homePath());
}

void rememberDialogFolder(std::string_view purpose, const std::filesystem::path& chosen) {
  const std::filesystem::path folder = chosen.parent_path();
  // Choosing "/home/a/Maps/x.pdf" stores "/home/a/Maps". A bare file name has an empty parent,
  // which isFolder turns down, so the folder stored earlier stays.
  if (isFolder(folder)) foundation::UserDefaults::standard().set(folderKey(purpose), folder.string());
}

std::optional<std::filesystem::path>
DesktopFileDialogs::chooseSaveFile(const std::string& title, const std::filesystem::path& suggested) {
  const QString file =
      QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                   QString::fromStdString(suggested.string()));
  if (file.isEmpty()) return std::nullopt;
  return pathOf(file);
}

bool DesktopFileDialogs::offerToShowInFolder(const std::filesystem::path& saved) {
  QMessageBox box(QMessageBox::Information, QString::fromStdString(kSavedTitle),
                  QString::fromStdString("\"" + saved.filename().string() + "\" is saved in " +
                                         saved.parent_path().string() + "."),
                  QMessageBox::NoButton, QApplication::activeWindow());
  QPushButton* show = box.addButton(QString::fromStdString(kShowInFolder), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Close);
  box.exec();
  // Close and Escape both end here with another button or none. The result tells what the user
  // chose, not whether a file manager opened.
  if (box.clickedButton() != show) return false;
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(saved.parent_path().string())));
  return true;
}

std::vector<std::filesystem::path>
DesktopFileDialogs::chooseFiles(const std::string& title, const std::vector<std::string>& nameFilters,
                                bool allowsMultiple, const std::filesystem::path& folder) {
  QStringList filters;
  for (const std::string& filter : nameFilters)
    filters << QString::fromStdString(filter);
  // Qt separates the filters of one dialog with two semicolons.
  const QString joined = filters.join(QStringLiteral(";;"));
  QWidget* parent = QApplication::activeWindow();
  const QString caption = QString::fromStdString(title);
  const QString start = QString::fromStdString(folder.string());
  QStringList files;
  if (allowsMultiple) {
    // A cancelled single pick yields an empty string, which is kept out of the list so that both
    // branches report a cancel as no paths.
    files = QFileDialog::getOpenFileNames(parent, caption, start, joined);
  } else if (QString file = QFileDialog::getOpenFileName(parent, caption, start, joined); !file.isEmpty()) {
    files << file;
  }
  std::vector<std::filesystem::path> paths;
  for (const QString& file : files)
    paths.push_back(pathOf(file));
  return paths;
}

// The member initializer keeps the current dialogs before the body replaces them. Nested scopes
// must therefore end in reverse order to restore the right ones.
ScopedFileDialogs::ScopedFileDialogs(std::shared_ptr<FileDialogs> dialogs) : replaced_(replacement()) {
  FileDialogs::replaceStandard(std::move(dialogs));
}

ScopedFileDialogs::~ScopedFileDialogs() {
  FileDialogs::replaceStandard(std::move(replaced_));
}

} // namespace platform::services
