#include "framework/ui/vl_bottom_buttons_view.h"

#include <QPointer>
#include <algorithm>

#include "framework/kit/edge_pinning.h"
#include "framework/kit/gradient_operations.h"
#include "framework/kit/kit_colors.h"
#include "framework/kit/library_nib.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/gradient_layer.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/long_press_gesture_recognizer.h"
#include "platform/ui/tap_gesture_recognizer.h"

namespace quorin {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::services::MainQueue;
using platform::ui::Button;
using platform::ui::LayoutConstraint;
using platform::ui::View;

constexpr double kTitleSidePadding = 16;
constexpr double kMenuInset = 16;
constexpr double kTitleFontSize = 15;

// Every fade of the bar: 0.2 s, linear, without delay.
void fadeBottomView(View* view, double alpha, platform::ui::Animator::Completion completion = {}) {
  View::animate(
      VLBottomButtonsView::kFade, 0,
      platform::ui::AnimationOptions{.curve = platform::ui::AnimationCurve::linear},
      [view, alpha] { view->setAlpha(alpha); }, std::move(completion));
}

Color surface(bool dark) {
  return dark ? kDarkSurfaceColor : kLightPanelColor;
}

// The bar along the bottom, the title and the menu column above it.
std::unique_ptr<View> buildBar(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto* bar = owner.as<VLBottomButtonsView>();
  if (!platform::foundation::check(bar != nullptr, "the bottom bar's nib is loaded for the bar")) return root;
  auto& shadow = addConstrained<QuorinView>(*root);
  auto& backer = addConstrained<QuorinRoundView>(*root);
  auto& scroll = addConstrained<platform::ui::ScrollView>(backer);
  scroll.setShowsHorizontalScrollIndicator(false);
  auto& row = scroll.add<platform::ui::StackView>();
  row.setAxis(platform::ui::LayoutAxis::horizontal);
  row.setSpacing(VLBottomButtonsView::kButtonSpacing);
  bar->stackHeight = scroll.heightAnchor().constraintEqualToConstant(bar->buttonHeightConstant +
                                                                     2 * VLBottomButtonsView::kRowPadding);
  LayoutConstraint::activate({
      backer.leadingAnchor().constraintEqualTo(root->leadingAnchor(), VLBottomButtonsView::kBackerInset),
      root->trailingAnchor().constraintEqualTo(backer.trailingAnchor(), VLBottomButtonsView::kBackerInset),
      root->bottomAnchor().constraintEqualTo(backer.bottomAnchor(), VLBottomButtonsView::kBackerInset),
      bar->stackHeight,
  });
  pinEdges(scroll, backer);
  pinEdges(shadow, backer);
  bar->shadowBacker = &shadow;
  bar->backer = &backer;
  bar->scrollview = &scroll;
  bar->actionStack = &row;
  return root;
}

} // namespace

VLBottomButtonsView::VLBottomButtonsView(Rect frame) : View(frame) {
  commonInit();
}

VLBottomButtonsView::VLBottomButtonsView(const std::vector<Image>& icons, const Color& color,
                                         Completion newCompletion)
    : VLBottomButtonsView([] {
        const Rect screen = platform::ui::Device::current().screenBounds();
        return Rect{{0, screen.height() - kBarHeight}, {screen.width(), kBarHeight}};
      }()) {
  completion_ = std::move(newCompletion);
  setButtonsFor(icons, color);
}

// The title and the menu stand above the bar: as the bar's own subviews (not the nib root's) they
// take touches there.
void VLBottomButtonsView::buildTitleAndMenu() {
  auto& title = addConstrained<QuorinView>(*this);
  title.setAlpha(0);
  auto& label = addConstrained<platform::ui::Label>(title);
  label.setTextAlignment(platform::ui::TextAlignment::center);
  label.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kTitleFontSize));
  auto& menu = addConstrained<platform::ui::StackView>(*this);
  menu.setAxis(platform::ui::LayoutAxis::vertical);
  menu.setSpacing(kMenuSpacing);
  menu.setAlpha(0);
  extraStackTop = backer->topAnchor().constraintEqualTo(title.topAnchor(), 0);
  extraStackLeading = menu.leadingAnchor().constraintEqualTo(backer->leadingAnchor(), kMenuInset);
  LayoutConstraint::activate({
      extraStackTop,
      extraStackLeading,
      title.centerXAnchor().constraintEqualTo(backer->centerXAnchor()),
      title.heightAnchor().constraintEqualToConstant(kTitleHeight),
      label.leadingAnchor().constraintEqualTo(title.leadingAnchor(), kTitleSidePadding),
      title.trailingAnchor().constraintEqualTo(label.trailingAnchor(), kTitleSidePadding),
      label.centerYAnchor().constraintEqualTo(title.centerYAnchor()),
      menu.topAnchor().constraintEqualTo(title.bottomAnchor(), kMenuSpacing),
  });
  titleView = &title;
  titleLabel = &label;
  extraStack = &menu;
}

VLBottomButtonsView::~VLBottomButtonsView() {
  scrollview->setDelegate(nullptr);
}

void VLBottomButtonsView::commonInit() {
  contentView = &loadContentView(*this, "VLBottomButtonsView", buildBar);
  backgroundTap_ = std::make_shared<platform::ui::TapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); });
  backgroundTap_->setEnabled(false);
  contentView->addGestureRecognizer(backgroundTap_);
  buildTitleAndMenu();
  setBackgroundColor(Color::clear());
  scrollview->setDelegate(this);
  backer->setBackgroundColor(backerColor1);
}

void VLBottomButtonsView::layoutSubviews() {
  contentView->setFrame(bounds());
  View::layoutSubviews();
  contentView->layoutIfNeeded();
  fitRow();
  QPointer<VLBottomButtonsView> self = this;
  MainQueue::main().async([self] {
    if (self) self->layoutBackerGradient();
  });
}

// The row is framed by hand inside the scroll view: as wide as its square buttons need, their
// spacing grown so that a row with room to spare spreads over the whole bar.
void VLBottomButtonsView::fitRow() {
  const double side = stackHeight->constant() - 2 * kRowPadding;
  std::size_t shown = 0;
  for (View* button : actionStack->arrangedSubviews())
    if (!button->isHidden()) ++shown;
  const double count = static_cast<double>(shown);
  const double room = scrollview->bounds().width() - 2 * kRowPadding;
  const double spread = shown > 1 ? (room - count * side) / (count - 1) : 0;
  const double spacing = std::max(kButtonSpacing, spread);
  actionStack->setSpacing(spacing);
  const double width = shown == 0 ? 0 : count * side + (count - 1) * spacing;
  actionStack->setFrame(Rect{{kRowPadding, kRowPadding}, {width, side}});
  scrollview->setContentSize({width + 2 * kRowPadding, stackHeight->constant()});
}

bool VLBottomButtonsView::pointInside(Point point) const {
  if (View::pointInside(point)) return true;
  // The title and the open menu stand above the bar and still take their touches.
  if (!isMenuActive) return false;
  return extraStack->convertRect(extraStack->bounds(), this).contains(point);
}

void VLBottomButtonsView::layoutBackerGradient() {
  if (auto gradient = existingGradientLayer(*backer)) gradient->setFrame(Rect{{0, 0}, backer->bounds().size});
}

std::vector<QuorinButton*> VLBottomButtonsView::buttons() const {
  std::vector<QuorinButton*> found;
  for (View* view : actionStack->arrangedSubviews())
    if (auto* button = dynamic_cast<QuorinButton*>(view)) found.push_back(button);
  return found;
}

QuorinButton* VLBottomButtonsView::buttonAt(std::int64_t index) const {
  const auto& row = actionStack->arrangedSubviews();
  if (index < 0 || index >= static_cast<std::int64_t>(row.size())) return nullptr;
  return dynamic_cast<QuorinButton*>(row[static_cast<std::size_t>(index)]);
}

void VLBottomButtonsView::setButtonHeight(double height) {
  buttonHeightConstant = height;
  stackHeight->setConstant(height + 2 * kRowPadding);
  fitRow();
  setNeedsLayout();
}

double VLBottomButtonsView::menuTopConstant() const {
  const auto count = static_cast<double>(extraStack->arrangedSubviews().size());
  const double menuHeight = kMenuButtonHeight * count + kMenuSpacing * (count - 1) + 16;
  log("top constainst - " + platform::foundation::decimalText(menuHeight));
  if (count == 0) return 46;
  return menuHeight + kMenuButtonHeight + kMenuSpacing;
}

void VLBottomButtonsView::setButtonTintColor(const Color& color) {
  iconColor = color;
  for (QuorinButton* button : buttons())
    button->setTintColor(color);
}

void VLBottomButtonsView::setBacker(const Color& color1, const std::optional<Color>& color2) {
  backerColor1 = color1;
  removeGradientLayers(*backer);
  if (color2) {
    backerColor2 = color2;
    addGradient(*backer, std::vector<Color>{color1, *color2});
  } else {
    backer->setBackgroundColor(color1);
  }
}

void VLBottomButtonsView::setButtonCompletion(Completion newCompletion) {
  completion_ = std::move(newCompletion);
}

void VLBottomButtonsView::setButtonLongPress(LongPressCompletion newCompletion) {
  longPressCompletion_ = std::move(newCompletion);
}

void VLBottomButtonsView::setMenuOptionPress(MenuOptionCompletion newCompletion) {
  menuOptionCompletion_ = std::move(newCompletion);
}

void VLBottomButtonsView::lowerButtonAlphasExcept(std::int64_t index) {
  for (QuorinButton* button : buttons())
    if (button->tag() != index) fadeBottomView(button, kDimmedAlpha);
}

void VLBottomButtonsView::increaseButtonAlphas() {
  for (QuorinButton* button : buttons())
    fadeBottomView(button, 1);
}

QuorinButton& VLBottomButtonsView::addButton(const Image& icon, const Color& color, std::size_t index) {
  auto& button = actionStack->add<QuorinButton>();
  button.setTranslatesAutoresizingMaskIntoConstraints(false);
  button.heightAnchor().constraintEqualTo(button.widthAnchor(), 1, 0)->setActive(true);
  button.setBackgroundColor(color);
  button.setImage(icon.withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate));
  button.setTag(static_cast<std::int64_t>(index));
  button.setTintColor(iconColor);
  button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this, &button](platform::ui::Control&) { buttonPressed(button); });
  actionStack->addArrangedSubview(&button);
  titles.emplace_back();
  menuOptions.emplace_back();
  return button;
}

void VLBottomButtonsView::clearRow() {
  while (!actionStack->arrangedSubviews().empty()) {
    std::unique_ptr<View> gone(actionStack->arrangedSubviews().back());
    gone->removeFromSuperview();
  }
  titles.clear();
  menuOptions.clear();
}

void VLBottomButtonsView::setButtonsFor(const std::vector<Image>& icons, const std::vector<Color>& colors) {
  if (icons.empty()) return;
  clearRow();
  for (std::size_t index = 0; index < icons.size(); ++index) {
    QuorinButton& button = addButton(icons[index], colors[index], index);
    auto hold = std::make_shared<platform::ui::LongPressGestureRecognizer>(
        [this](platform::ui::GestureRecognizer& recognizer) { buttonLongPressed(recognizer); });
    hold->setMinimumPressDuration(kHoldDuration);
    button.addGestureRecognizer(hold);
  }
  fitRow();
}

void VLBottomButtonsView::setButtonsFor(const std::vector<Image>& icons, const Color& color) {
  if (icons.empty()) return;
  clearRow();
  for (std::size_t index = 0; index < icons.size(); ++index)
    addButton(icons[index], color, index);
  fitRow();
}

void VLBottomButtonsView::setTitleFor(std::int64_t index, const std::string& value) {
  if (buttonAt(index) == nullptr) return;
  titles[static_cast<std::size_t>(index)] = value;
}

void VLBottomButtonsView::setMenuOptionsFor(std::int64_t index, const std::vector<std::string>& values) {
  if (buttonAt(index) == nullptr) return;
  menuOptions[static_cast<std::size_t>(index)] = values;
}

void VLBottomButtonsView::setIconForButton(std::int64_t index, const Image& icon) {
  if (QuorinButton* button = buttonAt(index)) button->setImage(icon);
}

void VLBottomButtonsView::setColorForButton(std::int64_t index, const Color& color) {
  if (QuorinButton* button = buttonAt(index)) button->setBackgroundColor(color);
}

void VLBottomButtonsView::setStateForButton(std::int64_t index, std::optional<bool> enabled,
                                            std::optional<double> alpha, std::optional<bool> hidden) {
  QuorinButton* button = buttonAt(index);
  if (button == nullptr) return;
  if (enabled) button->setEnabled(*enabled);
  if (alpha) fadeBottomView(button, *alpha);
  if (!hidden) return;
  button->setHidden(*hidden);
  fitRow();
}

std::optional<bool> VLBottomButtonsView::getStateFor(std::int64_t index) const {
  const auto& row = actionStack->arrangedSubviews();
  if (index < 0 || index >= static_cast<std::int64_t>(row.size())) return std::nullopt;
  QuorinButton* button = buttonAt(index);
  if (button == nullptr) {
    log("button failed cast");
    return std::nullopt;
  }
  return button->isTouchInside();
}

void VLBottomButtonsView::buttonPressed(Button& sender) {
  if (isMenuActive) {
    log("dismisss menu");
    const std::int64_t openMenu = menuIndex;
    dismissMenu();
    if (sender.tag() == openMenu) return;
  }
  if (completion_) completion_(sender.tag());
}

void VLBottomButtonsView::buttonLongPressed(platform::ui::GestureRecognizer& sender) {
  auto* button = dynamic_cast<QuorinButton*>(sender.view());
  if (button == nullptr) {
    log("failed button cast");
    return;
  }
  const std::int64_t tag = button->tag();
  using State = platform::ui::GestureRecognizer::State;
  if (sender.state() == State::began) {
    if (longPressCompletion_) longPressCompletion_(tag, false);
    if (menuIndex == tag) {
      log("cant long press an open menu");
      return;
    }
    if (isMenuActive) {
      dismissMenu();
      QPointer<VLBottomButtonsView> self = this;
      QPointer<QuorinButton> held = button;
      MainQueue::main().asyncAfter(kReopenDelay, [self, held] {
        if (self && held) self->showTitleAndMenu(*held);
      });
      return;
    }
    showTitleAndMenu(*button);
  } else if (sender.state() == State::ended) {
    if (longPressCompletion_) longPressCompletion_(tag, true);
    if (menuOptions[static_cast<std::size_t>(tag)]) {
      log("holding for menu button press");
      QPointer<VLBottomButtonsView> self = this;
      const std::int64_t openCount = menuOpenCount;
      MainQueue::main().asyncAfter(kUnusedMenuDelay, [self, openCount] {
        if (self) self->dismissMenuIfUnused(openCount);
      });
      return;
    }
    QPointer<VLBottomButtonsView> self = this;
    fadeBottomView(titleView, 0, [self](bool) {
      if (!self) return;
      self->titleView->layoutIfNeeded();
      self->extraStackTop->setConstant(0);
    });
  }
}

void VLBottomButtonsView::showTitleAndMenu(QuorinButton& button) {
  const auto tag = static_cast<std::size_t>(button.tag());
  if (tag >= titles.size() || !titles[tag]) return;
  const bool dark = Quorin::actions().isDarkMode();
  titleLabel->setText(*titles[tag]);
  titleLabel->setTextColor(dark ? Color::white() : Color::black());
  titleView->setBackgroundColor(surface(dark));
  if (menuOptions[tag]) {
    ++menuOpenCount;
    setMenuActive(true);
    menuIndex = button.tag();
    iconContainer = button.currentImage();
    button.setImage(ZiVUzeri(ZiVUzeri::cancel).template_());
    button.setTintColor(iconColor);
    lowerButtonAlphasExcept(button.tag());
    buildMenu(*menuOptions[tag]);
    extraStackTop->setConstant(menuTopConstant());
    fadeBottomView(extraStack, 1);
    fadeBottomView(titleView, 1);
    return;
  }
  extraStackTop->setConstant(kTitleOnlyTop);
  fadeBottomView(titleView, 1);
}

void VLBottomButtonsView::buildMenu(const std::vector<std::string>& options) {
  while (!extraStack->arrangedSubviews().empty()) {
    std::unique_ptr<View> gone(extraStack->arrangedSubviews().back());
    gone->removeFromSuperview();
  }
  const bool dark = Quorin::actions().isDarkMode();
  for (std::size_t index = 0; index < options.size(); ++index) {
    auto& option = extraStack->add<QuorinButton>();
    option.setTranslatesAutoresizingMaskIntoConstraints(false);
    option.setBackgroundColor(surface(dark));
    option.setTitle(options[index]);
    option.setTitleColor(dark ? Color::white() : Color::black());
    option.setTag(static_cast<std::int64_t>(index));
    option.setContentEdgeInsets({0, 8, 0, 8});
    option.titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", kMenuFontSize));
    option.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [this, &option](platform::ui::Control&) { menuButtonPressed(option); });
    extraStack->addArrangedSubview(&option);
    option.heightAnchor().constraintEqualToConstant(kMenuButtonHeight)->setActive(true);
  }
}

void VLBottomButtonsView::dismissMenuIfUnused(std::int64_t openCount) {
  if (isMenuActive && menuOpenCount == openCount) {
    log("inactive, removing menu");
    dismissMenu();
    return;
  }
  log("instanced : " + std::to_string(openCount) + " vs menuCount : " + std::to_string(menuOpenCount));
}

void VLBottomButtonsView::dismissMenu() {
  if (!isMenuActive) {
    log("no active menu");
    return;
  }
  increaseButtonAlphas();
  setMenuActive(false);
  fadeBottomView(titleView, 0);
  QPointer<VLBottomButtonsView> self = this;
  fadeBottomView(extraStack, 0, [self](bool) {
    if (!self) return;
    self->extraStack->layoutIfNeeded();
    self->extraStackTop->setConstant(0);
  });
  if (QuorinButton* button = buttonAt(menuIndex)) {
    button->setImage(iconContainer);
    button->setTintColor(iconColor);
  }
  menuIndex = -1;
}

void VLBottomButtonsView::menuButtonPressed(Button& sender) {
  if (menuOptionCompletion_) menuOptionCompletion_(menuIndex, sender.tag());
  dismissMenu();
}

void VLBottomButtonsView::setMenuActive(bool active) {
  isMenuActive = active;
  backgroundTap_->setEnabled(active);
}

void VLBottomButtonsView::didTappedOnBackgroundView() {
  if (isMenuActive) dismissMenu();
}

void VLBottomButtonsView::scrollViewDidScroll(platform::ui::ScrollView& scrollView) {
  if (shouldUpdateOffset && delegate != nullptr)
    delegate->bottomButtonsViewDidScroll(scrollView.contentOffset().x);
}

void VLBottomButtonsView::setOffsetTo(double x) {
  log("setting offset : " + platform::foundation::decimalText(x));
  shouldUpdateOffset = false;
  scrollview->setContentOffset({x, 0}, false);
  scrollview->layoutIfNeeded();
  QPointer<VLBottomButtonsView> self = this;
  MainQueue::main().asyncAfter(kOffsetSettle, [self] {
    if (self) self->shouldUpdateOffset = true;
  });
}

} // namespace quorin
