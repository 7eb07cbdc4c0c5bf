/*
 * Turns Qt focus changes into pairs of keyboard notifications. Each change reaches focusChanged,
 * which picks a pair from the newly focused widget and showing_, and postPair sends it with a
 * payload built by frameInfo. frameEnd reads the same payload back, so writer and reader share the
 * key names below.
 */
#include "platform/ui/keyboard_notifications.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/device.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

constexpr const char* kX = "x";
constexpr const char* kY = "y";
constexpr const char* kWidth = "width";
constexpr const char* kHeight = "height";

// A keyboard of no height along the bottom edge of the key window (the screen without one).
graphics::Rect desktopKeyboardFrame() {
  const Window* window = Window::keyWindow();
  const graphics::Size size = window ? window->bounds().size : Device::current().screenBounds().size;
  return {0, size.height, size.width, 0};
}

nlohmann::json frameInfo(const graphics::Rect& frame) {
  return {{KeyboardNotifications::frameEndKey,
           {{kX, frame.minX()}, {kY, frame.minY()}, {kWidth, frame.width()}, {kHeight, frame.height()}}}};
}

} // namespace

KeyboardNotifications::KeyboardNotifications(foundation::NotificationCenter& center) : center_(center) {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!application) return;
  // The lambda captures this, and Qt cannot tell when this object dies, so the destructor must cut
  // the connection.
  connection_ = QObject::connect(application, &QApplication::focusChanged,
                                 [this](QWidget*, QWidget* now) { focusChanged(now); });
  // A text input focused before construction counts as shown without a post, so leaving it still
  // posts the hide pair.
  showing_ = isTextInput(QApplication::focusWidget());
}

KeyboardNotifications::~KeyboardNotifications() {
  QObject::disconnect(connection_);
}

bool KeyboardNotifications::isTextInput(const QWidget* widget) {
  return widget && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

std::optional<graphics::Rect> KeyboardNotifications::frameEnd(const foundation::Notification& notification) {
  const nlohmann::json& info = notification.userInfo;
  if (!info.is_object() || !info.contains(frameEndKey)) return std::nullopt;
  // Indexing a const JSON object by a missing key is undefined, hence the contains checks before
  // each access.
  const nlohmann::json& frame = info[frameEndKey];
  for (const char* key : {kX, kY, kWidth, kHeight})
    if (!frame.is_object() || !frame.contains(key) || !frame[key].is_number()) return std::nullopt;
  return graphics::Rect(frame[kX].get<double>(), frame[kY].get<double>(), frame[kWidth].get<double>(),
                        frame[kHeight].get<double>());
}

void KeyboardNotifications::focusChanged(QWidget* now) {
  const bool text = isTextInput(now);
  // Every text input that gains the focus announces the keyboard again, as a new field would.
  if (text) {
    // Set before posting, so isShowing() already answers true during both posts.
    showing_ = true;
    postPair(willShowNotification, didShowNotification);
    return;
  }
  // Focus moving between widgets that take no text, or from one of them to none (null), posts
  // nothing.
  if (!showing_) return;
  showing_ = false;
  postPair(willHideNotification, didHideNotification);
}

void KeyboardNotifications::postPair(const char* will, const char* did) {
  // Built once, so both notifications carry the same frame even if the key window changes between
  // them.
  const nlohmann::json info = frameInfo(desktopKeyboardFrame());
  center_.post(will, nullptr, info);
  center_.post(did, nullptr, info);
}

} // namespace platform::ui
