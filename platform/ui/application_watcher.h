#pragma once

// The one object of `Watcher` that reads the application's events where the window system hands
// them to a window, before any widget of it sees them (an event filter on the application object,
// `Watcher::eventFilter`). `watch` puts it there once per application object.

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

namespace platform::ui {

template <class Watcher>
class ApplicationWatcher : public QObject {
public:
  static Watcher& shared() {
    static Watcher watcher;
    return watcher;
  }

  /// Reads the application's events from now on; once is enough.
  void watch() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || watched_ == application) return;
    watched_ = application;
    application->installEventFilter(this);
  }

private:
  QPointer<QCoreApplication> watched_;
};

} // namespace platform::ui
