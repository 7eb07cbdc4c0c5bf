#include "platform/ui/testing/typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace platform::ui::input {
namespace {

bool sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = focusedWidget();
  if (!target) return false;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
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
  if (!focusedWidget()) return false;
  const QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (const char32_t codePoint : all.toUcs4()) {
    if (codePoint == U'\n') {
      pressReturn();
      continue;
    }
    const QString character = QString::fromUcs4(&codePoint, 1);
    sendKey(Qt::Key_unknown, character);
  }
  return true;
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
