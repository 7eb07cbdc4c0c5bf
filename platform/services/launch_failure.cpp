#include "platform/services/launch_failure.h"

#include <utility>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include "platform/foundation/log.h"

namespace platform::services {
namespace {

LaunchFailure::Presenter& presenter() {
  static LaunchFailure::Presenter shared;
  return shared;
}

void showMessageWindow(const std::string& reason) {
  // A window needs the main thread of a running application; elsewhere the log line is all.
  const QCoreApplication* application = QApplication::instance();
  if (application == nullptr || QThread::currentThread() != application->thread()) return;
  QMessageBox window(QMessageBox::Critical, QApplication::applicationName(),
                     QStringLiteral("VelmoraDM cannot start."), QMessageBox::Ok);
  window.setInformativeText(QString::fromStdString(reason));
  // Nobody can read or close a window on the offscreen platform (the start-up checks, the tour).
  if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
    QTimer::singleShot(0, &window, &QMessageBox::accept);
  window.exec();
}

} // namespace

void LaunchFailure::show(const std::string& reason) {
  foundation::log("VelmoraDM cannot start: " + reason);
  const Presenter shown = presenter();
  if (shown) return shown(reason);
  showMessageWindow(reason);
}

void LaunchFailure::setPresenter(Presenter replacement) {
  presenter() = std::move(replacement);
}

} // namespace platform::services
