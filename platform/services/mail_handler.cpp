/*
 * Decides which mail handler the process uses and implements the desktop's one with Qt. A single
 * static slot may hold a replacement: `standard` prefers it, and `ScopedMailHandler` fills it and
 * later puts back what it found.
 */
#include "platform/services/mail_handler.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace platform::services {
namespace {

std::shared_ptr<MailHandler>& replacementHandler() {
  static std::shared_ptr<MailHandler> handler;
  return handler;
}

} // namespace

// The slot is read at each call, so a reference to a replacement should not be kept beyond the
// next `replaceStandard`, which may free it.
MailHandler& MailHandler::standard() {
  if (replacementHandler()) return *replacementHandler();
  static DesktopMailHandler desktop;
  return desktop;
}

void MailHandler::replaceStandard(std::shared_ptr<MailHandler> handler) {
  replacementHandler() = std::move(handler);
}

bool DesktopMailHandler::isAvailable() const {
  // Qt hands files to xdg-open on a Linux desktop; without it nothing can open the message.
  return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}

bool DesktopMailHandler::open(const std::filesystem::path& messageFile) {
  // `fromLocalFile` keeps a "#" or "?" in the file's name from being read as URL syntax.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(messageFile.string())));
}

ScopedMailHandler::ScopedMailHandler(std::shared_ptr<MailHandler> handler) : replaced_(replacementHandler()) {
  MailHandler::replaceStandard(std::move(handler));
}

// Nested scopes must end in reverse order for each to restore the right handler.
ScopedMailHandler::~ScopedMailHandler() {
  MailHandler::replaceStandard(std::move(replaced_));
}

} // namespace platform::services
