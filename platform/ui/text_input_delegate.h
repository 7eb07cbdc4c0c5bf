#pragma once

// What text inputs share: the interface keyboards and on-screen pads type into, the keyboard a
// field asks for, and the delegates that text fields and text views report their editing to.
// Delegates are observed, never owned; every method has a default, so a delegate overrides only
// what it needs.

#include "platform/ui/forward.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::ui {

/// A stretch of text in UTF-16 code units, as cursor positions count.
struct TextRange {
  std::int64_t location = 0;
  std::int64_t length = 0;
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

/// Where typed text goes: at the cursor, replacing any selection.
class TextInput {
public:
  virtual ~TextInput() = default;
  virtual void insertText(std::string_view text) = 0;
  /// Removes the selection, or the character before the cursor.
  virtual void deleteBackward() = 0;
  virtual bool hasText() const = 0;
};

/// The keyboard a text input asks for when it has no input view of its own. The desktop types on
/// its own keyboard; the number pads are also shown as an on-screen pad beside the field.
enum class KeyboardType : std::uint8_t { default_, numberPad, decimalPad };

class TextFieldDelegate {
public:
  virtual ~TextFieldDelegate() = default;
  virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
  virtual void textFieldDidBeginEditing(TextField&) {}
  virtual bool textFieldShouldEndEditing(TextField&) { return true; }
  virtual void textFieldDidEndEditing(TextField&) {}
  /// Asked before a change made by typing, pasting, a pad or `insertText`/`deleteBackward`
  /// applies: `range` of the present text is to become `replacement`. False refuses it, and the
  /// text and cursor stay as they were (nothing is told). `setText` asks nothing.
  virtual bool textFieldShouldChangeCharacters(TextField&, TextRange /*range*/,
                                               const std::string& /*replacement*/) {
    return true;
  }
  /// After every change made by typing, pasting, a pad or `insertText`/`deleteBackward`; not
  /// after `setText`.
  virtual void textFieldDidChange(TextField&) {}
  /// The return key was pressed; the answer says whether the field handles it (nothing more
  /// happens either way: delegates end editing themselves).
  virtual bool textFieldShouldReturn(TextField&) { return true; }
};

class TextViewDelegate {
public:
  virtual ~TextViewDelegate() = default;
  virtual bool textViewShouldBeginEditing(TextView&) { return true; }
  virtual void textViewDidBeginEditing(TextView&) {}
  virtual bool textViewShouldEndEditing(TextView&) { return true; }
  virtual void textViewDidEndEditing(TextView&) {}
  /// As `textFieldShouldChangeCharacters`, for a text view.
  virtual bool textViewShouldChangeText(TextView&, TextRange /*range*/, const std::string& /*replacement*/) {
    return true;
  }
  /// After every change made by typing, pasting or `insertText`/`deleteBackward`; not after
  /// `setText`.
  virtual void textViewDidChange(TextView&) {}
  /// After a paste (Ctrl+V, the edit menu or `paste`) went in, after its `textViewDidChange`:
  /// `pasted` is where the pasted text now lies. Typing, `insertText` and refused pastes tell
  /// nothing here, whatever the clipboard holds.
  virtual void textViewDidPaste(TextView&, TextRange /*pasted*/) {}
};

} // namespace platform::ui
