#pragma once

// The editor inside a text input (Qt's own line or text editor, which takes the keys) is what holds
// the keyboard's focus, and so what Qt tells a screen reader took it: it is named as its input is
// read (accessibility.h), so that a listener hears the field's name with its value, not "text".

class QWidget;

namespace platform::ui {

class View;

/// Gives `editor` the name and description `input` is read by, while a reader reads; the input calls
/// it as its editor takes the focus, before Qt tells the reader.
void nameEditorAsItsInput(const View& input, QWidget& editor);

} // namespace platform::ui
