#pragma once

// One line of editable text. The typing itself is done by a Qt line editor placed in
// `editingRect` (or `textRect` while not editing), so the desktop keyboard, the cursor,
// selection and input methods all work in a real window. Editing begins with a tap, a click or
// `becomeFirstResponder`, and ends with `resignFirstResponder`, `View::endEditing` or focus
// moving elsewhere; the delegate is asked and told as text_input_delegate.h says, and the
// control events `editingDidBegin` (before the delegate hears of it, so a handler can still
// set the input view), `editingChanged` and `editingDidEnd` are sent. A field that leaves its
// superview, is hidden or loses its window ends editing as `View::endEditing` ends it; one that is
// destroyed while editing tells no one. Tab and Shift+Tab move editing to the next or previous
// text input of the window (key_view_loop.h). Undo and redo go back and forth through the edits
// as typed, with or without a delegate, and are not asked again.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "platform/graphics/font.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "platform/ui/text_input_delegate.h"
#include "platform/ui/text_input_session.h"

class QLineEdit;

namespace platform::ui {

class TextField : public Control, public TextInput {
public:
  /// The frame drawn around the text: none, a thin line, a sunken bezel, or a white rounded box.
  enum class BorderStyle : std::uint8_t { none, line, bezel, roundedRect };

  explicit TextField(graphics::Rect frame = {});
  ~TextField() override;

  std::string text() const;
  /// Replaces the text; tells no delegate and sends no event.
  void setText(const std::string& text);
  const std::optional<std::string>& placeholder() const { return placeholder_; }
  void setPlaceholder(std::optional<std::string> placeholder);
  const graphics::Font& font() const { return font_; }
  void setFont(graphics::Font font);
  graphics::Color textColor() const { return textColor_; }
  void setTextColor(graphics::Color color);
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment alignment);
  /// `none` by default; the other styles inset the text from the sides and add height.
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle style);

  TextFieldDelegate* delegate() const { return delegate_; }
  /// Observed, not owned.
  void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

  /// Shown instead of the keyboard while editing; the field owns it (a new one deletes the old).
  View* inputView() const { return session_->inputView(); }
  void setInputView(View* view) { session_->setInputView(view); }
  /// Shown over the keyboard while editing; the field owns it.
  View* inputAccessoryView() const { return session_->inputAccessoryView(); }
  void setInputAccessoryView(View* view) { session_->setInputAccessoryView(view); }
  KeyboardType keyboardType() const { return session_->keyboardType(); }
  void setKeyboardType(KeyboardType type) { session_->setKeyboardType(type); }
  void reloadInputViews() { session_->reloadInputViews(); }
  /// The panel with the accessory bar and input view on screen while editing, if any.
  View* inputPanel() const { return session_->panel(); }
  /// The view whose whole area the panel leaves uncovered (the alert card holding the field, with
  /// its buttons); observed, not owned.
  void setInputPanelKeepsClearOf(View* view) { session_->setPanelKeepsClearOf(view); }

  bool isEditing() const { return session_->isEditing(); }
  bool isFirstResponder() const { return isEditing(); }
  bool becomeFirstResponder();
  bool resignFirstResponder();

  // Typing at the cursor (TextInput); these tell the delegate like typed text.
  void insertText(std::string_view text) override;
  void deleteBackward() override;
  bool hasText() const override;
  /// The cursor's place, in UTF-16 code units from the start.
  std::int64_t cursorPosition() const;
  void setCursorPosition(std::int64_t position);

  /// Where the text is drawn, the placeholder drawn and the text edited, in bounds coordinates;
  /// the bounds inside the border style's side insets by default. Fields with padding override them.
  virtual graphics::Rect textRect(const graphics::Rect& bounds) const;
  virtual graphics::Rect placeholderRect(const graphics::Rect& bounds) const { return textRect(bounds); }
  virtual graphics::Rect editingRect(const graphics::Rect& bounds) const { return textRect(bounds); }

  /// The width of the text (or placeholder) and the font's line height, plus the border's room.
  graphics::Size intrinsicContentSize() const override;
  void layoutSubviews() override;
  /// A tap on a text field is also seen by the recognizers above it (they may end editing).
  bool takesPrecedenceOver(const GestureRecognizer&) const override { return false; }

  /// The Qt editor that holds the keyboard focus while editing (for tests that type).
  QWidget* editorWidget() const;

protected:
  void endTracking(graphics::Point point) override;
  void stateDidChange() override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void draw(QPainter& painter, const graphics::Rect& rect) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  friend class DelegateGate;
  void applyStyle();
  void placeEditor();
  void textEdited();
  /// Whether the delegate lets the editor's text become `proposed`; asked by the editor before an
  /// edit applies, so that a refused one leaves neither the text nor the undo history changed.
  bool editAccepted(const QString& proposed);

  QLineEdit* editor_; // owned through Qt parenting
  std::unique_ptr<TextInputSession> session_;
  TextFieldDelegate* delegate_ = nullptr;
  std::optional<std::string> placeholder_;
  graphics::Font font_;
  graphics::Color textColor_ = graphics::Color::black();
  TextAlignment alignment_ = TextAlignment::natural;
  BorderStyle borderStyle_ = BorderStyle::none;
  bool settingText_ = false;
  bool asking_ = false;
  bool replaying_ = false;
  QString accepted_; // the text as of the last edit the delegate let through
};

} // namespace platform::ui
