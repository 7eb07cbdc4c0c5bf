#include "platform/ui/window_refresh_signal.h"

#include <array>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "platform/ui/animator.h"

namespace platform::ui {

namespace {

// The platforms (by the start of their name) whose windows answer an update request at the
// screen's refresh; the others answer on a timer of a few milliseconds of their own.
constexpr std::array<std::string_view, 3> kPlatformsTellingRefreshes{"wayland", "cocoa", "ios"};

} // namespace

bool WindowRefreshSignal::platformTellsRefreshes() {
  const std::string name = QGuiApplication::platformName().toStdString();
  for (const std::string_view platform : kPlatformsTellingRefreshes)
    if (std::string_view(name).starts_with(platform)) return true;
  return false;
}

WindowRefreshSignal::WindowRefreshSignal(QWidget& native) : native_(native), handle_(native.windowHandle()) {
  if (handle_) handle_->installEventFilter(this);
}

WindowRefreshSignal::~WindowRefreshSignal() {
  if (handle_) handle_->removeEventFilter(this);
}

void WindowRefreshSignal::askForRefresh() {
  if (!handle_) return;
  asked_ = true;
  handle_->requestUpdate();
}

// The answer asked for is taken here: the window's own handling of it would repaint all of it.
bool WindowRefreshSignal::eventFilter(QObject* watched, QEvent* event) {
  if (watched != handle_ || event->type() != QEvent::UpdateRequest || !asked_) return false;
  asked_ = false;
  Animator::shared().refreshed();
  // What the frame changed, drawn now rather than at a later turn.
  QEvent drawNow(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&native_, &drawNow);
  return true;
}

} // namespace platform::ui
