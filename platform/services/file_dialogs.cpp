#include "platform/services/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>
#include <QStringList>

namespace platform::services {
namespace {

std::shared_ptr<FileDialogs>& replacement() {
  static std::shared_ptr<FileDialogs> dialogs;
  return dialogs;
}

QString startFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::filesystem::path pathOf(const QString& file) {
  return std::filesystem::path(file.toStdString());
}

} // namespace

FileDialogs& FileDialogs::standard() {
  if (replacement()) return *replacement();
  static DesktopFileDialogs desktop;
  return desktop;
}

void FileDialogs::replaceStandard(std::shared_ptr<FileDialogs> dialogs) {
  replacement() = std::move(dialogs);
}

std::optional<std::filesystem::path> DesktopFileDialogs::chooseFolder(const std::string& title) {
  const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(),
                                                           QString::fromStdString(title), startFolder());
  if (folder.isEmpty()) return std::nullopt;
  return pathOf(folder);
}

std::vector<std::filesystem::path>
DesktopFileDialogs::chooseFiles(const std::string& title, const std::vector<std::string>& nameFilters,
                                bool allowsMultiple) {
  QStringList filters;
  for (const std::string& filter : nameFilters)
    filters << QString::fromStdString(filter);
  const QString joined = filters.join(QStringLiteral(";;"));
  QWidget* parent = QApplication::activeWindow();
  const QString caption = QString::fromStdString(title);
  QStringList files;
  if (allowsMultiple) {
    files = QFileDialog::getOpenFileNames(parent, caption, startFolder(), joined);
  } else if (QString file = QFileDialog::getOpenFileName(parent, caption, startFolder(), joined);
             !file.isEmpty()) {
    files << file;
  }
  std::vector<std::filesystem::path> paths;
  for (const QString& file : files)
    paths.push_back(pathOf(file));
  return paths;
}

ScopedFileDialogs::ScopedFileDialogs(std::shared_ptr<FileDialogs> dialogs) : replaced_(replacement()) {
  FileDialogs::replaceStandard(std::move(dialogs));
}

ScopedFileDialogs::~ScopedFileDialogs() {
  FileDialogs::replaceStandard(std::move(replaced_));
}

} // namespace platform::services
