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
        platform::foundation::checkSucceeded(!::write(STDOUT_FILENO, kFrameDrawn.data(), kFrameDrawn.size()),
                                             "a benchmark fixture");
        QCoreApplication::exit(0);
      },
      Qt::QueuedConnection);
  return false;
}

} // namespace velmora::bench
