#include "platform/ui/text_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "platform/foundation/assert.h"
#include "platform/ui/animator.h"
#include "platform/ui/scroll_indicator.h"
#include "platform/ui/text_format.h"

namespace platform::ui {

using foundation::AttributedString;
using foundation::TextAttributes;
using graphics::Rect;
using graphics::Size;

namespace {

constexpr double kTextViewFontSize = 12;
// Formats remembered while a text is set: enough for any note's styles, few enough to look up fast.
constexpr std::size_t kRememberedFormats = 16;
constexpr graphics::Color kPlaceholderColor = graphics::Color::fromRgb255(60, 60, 67, 0.3);

Qt::Alignment blockAlignment(TextAlignment alignment) {
  switch (alignment) {
  case TextAlignment::left:
  case TextAlignment::natural:
    return Qt::AlignLeft;
  case TextAlignment::center:
    return Qt::AlignHCenter;
  case TextAlignment::right:
    return Qt::AlignRight;
  case TextAlignment::justified:
    return Qt::AlignJustify;
  }
  foundation::unreachable("unknown text alignment");
}

QString qString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A cut word goes on in a new paragraph every so many code units: Qt lays out a paragraph whole,
// and lays out only the paragraphs in view before the event loop turns again.
constexpr qsizetype kLongestCutParagraph = 16384;

// `cut` with a paragraph break in place of the cut every `kLongestCutParagraph` code units.
void breakIntoParagraphs(CutText& cut) {
  qsizetype paragraphStart = 0;
  for (const qsizetype place : cut.cuts.places()) {
    if (place - paragraphStart < kLongestCutParagraph) continue;
    cut.text[place] = QChar::ParagraphSeparator;
    paragraphStart = place + 1;
  }
}

// Ctrl+B, Ctrl+I, Ctrl+U: which toggle each key runs.
using Toggle = void (TextView::*)();
constexpr std::array<std::pair<int, Toggle>, 3> kStyleKeys{{{Qt::Key_B, &TextView::toggleBoldface},
                                                            {Qt::Key_I, &TextView::toggleItalics},
                                                            {Qt::Key_U, &TextView::toggleUnderline}}};

} // namespace

// The Qt editor, so that a paste (Ctrl+V, the edit menu) is known as one.
class TextView::Editor : public QTextEdit {
public:
  explicit Editor(TextView* owner) : QTextEdit(owner), owner_(owner) {}

protected:
  void insertFromMimeData(const QMimeData* source) override {
    owner_->pasting([&] { QTextEdit::insertFromMimeData(source); });
  }
  // A copy of cut text takes the text as it was set, without the spaces the cut put in.
  QMimeData* createMimeDataFromSelection() const override {
    if (owner_->cuts_.empty()) return QTextEdit::createMimeDataFromSelection();
    const QTextCursor cursor = textCursor();
    const QString plain = toPlainText();
    auto* data = new QMimeData;
    data->setText(owner_->cuts_.removedFrom(
        QStringView(plain).sliced(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()),
        cursor.selectionStart()));
    return data;
  }

  // Shown for the first time, the editor brings its cursor into view, which shapes a block again
  // to its end; text to read shown from its start has it in view already.
  void showEvent(QShowEvent* event) override {
    if (owner_->cuts_.empty() || textCursor().position() != 0 || verticalScrollBar()->value() != 0)
      QTextEdit::showEvent(event);
  }

private:
  TextView* owner_;
};

TextView::TextView(Rect frame)
    : View(frame), editor_(new Editor(this)), font_(graphics::Font::system(kTextViewFontSize)) {
  editor_->setAcceptRichText(false); // pasted text comes in plain
  editor_->installEventFilter(this);
  editor_->setFrameShape(QFrame::NoFrame);
  // Focus by click or by editing only: a window that becomes active must not start editing.
  editor_->setFocusPolicy(Qt::ClickFocus);
  editor_->viewport()->setAutoFillBackground(false);
  editor_->setAutoFillBackground(false);
  editor_->document()->setDocumentMargin(0);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The platform's thin indicator takes the place of the desktop scroll bar, as in scroll views.
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  indicator_ = ScrollIndicator::addTo(*this);
  session_ = std::make_unique<TextInputSession>(
      *this, *this, *editor_,
      TextInputSession::Hooks{
          [this] { return editable_ && (!delegate_ || delegate_->textViewShouldBeginEditing(*this)); },
          [this] {
            if (delegate_) delegate_->textViewDidBeginEditing(*this);
          },
          [this] { return !delegate_ || delegate_->textViewShouldEndEditing(*this); },
          [this] {
            if (delegate_) delegate_->textViewDidEndEditing(*this);
          },
          {}}); // no Tab hook: Tab types a tab character
  QObject::connect(
      editor_->document(), &QTextDocument::contentsChange, editor_,
      [this](int position, int removed, int added) { contentsChanged(position, removed, added); });
  QObject::connect(editor_, &QTextEdit::textChanged, editor_, [this] { textChanged(); });
  // The user scrolling (wheel, drag) shows the bar; text set by code does not.
  QObject::connect(editor_->verticalScrollBar(), &QScrollBar::actionTriggered, editor_,
                   [this] { flashScrollIndicators(); });
  // The action comes before the move: a bar that shows follows the text to where it lands.
  QObject::connect(editor_->verticalScrollBar(), &QScrollBar::valueChanged, editor_, [this] {
    if (!indicator_->isHidden()) placeIndicator();
  });
  applyStyle();
  placeEditor();
}

TextView::~TextView() {
  Animator::shared().cancelScheduled(indicatorFade_);
  session_.reset();
}

std::string TextView::text() const {
  const QString shown = asking_ ? acceptedText_ : editor_->toPlainText();
  return cuts_.empty() ? shown.toStdString() : cuts_.removedFrom(shown, 0).toStdString();
}

void TextView::setText(const std::string& text) {
  setAttributedText(AttributedString(text));
}

AttributedString TextView::attributedText() const {
  AttributedString text;
  for (QTextBlock block = editor_->document()->begin(); block.isValid(); block = block.next()) {
    // A paragraph break the cut put in is no part of the text.
    if (block != editor_->document()->begin() && !cuts_.at(block.position() - 1))
      text.append("\n", textAttributes(block.charFormat(), font_));
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      text.append(cuts_.removedFrom(fragment.fragment().text(), fragment.fragment().position()).toStdString(),
                  textAttributes(fragment.fragment().charFormat(), font_));
  }
  return text;
}

void TextView::setAttributedText(const AttributedString& text) {
  settingText_ = true;
  QTextDocument& document = *editor_->document();
  // Text set by code starts a new history: undo never goes back past it.
  document.setUndoRedoEnabled(false);
  clearHighlights(); // they marked the text that goes
  editor_->clear();
  // The style goes on before the text rather than after it, so that the text is laid out once (a
  // long paragraph costs seconds per layout).
  applyStyle();
  // Text to read has its long words cut, so that it wraps in time of its length; text to edit
  // stays as typed, each place in it where the user's keys put it.
  std::optional<CutText> cut =
      editable_ ? std::nullopt : withLongWordsCut(qString(text.string()), LongCharacters::kept);
  if (cut) breakIntoParagraphs(*cut);
  cuts_ = cut ? cut->cuts : Cuts();
  qsizetype runStart = 0;
  const auto shown = [&](std::string_view part) {
    QString run = qString(part);
    if (!cut) return run;
    const qsizetype start = cuts_.cut(runStart);
    runStart += run.size();
    return cut->text.sliced(start, cuts_.cut(runStart) - start);
  };
  QTextCursor cursor(&document);
  // One edit block: the layout runs once for the whole text, not once a run. A long note has
  // thousands of runs in a handful of styles, so each style's format is made once.
  cursor.beginEditBlock();
  std::vector<std::pair<const TextAttributes*, QTextCharFormat>> formats;
  text.enumerateRuns([&](const foundation::AttributeRun& run, std::string_view part) {
    auto known = std::find_if(formats.begin(), formats.end(),
                              [&](const auto& format) { return *format.first == run.attributes; });
    if (known != formats.end()) return cursor.insertText(shown(part), known->second);
    const QTextCharFormat format = charFormat(font_, run.attributes);
    if (formats.size() < kRememberedFormats) formats.emplace_back(&run.attributes, format);
    cursor.insertText(shown(part), format);
  });
  cursor.endEditBlock();
  document.setUndoRedoEnabled(true);
  settingText_ = false;
  acceptedText_ = editor_->toPlainText();
  changed_.reset();
  changesReported_ = 0;
  // Typing goes on after the text (the cursor is left there); text to read is shown from its start.
  if (!editable_) showFromTheStart();
}

void TextView::showFromTheStart() {
  editor_->moveCursor(QTextCursor::Start);
  editor_->verticalScrollBar()->setValue(0);
}

TextAttributes TextView::typingAttributes() const {
  return textAttributes(editor_->currentCharFormat(), font_);
}

void TextView::setTypingAttributes(const TextAttributes& attributes) {
  editor_->setCurrentCharFormat(charFormat(font_, attributes));
}

void TextView::toggleBoldface() {
  toggle([](TextAttributes& a, bool on) { a.bold = on; }, [](const TextAttributes& a) { return a.bold; });
}

void TextView::toggleItalics() {
  toggle([](TextAttributes& a, bool on) { a.italic = on; }, [](const TextAttributes& a) { return a.italic; });
}

void TextView::toggleUnderline() {
  toggle([](TextAttributes& a, bool on) { a.underline = on; },
         [](const TextAttributes& a) { return a.underline; });
}

void TextView::toggle(const std::function<void(TextAttributes&, bool)>& apply,
                      const std::function<bool(const TextAttributes&)>& isOn) {
  QTextCursor cursor = editor_->textCursor();
  const bool on = !isOn(typingAttributes());
  if (!cursor.hasSelection()) {
    TextAttributes typing = typingAttributes();
    apply(typing, on);
    return setTypingAttributes(typing);
  }
  // Each run keeps its other attributes; only the toggled one changes.
  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  for (int position = start; position < end; ++position) {
    QTextCursor one(editor_->document());
    one.setPosition(position);
    one.setPosition(position + 1, QTextCursor::KeepAnchor);
    TextAttributes attributes = textAttributes(one.charFormat(), font_);
    apply(attributes, on);
    one.setCharFormat(charFormat(font_, attributes));
  }
}

void TextView::restyle(TextRange range, const std::function<TextAttributes(TextAttributes)>& restyled) {
  QTextDocument& document = *editor_->document();
  const std::int64_t last = std::max(0, document.characterCount() - 1);
  const int from = static_cast<int>(std::clamp<std::int64_t>(inDocument(range.location), 0, last));
  const int to =
      static_cast<int>(std::clamp<std::int64_t>(inDocument(range.location + range.length), from, last));
  struct Piece {
    int start;
    int end;
    TextAttributes attributes;
  };
  // Read first: setting formats splits and merges the fragments being walked.
  std::vector<Piece> pieces;
  const auto add = [&](int start, int end, const QTextCharFormat& format) {
    start = std::max(start, from);
    end = std::min(end, to);
    if (start < end) pieces.push_back({start, end, restyled(textAttributes(format, font_))});
  };
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
       block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      add(fragment.fragment().position(), fragment.fragment().position() + fragment.fragment().length(),
          fragment.fragment().charFormat());
    // The line break after the block carries the next block's format, as `attributedText` reads it.
    const int lineBreak = block.position() + block.length() - 1;
    if (block.next().isValid()) add(lineBreak, lineBreak + 1, block.next().charFormat());
  }
  QTextCursor cursor(&document);
  cursor.joinPreviousEditBlock();
  for (const Piece& piece : pieces) {
    cursor.setPosition(piece.start);
    cursor.setPosition(piece.end, QTextCursor::KeepAnchor);
    cursor.setCharFormat(charFormat(font_, piece.attributes));
  }
  cursor.endEditBlock();
}

TextRange TextView::selectedRange() const {
  const QTextCursor cursor = editor_->textCursor();
  return rangeOf(cursor.selectionStart(), cursor.selectionEnd());
}

void TextView::setSelectedRange(TextRange range) {
  const std::int64_t last = editor_->document()->characterCount() - 1;
  QTextCursor cursor = editor_->textCursor();
  cursor.setPosition(static_cast<int>(std::clamp<std::int64_t>(inDocument(range.location), 0, last)));
  cursor.setPosition(
      static_cast<int>(std::clamp<std::int64_t>(inDocument(range.location + range.length), 0, last)),
      QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
}

std::int64_t TextView::inDocument(std::int64_t position) const {
  return cuts_.cut(position);
}

TextRange TextView::rangeOf(int start, int end) const {
  const std::int64_t location = cuts_.original(start);
  return {location, cuts_.original(end) - location};
}

void TextView::contentsChanged(int position, int removed, int added) {
  if (settingText_) return;
  changed_ = ChangedSpan{position, removed, added};
  ++changesReported_;
}

namespace {

// The document's characters as plain text shows them (line and paragraph breaks as "\n").
QString plainText(QTextDocument& document, int from, int count) {
  QTextCursor cursor(&document);
  cursor.setPosition(from);
  cursor.setPosition(from + count, QTextCursor::KeepAnchor);
  QString text = cursor.selectedText();
  for (QChar& character : text) {
    if (character == QChar::ParagraphSeparator || character == QChar::LineSeparator) character = u'\n';
    if (character == QChar::Nbsp) character = u' ';
  }
  return text;
}

// With the last undone step done again: the styled text that `lost` puts back into the text
// before the refused `change`, as the document held it (empty when it held none).
QTextDocumentFragment refusedDocumentSlice(QTextDocument& document, const TextChange& change,
                                           const TextChange& lost) {
  if (lost.replacement.isEmpty()) return {};
  const qsizetype from = lost.range.location;
  const qsizetype to = from + lost.replacement.size();
  // Where that text stands with the refused edit in: before it as it is, after it moved along.
  qsizetype shift = 0;
  if (from >= change.range.location + change.range.length)
    shift = change.replacement.size() - change.range.length;
  else if (to > change.range.location)
    return {};
  document.redo();
  QTextCursor cursor(&document);
  cursor.setPosition(static_cast<int>(from + shift));
  cursor.setPosition(static_cast<int>(to + shift), QTextCursor::KeepAnchor);
  QTextDocumentFragment slice = cursor.selection();
  document.undo();
  return slice;
}

} // namespace

std::optional<TextChange> TextView::pendingEdit() {
  QTextDocument& document = *editor_->document();
  const qsizetype length = document.characterCount() - 1; // without the closing paragraph mark
  const std::optional<ChangedSpan> span = changesReported_ == 1 ? changed_ : std::nullopt;
  changed_.reset();
  changesReported_ = 0;
  TextChange change;
  // The document reports the stretch it touched; only that stretch is compared, so a keystroke
  // costs the same in a long note as in a short one.
  const int from = span ? std::clamp(span->position, 0, static_cast<int>(length)) : 0;
  const QString before = span ? acceptedText_.mid(from, span->removed) : QString();
  const int added = span ? std::clamp(span->added, 0, static_cast<int>(length) - from) : 0;
  if (span && acceptedText_.size() - before.size() + added == length) {
    change = changeBetween(before, plainText(document, from, added));
    change.range.location += from;
  } else {
    change = changeBetween(acceptedText_, editor_->toPlainText());
  }
  if (change.range.length == 0 && change.replacement.isEmpty()) return std::nullopt;
  return change;
}

void TextView::textChanged() {
  if (settingText_) return;
  const std::optional<TextChange> change = pendingEdit();
  if (!change) return; // styling alone changed: nothing to ask
  if (!editAccepted(*change)) return takeBack(*change);
  acceptedText_.replace(change->range.location, change->range.length, change->replacement);
  if (pasting_) pasted_ = TextRange{change->range.location, change->replacement.size()};
  if (delegate_) delegate_->textViewDidChange(*this);
}

void TextView::pasting(const std::function<void()>& insert) {
  pasting_ = true;
  pasted_.reset();
  insert();
  pasting_ = false;
  const std::optional<TextRange> pasted = std::exchange(pasted_, std::nullopt);
  if (pasted && delegate_) delegate_->textViewDidPaste(*this, *pasted);
}

bool TextView::editAccepted(const TextChange& change) {
  if (!delegate_ || replaying_) return true;
  // The edit is already in the document, as that edit only (undo stays whole); the delegate reads
  // the text as it was before it.
  asking_ = true;
  const bool accepted =
      delegate_->textViewShouldChangeText(*this, change.range, change.replacement.toStdString());
  asking_ = false;
  return accepted;
}

void TextView::takeBack(const TextChange& change) {
  QTextDocument& document = *editor_->document();
  settingText_ = true;
  // Undo takes the refused edit out, removed text back in with its styling. Typing joins the
  // keystrokes before it into the same undo step: those come back as one step of their own.
  document.undo();
  const QString undone = editor_->toPlainText();
  if (undone != acceptedText_) {
    const TextChange lost = changeBetween(undone, acceptedText_);
    const QTextDocumentFragment styled = refusedDocumentSlice(document, change, lost);
    QTextCursor cursor(&document);
    cursor.setPosition(static_cast<int>(lost.range.location));
    cursor.setPosition(static_cast<int>(lost.range.location + lost.range.length), QTextCursor::KeepAnchor);
    if (!styled.isEmpty())
      cursor.insertFragment(styled);
    else if (lost.replacement.isEmpty())
      cursor.removeSelectedText();
    else
      cursor.insertText(lost.replacement);
  }
  document.clearUndoRedoStacks(QTextDocument::RedoStack);
  settingText_ = false;
  changed_.reset();
  changesReported_ = 0;
}

bool TextView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Undo and redo replay edits the delegate let through once.
  if (const std::optional<bool> undo = undoOrRedo(*key); undo && editable_) {
    replay(*editor_, *undo, replaying_);
    return true;
  }
  if (!allowsEditingAttributes_ || key->modifiers() != Qt::ControlModifier) return false;
  for (const auto& [code, action] : kStyleKeys) {
    if (key->key() != code) continue;
    (this->*action)();
    return true;
  }
  return false;
}

void TextView::setPlaceholder(std::optional<std::string> placeholder) {
  placeholder_ = std::move(placeholder);
  editor_->setPlaceholderText(QString::fromStdString(placeholder_.value_or("")));
}

void TextView::setFont(graphics::Font font) {
  font_ = std::move(font);
  applyStyle();
}

void TextView::setTextColor(graphics::Color color) {
  textColor_ = color;
  applyStyle();
}

void TextView::setTextAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  applyStyle();
}

void TextView::setEditable(bool editable) {
  editable_ = editable;
  editor_->setReadOnly(!editable);
  // Long words are cut in text to read only: the text is set again, cut or whole as it now shows.
  if (editable ? !cuts_.empty() : withLongWordsCut(editor_->toPlainText(), LongCharacters::kept).has_value())
    setAttributedText(attributedText());
  if (editable) return;
  resignFirstResponder();
  // Left where typing would go on (at the end), a long text would open scrolled to its end.
  showFromTheStart();
}

void TextView::setTextContainerInset(graphics::EdgeInsets inset) {
  inset_ = inset;
  placeEditor();
}

void TextView::applyStyle() {
  editor_->setFont(font_.qFont());
  QPalette palette = editor_->palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Window, Qt::transparent);
  palette.setColor(QPalette::Text, textColor_.toQColor());
  palette.setColor(QPalette::PlaceholderText, kPlaceholderColor.toQColor());
  editor_->setPalette(palette);
  QTextOption option = editor_->document()->defaultTextOption();
  option.setAlignment(blockAlignment(alignment_));
  editor_->document()->setDefaultTextOption(option);
}

bool TextView::becomeFirstResponder() {
  return session_->begin();
}

bool TextView::resignFirstResponder() {
  return session_->end(false);
}

void TextView::setHighlights(const std::vector<TextRange>& ranges, const graphics::Color& color) {
  QList<QTextEdit::ExtraSelection> marks;
  marks.reserve(static_cast<qsizetype>(ranges.size()));
  const int end = std::max(0, editor_->document()->characterCount() - 1);
  for (const TextRange& range : ranges) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(editor_->document());
    mark.cursor.setPosition(std::clamp(static_cast<int>(inDocument(range.location)), 0, end));
    mark.cursor.setPosition(std::clamp(static_cast<int>(inDocument(range.location + range.length)), 0, end),
                            QTextCursor::KeepAnchor);
    mark.format.setBackground(color.toQColor());
    marks.push_back(mark);
  }
  // One repaint for the lot: otherwise every mark that comes or goes asks for its own. Only the
  // viewport's own switch is put back: updates an ancestor has turned off (a hidden or offscreen
  // window, a view its superview paints) would otherwise stay off for good once it turns them on.
  QWidget* viewport = editor_->viewport();
  const bool switchedOff = viewport->testAttribute(Qt::WA_ForceUpdatesDisabled);
  viewport->setUpdatesEnabled(false);
  editor_->setExtraSelections(marks);
  if (!switchedOff) viewport->setUpdatesEnabled(true);
}

void TextView::clearHighlights() {
  setHighlights({}, {});
}

std::vector<TextRange> TextView::highlights() const {
  std::vector<TextRange> ranges;
  for (const QTextEdit::ExtraSelection& mark : editor_->extraSelections())
    ranges.push_back(rangeOf(mark.cursor.selectionStart(), mark.cursor.selectionEnd()));
  return ranges;
}

std::optional<graphics::Color> TextView::highlightColor() const {
  const QList<QTextEdit::ExtraSelection> marks = editor_->extraSelections();
  if (marks.isEmpty()) return std::nullopt;
  const QColor color = marks.front().format.background().color();
  return graphics::Color(color.redF(), color.greenF(), color.blueF(), color.alphaF());
}

void TextView::paste() {
  editor_->paste();
}

void TextView::insertText(std::string_view text) {
  editor_->insertPlainText(qString(text));
}

void TextView::deleteBackward() {
  // The editor's own cursor follows the change; setting this copy back would undo where a
  // delegate's answer left it.
  QTextCursor cursor = editor_->textCursor();
  cursor.deletePreviousChar();
}

bool TextView::hasText() const {
  return !editor_->document()->isEmpty();
}

std::int64_t TextView::cursorPosition() const {
  return cuts_.original(editor_->textCursor().position());
}

void TextView::setCursorPosition(std::int64_t position) {
  QTextCursor cursor = editor_->textCursor();
  cursor.setPosition(static_cast<int>(
      std::clamp<std::int64_t>(inDocument(position), 0, editor_->document()->characterCount() - 1)));
  editor_->setTextCursor(cursor);
}

QWidget* TextView::editorWidget() const {
  return editor_;
}

Size TextView::sizeThatFits(Size size) const {
  const double width = std::max(0.0, size.width - inset_.left - inset_.right);
  // A copy, so that styled runs measure at their own sizes and the shown text keeps its width.
  std::unique_ptr<QTextDocument> document(editor_->document()->clone());
  document->setDocumentMargin(0);
  document->setTextWidth(width);
  return {size.width, std::ceil(document->size().height()) + inset_.top + inset_.bottom};
}

void TextView::placeEditor() {
  editor_->setGeometry(toWidget().mapRect(bounds().insetBy(inset_).toQt()).toRect());
}

void TextView::layoutSubviews() {
  View::layoutSubviews();
  placeEditor();
}

void TextView::flashScrollIndicators() {
  if (editor_->verticalScrollBar()->maximum() <= 0) {
    indicator_->setHidden(true);
    return;
  }
  indicator_->setHidden(false);
  bringSubviewToFront(indicator_);
  placeIndicator();
  Animator::shared().cancelScheduled(indicatorFade_);
  indicatorFade_ =
      Animator::shared().schedule(ScrollIndicator::kShowSeconds, [this] { indicator_->setHidden(true); });
}

const View* TextView::scrollIndicator() const {
  return indicator_->isHidden() ? nullptr : indicator_;
}

void TextView::placeIndicator() {
  // The editor scrolls in its own pixels; shares of its range place the bar in points.
  const QScrollBar& bar = *editor_->verticalScrollBar();
  const double visible = bounds().height();
  const double page = std::max(bar.pageStep(), 1);
  const double content = visible * (bar.maximum() + page) / page;
  const double fraction = bar.maximum() > 0 ? double(bar.value()) / bar.maximum() : 0;
  const auto [y, height] = ScrollIndicator::along(visible, content, fraction);
  indicator_->setFrame({bounds().maxX() - ScrollIndicator::kMargin - ScrollIndicator::kThickness,
                        bounds().minY() + y, ScrollIndicator::kThickness, height});
}

void TextView::resizeEvent(QResizeEvent* event) {
  View::resizeEvent(event);
  placeEditor();
}

void TextView::touchesEnded(const std::vector<Touch>& touches) {
  View::touchesEnded(touches);
  if (!isEditing() && editable_) becomeFirstResponder();
}

} // namespace platform::ui
