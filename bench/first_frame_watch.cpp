#include "bench/first_frame_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <unistd.h>

namespace velmora::bench {

bool FirstFrameWatch::eventFilter(QObject* object, QEvent* event) {
  if (told_ || event->type() != QEvent::Paint || !object->isWidgetType()) return false;
  told_ = true;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [] {
        // The launching benchmark times the first frame by this line; a line it cannot read fails the run.
        const bool told = ::write(STDOUT_FILENO, kFrameDrawn.data(), kFrameDrawn.size()) ==
                          static_cast<ssize_t>(kFrameDrawn.size());
        QCoreApplication::exit(told ? 0 : 1);
      },
      Qt::QueuedConnection);
  return false;
}

} // namespace velmora::bench
