#pragma once

// Several lines of text, plain or styled (attributed), editable or read-only, scrolling inside its
// bounds. The typing is done by a Qt text editor placed in the bounds inset by
// `textContainerInset`, so the desktop keyboard, cursor, selection and input methods work in a
// real window. Editing begins with a tap, a click or `becomeFirstResponder` and ends as for text
// fields; the delegate is asked and told as text_input_delegate.h says. Undo and redo go back and
// forth through the edits as typed, with or without a delegate, and are not asked again (the
// delegate let each of them through once); text set by code starts a new undo history, with the
// cursor after it (read-only text is shown from its top). Tab types a tab character: it does not move editing
// on. Pasting takes plain text only, and the view never loads anything: links stay text attributes and are
// not followed. A word of hundreds of letters breaks after any of them, in time of its length, as
// it is set, typed or pasted; read-only, a word of tens of thousands goes on in a new line now and
// then, so that it is laid out as it comes into view. Its text, its places, the cursor's moves,
// what it copies and what undo brings back are the user's text as set or typed, and undo and redo
// leave the cursor where they would in it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "platform/foundation/attributed_string.h"
#include "platform/graphics/font.h"
#include "platform/ui/label.h"
#include "platform/ui/long_word_cut.h"
#include "platform/ui/text_input_delegate.h"
#include "platform/ui/text_input_session.h"
#include "platform/ui/view.h"

class QKeyEvent;
class QTextEdit;

namespace platform::ui {

class TextView : public View, public TextInput {
public:
  explicit TextView(graphics::Rect frame = {});
  ~TextView() override;

  std::string text() const;
  /// Replaces the text; tells no delegate.
  void setText(const std::string& text);
  /// The text with its styling; runs that carry nothing take the view's font and colour.
  foundation::AttributedString attributedText() const;
  /// Replaces the text and its styling; tells no delegate.
  void setAttributedText(const foundation::AttributedString& text);
  /// What typed text takes at the cursor (it follows the cursor as it moves through the text).
  foundation::TextAttributes typingAttributes() const;
  void setTypingAttributes(const foundation::TextAttributes& attributes);
  /// Whether the user may style the selection: Ctrl+B, Ctrl+I and Ctrl+U toggle bold, italic and
  /// underline, as the toggles below do. Off by default.
  bool allowsEditingTextAttributes() const { return allowsEditingAttributes_; }
  void setAllowsEditingTextAttributes(bool allows) { allowsEditingAttributes_ = allows; }
  /// Gives each run inside `range` (UTF-16 code units) the attributes `restyled` makes of its own,
  /// line breaks included; the rest of the text, the cursor, the selection and the marks stay, and
  /// only the range is laid out again. The restyling joins the last edit's undo step, so that undo
  /// takes an edit and its restyling back together.
  void restyle(TextRange range,
               const std::function<foundation::TextAttributes(foundation::TextAttributes)>& restyled);
  /// Toggle a style over the selection (or for typing, without one), by what its start has.
  void toggleBoldface();
  void toggleItalics();
  void toggleUnderline();
  TextRange selectedRange() const;
  void setSelectedRange(TextRange range);
  const std::optional<std::string>& placeholder() const { return placeholder_; }
  void setPlaceholder(std::optional<std::string> placeholder);
  const graphics::Font& font() const { return font_; }
  void setFont(graphics::Font font);
  graphics::Color textColor() const { return textColor_; }
  void setTextColor(graphics::Color color);
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment alignment);
  /// Read-only text views can be selected and copied but never begin editing.
  bool isEditable() const { return editable_; }
  void setEditable(bool editable);
  /// Room between the bounds and the text.
  graphics::EdgeInsets textContainerInset() const { return inset_; }
  void setTextContainerInset(graphics::EdgeInsets inset);

  TextViewDelegate* delegate() const { return delegate_; }
  /// Observed, not owned.
  void setDelegate(TextViewDelegate* delegate) { delegate_ = delegate; }

  View* inputView() const { return session_->inputView(); }
  /// Shown instead of the keyboard while editing; the text view owns it.
  void setInputView(View* view) { session_->setInputView(view); }
  View* inputAccessoryView() const { return session_->inputAccessoryView(); }
  /// Shown over the keyboard while editing; the text view owns it.
  void setInputAccessoryView(View* view) { session_->setInputAccessoryView(view); }
  void reloadInputViews() { session_->reloadInputViews(); }
  View* inputPanel() const { return session_->panel(); }

  bool isEditing() const { return session_->isEditing(); }
  bool isFirstResponder() const { return isEditing(); }
  bool becomeFirstResponder();
  bool resignFirstResponder();

  /// Marks `ranges` (UTF-16 code units) with a `color` background drawn over the text, as a search
  /// shows its matches: the marks are no part of the text (nor of `attributedText`, nor of undo),
  /// they move with edits around them, and the next call replaces them. Setting the text clears them.
  void setHighlights(const std::vector<TextRange>& ranges, const graphics::Color& color);
  void clearHighlights();
  /// The marked ranges where they now are, in text order.
  std::vector<TextRange> highlights() const;
  /// The colour of the marks; none without marks.
  std::optional<graphics::Color> highlightColor() const;
  /// Pastes the clipboard's text at the cursor, replacing the selection, as Ctrl+V does.
  void paste();
  void insertText(std::string_view text) override;
  void deleteBackward() override;
  bool hasText() const override;
  /// The cursor's place, in UTF-16 code units from the start.
  std::int64_t cursorPosition() const;
  void setCursorPosition(std::int64_t position);

  /// Shows the bar at the trailing edge that tells which part of overflowing text is in view, for a
  /// moment; the bar also shows while the text scrolls. Text that fits shows none.
  void flashScrollIndicators();
  /// The bar while it shows; null otherwise.
  const View* scrollIndicator() const;

  /// The text wrapped at `size.width`, plus the insets.
  graphics::Size sizeThatFits(graphics::Size size) const override;
  void layoutSubviews() override;
  void touchesEnded(const std::vector<Touch>& touches) override;

  /// The Qt editor that holds the keyboard focus while editing (for tests that type).
  QWidget* editorWidget() const;

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void applyStyle();
  void placeEditor();
  /// Puts the cursor at the start and scrolls to the top.
  void showFromTheStart();
  void placeIndicator();
  /// Notes where the document changed, for `textChanged` to read the edit from.
  void contentsChanged(int position, int removed, int added);
  /// Has the paragraphs changed in [position, position + added) keep what their layout shaped, when
  /// long: Qt drops it after laying out and after each paint, and would analyse the whole paragraph
  /// again to draw the next frame or to find the cursor.
  void keepLayouts(int position, int added);
  /// Has the words around [from, to) that hold a cut drawn without the font's shaping (kerning,
  /// ligatures), and the rest with it, as part of the last edit's undo step. Shaping takes most of
  /// the time a long word is laid out in, and between its cut characters it would hardly show.
  void shapeWords(int from, int to);
  void textChanged();
  /// The edit from `acceptedText_` to the document; none when only styling changed.
  std::optional<TextChange> pendingEdit();
  /// Whether the delegate lets `change` in; while it is asked, the text reads as before the edit.
  bool editAccepted(const TextChange& change);
  /// Takes a refused edit back out of the document, so that undo never brings it back.
  void takeBack(const TextChange& change);
  /// The user's text: the document's without the cuts.
  QString ownText() const;
  /// Whether the document's [position, position + count) still reads as the user's text there.
  bool keepsItsText(int position, int count) const;
  /// Whether typing `typed` at the cursor (deleting, when empty) may make, split, join or shorten
  /// a word long enough to be cut, so that its cuts change with it.
  bool editMayCut(const QString& typed) const;
  /// Whether [from, to) of uncut text may be, or be part of, a word too long to wrap as it is (a
  /// bound that spares an edit of ordinary text from reading its document).
  bool longWordAround(int from, int to) const;
  /// Whether the document has a character other than a space at `place`.
  bool letterAt(int place) const;
  /// Whether `words`, the document's from `at` on, read back by their cuts as the user's text and
  /// have no stretch too long to wrap without one: edits inside a cut word can leave it so.
  bool readsAsCut(QStringView words, int at) const;
  /// `position` moved past the cuts after it (`forward`) or before it.
  int pastCuts(int position, bool forward) const;
  /// Notes where the last edit left the cursor, for a redo of its undo step.
  void rememberStepCursor();
  void forgetStepsAfter(int steps);
  /// Places the cursor after an undo or a redo as it would stand in the text without its cuts.
  void placeReplayedCursor(bool undone);
  /// Moves the cursor for an arrow, Backspace or Delete next to a cut; true when the key is done.
  bool keyAtCut(const QKeyEvent& key);
  /// Puts `text` in place of the selection as one edit, its long words cut before it is laid out.
  void insertCut(const QString& text);
  /// Unless they read as cut already, cuts the document's words around [from, to) as text set is
  /// cut, taking out the cuts no longer wanted, as part of the last edit's undo step.
  void cutAround(int from, int to);
  /// Where a place in the text stands in the document, which holds text to read with its long
  /// words cut; and the document's range [start, end) as a range of the text.
  std::int64_t inDocument(std::int64_t position) const;
  TextRange rangeOf(int start, int end) const;
  void toggle(const std::function<void(foundation::TextAttributes&, bool on)>& apply,
              const std::function<bool(const foundation::TextAttributes&)>& isOn);

  class Editor;
  /// Runs `insert` (the editor's own paste) and tells the delegate where the pasted text went in.
  void pasting(const std::function<void()>& insert);

  QTextEdit* editor_; // owned through Qt parenting
  std::unique_ptr<TextInputSession> session_;
  View* indicator_ = nullptr; // owned through Qt parenting
  std::uint64_t indicatorFade_ = 0;
  TextViewDelegate* delegate_ = nullptr;
  std::optional<std::string> placeholder_;
  graphics::Font font_;
  graphics::Color textColor_ = graphics::Color::black();
  TextAlignment alignment_ = TextAlignment::natural;
  graphics::EdgeInsets inset_{8, 0, 8, 0};
  bool editable_ = true;
  bool settingText_ = false;
  bool asking_ = false;
  bool replaying_ = false;
  bool allowsEditingAttributes_ = false;
  bool pasting_ = false;
  std::optional<TextRange> pasted_;   // where the paste under way went in, once accepted
  QString acceptedText_;              // as of the last edit the delegate let through
  Cuts cuts_;                         // put into the document, none in the user's text
  std::optional<TextChange> ownEdit_; // an edit made here, known without reading the document
  struct ChangedSpan {
    int position; // in the user's text, as `removed`
    int removed;
    int inDocument; // where the `added` characters went in the document
    int added;
  };
  /// What the document reported since the last edit was read; none when it reported more than one.
  std::optional<ChangedSpan> changed_;
  int changesReported_ = 0;
  /// Where each edit left the cursor, by the document's count of undo steps after it.
  std::map<int, std::int64_t> stepCursors_;
};

} // namespace platform::ui
