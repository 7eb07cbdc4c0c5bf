/*
 * Reads and writes the desktop clipboard as UTF-8 text through Qt, and does nothing but log when
 * no GUI application is running.
 */
#include "platform/services/pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/foundation/log.h"

namespace platform::services {
namespace {

// The clipboard belongs to the GUI application; without one there is nothing to read or write.
QClipboard* clipboard() {
  // The cast also gives null when there is no application at all, not just for one without a GUI.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    foundation::log("The pasteboard needs a running GUI application");
    return nullptr;
  }
  return QGuiApplication::clipboard();
}

} // namespace

Pasteboard& Pasteboard::general() {
  static Pasteboard pasteboard;
  return pasteboard;
}

std::optional<std::string> Pasteboard::string() const {
  QClipboard* board = clipboard();
  if (board == nullptr) return std::nullopt;
  // Still owned by the clipboard, so it is not deleted here.
  const QMimeData* data = board->mimeData();
  if (data == nullptr || !data->hasText()) return std::nullopt;
  return data->text().toStdString();
}

void Pasteboard::setString(std::string_view text) {
  if (QClipboard* board = clipboard()) {
    board->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
}

} // namespace platform::services
