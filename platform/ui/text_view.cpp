#include "platform/ui/text_view.h"

#include <algorithm>
#include <cmath>

#include <QPlainTextEdit>
#include <QTextDocument>

namespace platform::ui {

using graphics::Rect;
using graphics::Size;

namespace {

constexpr double kDefaultFontSize = 12;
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
  return Qt::AlignLeft;
}

} // namespace

TextView::TextView(Rect frame)
    : View(frame), editor_(new QPlainTextEdit(this)), font_(graphics::Font::system(kDefaultFontSize)) {
  editor_->setFrameShape(QFrame::NoFrame);
  // Focus by click or by editing only: a window that becomes active must not start editing.
  editor_->setFocusPolicy(Qt::ClickFocus);
  editor_->viewport()->setAutoFillBackground(false);
  editor_->setAutoFillBackground(false);
  editor_->document()->setDocumentMargin(0);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
  QObject::connect(editor_, &QPlainTextEdit::textChanged, editor_, [this] {
    if (!settingText_ && delegate_) delegate_->textViewDidChange(*this);
  });
  applyStyle();
  placeEditor();
}

TextView::~TextView() {
  session_.reset();
}

std::string TextView::text() const {
  return editor_->toPlainText().toStdString();
}

void TextView::setText(const std::string& text) {
  settingText_ = true;
  editor_->setPlainText(QString::fromStdString(text));
  settingText_ = false;
  applyStyle(); // a new document forgets the block alignment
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
  if (!editable) resignFirstResponder();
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

void TextView::insertText(std::string_view text) {
  editor_->insertPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TextView::deleteBackward() {
  QTextCursor cursor = editor_->textCursor();
  cursor.deletePreviousChar();
  editor_->setTextCursor(cursor);
}

bool TextView::hasText() const {
  return !editor_->document()->isEmpty();
}

std::int64_t TextView::cursorPosition() const {
  return editor_->textCursor().position();
}

void TextView::setCursorPosition(std::int64_t position) {
  QTextCursor cursor = editor_->textCursor();
  cursor.setPosition(
      static_cast<int>(std::clamp<std::int64_t>(position, 0, editor_->document()->characterCount() - 1)));
  editor_->setTextCursor(cursor);
}

QWidget* TextView::editorWidget() const {
  return editor_;
}

Size TextView::sizeThatFits(Size size) const {
  const double width = std::max(0.0, size.width - inset_.left - inset_.right);
  QTextDocument document;
  document.setDefaultFont(font_.qFont());
  document.setDocumentMargin(0);
  document.setPlainText(editor_->toPlainText());
  document.setTextWidth(width);
  return {size.width, std::ceil(document.size().height()) + inset_.top + inset_.bottom};
}

void TextView::placeEditor() {
  editor_->setGeometry(toWidget().mapRect(bounds().insetBy(inset_).toQt()).toRect());
}

void TextView::layoutSubviews() {
  View::layoutSubviews();
  placeEditor();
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
