#include "platform/ui/text_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <unordered_map>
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
#include <QTextLayout>

#include "platform/foundation/assert.h"
#include "platform/ui/accessible_editor.h"
#include "platform/ui/animator.h"
#include "platform/ui/key_view_loop.h"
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
constexpr QChar kZeroWidthSpace(0x200b);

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
    if (!source->hasText()) return;
    owner_->pasting([&] { owner_->insertCut(source->text()); });
  }
  // A key that edits next to a long word is one undo step with the cuts it brings, begun at the
  // cursor: undo puts the cursor back where its step began.
  void keyPressEvent(QKeyEvent* event) override {
    const bool deletes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    if ((event->text().isEmpty() && !deletes) || !owner_->editMayCut(deletes ? QString() : event->text()))
      return QTextEdit::keyPressEvent(event);
    QTextCursor step = textCursor();
    step.beginEditBlock();
    QTextEdit::keyPressEvent(event);
    step.endEditBlock();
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
          // Tab and Shift+Tab move on, as from a field: a description has no use for a tab character.
          [this](bool forward) { KeyViewLoop::moveEditing(*this, forward); }});
  QObject::connect(
      editor_->document(), &QTextDocument::contentsChange, editor_,
      [this](int position, int removed, int added) { contentsChanged(position, removed, added); });
  QObject::connect(editor_, &QTextEdit::textChanged, editor_, [this] { textChanged(); });
  // A new step takes the place of those undone, which are no longer there to redo.
  QObject::connect(editor_->document(), &QTextDocument::undoCommandAdded, editor_,
                   [this] { forgetStepsAfter(editor_->document()->availableUndoSteps() - 1); });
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
  return (asking_ ? acceptedText_ : ownText()).toStdString();
}

QString TextView::ownText() const {
  const QString shown = editor_->toPlainText();
  return cuts_.empty() ? shown : cuts_.removedFrom(shown, 0);
}

void TextView::setText(const std::string& text) {
  setAttributedText(AttributedString(text));
}

AttributedString TextView::attributedText() const {
  AttributedString text;
  // A long note has thousands of fragments in a handful of formats: each format is read once.
  std::unordered_map<int, TextAttributes> readFormats;
  const auto attributesOf = [&](int index, const auto& holder) -> const TextAttributes& {
    auto known = readFormats.find(index);
    if (known == readFormats.end())
      known = readFormats.emplace(index, textAttributes(holder.charFormat(), font_)).first;
    return known->second;
  };
  for (QTextBlock block = editor_->document()->begin(); block.isValid(); block = block.next()) {
    // A paragraph break the cut put in is no part of the text.
    if (block != editor_->document()->begin() && !cuts_.at(block.position() - 1))
      text.append("\n", attributesOf(block.charFormatIndex(), block));
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment part = fragment.fragment();
      text.append(cuts_.removedFrom(part.text(), part.position()).toStdString(),
                  attributesOf(part.charFormatIndex(), part));
    }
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
  // Long words are cut, so that the text wraps in time of its length; text to read also goes on
  // in new paragraphs (text to edit keeps the user's own, which the editor's keys move by).
  std::optional<CutText> cut = withLongWordsCut(qString(text.string()), LongCharacters::kept);
  if (cut && !editable_) breakIntoParagraphs(*cut);
  cuts_ = cut ? std::move(cut->cuts) : Cuts();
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
  if (cut) shapeWords(0, document.characterCount() - 1);
  cursor.endEditBlock();
  document.setUndoRedoEnabled(true);
  stepCursors_.clear();
  settingText_ = false;
  acceptedText_ = ownText();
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
  keepLayouts(position, added);
  if (settingText_ || ownEdit_) return;
  ++changesReported_;
  if (replaying_) return; // the text undone or redone is read whole
  const qsizetype from = cuts_.original(position);
  const qsizetype removedOwn = cuts_.original(position + removed) - from;
  // What the user's keys put in is their own text; a stretch only restyled keeps its cuts.
  if (!cuts_.empty() && !(removed == added && keepsItsText(position, added)))
    cuts_ = cuts_.edited(position, removed, added);
  changed_ = ChangedSpan{static_cast<int>(from), static_cast<int>(removedOwn), position, added};
}

void TextView::keepLayouts(int position, int added) {
  const QTextDocument& document = *editor_->document();
  for (QTextBlock block = document.findBlock(position);
       block.isValid() && block.position() <= position + added; block = block.next())
    if (block.length() > kLongestCutParagraph) block.layout()->setCacheEnabled(true);
}

namespace {

// A cut word is mostly zero-width spaces, which are no spaces: told so without Qt's tables.
bool isSpace(QChar character) {
  return character != kZeroWidthSpace && character.isSpace();
}

// A stretch of text that is a word holding a cut, or the text between such words.
struct Stretch {
  qsizetype end;
  bool unshaped;
};

// The stretches of `text`, whole words from the place `at` on, in places of `at`'s text.
std::vector<Stretch> stretchesOf(QStringView text, const Cuts& cuts, qsizetype at) {
  std::vector<Stretch> stretches;
  for (qsizetype start = 0; start < text.size();) {
    const bool space = isSpace(text.at(start));
    qsizetype end = start;
    while (end < text.size() && isSpace(text.at(end)) == space)
      ++end;
    const auto cut = std::lower_bound(cuts.places().begin(), cuts.places().end(), at + start);
    const bool unshaped = !space && cut != cuts.places().end() && *cut < at + end;
    if (!stretches.empty() && stretches.back().unshaped == unshaped)
      stretches.back().end = at + end;
    else
      stretches.push_back({at + end, unshaped});
    start = end;
  }
  return stretches;
}

// [from, to) of `shown` widened to the words it touches.
std::pair<int, int> wholeWords(const QString& shown, int from, int to) {
  from = std::clamp(from, 0, static_cast<int>(shown.size()));
  to = std::clamp(to, from, static_cast<int>(shown.size()));
  while (from > 0 && !shown.at(from - 1).isSpace())
    --from;
  while (to < shown.size() && !shown.at(to).isSpace())
    ++to;
  return {from, to};
}

bool isUnshaped(const QTextCharFormat& format) {
  return (format.fontStyleStrategy() & QFont::PreferNoShaping) != 0;
}

// `format`, drawn without the font's shaping or with it.
QTextCharFormat shapedAs(QTextCharFormat format, bool unshaped) {
  if (isUnshaped(format) == unshaped) return format;
  format.setFontStyleStrategy(QFont::StyleStrategy(format.fontStyleStrategy() ^ QFont::PreferNoShaping));
  return format;
}

} // namespace

void TextView::shapeWords(int from, int to) {
  QTextDocument& document = *editor_->document();
  const QString shown = document.toRawText();
  std::tie(from, to) = wholeWords(shown, from, to);
  const std::vector<Stretch> stretches = stretchesOf(QStringView(shown).sliced(from, to - from), cuts_, from);
  struct Piece {
    int start;
    int end;
    QTextCharFormat format;
  };
  std::vector<Piece> pieces;
  auto stretch = stretches.begin();
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
       block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      const int start = std::max(piece.position(), from);
      const int end = std::min(piece.position() + piece.length(), to);
      for (int at = start; at < end;) {
        while (stretch->end <= at)
          ++stretch;
        const int until = std::min(end, static_cast<int>(stretch->end));
        if (isUnshaped(piece.charFormat()) != stretch->unshaped)
          pieces.push_back({at, until, shapedAs(piece.charFormat(), stretch->unshaped)});
        at = until;
      }
    }
  if (pieces.empty()) return;
  const bool wasSetting = std::exchange(settingText_, true);
  QTextCursor cursor(&document);
  cursor.joinPreviousEditBlock();
  for (const Piece& piece : pieces) {
    cursor.setPosition(piece.start);
    cursor.setPosition(piece.end, QTextCursor::KeepAnchor);
    cursor.setCharFormat(piece.format);
  }
  cursor.endEditBlock();
  settingText_ = wasSetting;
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
  // Without the closing paragraph mark.
  const qsizetype shown = document.characterCount() - 1;
  const qsizetype length = shown - static_cast<qsizetype>(cuts_.places().size());
  const std::optional<ChangedSpan> span = changesReported_ == 1 && !replaying_ ? changed_ : std::nullopt;
  changed_.reset();
  changesReported_ = 0;
  TextChange change;
  // The document reports the stretch it touched; only that stretch is compared, so a keystroke
  // costs the same in a long note as in a short one.
  const int from = span ? std::clamp(span->position, 0, static_cast<int>(length)) : 0;
  const QString before = span ? acceptedText_.mid(from, span->removed) : QString();
  const int at = span ? std::clamp(span->inDocument, 0, static_cast<int>(shown)) : 0;
  const int added = span ? std::clamp(span->added, 0, static_cast<int>(shown) - at) : 0;
  const QString after = span ? cuts_.removedFrom(plainText(document, at, added), at) : QString();
  if (span && acceptedText_.size() - before.size() + after.size() == length) {
    change = changeBetween(before, after);
    change.range.location += from;
  } else {
    change = changeBetween(acceptedText_, ownText());
  }
  if (change.range.length == 0 && change.replacement.isEmpty()) return std::nullopt;
  return change;
}

void TextView::textChanged() {
  if (settingText_) return;
  // Undo and redo bring back text as it was cut after its edit.
  if (replaying_ && editable_) cuts_ = cutsOf(editor_->toPlainText());
  std::optional<TextChange> change = std::exchange(ownEdit_, std::nullopt);
  const bool cutAlready = change.has_value() || replaying_; // made here, or as it was
  if (change) {
    changed_.reset();
    changesReported_ = 0;
  } else {
    change = pendingEdit();
  }
  // Styling alone changed, or an empty paste: nothing to ask.
  if (!change || (change->range.length == 0 && change->replacement.isEmpty())) return;
  if (!editAccepted(*change)) return takeBack(*change);
  acceptedText_.replace(change->range.location, change->range.length, change->replacement);
  if (!cutAlready)
    cutAround(static_cast<int>(cuts_.cut(change->range.location)),
              static_cast<int>(cuts_.cut(change->range.location + change->replacement.size())));
  if (pasting_) pasted_ = TextRange{change->range.location, change->replacement.size()};
  if (!replaying_) rememberStepCursor();
  if (delegate_) delegate_->textViewDidChange(*this);
}

void TextView::rememberStepCursor() {
  const int steps = editor_->document()->availableUndoSteps();
  forgetStepsAfter(steps);
  stepCursors_[steps] = cursorPosition();
}

void TextView::forgetStepsAfter(int steps) {
  stepCursors_.erase(stepCursors_.upper_bound(steps), stepCursors_.end());
}

void TextView::placeReplayedCursor(bool undone) {
  // Undo leaves the cursor where the undone step began. Redo would leave it after the step's last
  // edit, which may be a cut: it goes where the step left it.
  if (!undone)
    if (const auto left = stepCursors_.find(editor_->document()->availableUndoSteps());
        left != stepCursors_.end())
      setCursorPosition(left->second);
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
  if (editable_) cuts_ = cutsOf(editor_->toPlainText());
  const QString undone = ownText();
  if (undone != acceptedText_) {
    const TextChange lost = changeBetween(undone, acceptedText_);
    // Places in cut text are not those of the user's: the lost text comes back plain there.
    const QTextDocumentFragment styled =
        cuts_.empty() ? refusedDocumentSlice(document, change, lost) : QTextDocumentFragment();
    const int from = static_cast<int>(inDocument(lost.range.location));
    const int to = static_cast<int>(inDocument(lost.range.location + lost.range.length));
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    if (!styled.isEmpty())
      cursor.insertFragment(styled);
    else if (lost.replacement.isEmpty())
      cursor.removeSelectedText();
    else
      cursor.insertText(lost.replacement);
    cuts_ = cuts_.edited(from, to - from, lost.replacement.size());
    cutAround(from, from + static_cast<int>(lost.replacement.size()));
  }
  document.clearUndoRedoStacks(QTextDocument::RedoStack);
  settingText_ = false;
  changed_.reset();
  changesReported_ = 0;
}

bool TextView::keepsItsText(int position, int count) const {
  const QString now = plainText(*editor_->document(), position, count);
  for (auto place = std::lower_bound(cuts_.places().begin(), cuts_.places().end(), position);
       place != cuts_.places().end() && *place < position + count; ++place) {
    const QChar cut = now.at(*place - position);
    if (cut != kZeroWidthSpace && cut != u'\n') return false;
  }
  const qsizetype from = cuts_.original(position);
  return cuts_.removedFrom(now, position) ==
         QStringView(acceptedText_).mid(from, cuts_.original(position + count) - from);
}

bool TextView::editMayCut(const QString& typed) const {
  const QTextCursor cursor = editor_->textCursor();
  const QTextDocument& document = *editor_->document();
  // The letters the edit joins to, up to a space or a cut on either side, past the character
  // beside it on each side when it may delete that one.
  const auto unbroken = [&](int place) {
    return place >= 0 && place < document.characterCount() - 1 && !cuts_.at(place) &&
           !document.characterAt(place).isSpace();
  };
  const bool letter = typed.size() == 1 && !typed.at(0).isSpace() && typed.at(0) != kZeroWidthSpace;
  const int beside = letter ? 0 : 1;
  qsizetype run = 1 + 2 * beside;
  for (int place = cursor.selectionStart() - 1 - beside; run <= kLongestWrappedWord && unbroken(place);
       --place)
    ++run;
  for (int place = cursor.selectionEnd() + beside; run <= kLongestWrappedWord && unbroken(place); ++place)
    ++run;
  // A letter typed into a word adds to it only; any other edit can take out, split or join the
  // words either side, and with them their cuts.
  if (letter && !cursor.hasSelection()) return run > kLongestWrappedWord;
  const auto near = std::lower_bound(cuts_.places().begin(), cuts_.places().end(),
                                     cursor.selectionStart() - 2 * kLongestWrappedWord - 2);
  return run > kLongestWrappedWord ||
         (near != cuts_.places().end() && *near < cursor.selectionEnd() + 2 * kLongestWrappedWord + 2);
}

int TextView::pastCuts(int position, bool forward) const {
  if (forward) {
    while (cuts_.at(position))
      ++position;
  } else {
    while (position > 0 && cuts_.at(position - 1))
      --position;
  }
  return position;
}

bool TextView::keyAtCut(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  QTextCursor cursor = editor_->textCursor();
  const int code = key.key();
  if (code == Qt::Key_Backspace || code == Qt::Key_Delete) {
    if (modifiers != Qt::NoModifier || cursor.hasSelection()) return false;
    // The key takes the user's character beside the cursor, not the cut between them.
    cursor.setPosition(pastCuts(cursor.position(), code == Qt::Key_Delete));
    editor_->setTextCursor(cursor);
    return false;
  }
  if (code != Qt::Key_Left && code != Qt::Key_Right) return false;
  const Qt::KeyboardModifiers moves = modifiers & ~Qt::ShiftModifier;
  if (moves != Qt::NoModifier && moves != Qt::ControlModifier) return false;
  if (modifiers == Qt::NoModifier && cursor.hasSelection()) return false;
  const auto mode = modifiers & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
  const int start = cursor.position();
  if (moves == Qt::ControlModifier) {
    // Each character of a cut word is a word of its own to the editor: on to the word's end.
    const auto direction = code == Qt::Key_Left ? QTextCursor::WordLeft : QTextCursor::WordRight;
    while (cursor.movePosition(direction, mode) && cursor.position() > 0 && cuts_.at(cursor.position() - 1)) {
    }
  } else {
    // A cut is a cursor stop of its own to the editor: the cursor goes on until it crosses the
    // user's text, and forward past the cuts after it.
    const auto direction = code == Qt::Key_Left ? QTextCursor::Left : QTextCursor::Right;
    const qsizetype from = cuts_.original(start);
    while (cursor.movePosition(direction, mode) && cuts_.original(cursor.position()) == from) {
    }
  }
  if (cursor.position() > start) cursor.setPosition(pastCuts(cursor.position(), true), mode);
  editor_->setTextCursor(cursor);
  return true;
}

void TextView::insertCut(const QString& text) {
  QTextDocument& document = *editor_->document();
  QTextCursor cursor = editor_->textCursor();
  const int from = cursor.selectionStart();
  const int to = cursor.selectionEnd();
  const int before = document.characterCount();
  TextChange change{rangeOf(from, to), {}};
  // One edit, laid out once: the text goes in with its long words cut, before Qt lays it out; it is
  // looked at again only when the words at its ends join those beside it.
  const std::optional<CutText> cut = withLongWordsCut(text, LongCharacters::kept);
  const Cuts cuts = cut ? cut->cuts : Cuts();
  const QString& shown = cut ? cut->text : text;
  const bool joins = letterAt(from - 1) || letterAt(to);
  cursor.beginEditBlock();
  ownEdit_ = TextChange{};
  // Typed in as plain text in the style at the cursor, as a pasted fragment of plain text would be
  // (a fragment, made in a document of its own, lays its text out there first); its cut words
  // drawn unshaped from the start.
  const QTextCharFormat format = cursor.charFormat();
  qsizetype start = 0;
  for (const Stretch& stretch : stretchesOf(shown, cuts, 0)) {
    cursor.insertText(shown.sliced(start, stretch.end - start), shapedAs(format, stretch.unshaped));
    start = stretch.end;
  }
  const int added = document.characterCount() - before + (to - from);
  change.replacement = cuts.removedFrom(plainText(document, from, added), 0);
  cuts_ = cuts_.edited(from, to - from, added, cuts);
  if (joins) {
    cutAround(from, from + added);
    // The words cut again around it take the cursor along to their end: it goes after the paste.
    cursor.setPosition(static_cast<int>(inDocument(change.range.location + change.replacement.size())));
  }
  ownEdit_ = change;
  cursor.endEditBlock();
  editor_->setTextCursor(cursor);
  editor_->ensureCursorVisible();
}

bool TextView::letterAt(int place) const {
  const QTextDocument& document = *editor_->document();
  return place >= 0 && place < document.characterCount() - 1 && !document.characterAt(place).isSpace();
}

bool TextView::longWordAround(int from, int to) const {
  qsizetype run = to - from;
  for (int place = from - 1; run <= kLongestWrappedWord && letterAt(place); --place)
    ++run;
  for (int place = to; run <= kLongestWrappedWord && letterAt(place); ++place)
    ++run;
  return run > kLongestWrappedWord;
}

bool TextView::readsAsCut(QStringView words, int at) const {
  const auto first = std::lower_bound(cuts_.places().begin(), cuts_.places().end(), at);
  const auto last = std::lower_bound(first, cuts_.places().end(), at + words.size());
  std::vector<qsizetype> here(first, last);
  for (qsizetype& place : here)
    place -= at;
  if (cutsOf(words.toString()).places() != here) return false;
  qsizetype run = 0;
  auto cut = here.begin();
  for (qsizetype index = 0; index < words.size(); ++index) {
    const bool isCut = cut != here.end() && *cut == index;
    if (isCut) ++cut;
    run = isCut || words.at(index).isSpace() ? 0 : run + 1;
    if (run > kLongestWrappedWord) return false;
  }
  return true;
}

void TextView::cutAround(int from, int to) {
  if (!editable_ || (cuts_.empty() && !longWordAround(from, to))) return;
  QTextDocument& document = *editor_->document();
  const QString shown = document.toRawText();
  std::tie(from, to) = wholeWords(shown, from, to);
  const QStringView now = QStringView(shown).sliced(from, to - from);
  if (readsAsCut(now, from)) return shapeWords(from, to);
  const QString own = cuts_.removedFrom(now, from);
  const std::optional<CutText> cut = withLongWordsCut(own, LongCharacters::kept);
  const QString& wanted = cut ? cut->text : own;
  if (wanted == now) return shapeWords(from, to);
  const Cuts wantedCuts = cut ? cut->cuts : Cuts();
  const qsizetype ownFrom = cuts_.original(from);
  struct Piece {
    int start;
    int end;
    QTextCharFormat format;
  };
  std::vector<Piece> pieces;
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
       block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const int start = std::max(fragment.fragment().position(), from);
      const int end = std::min(fragment.fragment().position() + fragment.fragment().length(), to);
      if (start < end) pieces.push_back({start, end, fragment.fragment().charFormat()});
    }
  // The cursor stays between the user's characters it stood between: written over, the words
  // around it would take it to the end of what was written.
  const QTextCursor before = editor_->textCursor();
  const qsizetype anchor = cuts_.original(before.anchor());
  const qsizetype position = cuts_.original(before.position());
  // Each run of one style is made over in its own style, from the last so that the places of
  // those before stay; only what differs is written, so that undo keeps little.
  const bool wasSetting = std::exchange(settingText_, true);
  QTextCursor cursor(&document);
  cursor.joinPreviousEditBlock();
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    const QStringView is = now.sliced(piece->start - from, piece->end - piece->start);
    const qsizetype wantedStart = wantedCuts.cut(cuts_.original(piece->start) - ownFrom);
    const QStringView becomes = QStringView(wanted).sliced(
        wantedStart, wantedCuts.cut(cuts_.original(piece->end) - ownFrom) - wantedStart);
    qsizetype same = 0;
    while (same < is.size() && same < becomes.size() && is[same] == becomes[same])
      ++same;
    qsizetype tail = 0;
    while (tail < is.size() - same && tail < becomes.size() - same &&
           is[is.size() - 1 - tail] == becomes[becomes.size() - 1 - tail])
      ++tail;
    if (same == is.size() && same == becomes.size()) continue;
    cursor.setPosition(piece->start + static_cast<int>(same));
    cursor.setPosition(piece->end - static_cast<int>(tail), QTextCursor::KeepAnchor);
    cursor.insertText(becomes.sliced(same, becomes.size() - same - tail).toString(), piece->format);
  }
  cursor.endEditBlock();
  settingText_ = wasSetting;
  cuts_ = cuts_.edited(from, to - from, wanted.size(), cutsOf(wanted));
  QTextCursor kept = editor_->textCursor();
  kept.setPosition(static_cast<int>(inDocument(anchor)));
  kept.setPosition(static_cast<int>(inDocument(position)), QTextCursor::KeepAnchor);
  if (kept.anchor() != before.anchor() || kept.position() != before.position()) editor_->setTextCursor(kept);
  shapeWords(from, from + static_cast<int>(wanted.size()));
}

bool TextView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::FocusIn) nameEditorAsItsInput(*this, *editor_);
  if (watched != editor_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Undo and redo replay edits the delegate let through once.
  if (const std::optional<bool> undo = undoOrRedo(*key); undo && editable_) {
    replay(*editor_, *undo, replaying_);
    placeReplayedCursor(*undo);
    return true;
  }
  if (editable_ && !cuts_.empty() && keyAtCut(*key)) return true;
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
  const bool changed = editable != editable_;
  editable_ = editable;
  editor_->setReadOnly(!editable);
  // Text to read goes on in new paragraphs, text to edit does not: the text is set again.
  if (changed && !cuts_.empty()) setAttributedText(attributedText());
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
  if (static_cast<qsizetype>(text.size()) > kLongestWrappedWord) return insertCut(qString(text));
  editor_->insertPlainText(qString(text));
}

void TextView::deleteBackward() {
  // The editor's own cursor follows the change; setting this copy back would undo where a
  // delegate's answer left it.
  QTextCursor cursor = editor_->textCursor();
  if (!editMayCut({})) return cursor.deletePreviousChar();
  cursor.beginEditBlock();
  if (!cursor.hasSelection()) cursor.setPosition(pastCuts(cursor.position(), false));
  cursor.deletePreviousChar();
  cursor.endEditBlock();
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
