#pragma once

// The refresh signal of a native window whose platform answers an update request at its screen's
// own refresh (Wayland's frame callback, the display link of macOS and iOS): the answer steps the
// animations' frame and the window draws it in the same turn, so that each refresh the screen shows
// has a new frame drawn for it. Main thread.

#include <QObject>
#include <QPointer>

#include "platform/ui/refresh_signal.h"

class QWidget;
class QWindow;

namespace platform::ui {

class WindowRefreshSignal final : public QObject, public RefreshSignal {
public:
  /// Whether the running platform's windows answer update requests at their screen's refresh.
  static bool platformTellsRefreshes();

  /// For `native`, a shown top-level widget with its window.
  explicit WindowRefreshSignal(QWidget& native);
  ~WindowRefreshSignal() override;
  WindowRefreshSignal(const WindowRefreshSignal&) = delete;
  WindowRefreshSignal& operator=(const WindowRefreshSignal&) = delete;

  void askForRefresh() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget& native_;
  QPointer<QWindow> handle_;
  bool asked_ = false;
};

} // namespace platform::ui
