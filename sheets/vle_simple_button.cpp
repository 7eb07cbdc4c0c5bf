/*
 * Builds a row of up to three buttons from a sheet's content and reports presses to the sheet. The
 * cell turns the content keys into one style per group, hands each style to the view, then applies
 * the heavy layout and last the visibility flags. The view's constructor loads the nib tree first,
 * because the press handlers, the colours and the layout all go through pointers which that load
 * fills in. The same view is set up again for new content, so a setup has to undo what the
 * previous one left behind. A press travels from the button through the view's weak delegate to
 * the cell's link, and from there to the sheet.
 */
#include "sheets/vle_simple_button.h"

#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_sheet.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::ImageView;
using platform::ui::Label;
using platform::ui::LayoutConstraint;
using platform::ui::TextAlignment;
using platform::ui::View;

namespace {

constexpr double kSimpleButtonSideInset = 16;
constexpr double kSimpleButtonVerticalInset = 8;
constexpr double kSimpleButtonSpacing = 12;
constexpr double kSimpleButtonIconSide = 24;
constexpr double kSimpleButtonSubtitleHeight = 14;
constexpr double kSimpleButtonTitleFontSize = 16;
constexpr double kSimpleButtonSubtitleFontSize = 11;
// Multiplies the container's height: a lighter button 44 high becomes 88 wide when the content
// names no modifier.
constexpr double kDefaultSizeModifier = 2;

// The keys one group reads; the background and text colour keys yield to "color" and
// "secondaryColor".
struct GroupKeys {
  VLEKeys::Case title;
  VLEKeys::Case subtitle;
  VLEKeys::Case background;
  VLEKeys::Case textColor;
  VLEKeys::Case icon;
  VLEKeys::Case alpha;
  VLEKeys::Case alignment;
};

// A lone button sits in the left group but reads the unprefixed keys, so "leftTitle" has no effect
// on it.
constexpr GroupKeys kSingleKeys{VLEKeys::title,        VLEKeys::subtitle, VLEKeys::backgroundColor,
                                VLEKeys::textColor,    VLEKeys::icon,     VLEKeys::elementOneAlpha,
                                VLEKeys::textAlignment};
// Used for two buttons as well as three; the left group's alpha key is the same for every count.
constexpr GroupKeys kLeftKeys{VLEKeys::leftTitle,        VLEKeys::leftSubtitle, VLEKeys::leftBackgroundColor,
                              VLEKeys::leftTextColor,    VLEKeys::leftIcon,     VLEKeys::elementOneAlpha,
                              VLEKeys::leftTextAlignment};
// Read only with three buttons. With two, this group gets its values from the right-hand keys
// below.
constexpr GroupKeys kCenterKeys{
    VLEKeys::centerTitle, VLEKeys::centerSubtitle,  VLEKeys::centerBackgroundColor, VLEKeys::centerTextColor,
    VLEKeys::centerIcon,  VLEKeys::elementTwoAlpha, VLEKeys::centerTextAlignment};
// With two buttons the right-hand keys fill the center group, which then stands at the right.
constexpr GroupKeys kRightInCenterKeys{
    VLEKeys::rightTitle, VLEKeys::rightSubtitle,   VLEKeys::rightBackgroundColor, VLEKeys::rightTextColor,
    VLEKeys::rightIcon,  VLEKeys::elementTwoAlpha, VLEKeys::rightTextAlignment};
// These differ from the two-button set in the alpha key alone: the right button is the third
// element here and the second one there.
constexpr GroupKeys kRightKeys{
    VLEKeys::rightTitle, VLEKeys::rightSubtitle,     VLEKeys::rightBackgroundColor, VLEKeys::rightTextColor,
    VLEKeys::rightIcon,  VLEKeys::elementThreeAlpha, VLEKeys::rightTextAlignment};

// Copies the value out, so a style holds no pointer into the content. A missing key gives nullopt,
// and so does a value stored under another type: a title given as 5.0 counts as no title.
template <typename T>
std::optional<T> optionalValue(const VLEContent& content, VLEKeys key) {
  const T* value = contentValue<T>(content, key);
  return value ? std::optional<T>(*value) : std::nullopt;
}

// The initialisers are positional and must follow the field order of VLESimpleButtonStyle; several
// neighbours share a type, so a swap would still compile. "color", "secondaryColor" and
// "cornerRadius" are read from the same keys for each group, the rest from the group's own keys.
// The radius has to be stored as a Length, and a plain double is ignored.
VLESimpleButtonStyle styleFrom(const VLEContent& content, const GroupKeys& keys) {
  const auto radius = optionalValue<Length>(content, VLEKeys::cornerRadius);
  return {optionalValue<std::string>(content, keys.title),
          optionalValue<std::string>(content, keys.subtitle),
          optionalValue<Color>(content, VLEKeys::color),
          optionalValue<Color>(content, keys.background),
          optionalValue<Color>(content, VLEKeys::secondaryColor),
          optionalValue<Color>(content, keys.textColor),
          optionalValue<Image>(content, keys.icon),
          optionalValue<double>(content, keys.alpha),
          optionalValue<std::int64_t>(content, keys.alignment),
          radius ? std::optional(radius->points) : std::nullopt};
}

// An empty optional compares unequal to both numbers, so an absent alignment ends up centred, as
// do 1 and unlisted values such as 5.
TextAlignment alignmentFor(std::optional<std::int64_t> alignment) {
  if (alignment == 0) return TextAlignment::left;
  if (alignment == 2) return TextAlignment::right;
  return TextAlignment::center;
}

Color defaultTextColor(bool dark) {
  return dark ? Color::white() : Color::black();
}

Color defaultButtonBackground(bool dark) {
  return dark ? darkPanelColor() : kLightPanelColor;
}

// The pointers are taken by reference so that the caller's fields are filled in directly. The icon
// and the subtitle are added after the button, which covers the whole container, and both have
// interaction turned off so that a touch on them reaches the button.
void buildGroup(View& stack, View*& container, VLEButton*& button, ImageView*& icon, Label*& subtitle,
                std::int64_t tag) {
  container = &stack.add<View>();
  button = &container->add<VLEButton>();
  button->setTag(tag);
  button->titleLabel()->setFont(
      platform::ui::FontLibrary::font("Montserrat-Medium", kSimpleButtonTitleFontSize));
  icon = &container->add<ImageView>();
  icon->setUserInteractionEnabled(false);
  subtitle = &container->add<Label>();
  subtitle->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", kSimpleButtonSubtitleFontSize));
  subtitle->setUserInteractionEnabled(false);
  // Without this, constraints made from the autoresizing mask would compete with the ones
  // activated below.
  for (View* part : {static_cast<View*>(button), static_cast<View*>(icon), static_cast<View*>(subtitle)})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  // In a container 44 high the icon spans 10 to 34 and the subtitle 28 to 42, so they would
  // overlap. This does not show because setUpButton clears the icon when it sets a title and hides
  // the subtitle when it sets an icon.
  LayoutConstraint::activate({
      button->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
      button->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
      button->topAnchor().constraintEqualTo(container->topAnchor()),
      button->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
      icon->centerXAnchor().constraintEqualTo(container->centerXAnchor()),
      icon->centerYAnchor().constraintEqualTo(container->centerYAnchor()),
      icon->widthAnchor().constraintEqualToConstant(kSimpleButtonIconSide),
      icon->heightAnchor().constraintEqualToConstant(kSimpleButtonIconSide),
      subtitle->leadingAnchor().constraintEqualTo(container->leadingAnchor(), kSimpleButtonSideInset),
      subtitle->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -kSimpleButtonSideInset),
      subtitle->bottomAnchor().constraintEqualTo(container->bottomAnchor(), -2),
      subtitle->heightAnchor().constraintEqualToConstant(kSimpleButtonSubtitleHeight),
  });
}

// Runs from commonInit and fills the owner's part pointers while it builds the tree. The tags
// passed to buildGroup become the reported press index, so they must stay in step with the order
// of groups().
std::unique_ptr<View> buildSimpleButtonNib(const platform::ui::NibOwner& owner) {
  auto* view = owner.as<VLESimpleButton>();
  auto content = std::make_unique<View>();
  view->stack = &content->add<platform::ui::StackView>();
  view->stack->setSpacing(kSimpleButtonSpacing);
  view->stack->setDistribution(platform::ui::StackView::Distribution::fillEqually);
  buildGroup(*view->stack, view->leftButtonView, view->leftButton, view->leftButtonIcon, view->leftSubtitle,
             0);
  buildGroup(*view->stack, view->centerButtonView, view->centerButton, view->centerButtonIcon,
             view->centerSubtitle, 1);
  buildGroup(*view->stack, view->rightButtonView, view->rightButton, view->rightButtonIcon,
             view->rightSubtitle, 2);
  for (View* container : {view->leftButtonView, view->centerButtonView, view->rightButtonView})
    view->stack->addArrangedSubview(container);
  return content;
}

} // namespace

VLESimpleButton::VLESimpleButton(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLESimpleButton::~VLESimpleButton() {
  platform::foundation::log("deinit VLESimpleButton");
}

// The nib has to be loaded first: groups() copies the part pointers, which are null until then.
// The targets are added once per view, not per setup, so reuse does not make a press report twice.
void VLESimpleButton::commonInit() {
  contentView = &loadContentView(*this, "VLESimpleButton", buildSimpleButtonNib);
  for (const Group& group : groups()) {
    group.button->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                            [this](platform::ui::Control& sender) { buttonPressed(sender); });
  }
  configureDarkMode();
}

// The order is left, center, right, and the three setUp…Button methods index into it. The vector
// is a fresh copy of the pointers at each call, so it is valid only after the nib is loaded.
std::vector<VLESimpleButton::Group> VLESimpleButton::groups() const {
  return {{leftButton, leftButtonIcon, leftSubtitle, leftButtonView},
          {centerButton, centerButtonIcon, centerSubtitle, centerButtonView},
          {rightButton, rightButtonIcon, rightSubtitle, rightButtonView}};
}

void VLESimpleButton::applyDefaultColors(const Group& group, bool dark) {
  const Color ink = defaultTextColor(dark);
  group.button->setTitleColor(ink);
  group.button->setTintColor(ink);
  group.subtitle->setTextColor(ink);
  group.button->setBackgroundColor(defaultButtonBackground(dark));
}

// Puts the default colours on all three groups, hidden ones included, without looking at the
// content. Colours that setUpButton took from a style are replaced, while titles, radius and alpha
// stay.
void VLESimpleButton::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  for (const Group& group : groups())
    applyDefaultColors(group, dark);
}

void VLESimpleButton::traitCollectionDidChange() {
  configureDarkMode();
}

// The content view and the stack are framed by hand, and the constraints work inside the
// containers. Bounds of 400 × 60 give a stack of 368 × 44. The clamp matters for tiny bounds: a
// width of 20 would otherwise come out as 20 - 32 = -12.
void VLESimpleButton::layoutSubviews() {
  VLEElementView::layoutSubviews();
  contentView->setFrame(bounds());
  stack->setFrame(Rect(kSimpleButtonSideInset, kSimpleButtonVerticalInset,
                       std::max(0.0, bounds().width() - 2 * kSimpleButtonSideInset),
                       std::max(0.0, bounds().height() - 2 * kSimpleButtonVerticalInset)));
}

void VLESimpleButton::setUpLeftButton(const VLESimpleButtonStyle& style) {
  setUpButton(groups()[0], style);
}

void VLESimpleButton::setUpCenterButton(const VLESimpleButtonStyle& style) {
  setUpButton(groups()[1], style);
}

void VLESimpleButton::setUpRightButton(const VLESimpleButtonStyle& style) {
  setUpButton(groups()[2], style);
}

// A title wins over an icon. With neither, the title, icon, subtitle and colours stay as they
// were, and only the radius, alignment and alpha are applied. An empty title string is still a
// title and takes the first branch.
void VLESimpleButton::setUpButton(const Group& group, const VLESimpleButtonStyle& style) {
  const bool dark = VLEActions().isDarkMode();
  // Both are written on each setup, so a radius from earlier content is dropped when the new
  // content has none.
  group.button->userCornerRadius = style.cornerRadius;
  group.button->isCustomRadius = style.cornerRadius.has_value();
  // The shared colour comes first, then the group's own, then the default for the current mode.
  // With a red "color" and a blue "leftBackgroundColor" the left button is red.
  const Color background =
      style.color.value_or(style.backgroundColor.value_or(defaultButtonBackground(dark)));
  if (style.title) {
    const Color ink = style.secondaryColor.value_or(style.textColor.value_or(defaultTextColor(dark)));
    group.button->setTitle(*style.title);
    group.subtitle->setHidden(!style.subtitle);
    if (style.subtitle) group.subtitle->setText(*style.subtitle);
    group.button->setBackgroundColor(background);
    group.button->setTitleColor(ink);
    group.subtitle->setTextColor(ink);
    group.button->setTintColor(ink);
    // A reused group may still hold an icon, which would be drawn over the title.
    group.icon->setImage(std::nullopt);
  } else if (style.icon) {
    // The reverse case: the title and subtitle of earlier content must not show behind the icon.
    group.button->setTitle(std::string());
    group.subtitle->setHidden(true);
    group.button->setBackgroundColor(background);
    if (style.secondaryColor) {
      // A template image is drawn in the tint colour, so the secondary colour replaces the icon's
      // own colours.
      group.icon->setImage(style.icon->withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate));
      group.icon->setTintColor(*style.secondaryColor);
    } else {
      group.icon->setImage(*style.icon);
      group.icon->setTintColor(defaultTextColor(dark));
    }
  }
  const TextAlignment alignment = alignmentFor(style.alignment);
  group.button->titleLabel()->setTextAlignment(alignment);
  group.subtitle->setTextAlignment(alignment);
  // Fades the button, icon and subtitle together. The fallback of 1.0 brings a reused group back
  // from an earlier fade.
  group.container->setAlpha(style.alpha.value_or(1.0));
  group.button->setNeedsLayout();
}

void VLESimpleButton::showOneButton() {
  leftButtonView->setHidden(false);
  centerButtonView->setHidden(true);
  rightButtonView->setHidden(true);
}

void VLESimpleButton::showTwoButtons() {
  leftButtonView->setHidden(false);
  centerButtonView->setHidden(false);
  rightButtonView->setHidden(true);
}

void VLESimpleButton::showThreeButtons() {
  leftButtonView->setHidden(false);
  centerButtonView->setHidden(false);
  rightButtonView->setHidden(false);
}

// Only the lighter containers get a width; the remaining one has none, and the fill distribution
// stretches it over the rest. In a stack of 368 × 44 with three buttons and a modifier of 2, two
// are 88 wide and the heavy one gets 368 - 2 × 12 - 176 = 168.
void VLESimpleButton::setHeavyLayout(std::int64_t count, std::optional<double> sizeModifier,
                                     bool rightHeavy) {
  const double multiplier = sizeModifier.value_or(kDefaultSizeModifier);
  stack->setDistribution(platform::ui::StackView::Distribution::fill);
  std::vector<View*> fixed;
  if (count == 3)
    fixed = rightHeavy ? std::vector{leftButtonView, centerButtonView}
                       : std::vector{rightButtonView, centerButtonView};
  else
    fixed = {rightHeavy ? leftButtonView : centerButtonView};
  // A reused view drops the widths of its previous layout; they would fight the new ones.
  LayoutConstraint::deactivate(heavyConstraints);
  heavyConstraints.clear();
  for (View* container : fixed)
    heavyConstraints.push_back(
        container->widthAnchor().constraintEqualTo(container->heightAnchor(), multiplier, 0));
  LayoutConstraint::activate(heavyConstraints);
  setNeedsLayout();
}

// Without a live delegate the press is dropped silently.
void VLESimpleButton::buttonPressed(const platform::ui::Control& sender) {
  if (auto* receiver = delegate.get()) receiver->VLESimpleButtonPressed(*this, sender.tag());
}

// The link is a member of the cell and the view's delegate refers to it weakly. Its sheet pointer
// is a QPointer, which turns null when the sheet is destroyed.
void VLECellSimpleButton::attach(VLESheet& sheet) {
  link_.sheet = &sheet;
  child->delegate.reset(&link_);
}

// An unsuitable element returns before anything is touched, so the row keeps its earlier content.
// The show call comes first because it resets the hidden state that the visibility flags may
// change at the end.
void VLECellSimpleButton::setUp(const VLEElement& element, const VLEContent& content) {
  if (element.kind() != VLEElement::Kind::simpleButtons) return;
  const std::int64_t count = element.count();
  if (count < 1 || count > 3) return;
  VLESimpleButton& view = *child;
  // This branch returns early, so the heavy flags, the size modifier and the visibility flags have
  // no effect on a single button.
  if (count == 1) {
    view.showOneButton();
    view.setUpLeftButton(styleFrom(content, kSingleKeys));
    view.setNeedsLayout();
    return;
  }
  if (count == 2) {
    view.showTwoButtons();
    view.setUpLeftButton(styleFrom(content, kLeftKeys));
    view.setUpCenterButton(styleFrom(content, kRightInCenterKeys));
  } else {
    view.showThreeButtons();
    view.setUpLeftButton(styleFrom(content, kLeftKeys));
    view.setUpCenterButton(styleFrom(content, kCenterKeys));
    view.setUpRightButton(styleFrom(content, kRightKeys));
  }
  const auto modifier = optionalValue<Length>(content, VLEKeys::sizeModifier);
  const auto sizeModifier = modifier ? std::optional(modifier->points) : std::nullopt;
  // The right flag is tested first and wins when both are set.
  if (optionalValue<bool>(content, VLEKeys::rightHeavyButtons).value_or(false))
    view.setHeavyLayout(count, sizeModifier, true);
  else if (optionalValue<bool>(content, VLEKeys::leftHeavyButtons).value_or(false))
    view.setHeavyLayout(count, sizeModifier, false);

  // The flags go by position, so with two buttons "elementTwoVisibility" acts on the right-hand
  // button in the center container. The loop stops at the count, so a flag for the third element
  // cannot reveal the unused container. An absent flag leaves the container shown.
  const std::pair<VLEKeys, View*> visibility[] = {{VLEKeys::elementOneVisibility, view.leftButtonView},
                                                  {VLEKeys::elementTwoVisibility, view.centerButtonView},
                                                  {VLEKeys::elementThreeVisibility, view.rightButtonView}};
  for (std::int64_t index = 0; index < count; ++index) {
    const auto& [key, container] = visibility[index];
    if (const auto shown = optionalValue<bool>(content, key)) container->setHidden(!*shown);
  }
  view.setNeedsLayout();
}

void VLECellSimpleButton::SheetLink::VLESimpleButtonPressed(VLESimpleButton& view, std::int64_t index) {
  if (sheet) sheet->reportInteraction(view, index);
}

} // namespace vle
