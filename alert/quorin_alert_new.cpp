/*
 * Constructs alerts. Each constructor that takes a title describes its differences in a
 * BuildOptions and passes it to build, which sets up the view, stores a completion, wires the
 * content, adds the gestures and sets the heading last. wireContent and wireTextKinds connect the
 * alert to the content of its kind; text kinds also get keyboard observers and a toolbar. The
 * static makers choose a constructor and fix the look. Stored callbacks reach the alert through a
 * QPointer, which turns null when the alert is destroyed.
 */
#include "alert/quorin_alert.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include <QPointer>

#include "alert/alert_app_base_color.h"
#include "alert/kit/alert_host.h"
#include "alert/quorin_alert_collection_view.h"
#include "alert/quorin_alert_content_views.h"
#include "platform/foundation/assert.h"
#include "platform/ui/accessory_bar_item.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/input_accessory_bar.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/pan_gesture_recognizer.h"
#include "platform/ui/tap_gesture_recognizer.h"

namespace quorin_alert {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::AccessoryBarItem;

// The keyboard toolbar's items: Done is wider than the two symbol buttons.
constexpr double kToolbarDoneWidth = 50;
constexpr double kToolbarSymbolWidth = 30;

// Enter's button: the one of a one-button row. Rows of two or more name no preferred button, so
// Enter leaves them alone.
constexpr std::array<std::pair<QuorinAlertButtonStyle, QuorinAlertButton>, 2> kOnlyButtons{{
    {QuorinAlertButtonStyle::singleText, QuorinAlertButton::singleText},
    {QuorinAlertButtonStyle::singleIcon, QuorinAlertButton::singleIcon},
}};

// Any style outside the table, such as none, gives nullopt, and the Enter handler in build then
// presses nothing.
std::optional<QuorinAlertButton> onlyButton(QuorinAlertButtonStyle style) {
  for (const auto& [rowStyle, button] : kOnlyButtons)
    if (rowStyle == style) return button;
  return std::nullopt;
}

// The grid holds its delegate strongly, while the alert belongs to its host: the grid gets this
// stand-in, which reaches the alert only while it lives.
class GridTapForwarder : public QuorinAlertCollectionViewDelegate {
public:
  explicit GridTapForwarder(QuorinAlert* alert) : alert_(alert) {}
  void QuorinAlertCollectionViewDidSelect(std::int64_t index,
                                          const QuorinAlertCollectionType& type) override {
    if (alert_) alert_->QuorinAlertCollectionViewDidSelect(index, type);
  }

private:
  // Clears itself when the alert is destroyed, where a bare pointer would dangle in a grid that is
  // still alive.
  QPointer<QuorinAlert> alert_;
};

// Decides three things: which constructor question uses, whether wireTextKinds does anything, and
// whether the toolbar offers Clear and Paste.
bool isTextKind(QuorinAlertType type) {
  return type == QuorinAlertType::textfield || type == QuorinAlertType::textview;
}

} // namespace

// What distinguishes the constructors: the steps between the common ones.
struct QuorinAlert::BuildOptions {
  QuorinAlertType type;
  QuorinAlertShape shape;
  QuorinAlertTheme theme;
  // Without a value, build falls back to kAlertDefaultColor.
  std::optional<Color> color;
  // True for the constructors without a completion: titleContent and subTitleContent are then
  // filled before the content is wired. In either case build passes both texts to set and
  // setSubtitleText at its end.
  bool storesHeadingEarly = false;
  // May be empty; build tests it before the call.
  std::function<void(QuorinAlert&)> storeCompletion;
  // Must be filled: build calls it untested, and calling an empty std::function throws.
  std::function<void(QuorinAlert&)> wireContent;
};

QuorinAlert::QuorinAlert(const std::string& title, const std::string& subtitle, QuorinAlertType type,
                         QuorinAlertShape shape, QuorinAlertTheme theme, std::optional<Color> color)
    : QuorinAlert(alertHostRect()) {
  // The braces fill BuildOptions by position, so `true` is storesHeadingEarly and `{}` the absent
  // completion. A field added in the middle of the struct shifts every such list.
  build(title, subtitle, {type, shape, theme, color, true, {}, [type](QuorinAlert& alert) {
                            alert.wireContent(type, std::nullopt, ContentWiring::textListAndGrid);
                          }});
}

QuorinAlert::QuorinAlert(const std::string& title, const std::string& subtitle,
                         std::optional<std::string> previousString, QuorinAlertType type,
                         QuorinAlertShape shape, QuorinAlertTheme theme, std::optional<Color> color)
    : QuorinAlert(alertHostRect()) {
  build(title, subtitle, {type, shape, theme, color, true, {}, [type, previousString](QuorinAlert& alert) {
                            alert.wireContent(type, previousString, ContentWiring::text);
                          }});
}

QuorinAlert::QuorinAlert(const std::string& title, const std::string& subtitle,
                         std::optional<std::string> previousString, StringCompletion completion,
                         QuorinAlertType type, QuorinAlertShape shape, QuorinAlertTheme theme,
                         std::optional<Color> color)
    : QuorinAlert(alertHostRect()) {
  build(title, subtitle,
        {type, shape, theme, color, false,
         [completion](QuorinAlert& alert) {
           // The completion and completionType_ are set together, since the type records which of
           // the completions was given. Both are in place before the content is wired.
           alert.stringCompletion = completion;
           alert.completionType_ = QuorinAlertCompletionType::string;
         },
         [type, previousString](QuorinAlert& alert) {
           alert.wireContent(type, previousString, ContentWiring::text);
         }});
}

QuorinAlert::QuorinAlert(const std::string& title, const std::string& subtitle, IntArrayCompletion completion,
                         QuorinAlertType type, QuorinAlertShape shape, QuorinAlertTheme theme,
                         std::optional<Color> color)
    : QuorinAlert(alertHostRect()) {
  build(title, subtitle,
        {type, shape, theme, color, false,
         [completion](QuorinAlert& alert) {
           alert.intArrayCompletion = completion;
           alert.completionType_ = QuorinAlertCompletionType::numberArray;
         },
         [type](QuorinAlert& alert) { alert.wireContent(type, std::nullopt, ContentWiring::text); }});
}

QuorinAlert::QuorinAlert(const std::string& title, const std::string& subtitle,
                         std::optional<std::int64_t> previousInt, NumCompletion completion)
    : QuorinAlert(alertHostRect()) {
  build(title, subtitle,
        {QuorinAlertType::textfield, QuorinAlertShape::square, QuorinAlertTheme::light, kAlertDefaultColor,
         false,
         [completion](QuorinAlert& alert) {
           alert.numCompletion = completion;
           alert.completionType_ = QuorinAlertCompletionType::number;
         },
         [previousInt](QuorinAlert& alert) {
           // Wires the field directly instead of through wireContent. The entry is switched to
           // numbers before the delegate and the preset text are set.
           alert.observeKeyboard();
           alert.activeTextField_ = nullptr;
           alert.setTextFieldEntryToNumbers();
           if (alert.textField() == nullptr) return;
           alert.textField()->setDelegate(&alert);
           // A previous 42 shows as "42", and 0 is a preset like any other number. Only nullopt
           // leaves the field as it was.
           if (previousInt) alert.textField()->setText(std::to_string(*previousInt));
         }});
}

std::unique_ptr<QuorinAlert> QuorinAlert::message(const std::string& title, const std::string& subtitle) {
  return std::make_unique<QuorinAlert>(title, subtitle, QuorinAlertType::message, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
}

// `previous` counts for the text kinds only; for any other kind it is dropped.
std::unique_ptr<QuorinAlert> QuorinAlert::question(const std::string& title, const std::string& subtitle,
                                                   QuorinAlertType type,
                                                   std::optional<std::string> previous) {
  // A preset text needs the constructor that takes one; it wires the text entry alone, so the other
  // kinds take the one that wires them all.
  if (isTextKind(type)) {
    return std::make_unique<QuorinAlert>(title, subtitle, std::move(previous), type, QuorinAlertShape::square,
                                         QuorinAlertTheme::light, std::nullopt);
  }
  return std::make_unique<QuorinAlert>(title, subtitle, type, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
}

// Wires the list's delegate but takes no rows; the caller supplies them afterwards with
// setButtonList.
std::unique_ptr<QuorinAlert> QuorinAlert::choice(const std::string& title, const std::string& subtitle) {
  return std::make_unique<QuorinAlert>(title, subtitle, QuorinAlertType::buttonList, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
}

void QuorinAlert::build(const std::string& title, const std::string& subtitle, const BuildOptions& options) {
  // Comes before the wiring, because wireContent looks up the field, text view or list and
  // silently passes over one that is null.
  view->setUp(options.type);
  view->set(options.theme, options.color.value_or(kAlertDefaultColor));
  theme = options.theme;
  if (options.storesHeadingEarly) {
    titleContent = title;
    subTitleContent = subtitle;
  }
  if (options.storeCompletion) options.storeCompletion(*this);
  options.wireContent(*this);

  backgroundView->setFrame(Rect(0, 0, frame().width(), frame().height()));
  // The backdrop starts at alpha 0, so nothing is dimmed until the alpha is raised. For the full
  // shape the colour itself is clear, and raising the alpha darkens nothing.
  backgroundView->setBackgroundColor(options.shape == QuorinAlertShape::full ? Color::clear()
                                                                             : Color::black());
  backgroundView->setAlpha(0);
  // Only the size follows from the shape; the origin is kept.
  view->setFrame(Rect(view->frame().origin, quorin_alert::size(options.shape)));
  view->set(options.shape);
  view->type = options.type;
  // Keeps the alert's box above the backdrop, so a touch on the box does not land on the backdrop
  // behind it.
  bringSubviewToFront(view);

  // Shared by the closures below. The recognizers store them, so each one tests the pointer before
  // using it.
  QPointer<QuorinAlert> self = this;
  auto backdrop = std::make_shared<platform::ui::BackdropTapGestureRecognizer>([self](auto&) {
    if (self) self->didTappedOnBackgroundView();
  });
  backdrop->setEscapeAction([self] { return self && self->escapePressed(); });
  // The order settles what Enter means: text entry first, then the wheel, then a lone button. The
  // first two return, so one key press does not also press the button.
  backdrop->setPrimaryAction([self] {
    if (!self) return;
    // A number or a prompt's text is handed over as its bar's Done would, whether it is edited or not.
    if (self->confirmsWithReturn()) return self->toolbarDonePressed();
    // A wheel is confirmed as a tap beside it confirms it, whatever icon its one button shows.
    if (self->confirmsWheelBeside()) return self->dismissWithActions();
    if (!self->view->buttons) return;
    QuorinAlertButtonView& row = *self->view->buttons;
    // Goes through the row's own buttonPressed with the button looked up for its style. A
    // singleText row presses its singleText button; a row of two finds none and ignores the key.
    if (const auto only = onlyButton(row.style)) row.buttonPressed(row.button(*only));
  });
  backgroundView->addGestureRecognizer(std::move(backdrop));
  addTransitionObserver();
  // The handler is given to this pan recognizer alone, so the recognizer it receives is that one
  // and the downcast holds.
  auto pan = std::make_shared<platform::ui::PanGestureRecognizer>(
      [self](platform::ui::GestureRecognizer& recognizer) {
        if (self) self->pan(static_cast<platform::ui::PanGestureRecognizer&>(recognizer));
      });
  view->addGestureRecognizer(pan);

  // The alert leaves construction with the button style none; buttons are chosen by a later
  // setButton.
  setButton(QuorinAlertButtonStyle::none);
  set(title);
  setSubtitleText(subtitle);
}

// Meant to run once for an alert: each call adds two more observers, so a second call would have
// every keyboard notification handled twice.
void QuorinAlert::observeKeyboard() {
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  QPointer<QuorinAlert> self = this;
  // Ties both registrations to the alert's life. The closures test `self` as well, so a
  // notification that still arrives late does nothing.
  auto alive = platform::foundation::WeakOwner::whileAlive([self] { return !self.isNull(); });
  keyboardObservers_.push_back(center.observe(
      platform::ui::KeyboardNotifications::willShowNotification, nullptr,
      [self](const platform::foundation::Notification& notification) {
        if (self) self->keyboardWillShow(notification);
      },
      alive));
  keyboardObservers_.push_back(center.observe(
      platform::ui::KeyboardNotifications::willHideNotification, nullptr,
      [self](const platform::foundation::Notification&) {
        if (self) self->keyboardWillHide();
      },
      alive));
}

// `wiring` limits what is connected. With text, only a text field or text view is wired and a list
// or grid is left alone; textListAndGrid covers those too.
void QuorinAlert::wireContent(QuorinAlertType type, const std::optional<std::string>& previousString,
                              ContentWiring wiring) {
  wireTextKinds(type, previousString);
  if (wiring == ContentWiring::text) return;
  // The list is given the alert itself, while the grid below gets a forwarder because it keeps its
  // delegate strongly.
  if (type == QuorinAlertType::buttonList && buttonList() != nullptr) buttonList()->delegate = this;
  if (type == QuorinAlertType::collection) setCollection(std::make_shared<GridTapForwarder>(this));
}

void QuorinAlert::wireTextKinds(QuorinAlertType type, const std::optional<std::string>& previousString) {
  if (!isTextKind(type)) return;
  // Comes before the null checks, so the keyboard is observed even when the entry turns out to be
  // missing.
  observeKeyboard();
  if (type == QuorinAlertType::textfield) {
    activeTextField_ = nullptr;
    if (textField() == nullptr) return;
    textField()->setDelegate(this);
    installToolbar();
    // Without a previous string the field's text is not touched.
    if (previousString) textField()->setText(*previousString);
    return;
  }
  activeTextView_ = nullptr;
  if (textView() == nullptr) return;
  installToolbar();
  if (previousString) textView()->setText(*previousString);
}

// The items are fixed when a bar is built. A field that becomes a number field later needs this
// call again before its bar loses Paste.
void QuorinAlert::installToolbar() {
  if (view->type == QuorinAlertType::textview && textView() != nullptr) {
    // release gives up this side's ownership; nothing here deletes the bar afterwards.
    textView()->setInputAccessoryView(makeKeyboardToolbar().release());
  } else if (textField() != nullptr) {
    textField()->setInputAccessoryView(makeKeyboardToolbar().release());
  }
}

std::unique_ptr<platform::ui::View> QuorinAlert::makeKeyboardToolbar() {
  auto bar = std::make_unique<platform::ui::InputAccessoryBar>();
  // Uses the app's base colour when there is one, else the default; the alert's own colour plays
  // no part.
  bar->setTintColor(alertAppBaseColor().value_or(kAlertDefaultColor));
  bar->setUserInteractionEnabled(true);
  QPointer<QuorinAlert> self = this;
  auto done = AccessoryBarItem::titled("Done", AccessoryBarItem::Style::done, [self] {
                if (self) self->toolbarDonePressed();
              }).setWidth(kToolbarDoneWidth);
  auto clear = AccessoryBarItem::titled("\U0001F5D1", AccessoryBarItem::Style::plain, [self] {
                 if (self) self->toolbarClearPressed();
               }).setWidth(kToolbarSymbolWidth);
  auto paste = AccessoryBarItem::titled("\U0001F4CB", AccessoryBarItem::Style::plain, [self] {
                 if (self) self->toolbarPastePressed();
               }).setWidth(kToolbarSymbolWidth);
  // Flexible spaces take up the free width, which pushes the buttons after them to the trailing
  // end.
  std::vector<AccessoryBarItem> items{AccessoryBarItem::flexibleSpace(), AccessoryBarItem::flexibleSpace()};
  // The module is null for kinds without a text field, so it is tested before its flag is read.
  const bool numberField = view->textfieldModule != nullptr && view->textfieldModule->isNumberfield;
  // A number field gets Clear and Done, other text entry gets Clear, Paste and Done, and anything
  // else only Done. A view with no type yet counts as a message, which is not a text kind.
  if (view->type == QuorinAlertType::textfield && numberField) {
    items.push_back(std::move(clear));
  } else if (isTextKind(view->type.value_or(QuorinAlertType::message))) {
    items.push_back(std::move(clear));
    items.push_back(std::move(paste));
  }
  items.push_back(std::move(done));
  bar->setItems(std::move(items));
  // Follows setItems, so the bar is measured with its buttons in place.
  bar->sizeToFit();
  return bar;
}

} // namespace quorin_alert
