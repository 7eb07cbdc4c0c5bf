#include "bench/first_frame_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace velmora::bench {

namespace {

/// The kernel's figure `field` of this process (VmRSS, VmHWM) in MiB.
double statusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string name; status >> name;) {
    if (name == field + ":") {
      double kibibytes = 0;
      status >> kibibytes;
      return kibibytes / 1024;
    }
  }
  return 0;
}

/// After `milliseconds` more of the event loop, prints the resident memory then and the peak so
/// far, and leaves the loop.
void reportMemoryAfter(int milliseconds) {
  QTimer::singleShot(milliseconds, QCoreApplication::instance(), [] {
    std::printf("resident %.1f MiB, peak %.1f MiB\n", statusMiB("VmRSS"), statusMiB("VmHWM"));
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
}

} // namespace

bool FirstFrameWatch::eventFilter(QObject* object, QEvent* event) {
  if (told_ || event->type() != QEvent::Paint || !object->isWidgetType()) return false;
  told_ = true;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [] {
        // The launching benchmark times the first frame by this line; a line it cannot read fails the run.
        const bool told = ::write(STDOUT_FILENO, kFrameDrawn.data(), kFrameDrawn.size()) ==
                          static_cast<ssize_t>(kFrameDrawn.size());
        const char* settle = std::getenv(kSettleVariable);
        if (told && settle != nullptr) return reportMemoryAfter(std::atoi(settle));
        QCoreApplication::exit(told ? 0 : 1);
      },
      Qt::QueuedConnection);
  return false;
}

} // namespace velmora::bench
