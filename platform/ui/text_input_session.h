#pragma once

// The editing machinery that text fields and text views share. A session belongs to one text
// input and its Qt editor widget: it decides when editing begins and ends (asking the input's
// delegate), keeps at most one input editing at a time, mirrors that in the keyboard focus, and
// shows the input's accessory bar and input view as a panel anchored to the input (under it, or
// over it when there is no room below) inside the input's root view.
//
// Real keyboard focus moves editing too: a click into the editor begins it, focus leaving the
// editor ends it; focus lost because the window went inactive keeps it. The keyboard will-show
// and will-hide notifications follow that focus (keyboard_notifications.h), so they are posted
// when editing begins or ends in a window that has the focus.
//
// An input whose tree is destroyed while editing is abandoned: editing stops and the focus
// leaves, but no delegate hears of it, since the delegate is often part of what is going away.

#include <functional>
#include <optional>

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/ui/forward.h"
#include "platform/ui/text_input_delegate.h"
#include "platform/ui/view.h"

namespace platform::ui {

/// One edit: `range` of the text before it became `replacement`.
struct TextChange {
  TextRange range;
  QString replacement;
};
/// The edit that turned `before` into `after`: what lies between their common start and end.
TextChange changeBetween(const QString& before, const QString& after);

/// Whether `key` asks to undo (true) or to redo (false); none for other keys.
std::optional<bool> undoOrRedo(const QKeyEvent& key);
/// Undoes or redoes in a Qt editor with `replaying` set meanwhile, so that the input knows the
/// edit for one it already let through.
template <class Editor>
void replay(Editor& editor, bool undo, bool& replaying) {
  replaying = true;
  if (undo)
    editor.undo();
  else
    editor.redo();
  replaying = false;
}

class TextInputSession : public QObject {
public:
  /// Hooks into the owning input: the delegate's answers and reports, in editing order.
  struct Hooks {
    std::function<bool()> shouldBegin;
    std::function<void()> didBegin;
    std::function<bool()> shouldEnd;
    std::function<void()> didEnd;
    /// Tab (`forward`) or Shift+Tab pressed while editing. Without it the editor has the key.
    std::function<void(bool forward)> tab;
  };
  /// `owner` is the text input's view, `input` where pads type, `editor` the Qt widget that takes
  /// the keyboard focus (a child of `owner`).
  TextInputSession(View& owner, TextInput& input, QWidget& editor, Hooks hooks);
  ~TextInputSession() override;

  bool isEditing() const { return editing_; }
  /// Begins editing unless the delegate refuses or the input editing now refuses to end.
  bool begin();
  /// Ends editing unless the delegate refuses (`force` does not ask).
  bool end(bool force);
  /// Stops editing without asking or telling the owner (see above).
  void abandon();

  /// The view shown in place of the keyboard (owned from now on; the previous one is deleted).
  View* inputView() const { return inputView_; }
  void setInputView(View* view);
  /// The bar shown over the keyboard (owned from now on; the previous one is deleted).
  View* inputAccessoryView() const { return accessory_; }
  void setInputAccessoryView(View* view);
  KeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(KeyboardType type);
  /// Shows the current input view and accessory bar again (after replacing them while editing).
  void reloadInputViews();
  /// A view the panel keeps clear of, as well as the input (observed): see `placePanel`.
  void setPanelKeepsClearOf(View* view) { clearOf_ = view; }
  /// The panel on screen while editing; null when nothing is shown.
  View* panel() const { return panel_; }

  /// The input editing now, if any.
  static View* current();
  /// The panel of the input editing now; null when none shows.
  static View* currentPanel();
  /// Ends the current editing, if any (`force` does not ask the delegate); true when nothing is
  /// editing afterwards.
  static bool endCurrent(bool force);
  /// Abandons the current editing, if any.
  static void abandonCurrent();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  /// Ends editing; `keepFocus` leaves the keyboard focus for the input taking editing over.
  bool finish(bool force, bool keepFocus);
  void showPanel();
  void hidePanel();
  void releasePanel();
  /// Ends editing after a click, while the panel shows, outside the panel and the input.
  void endOnClickOutside(QObject* watched);
  void setEditorFocus(bool focused);
  View* shownInputView();

  View& owner_;
  TextInput& input_;
  QWidget& editor_;
  Hooks hooks_;
  bool editing_ = false;
  bool movingFocus_ = false;
  KeyboardType keyboardType_ = KeyboardType::default_;
  QPointer<View> inputView_;
  QPointer<View> accessory_;
  QPointer<NumberPad> numberPad_; // the pad shown for the number keyboards
  QPointer<View> panel_;
  QPointer<View> clearOf_;
};

} // namespace platform::ui
