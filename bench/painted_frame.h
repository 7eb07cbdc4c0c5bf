#pragma once

// A frame painted as the screen paints it: Qt paints what changed since the last one into the
// window's backing store.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>

namespace velmora::bench {

/// Counts the pixels Qt paints in the window's widgets, as a screen shows them.
class PaintedPixels : public QObject {
public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->isWidgetType()) {
      for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
        pixels += static_cast<double>(rect.width()) * rect.height();
    }
    return false;
  }
  double pixels = 0;
};

/// Paints what is due, as the platform's next frame asks for, now rather than on its timer: after
/// the events before it, as the event loop's turn does.
inline void paintNow(QWidget& window) {
  QCoreApplication::processEvents();
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window, &request);
}

} // namespace velmora::bench
