/*
 * Builds the alert's card, fills it for one content kind and places its parts from plain numbers.
 * `nib` creates the fixed parts and stores pointers to them in the view; `setUp` and the `set`
 * overloads then change modules, sizes and colours, and `placeParts` turns the stored heights into
 * frames on each layout pass. `setUp` and `set(shape)` may come in either order, since both work
 * out the content height for the usual module kinds, but `hostSize` has to be set before them. The
 * theme is applied after `setUp`, because it paints just the module of the current kind.
 */
#include "alert/quorin_alert_view.h"

#include <algorithm>

#include <QPointer>

#include "alert/kit/dark_appearance.h"
#include "alert/kit/library_nib.h"
#include "alert/quorin_alert_button_list_view.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_collection_view.h"
#include "alert/quorin_alert_content_views.h"
#include "alert/quorin_alert_picker_view.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/font_library.h"

namespace quorin_alert {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::View;

constexpr Color kDarkInterfaceBodyColor = Color::fromRgb255(53, 65, 71);
constexpr Color kLightInputColor = Color::fromRgb255(241, 242, 246);
constexpr double kTitleFontSize = 17;
constexpr double kSubtitleFontSize = 14;
constexpr double kMessagePriority = 250;
constexpr double kModulePriority = 750;

Color darkInterfaceInputColor() {
  return kDarkInterfaceBodyColor.lightened(30);
}

// Colours of body, heading and text inputs for one theme and appearance.
struct ThemeColors {
  std::optional<Color> body;
  Color heading;
  Color inputText;
  Color inputBackground;
};

// The dark theme ignores the interface's appearance and uses the caller's colour, or a clear body
// without one. The light theme ignores the caller's colour here, although `set` still passes it to
// the buttons.
ThemeColors themeColors(QuorinAlertTheme theme, std::optional<Color> color) {
  if (theme == QuorinAlertTheme::dark) {
    return {color.value_or(Color::clear()), Color::white(), Color::black(), Color::white()};
  }
  // The appearance is read at the moment of the call and the views keep the resulting colours, so
  // a later change shows only after the theme is set again.
  if (usesDarkAppearance())
    return {kDarkInterfaceBodyColor, Color::white(), Color::white(), darkInterfaceInputColor()};
  return {Color::white(), Color::black(), Color::black(), kLightInputColor};
}

// Kinds for which `setUp` works out the content height anew. Message is among them so that its
// height drops to 0; the remaining kinds keep the height stored last.
bool setsContentHeight(QuorinAlertType type) {
  return type == QuorinAlertType::textfield || type == QuorinAlertType::textview ||
         type == QuorinAlertType::buttonList || type == QuorinAlertType::picker ||
         type == QuorinAlertType::message;
}

} // namespace

// The other methods use the part pointers without a null check, so the content has to be loaded
// before anything else touches the view.
QuorinAlertView::QuorinAlertView(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinAlertView", &QuorinAlertView::nib);
  applyDebugColors();
}

std::unique_ptr<View> QuorinAlertView::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto& titleLabel = root->add<platform::ui::Label>();
  titleLabel.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kTitleFontSize));
  titleLabel.setTextAlignment(platform::ui::TextAlignment::center);
  auto& subtitleLabel = root->add<platform::ui::Label>();
  subtitleLabel.setFont(platform::ui::FontLibrary::font("Montserrat-Light", kSubtitleFontSize));
  subtitleLabel.setTextAlignment(platform::ui::TextAlignment::center);
  subtitleLabel.setNumberOfLines(0);
  auto& longText = root->add<platform::ui::TextView>();
  longText.setFont(platform::ui::FontLibrary::font("Montserrat-Light", kSubtitleFontSize));
  longText.setTextAlignment(platform::ui::TextAlignment::center);
  longText.setEditable(false);
  longText.setBackgroundColor(Color::clear());
  longText.setHidden(true);
  auto& headingButton = root->add<platform::ui::Button>();
  auto& moduleStack = root->add<platform::ui::StackView>();
  moduleStack.setAxis(platform::ui::LayoutAxis::vertical);
  auto& bottomButtons = root->add<QuorinAlertButtonView>();
  auto* body = owner.as<QuorinAlertView>();
  // With an owner of another type the tree is returned without stored pointers or a button
  // handler.
  if (body == nullptr) return root;
  body->title = &titleLabel;
  body->subtitle = &subtitleLabel;
  body->longSubtitle = &longText;
  body->titleSubtitleButton = &headingButton;
  body->stack = &moduleStack;
  body->buttons = &bottomButtons;
  // The handler holds a bare pointer to the body, so the button must not outlive it.
  headingButton.addTarget(body, platform::ui::ControlEvent::touchUpInside,
                          [body](platform::ui::Control&) { body->titleSubtitleButtonPressed(); });
  return root;
}

void QuorinAlertView::applyDebugColors() {
  // The flag is still false during construction, so whoever turns it on has to call this method
  // again.
  if (!debugging) return;
  title->setBackgroundColor(Color(1, 1, 0));
  subtitle->setBackgroundColor(Color(0, 1, 0));
  longSubtitle->setBackgroundColor(Color(1, 0, 1));
}

// Makes a new module on each call, even for the same kind, and points the typed field at the
// newest one. Kinds without a module leave the stack empty.
void QuorinAlertView::addModule(QuorinAlertType kind) {
  View* module = nullptr;
  switch (kind) {
  case QuorinAlertType::textfield:
    module = textfieldModule = new QuorinAlertTextFieldView();
    break;
  case QuorinAlertType::textview:
    module = textviewModule = new QuorinAlertTextViewView();
    break;
  case QuorinAlertType::imageButton:
    module = imageButtonModule = new QuorinAlertImageButtonView();
    break;
  case QuorinAlertType::buttonList:
    module = buttonListModule = new QuorinAlertButtonListView();
    break;
  case QuorinAlertType::picker:
    module = pickerModule = new QuorinAlertPickerView();
    break;
  case QuorinAlertType::collection:
    module = collectionModule = new QuorinAlertCollectionView();
    break;
  case QuorinAlertType::wrappingButtons:
  case QuorinAlertType::actionButton:
  case QuorinAlertType::label:
  case QuorinAlertType::message:
    return;
  }
  stack->addArrangedSubview(module);
}

void QuorinAlertView::detachModules() {
  // The body keeps owning a detached module, hidden outside the stack.
  const auto arranged = stack->arrangedSubviews();
  // Walks a copy of the list, because the loop body removes entries from the stack.
  for (View* module : arranged) {
    stack->removeArrangedSubview(module);
    addSubview(module);
    module->setHidden(true);
  }
}

// The kind is stored first because `contentHeight` reads it. Old modules are detached before the
// new one is added, or the new one would be hidden with them.
void QuorinAlertView::setUp(QuorinAlertType kind) {
  type = kind;
  detachModules();
  addModule(kind);
  if (setsContentHeight(kind)) {
    contentContainerHeight = contentHeight();
    scrollviewHeightPriority = kind == QuorinAlertType::message ? kMessagePriority : kModulePriority;
    subtitle->setHidden(false);
    longSubtitle->setHidden(true);
  } else if (kind == QuorinAlertType::collection || kind == QuorinAlertType::imageButton) {
    subtitle->setHidden(false);
    longSubtitle->setHidden(true);
  }
  if (kind == QuorinAlertType::picker) {
    // The reload waits in the main queue and the picker may be destroyed by then, so the closure
    // holds a pointer that becomes null instead of reading the field later.
    QPointer<QuorinAlertPickerView> picker = pickerModule;
    platform::services::MainQueue::main().async([picker] {
      if (picker.isNull()) return;
      picker->pickerview->reloadAllComponents();
    });
  }
  layoutIfNeeded();
  // The heights are plain fields whose change does not request a layout, so the parts are placed
  // by a direct call as well.
  layoutSubviews();
}

double QuorinAlertView::contentHeight() const {
  if (!shape || !type || type == QuorinAlertType::message) return 0;
  // A padded body on a 390 by 844 host with a notch is 718 high and leaves 718 - 113 = 605 for
  // content. Bodies lower than 113 give 0.
  return std::max(0.0, quorin_alert::size(*shape, hostSize).height - kContentHeightOffset);
}

// Keeps the origin and replaces only the size, so positioning the card on its host is up to the
// caller.
void QuorinAlertView::set(QuorinAlertShape newShape) {
  shape = newShape;
  const Rect current = frame();
  setFrame(Rect(current.origin, quorin_alert::size(newShape, hostSize)));
  contentContainerHeight = contentHeight();
}

void QuorinAlertView::set(QuorinAlertButtonStyle style) {
  buttonStyle = style;
  const bool none = style == QuorinAlertButtonStyle::none;
  // In a body 718 high, the content ends at 718 - 8 - 50 - 8 = 652 with buttons and at 718 - 8 - 0
  // - 16 = 694 without. Its height stays the same, so it moves down by 42 and the subtitle gets
  // that room.
  buttonHeight = none ? 0 : kButtonAreaHeight;
  buttonSubtitleConstraint = none ? kButtonGapWithoutButtons : kButtonGap;
  buttons->setHidden(none);
  buttons->set(style);
  layoutIfNeeded();
  layoutSubviews();
}

void QuorinAlertView::set(QuorinAlertTheme theme, std::optional<Color> newColor) {
  color = newColor;
  buttons->set(theme, newColor);
  const ThemeColors colors = themeColors(theme, newColor);
  setBackgroundColor(colors.body);
  title->setTextColor(colors.heading);
  subtitle->setTextColor(colors.heading);
  longSubtitle->setTextColor(colors.heading);
  // The kind is checked as well as the pointer, because pointers to detached modules of earlier
  // kinds stay set.
  if (type == QuorinAlertType::buttonList && buttonListModule != nullptr) {
    buttonListModule->theme = theme;
    buttonListModule->list->reloadData();
  }
  if (type == QuorinAlertType::textview && textviewModule != nullptr) {
    textviewModule->textview->setTextColor(colors.inputText);
    textviewModule->textview->setBackgroundColor(colors.inputBackground);
  }
  // Only the text field is left from here on; code for other kinds belongs above this return.
  if (type != QuorinAlertType::textfield || textfieldModule == nullptr) return;
  QPointer<QuorinAlertTextFieldView> field = textfieldModule;
  // This may run after `set` has returned, so the colours are captured by value and the field
  // through a pointer that becomes null with it.
  auto paint = [field, colors] {
    if (field.isNull()) return;
    field->textfield->setTextColor(colors.inputText);
    field->textfield->setBackgroundColor(colors.inputBackground);
  };
  if (theme == QuorinAlertTheme::dark) {
    paint();
  } else {
    platform::services::MainQueue::main().async(paint);
  }
}

void QuorinAlertView::titleSubtitleButtonPressed() {
  endEditing();
  if (delegate != nullptr) {
    // Passes the text of the short subtitle, even while the long one is the visible one.
    delegate->titleSubtitlePressed(title->text(), subtitle->text());
  }
  platform::foundation::log("show details");
}

void QuorinAlertView::layoutSubviews() {
  View::layoutSubviews();
  placeParts();
  // Without a shape the parts are still placed, but corners and clipping keep their values.
  if (!shape) return;
  if (shape == QuorinAlertShape::full) {
    layer().setCornerRadius(0);
    return;
  }
  layer().setCornerRadius(kCornerRadius);
  setClipsToBounds(true);
}

void QuorinAlertView::placeParts() {
  // The constructor assigns `contentView` only after loading, so a layout pass during loading ends
  // here, before the part pointers are used.
  if (contentView == nullptr) return;
  const Rect area = bounds();
  contentView->setFrame(Rect(0, 0, area.width(), area.height()));
  const double width = std::max(0.0, area.width() - 2 * kSideMargin);
  // Buttons and content are placed upwards from the bottom edge, title and subtitle downwards from
  // the top. The subtitle gets what lies between.
  const double buttonsTop = area.height() - buttonBottomConstraint - buttonHeight;
  const double subtitleTop = topTitleConstraint + kTitleHeight + kTitleSubtitleGap;
  // A subtitle longer than the room above the content takes what it needs from the content, up to
  // half of it, so that it is not cut to one line.
  double containerHeight = contentContainerHeight;
  double containerTop = buttonsTop - buttonSubtitleConstraint - containerHeight;
  const double wanted = subtitle->isHidden() ? 0 : subtitle->sizeThatFits({width, 0}).height;
  // With the 605 of content above, the container starts at 660 - 8 - 605 = 47 and the subtitle at
  // 28, which leaves 19. A subtitle that wants 60 takes 41, so the container starts at 88 and
  // keeps 564. For messages the container is 0 high, nothing is taken and the subtitle has all the
  // room.
  const double taken = std::clamp(wanted - (containerTop - subtitleTop), 0.0, containerHeight / 2);
  containerTop += taken;
  containerHeight -= taken;
  // In a very low body the container can start above the subtitle, which then gets no height
  // instead of a negative one.
  const double subtitleHeight = std::max(0.0, containerTop - subtitleTop);
  title->setFrame(Rect(kSideMargin, topTitleConstraint, width, kTitleHeight));
  subtitle->setFrame(Rect(kSideMargin, subtitleTop, width, subtitleHeight));
  // Both subtitles share one frame, since `setUp` shows one and hides the other.
  longSubtitle->setFrame(subtitle->frame());
  // Spans title and subtitle down to the content, so a tap on either reaches
  // `titleSubtitleButtonPressed`.
  titleSubtitleButton->setFrame(
      Rect(kSideMargin, topTitleConstraint, width, subtitleTop + subtitleHeight - topTitleConstraint));
  stack->setFrame(Rect(kSideMargin, containerTop, width, containerHeight));
  buttons->setFrame(Rect(kSideMargin, buttonsTop, width, buttonHeight));
}

} // namespace quorin_alert
