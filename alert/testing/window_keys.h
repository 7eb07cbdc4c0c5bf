#pragma once

// Keys as the window system hands them to the program: into the top-level window, which gives each
// to the widget with the keyboard focus and passes on to the window what that widget leaves, with
// Qt's own handling in between. Keys sent one after another here come as fast as the test lets
// virtual time pass between them.

#include <string_view>

#include <QEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

#include "platform/ui/window.h"

// Qt's entry for a key from the window system, the one its test library uses for a window.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers modifiers, const QString& text, bool autorepeat,
                                    ushort count);

namespace quorin_alert::testing {

/// Presses and releases `key` (with the text it types, if any) in `window`.
inline void pressKey(platform::ui::Window& window, int key, const QString& text = {}) {
  QWindow* handle = window.nativeWindow().windowHandle();
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    qt_handleKeyEvent(handle, type, key, Qt::NoModifier, text, false, 1);
}

inline void pressReturn(platform::ui::Window& window) {
  pressKey(window, Qt::Key_Return, QStringLiteral("\r"));
}

/// Types `text` key by key.
inline void typeKeys(platform::ui::Window& window, std::string_view text) {
  const QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (const char32_t codePoint : all.toUcs4())
    pressKey(window, Qt::Key_unknown, QString::fromUcs4(&codePoint, 1));
}

} // namespace quorin_alert::testing
