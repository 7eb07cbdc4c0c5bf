#include "platform/ui/testing/typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>

#include "platform/ui/testing/virtual_time.h"

namespace platform::ui::input {
namespace {

// A key goes in at the focused widget's top-level window, as the window system delivers it: Qt
// looks for a shortcut first, then hands the key to the window's focus widget.
bool sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = focusedWidget();
  if (!target) return false;
  QWidget* top = target->window();
  if (QWindow* handle = top->windowHandle(); handle != nullptr && top->isVisible()) {
    qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
    qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
    return true;
  }
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
  return true;
}

// A character's key, as the desktop names it: its upper case, shifted when it is one.
bool typeCharacter(char32_t codePoint) {
  if (codePoint == U'\n') return pressReturn();
  const char32_t upper = QChar::toUpper(codePoint);
  const bool shifted = upper == codePoint && QChar::toLower(codePoint) != codePoint;
  return sendKey(codePoint == U'\t' ? Qt::Key_Tab : static_cast<int>(upper), QString::fromUcs4(&codePoint, 1),
                 shifted ? Qt::ShiftModifier : Qt::NoModifier);
}

bool typeKeys(std::string_view text, VirtualTime* time, double keyInterval) {
  if (!focusedWidget()) return false;
  const QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  bool first = true;
  for (const char32_t codePoint : all.toUcs4()) {
    if (time != nullptr && !first) time->advance(keyInterval);
    first = false;
    typeCharacter(codePoint);
  }
  return true;
}

} // namespace

QWidget* focusedWidget() {
  if (QWidget* focused = QApplication::focusWidget()) return focused;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->focusWidget()) return window->focusWidget();
  return nullptr;
}

bool type(std::string_view text) {
  return typeKeys(text, nullptr, 0);
}

bool type(std::string_view text, VirtualTime& time, double keyInterval) {
  return typeKeys(text, &time, keyInterval);
}

bool pressReturn() {
  return sendKey(Qt::Key_Return, QStringLiteral("\r"));
}

bool deleteBackward() {
  return sendKey(Qt::Key_Backspace, QString());
}

bool press(QKeySequence::StandardKey key) {
  const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
  if (bindings.isEmpty() || bindings.front().isEmpty()) return false;
  const QKeyCombination combination = bindings.front()[0];
  return sendKey(combination.key(), QString(), combination.keyboardModifiers());
}

} // namespace platform::ui::input
