#pragma once

// A frame painted as the screen paints it: Qt paints what changed since the last one into the
// window's backing store.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>

#include <functional>
#include <utility>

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

/// Has `drawn` called at the end of each frame of `window`, once Qt has painted it: it runs the
/// window's update request itself, where it would otherwise learn only of the request's start.
class FrameEnds : public QObject {
public:
  FrameEnds(QWidget& window, std::function<void()> drawn) : window_(window), drawn_(std::move(drawn)) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object != &window_ || event->type() != QEvent::UpdateRequest || inFrame_) return false;
    inFrame_ = true;
    static_cast<QObject&>(window_).event(event);
    inFrame_ = false;
    drawn_();
    return true;
  }

private:
  QWidget& window_;
  std::function<void()> drawn_;
  bool inFrame_ = false;
};

/// Paints what is due, as the platform's next frame asks for, now rather than on its timer: after
/// the events before it, as the event loop's turn does.
inline void paintNow(QWidget& window) {
  QCoreApplication::processEvents();
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window, &request);
}

} // namespace velmora::bench
