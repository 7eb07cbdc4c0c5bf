/*
 * Wraps a one-line Qt editor in a control and turns its edits, keys and focus into delegate calls
 * and control events. A proposed edit passes through the validator to editAccepted; once it has
 * applied, textChanged leads to textEdited, which stores the accepted text and tells the handlers.
 * Beginning and ending run through the session, whose hooks ask and tell the delegate. Flags mark
 * text set by code, a question in progress and an undo replay, so that these are not treated as
 * typing.
 */
#include "platform/ui/text_field.h"

#include <array>
#include <cmath>
#include <optional>

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QValidator>

#include "platform/foundation/assert.h"
#include "platform/ui/accessible_editor.h"
#include "platform/ui/key_view_loop.h"

namespace platform::ui {

using graphics::Rect;
using graphics::Size;

namespace {

constexpr double kFieldFontSize = 17;
constexpr graphics::Color kFieldPlaceholderColor = graphics::Color::fromRgb255(60, 60, 67, 0.3);

Qt::Alignment lineAlignment(TextAlignment alignment) {
  switch (alignment) {
  case TextAlignment::left:
  case TextAlignment::natural:
  case TextAlignment::justified:
    return Qt::AlignLeft | Qt::AlignVCenter;
  case TextAlignment::center:
    return Qt::AlignHCenter | Qt::AlignVCenter;
  case TextAlignment::right:
    return Qt::AlignRight | Qt::AlignVCenter;
  }
  foundation::unreachable("unknown text alignment");
}

/// How each border style looks and how much room it takes around the text.
struct BorderLook {
  // Counted once for each side: 7 adds 14 to the intrinsic width. extraHeight is already the sum
  // for top and bottom.
  double sideInset;
  double extraHeight;
  double cornerRadius;
  double lineWidth;
  std::optional<graphics::Color> line;
  std::optional<graphics::Color> fill;
};

// The style's value is the index, so the rows must stay in the order of BorderStyle, and a new
// style needs a row of its own.
const BorderLook& lookOf(TextField::BorderStyle style) {
  static const std::array<BorderLook, 4> kLooks{{
      {0, 0, 0, 0, std::nullopt, std::nullopt},                                              // none
      {2, 4, 0, 1, graphics::Color::fromRgb255(0, 0, 0), std::nullopt},                      // line
      {3, 6, 0, 1, graphics::Color::fromRgb255(128, 128, 128), std::nullopt},                // bezel
      {7, 14, 5, 0.5, graphics::Color::fromRgb255(204, 204, 204), graphics::Color::white()}, // roundedRect
  }};
  return kLooks[static_cast<std::size_t>(style)];
}

} // namespace

// The line editor asks its validator about every edit before the edit applies, and drops a refused
// one from its undo history: the delegate's answer goes in there.
class DelegateGate : public QValidator {
public:
  explicit DelegateGate(TextField& field) : QValidator(field.editor_), field_(field) {}
  // Invalid makes the editor throw the edit away; Intermediate would let it in.
  State validate(QString& input, int&) const override {
    return field_.editAccepted(input) ? Acceptable : Invalid;
  }

private:
  TextField& field_;
};

TextField::TextField(Rect frame)
    : Control(frame), editor_(new QLineEdit(this)), font_(graphics::Font::system(kFieldFontSize)) {
  editor_->setFrame(false);
  // Focus by click or by editing only: a window that becomes active must not start editing.
  editor_->setFocusPolicy(Qt::ClickFocus);
  editor_->setAutoFillBackground(false);
  editor_->setAttribute(Qt::WA_MacShowFocusRect, false);
  editor_->setValidator(new DelegateGate(*this)); // owned by the editor
  editor_->installEventFilter(this);
  // The hooks stand in the order may begin, did begin, may end, did end, move on by Tab. Without a
  // delegate nothing is refused.
  session_ = std::make_unique<TextInputSession>(
      *this, *this, *editor_,
      TextInputSession::Hooks{[this] { return !delegate_ || delegate_->textFieldShouldBeginEditing(*this); },
                              [this] {
                                placeEditor();
                                // A handler may delete the field, so delegate_ is read only after
                                // alive has been checked.
                                QPointer<TextField> alive(this);
                                sendActions(ControlEvent::editingDidBegin);
                                if (alive && delegate_) delegate_->textFieldDidBeginEditing(*this);
                              },
                              [this] { return !delegate_ || delegate_->textFieldShouldEndEditing(*this); },
                              [this] {
                                placeEditor();
                                QPointer<TextField> alive(this);
                                // Here the delegate hears first and the event follows, the reverse
                                // of beginning; a delegate that deletes the field stops the event.
                                if (delegate_) delegate_->textFieldDidEndEditing(*this);
                                if (alive) sendActions(ControlEvent::editingDidEnd);
                              },
                              [this](bool forward) { KeyViewLoop::moveEditing(*this, forward); }});
  QObject::connect(editor_, &QLineEdit::textChanged, editor_, [this] { textEdited(); });
  QObject::connect(editor_, &QLineEdit::returnPressed, editor_, [this] {
    if (delegate_) delegate_->textFieldShouldReturn(*this);
  });
  applyStyle();
  // Needs session_, which tells whether editing is on. In a constructor the rectangles are
  // TextField's own; a subclass's overrides take effect at the next placement.
  placeEditor();
}

TextField::~TextField() {
  // The session first: it hands the panel back while the field is still whole.
  session_.reset();
}

std::string TextField::text() const {
  // While the delegate is asked, the editor may already hold the proposed text, so the one before
  // the edit is given.
  return (asking_ ? accepted_ : editor_->text()).toStdString();
}

void TextField::setText(const std::string& text) {
  // Lets the new text pass editAccepted without a question and keeps textEdited quiet, which is
  // why the rest of its work is repeated below.
  settingText_ = true;
  editor_->setText(QString::fromStdString(text));
  settingText_ = false;
  accepted_ = editor_->text();
  invalidateIntrinsicContentSize();
  placeEditor();
}

bool TextField::editAccepted(const QString& proposed) {
  // The editor also validates unchanged text, as on Return, and that must not count as an edit.
  if (settingText_ || replaying_ || !delegate_ || proposed == accepted_) return true;
  // The delegate reads the text as it was before the edit.
  const TextChange change = changeBetween(accepted_, proposed);
  asking_ = true;
  // The range is in the old text: "12" becoming "152" gives range {1, 0} and replacement "5".
  const bool accepted =
      delegate_->textFieldShouldChangeCharacters(*this, change.range, change.replacement.toStdString());
  asking_ = false;
  return accepted;
}

// The editor passes Return on to its parents once the delegate has heard it; it goes no further than
// the field, or the window would take it for an alert's default button once editing has ended.
void TextField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return event->accept();
  Control::keyPressEvent(event);
}

bool TextField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::FocusIn) nameEditorAsItsInput(*this, *editor_);
  if (watched != editor_ || event->type() != QEvent::KeyPress) return Control::eventFilter(watched, event);
  // Undo and redo replay edits the delegate let through once.
  const std::optional<bool> undo = undoOrRedo(*static_cast<QKeyEvent*>(event));
  if (!undo) return false;
  // editAccepted lets everything through while replaying_ is set, so the flag goes along with the
  // replay. Returning true afterwards keeps the editor from undoing a second time.
  replay(*editor_, *undo, replaying_);
  return true;
}

void TextField::textEdited() {
  if (settingText_) return;
  // Stored before the handlers run, so a setText or a further edit made by them starts from the
  // current text.
  accepted_ = editor_->text();
  invalidateIntrinsicContentSize();
  placeEditor();
  QPointer<TextField> alive(this);
  sendActions(ControlEvent::editingChanged);
  if (alive && delegate_) delegate_->textFieldDidChange(*this);
}

void TextField::setPlaceholder(std::optional<std::string> placeholder) {
  placeholder_ = std::move(placeholder);
  editor_->setPlaceholderText(QString::fromStdString(placeholder_.value_or("")));
  invalidateIntrinsicContentSize();
}

void TextField::setFont(graphics::Font font) {
  font_ = std::move(font);
  applyStyle();
  invalidateIntrinsicContentSize();
}

void TextField::setTextColor(graphics::Color color) {
  textColor_ = color;
  applyStyle();
}

void TextField::setTextAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  applyStyle();
}

void TextField::applyStyle() {
  editor_->setFont(font_.qFont());
  editor_->setAlignment(lineAlignment(alignment_));
  QPalette palette = editor_->palette();
  // Transparent, so that the box painted by draw shows through the editor.
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Window, Qt::transparent);
  palette.setColor(QPalette::Text, textColor_.toQColor());
  palette.setColor(QPalette::PlaceholderText, kFieldPlaceholderColor.toQColor());
  editor_->setPalette(palette);
  editor_->setEnabled(isEnabled());
}

bool TextField::becomeFirstResponder() {
  // A disabled field refuses before the delegate is asked.
  return isEnabled() && session_->begin();
}

bool TextField::resignFirstResponder() {
  // The delegate may refuse this way of ending; the result is then false and editing goes on.
  return session_->end(false);
}

void TextField::insertText(std::string_view text) {
  // Replaces a selection if there is one and goes through the validator like typed text.
  editor_->insert(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TextField::deleteBackward() {
  editor_->backspace();
}

bool TextField::hasText() const {
  return !(asking_ ? accepted_ : editor_->text()).isEmpty();
}

std::int64_t TextField::cursorPosition() const {
  return editor_->cursorPosition();
}

void TextField::setCursorPosition(std::int64_t position) {
  editor_->setCursorPosition(static_cast<int>(position));
}

QWidget* TextField::editorWidget() const {
  return editor_;
}

Size TextField::intrinsicContentSize() const {
  const QFontMetricsF metrics(font_.qFont());
  const QString shown = editor_->text().isEmpty() ? editor_->placeholderText() : editor_->text();
  const BorderLook& look = lookOf(borderStyle_);
  // Rounded up before the border's room is added: an advance of 60.2 in a rounded box gives 61 +
  // 14 = 75.
  return {std::ceil(metrics.horizontalAdvance(shown)) + 2 * look.sideInset,
          std::ceil(metrics.lineSpacing()) + look.extraHeight};
}

Rect TextField::textRect(const Rect& bounds) const {
  const double inset = lookOf(borderStyle_).sideInset;
  // The height stays whole, since the editor centers its line vertically by itself.
  return bounds.insetBy({0, inset, 0, inset});
}

void TextField::setBorderStyle(BorderStyle style) {
  borderStyle_ = style;
  invalidateIntrinsicContentSize();
  placeEditor();
  update();
}

void TextField::draw(QPainter& painter, const Rect& rect) {
  Control::draw(painter, rect);
  const BorderLook& look = lookOf(borderStyle_);
  if (!look.line && !look.fill) return;
  // A stroke is centered on its path, so the box is drawn in by half the line width to keep the
  // whole line inside the bounds.
  const QRectF box = bounds().toQt().adjusted(look.lineWidth / 2, look.lineWidth / 2, -look.lineWidth / 2,
                                              -look.lineWidth / 2);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(look.line ? QPen(look.line->toQColor(), look.lineWidth) : QPen(Qt::NoPen));
  painter.setBrush(look.fill ? QBrush(look.fill->toQColor()) : QBrush(Qt::NoBrush));
  painter.drawRoundedRect(box, look.cornerRadius, look.cornerRadius);
  painter.restore();
}

void TextField::placeEditor() {
  // Editing comes first, then the text's place, then the placeholder's, as subclasses may give
  // three different rectangles.
  const Rect rect =
      isEditing() ? editingRect(bounds()) : (hasText() ? textRect(bounds()) : placeholderRect(bounds()));
  editor_->setGeometry(toWidget().mapRect(rect.toQt()).toRect());
}

void TextField::layoutSubviews() {
  Control::layoutSubviews();
  placeEditor();
}

void TextField::resizeEvent(QResizeEvent* event) {
  Control::resizeEvent(event);
  placeEditor();
}

void TextField::endTracking(graphics::Point point) {
  // Handlers of the ended touch may delete the field.
  QPointer<TextField> alive(this);
  Control::endTracking(point);
  if (alive && pointInside(point) && !isEditing()) becomeFirstResponder();
}

void TextField::stateDidChange() {
  Control::stateDidChange();
  editor_->setEnabled(isEnabled());
  if (!isEnabled()) resignFirstResponder();
}

} // namespace platform::ui
