#include "platform/ui/text_input_session.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/services/main_queue.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/number_pad.h"

namespace platform::ui {

TextChange changeBetween(const QString& before, const QString& after) {
  const qsizetype shorter = std::min(before.size(), after.size());
  qsizetype start = 0;
  while (start < shorter && before[start] == after[start])
    ++start;
  qsizetype end = 0;
  while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
    ++end;
  return {{start, before.size() - start - end}, after.mid(start, after.size() - start - end)};
}

std::optional<bool> undoOrRedo(const QKeyEvent& key) {
  if (key.matches(QKeySequence::Undo)) return true;
  if (key.matches(QKeySequence::Redo)) return false;
  return std::nullopt;
}

using graphics::Rect;

namespace {

QPointer<View>& currentInput() {
  static QPointer<View> input;
  return input;
}

TextInputSession*& currentSession() {
  static TextInputSession* session = nullptr;
  return session;
}

// Focus that leaves with the window (or for a menu) comes back with it: editing goes on.
bool movesEditing(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

// Whether a key press is Tab (true) or Shift+Tab (false), read as Qt reads it for focus chains.
std::optional<bool> tabDirection(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return std::nullopt;
  if (key.key() == Qt::Key_Backtab) return false;
  if (key.key() == Qt::Key_Tab) return !(key.modifiers() & Qt::ShiftModifier);
  return std::nullopt;
}

// Puts the panel under its input, or over it when there is no room below, inside the root view.
// With a view to keep clear of (the card an input sits in, with its buttons), the panel goes under,
// over, right or left of that view, the first that fits, else along the root's bottom edge.
void placePanel(View& input, View& panel, View* clearOf) {
  View* root = input.rootView();
  if (panel.superview() != root) return;
  const Rect rootBounds = root->bounds();
  const graphics::Size size = panel.bounds().size;
  const Rect field = input.convertRect(input.bounds(), root);
  const double x = std::clamp(field.minX(), rootBounds.minX(),
                              std::max(rootBounds.minX(), rootBounds.maxX() - size.width));
  if (clearOf != nullptr && clearOf->rootView() == root) {
    const Rect keep = clearOf->convertRect(clearOf->bounds(), root);
    const double y = std::clamp(field.minY(), rootBounds.minY(),
                                std::max(rootBounds.minY(), rootBounds.maxY() - size.height));
    for (const Rect& place : {Rect{{x, keep.maxY()}, size}, Rect{{x, keep.minY() - size.height}, size},
                              Rect{{keep.maxX(), y}, size}, Rect{{keep.minX() - size.width, y}, size}})
      if (place.minX() >= rootBounds.minX() && place.maxX() <= rootBounds.maxX() &&
          place.minY() >= rootBounds.minY() && place.maxY() <= rootBounds.maxY())
        return panel.setFrame(place);
    return panel.setFrame({{x, rootBounds.maxY() - size.height}, size});
  }
  const bool fitsBelow = field.maxY() + size.height <= rootBounds.maxY();
  const double y = fitsBelow ? field.maxY() : std::max(rootBounds.minY(), field.minY() - size.height);
  panel.setFrame({{x, y}, size});
}

// Keeps a panel to its input while it shows: editing often begins while the input is still on its
// way (an alert coming in, a layout pass to come), and a panel left behind would cover the input.
// The input and the views it sits in are watched for moves and size changes. A child of the
// panel, it goes with it.
class PanelAnchor final : public QObject {
public:
  PanelAnchor(View& input, View& panel, View* clearOf)
      : QObject(&panel), input_(&input), panel_(&panel), clearOf_(clearOf) {
    const View* root = input.rootView();
    for (View* view = &input; view != nullptr && view != root; view = view->superview()) {
      view->installEventFilter(this);
      watched_.emplace_back(view);
    }
  }
  ~PanelAnchor() override {
    for (const QPointer<View>& view : watched_)
      if (view) view->removeEventFilter(this);
  }
  PanelAnchor(const PanelAnchor&) = delete;
  PanelAnchor& operator=(const PanelAnchor&) = delete;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && input_ && panel_) placePanel(*input_, *panel_, clearOf_);
    return false;
  }

private:
  QPointer<View> input_;
  QPointer<View> panel_;
  QPointer<View> clearOf_;
  std::vector<QPointer<View>> watched_;
};

// Reports every mouse click of the program (at its release) while its panel shows. A child of
// the panel, it goes with it.
class PressWatcher final : public QObject {
public:
  PressWatcher(View& panel, std::function<void(QObject*)> pressed)
      : QObject(&panel), pressed_(std::move(pressed)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~PressWatcher() override { QCoreApplication::instance()->removeEventFilter(this); }
  PressWatcher(const PressWatcher&) = delete;
  PressWatcher& operator=(const PressWatcher&) = delete;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) pressed_(watched);
    return false;
  }

private:
  std::function<void(QObject*)> pressed_;
};

void deleteView(QPointer<View>& view) {
  if (!view) return;
  view->removeFromSuperview();
  delete view.data();
  view = nullptr;
}

} // namespace

View* TextInputSession::current() {
  return currentInput();
}

View* TextInputSession::currentPanel() {
  return currentInput() && currentSession() != nullptr ? currentSession()->panel() : nullptr;
}

bool TextInputSession::endCurrent(bool force) {
  TextInputSession* session = currentSession();
  return !session || session->end(force);
}

void TextInputSession::abandonCurrent() {
  if (TextInputSession* session = currentSession()) session->abandon();
}

TextInputSession::TextInputSession(View& owner, TextInput& input, QWidget& editor, Hooks hooks)
    : owner_(owner), input_(input), editor_(editor), hooks_(std::move(hooks)) {
  editor_.installEventFilter(this);
}

TextInputSession::~TextInputSession() {
  abandon(); // the owner is going away
  deleteView(inputView_);
  deleteView(accessory_);
  if (numberPad_) delete numberPad_.data();
}

bool TextInputSession::begin() {
  if (editing_) return true;
  if (hooks_.shouldBegin && !hooks_.shouldBegin()) return false;
  // Editing moves from one input to this one: the keyboard focus goes straight across, so the
  // keyboard is never announced hidden in between.
  QPointer<QWidget> previousEditor;
  if (TextInputSession* other = currentSession(); other && other != this) {
    previousEditor = &other->editor_;
    if (!other->finish(false, true)) return false;
  }
  editing_ = true;
  currentSession() = this;
  currentInput() = &owner_;
  QPointer<View> alive(&owner_);
  if (!editor_.hasFocus()) setEditorFocus(true);
  if (previousEditor && previousEditor->hasFocus())
    previousEditor->clearFocus(); // this one could not take it
  if (hooks_.didBegin) hooks_.didBegin();
  if (!alive || !editing_) return alive && editing_;
  showPanel();
  KeyFocus::editingBegan(owner_);
  return true;
}

bool TextInputSession::end(bool force) {
  return finish(force, false);
}

bool TextInputSession::finish(bool force, bool keepFocus) {
  if (!editing_) return true;
  if (!force && hooks_.shouldEnd && !hooks_.shouldEnd()) return false;
  editing_ = false;
  if (currentSession() == this) currentSession() = nullptr, currentInput() = nullptr;
  hidePanel();
  if (!keepFocus && editor_.hasFocus()) setEditorFocus(false);
  if (hooks_.didEnd) hooks_.didEnd();
  return true;
}

void TextInputSession::abandon() {
  if (!editing_) return;
  editing_ = false;
  if (currentSession() == this) currentSession() = nullptr, currentInput() = nullptr;
  releasePanel();
  if (editor_.hasFocus()) setEditorFocus(false);
}

void TextInputSession::setEditorFocus(bool focused) {
  // Moved by the session itself, so the filter must not take it for the user's.
  movingFocus_ = true;
  if (focused)
    editor_.setFocus(Qt::OtherFocusReason);
  else
    editor_.clearFocus();
  movingFocus_ = false;
}

void TextInputSession::endOnClickOutside(QObject* watched) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!editing_ || !panel_ || widget == nullptr || widget->window() != owner_.window()) return;
  const auto within = [widget](const QWidget& view) { return widget == &view || view.isAncestorOf(widget); };
  if (within(*panel_) || within(owner_)) return;
  // On a desktop a click elsewhere closes the panel, so that nothing typed lands in this input
  // while another shows the caret. The click goes on to where it was aimed first: closing moves
  // what makes room for the panel, which must not take a button away under the click.
  services::MainQueue::main().async([session = QPointer<TextInputSession>(this)] {
    if (session) session->end(false);
  });
}

bool TextInputSession::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &editor_ || movingFocus_) return false;
  if (event->type() == QEvent::KeyPress && editing_ && hooks_.tab) {
    // Taken before the editor's own focus chain sees the key.
    if (const std::optional<bool> forward = tabDirection(*static_cast<QKeyEvent*>(event))) {
      hooks_.tab(*forward);
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn && movesEditing(*static_cast<QFocusEvent*>(event)) && !editing_) {
    if (!begin()) setEditorFocus(false);
  } else if (event->type() == QEvent::FocusOut && movesEditing(*static_cast<QFocusEvent*>(event)) &&
             editing_) {
    // The delegate may refuse to end; then the keyboard focus comes back.
    if (!end(false)) setEditorFocus(true);
  }
  return false;
}

void TextInputSession::setInputView(View* view) {
  if (view == inputView_) return;
  const bool shown = panel_ != nullptr;
  hidePanel();
  deleteView(inputView_);
  inputView_ = view;
  if (view) view->removeFromSuperview();
  if (shown) showPanel();
}

void TextInputSession::setInputAccessoryView(View* view) {
  if (view == accessory_) return;
  const bool shown = panel_ != nullptr;
  hidePanel();
  deleteView(accessory_);
  accessory_ = view;
  if (view) view->removeFromSuperview();
  if (shown) showPanel();
}

void TextInputSession::setKeyboardType(KeyboardType type) {
  keyboardType_ = type;
}

void TextInputSession::reloadInputViews() {
  if (!editing_) return;
  hidePanel();
  showPanel();
}

View* TextInputSession::shownInputView() {
  if (inputView_) return inputView_;
  if (keyboardType_ == KeyboardType::default_) return nullptr;
  if (!numberPad_ || numberPad_->keyboardType() != keyboardType_) {
    if (numberPad_) delete numberPad_.data();
    numberPad_ = new NumberPad(keyboardType_); // owned by the session until shown
  }
  numberPad_->setTextInput(&input_);
  return numberPad_;
}

void TextInputSession::showPanel() {
  View* input = shownInputView();
  View* accessory = accessory_;
  View* root = owner_.rootView();
  if ((!input && !accessory) || root == &owner_) return;
  const double width =
      std::min(root->bounds().width(), std::max(input ? input->bounds().width() : 0.0,
                                                accessory ? accessory->bounds().width() : 0.0));
  const double accessoryHeight = accessory ? accessory->bounds().height() : 0;
  const double height = accessoryHeight + (input ? input->bounds().height() : 0);
  auto* panel = new View(Rect{0, 0, width, height});
  if (accessory) {
    accessory->setFrame({0, 0, width, accessoryHeight});
    panel->addSubview(accessory);
  }
  if (input) {
    input->setFrame({0, accessoryHeight, width, input->bounds().height()});
    panel->addSubview(input);
  }
  root->addSubview(panel); // the root owns the panel through Qt parenting until it is hidden
  placePanel(owner_, *panel, clearOf_);
  new PanelAnchor(owner_, *panel, clearOf_); // owned by the panel
  new PressWatcher(*panel, [session = QPointer<TextInputSession>(this)](QObject* pressed) {
    if (session) session->endOnClickOutside(pressed);
  }); // owned by the panel
  panel_ = panel;
}

void TextInputSession::hidePanel() {
  if (!panel_) return;
  for (View* view : std::vector<View*>(panel_->subviews()))
    view->removeFromSuperview();
  deleteView(panel_);
}

void TextInputSession::releasePanel() {
  if (!panel_) return;
  // The panel may sit in a root view that is itself being torn down; take the owner's views
  // back and let the panel go at the next turn instead of detaching it now.
  for (QPointer<View>* view : {&inputView_, &accessory_})
    if (*view && (*view)->superview() == panel_) (*view)->removeFromSuperview();
  if (numberPad_ && numberPad_->superview() == panel_) numberPad_->removeFromSuperview();
  panel_->setHidden(true);
  panel_->deleteLater();
  panel_ = nullptr;
}

} // namespace platform::ui
