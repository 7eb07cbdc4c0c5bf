/*
 * Builds a page's view tree, lays it out and passes its events on to the delegate. The constructor
 * loads the nib, which fills the outlets, and the colour, font and status steps after it rely on
 * them. Most views get frames in `layoutSubviews`, while the banner, the panes and the icon
 * buttons' widths use constraints. `setButtonType` builds the bottom bar from a fixed table, and
 * each press travels through `reportButton`. Editing callbacks from a pane fade the banner in and
 * out. Buttons and panes are remembered through QPointer, which turns null when its object is
 * deleted.
 */
#include "pages/vlo_page.h"

#include <array>
#include <cstddef>

#include "pages/application_window.h"
#include "pages/kit/edge_pinning.h"
#include "pages/kit/kit_colors.h"
#include "pages/kit/library_nib.h"
#include "pages/kit/quorin_buttons.h"
#include "pages/kit/quorin_views.h"
#include "pages/vlo.h"
#include "pages/vlo_page_delegate.h"
#include "pages/vlo_pane.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/button.h"
#include "platform/ui/confetti_view.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/stack_view.h"
#include <algorithm>
#include <cstdint>

namespace vlo {

using platform::graphics::Color;
using platform::graphics::Font;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::Button;
using platform::ui::ControlEvent;
using platform::ui::LayoutConstraint;
using platform::ui::NibOwner;
using platform::ui::StackView;
using platform::ui::View;

namespace {

constexpr double kButtonFontSize = 20;
constexpr double kTitleFontSize = 24;
constexpr double kSubtitleFontSize = 14;
constexpr double kButtonSpacing = 12;
// Only the frame an icon button begins with; the constraint in `addIconButton` then ties its width
// to the bar's height.
constexpr double kIconButtonStartWidth = 60;
constexpr double kOutlineWidth = 2;
constexpr double kBannerShowDuration = 0.2;
constexpr double kBannerHideDuration = 0.1;
// The banner sits this far below the top on devices without a notch.
constexpr double kBannerTopWithoutNotch = 20;
constexpr double kBannerTop = 8;
constexpr Color kDefaultButtonColor = Color::fromRgb255(241, 90, 37);

// The nib's layout, in points.
constexpr double kMargin = 16;
constexpr double kTitleHeight = 32;
constexpr double kSubtitleHeight = 20;
constexpr std::int64_t kSubtitleLines = 3;
constexpr double kPageStatusWidth = 120;
constexpr double kPageStatusHeight = 28;
// Equals the top margin, the title and three subtitle lines: 16 + 32 + 3 * 20 = 108. Change it
// together with those, since `layoutSubviews` derives the subtitle's largest height from it.
constexpr double kHeaderHeight = 108;
constexpr double kButtonBarHeight = 50;
constexpr double kBottomMargin = 20;

// One bottom button of a layout: what it shows and what it reports.
enum class ButtonKind : std::uint8_t { text, icon };
struct ButtonSlot {
  ButtonKind kind;
  VLOPageButton reports;
};

// Slots are listed in the order they enter the bar, and titles are handed out in that order.
// Without a distribution the stack keeps the one it had.
struct ButtonLayout {
  VLOPageButtonType type;
  std::optional<StackView::Distribution> distribution;
  std::vector<ButtonSlot> buttons;
};

const std::array<ButtonLayout, 4>& buttonLayouts() {
  static const std::array<ButtonLayout, 4> layouts{{
      {VLOPageButtonType::singleText, std::nullopt, {{ButtonKind::text, VLOPageButton::singleText}}},
      {VLOPageButtonType::singleTextRightIcon,
       StackView::Distribution::fillProportionally,
       {{ButtonKind::text, VLOPageButton::singleTextRightIconText},
        {ButtonKind::icon, VLOPageButton::singleTextRightIconIcon}}},
      {VLOPageButtonType::doubleTextRightIcon,
       StackView::Distribution::fillProportionally,
       {{ButtonKind::text, VLOPageButton::doubleTextRightIconLeftText},
        {ButtonKind::text, VLOPageButton::doubleTextRightIconRightText},
        {ButtonKind::icon, VLOPageButton::doubleTextRightIconIcon}}},
      {VLOPageButtonType::doubleText,
       StackView::Distribution::fillEqually,
       {{ButtonKind::text, VLOPageButton::doubleTextLeft},
        {ButtonKind::text, VLOPageButton::doubleTextRight}}},
  }};
  return layouts;
}

// Null for a type without a row, such as `none` or `singleTextDoubleIcon`. The pointer stays valid
// because the table is a function-local static.
const ButtonLayout* layoutOf(VLOPageButtonType type) {
  for (const ButtonLayout& layout : buttonLayouts()) {
    if (layout.type == type) return &layout;
  }
  return nullptr;
}

Font namedOrDefault(const std::string& name, double size) {
  return Font::named(name, size).value_or(Font::system(size));
}

} // namespace

// The nib has to be loaded first: the three calls after it use outlets that are null until then.
VLOPage::VLOPage(Rect frame) : View(frame) {
  stdButtonFont = namedOrDefault(VLO::actions().getMediumFontFamilyName(), kButtonFontSize);
  contentView = &loadContentView(*this, "VLOPage", &VLOPage::nib);
  setUpColors();
  setUpFonts();
  shouldShowStatus(false);
}

// Also works for an owner that is not a page: the tree is then returned without outlets or a
// status action.
std::unique_ptr<View> VLOPage::nib(const NibOwner& owner) {
  auto* page = owner.as<VLOPage>();
  auto root = std::make_unique<View>();
  auto& full = root->add<View>();
  auto& padded = root->add<View>();
  auto& title = root->add<platform::ui::Label>();
  auto& subtitle = root->add<platform::ui::Label>();
  subtitle.setNumberOfLines(kSubtitleLines);
  auto& status = root->add<QuorinButton>();
  auto& stack = root->add<StackView>();
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  auto& backer = root->add<QuorinView>();
  // Transparent rather than hidden, so that `fadeBannerBacker` only has to animate the alpha.
  backer.setAlpha(0);
  auto& banner = backer.add<platform::ui::Label>();
  banner.setTextAlignment(platform::ui::TextAlignment::center);
  auto& activity = backer.add<platform::ui::ActivityIndicator>();
  activity.setHidden(true);
  backer.setTranslatesAutoresizingMaskIntoConstraints(false);
  // Kept in a variable because the page holds on to it: `addAndConstrainTo` later changes its
  // constant. The bottom edge is fixed at 16 + 32 = 48, so the banner is 40 points high at a top
  // of 8 and 28 at a top of 20.
  auto bannerTop = backer.topAnchor().constraintEqualTo(root->topAnchor(), kBannerTop);
  LayoutConstraint::activate({
      bannerTop,
      backer.leadingAnchor().constraintEqualTo(root->leadingAnchor(), kMargin),
      backer.trailingAnchor().constraintEqualTo(root->trailingAnchor(), -kMargin),
      // It ends with the title it stands for: lowered on a device without a notch, it stays clear
      // of the question below.
      backer.bottomAnchor().constraintEqualTo(root->topAnchor(), kMargin + kTitleHeight),
  });
  pinEdges(banner, backer);
  if (page == nullptr) return root;
  page->fullSizeDetail = &full;
  page->paddedDetail = &padded;
  page->title = &title;
  page->subtitle = &subtitle;
  page->status = &status;
  page->buttonStack = &stack;
  page->bannerBacker = &backer;
  page->banner = &banner;
  page->bannerActivity = &activity;
  page->bannerConstraint = bannerTop;
  // The delegate is looked up at the press, not here, so it may be set or replaced after the page
  // is built.
  status.addTarget(page, ControlEvent::touchUpInside, [page](platform::ui::Control&) {
    if (page->delegate != nullptr) page->delegate->statusPressedFor(*page);
  });
  return root;
}

void VLOPage::layoutSubviews() {
  View::layoutSubviews();
  const Rect area = bounds();
  const double width = area.width();
  contentView->setFrame(area);
  title->setFrame(Rect(kMargin, kMargin, width - 2 * kMargin, kTitleHeight));
  // Two lines' room, and a third where the text needs it, down to the top of the pane area.
  const double subtitleWidth = width - 2 * kMargin;
  // With these constants the height is held between 40 and 108 - 16 - 32 = 60: text that needs 25
  // points gets 40, text that needs 50 gets 50, and longer text stops at 60.
  const double subtitleHeight = std::clamp(subtitle->sizeThatFits({subtitleWidth, kHeaderHeight}).height,
                                           2 * kSubtitleHeight, kHeaderHeight - kMargin - kTitleHeight);
  subtitle->setFrame(Rect(kMargin, kMargin + kTitleHeight, subtitleWidth, subtitleHeight));
  status->setFrame(Rect(width - kMargin - kPageStatusWidth, kHeaderHeight - kPageStatusHeight - 4,
                        kPageStatusWidth, kPageStatusHeight));
  // The bar is measured from the bottom edge and the panes take what is left. For a height of 600
  // the bar starts at 600 - 20 - 50 = 530, and the panes get 530 - 108 - 16 = 406. On a page lower
  // than 194 points the difference would be negative, so it is held at zero.
  const double barTop = area.height() - kBottomMargin - kButtonBarHeight;
  const double detailHeight = std::max(0.0, barTop - kHeaderHeight - kMargin);
  fullSizeDetail->setFrame(Rect(0, kHeaderHeight, width, detailHeight));
  paddedDetail->setFrame(Rect(kMargin, kHeaderHeight, width - 2 * kMargin, detailHeight));
  buttonStack->setFrame(Rect(kMargin, barTop, width - 2 * kMargin, kButtonBarHeight));
  if (confetti != nullptr) confetti->setFrame(Rect({0, 0}, applicationWindowSize()));
}

// Covers the status button and the banner only; title and subtitle get no colour here.
void VLOPage::setUpColors() {
  const bool dark = VLO::actions().isDarkMode();
  const Color text = dark ? Color::white() : Color::black();
  const Color panel = dark ? kDarkSurfaceColor.lightened(30) : kLightPanelColor;
  status->setTitleColor(text);
  status->setBackgroundColor(panel);
  bannerBacker->setBackgroundColor(panel);
  banner->setTextColor(text);
}

void VLOPage::setUpFonts() {
  const VLO::actions actions;
  title->setFont(namedOrDefault(actions.getMediumFontFamilyName(), kTitleFontSize));
  subtitle->setFont(namedOrDefault(actions.getLightFontFamilyName(), kSubtitleFontSize));
}

// The pane is only remembered here, through a QPointer; once added, it belongs to the container's
// view tree.
void VLOPage::addAndConstrainTo(std::optional<VLOPaneConstraintOptions> options, VLOPane* pane) {
  if (!options || pane == nullptr) return;
  pane->setEditingDelegate(this);
  View& container = *options == VLOPaneConstraintOptions::full ? *fullSizeDetail : *paddedDetail;
  // Must come before the pinning, since constraints between two views need them in one tree.
  container.addSubview(pane);
  pinEdges(*pane, container);
  (*options == VLOPaneConstraintOptions::full ? fullPane_ : paddedPane_) = pane;
  if (!VLO::constants::hasNotch()) bannerConstraint->setConstant(kBannerTopWithoutNotch);
}

// Remembering a pane is not enough, as it may since have been moved to another parent or deleted.
// QPointer covers the deletion, the superview check covers the move.
VLOPane* VLOPage::getPane() const {
  if (fullPane_ && fullPane_->superview() == fullSizeDetail) return fullPane_;
  if (paddedPane_ && paddedPane_->superview() == paddedDetail) return paddedPane_;
  return nullptr;
}

std::optional<VLOPaneType> VLOPage::getPaneType() const {
  const VLOPane* pane = getPane();
  if (pane == nullptr) {
    platform::foundation::log("VLOPage getPaneType nil");
    return std::nullopt;
  }
  return pane->paneType();
}

// Reads `isOutlinedButtons`, so the flag must be set before any button is made. The button is not
// yet arranged; `setButtonType` does that.
Button& VLOPage::addTextButton() {
  if (isOutlinedButtons) return buttonStack->add<QuorinRoundButton>();
  return buttonStack->add<QuorinButton>();
}

// Square in the finished bar: the width follows the stack's height, 50 points.
Button& VLOPage::addIconButton() {
  Button& button = addTextButton();
  button.setFrame(Rect(0, 0, kIconButtonStartWidth, 0));
  LayoutConstraint::activate({button.widthAnchor().constraintEqualTo(buttonStack->heightAnchor(), 1, 0)});
  return button;
}

// Without a delegate the press is dropped silently.
void VLOPage::reportButton(VLOPageButton button) {
  if (delegate != nullptr) delegate->pageButtonPressedWith(*this, button);
}

// A type without a table row ends with an empty bar, yet `buttonType` and the outline flag are
// already updated by then.
void VLOPage::setButtonType(VLOPageButtonType type, const std::optional<std::vector<std::string>>& titles,
                            const std::optional<std::vector<Image>>& icons, std::optional<Color> textColor,
                            std::optional<Color> backgroundColor, bool outlined) {
  // Clearing first leaves the stack and `buttons_` holding just the buttons made below.
  clearPageButtons();
  isOutlinedButtons = outlined;
  buttonType = type;
  buttonStack->setSpacing(kButtonSpacing);
  const ButtonLayout* layout = layoutOf(type);
  if (layout == nullptr) return;
  if (layout->distribution) buttonStack->setDistribution(*layout->distribution);

  const Color text = textColor.value_or(Color::white());
  // An outlined button is see-through, so a background colour passed along with `outlined` has no
  // effect.
  const Color fill = outlined ? Color::clear() : backgroundColor.value_or(kDefaultButtonColor);
  // Counts text buttons only, so an icon never uses up a title. For `doubleTextRightIcon` with
  // "Back" and "Next", the left button gets "Back", the right one "Next", and the icon none.
  std::size_t titleIndex = 0;
  std::vector<Button*> textButtons;
  for (const ButtonSlot& slot : layout->buttons) {
    Button& button = slot.kind == ButtonKind::icon ? addIconButton() : addTextButton();
    buttonStack->addArrangedSubview(&button);
    buttons_.emplace_back(&button);
    // A copy for the handler, which outlives this loop and its reference to the slot.
    const VLOPageButton reports = slot.reports;
    button.addTarget(this, ControlEvent::touchUpInside,
                     [this, reports](platform::ui::Control&) { reportButton(reports); });
    if (stdButtonFont) button.titleLabel()->setFont(*stdButtonFont);
    button.setBackgroundColor(fill);
    button.layer().setBorderColor(text);
    // A width of zero keeps the border invisible on filled buttons, although its colour is set
    // either way.
    button.layer().setBorderWidth(outlined ? kOutlineWidth : 0);
    if (slot.kind == ButtonKind::icon) {
      // Only the first icon is used. Template rendering makes the image take the tint colour set
      // below instead of its own colours.
      if (icons && !icons->empty())
        button.setImage(icons->front().withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate));
      button.setTintColor(text);
      continue;
    }
    textButtons.push_back(&button);
    button.setTitleColor(text);
    // With too few titles the remaining text buttons stay without one; surplus titles are ignored.
    if (titles && titleIndex < titles->size()) button.setTitle((*titles)[titleIndex]);
    ++titleIndex;
  }
  // This layout's row has two text slots, so both indices exist. Proportional filling alone would
  // size the two by their content; the constraint keeps them equally wide.
  if (type == VLOPageButtonType::doubleTextRightIcon) {
    LayoutConstraint::activate(
        {textButtons[0]->widthAnchor().constraintEqualTo(textButtons[1]->widthAnchor())});
  }
}

// Title and tint are both set because text buttons show the one and icon buttons the other. Filled
// buttons get a clear border.
void VLOPage::setButtonHighlightColor(const Color& color) {
  for (Button* button : pageButtons()) {
    button->setTitleColor(color);
    button->setTintColor(color);
    button->layer().setBorderColor(isOutlinedButtons ? color : Color::clear());
  }
}

void VLOPage::setButtonBackgroundColor(std::optional<Color> color) {
  if (isOutlinedButtons) return;
  for (Button* button : pageButtons())
    button->setBackgroundColor(color.value_or(Color::clear()));
}

void VLOPage::clearPageButtons() {
  // The buttons go on the next turn of the queue: a host may lay the bar out anew from inside a
  // button's own action.
  const std::vector<View*> arranged = buttonStack->arrangedSubviews();
  for (View* view : arranged) {
    view->removeFromSuperview();
    // Once out of the tree the button has no parent to delete it, so the queued task does. If
    // something else deletes it earlier, the QPointer is null and the delete does nothing.
    platform::services::MainQueue::main().async([removed = QPointer<View>(view)] { delete removed.data(); });
  }
  // Emptied at once, so recolouring no longer reaches buttons that wait for their deletion.
  buttons_.clear();
}

std::vector<Button*> VLOPage::pageButtons() const {
  std::vector<Button*> buttons;
  for (const QPointer<Button>& button : buttons_) {
    if (button) buttons.push_back(button);
  }
  return buttons;
}

// Sets the flag only; it is read when a pane begins or ends editing, and nothing fades at this
// point.
void VLOPage::showBanner(bool show) {
  shouldShowEditingBanner = show;
}

void VLOPage::showEditingBanner() {
  const std::string pageTitle = title->text().empty() ? "error" : title->text();
  showBannerTitle("Editing " + pageTitle + "...");
}

void VLOPage::showBannerTitle(const std::string& text) {
  banner->setText(text);
  fadeBannerBacker(1, kBannerShowDuration);
}

void VLOPage::hideEditingBanner() {
  fadeBannerBacker(0, kBannerHideDuration);
}

// The animation block holds a QPointer instead of the page, so it does nothing if the banner is
// gone by the time it runs.
void VLOPage::fadeBannerBacker(double alpha, double duration) {
  QPointer<QuorinView> backer = bannerBacker;
  View::animate(duration, 0, {platform::ui::AnimationCurve::linear}, [backer, alpha] {
    if (backer) backer->setAlpha(alpha);
  });
}

// Hiding also strips the button's shape layers, and showing it again does not bring them back.
void VLOPage::shouldShowStatus(bool show) {
  status->setHidden(!show);
  status->setAlpha(show ? 1 : 0);
  if (!show) removeShapeLayers(*status);
}

void VLOPage::updateStatusWith(const std::string& string) {
  status->setTitle(string);
}

void VLOPage::startConfetti() {
  // A second start replaces the running confetti instead of leaving it running unseen.
  stopConfetti();
  // Sized to the window rather than the page, so it can reach past the page's edges; the clipping
  // set below cuts it off there.
  auto& view = contentView->add<platform::ui::ConfettiView>(Rect({0, 0}, applicationWindowSize()));
  confetti = &view;
  contentView->sendSubviewToBack(&view);
  view.startConfetti();
  setClipsToBounds(true);
}

// Does nothing when no confetti runs. Resetting the pointer after the delete is what keeps
// `layoutSubviews` and a second stop off the deleted view.
void VLOPage::stopConfetti() {
  if (confetti == nullptr) return;
  confetti->stopConfetti();
  delete confetti;
  confetti = nullptr;
}

void VLOPage::paneDidBeginEditing() {
  if (shouldShowEditingBanner) showEditingBanner();
}

void VLOPage::paneDidEndEditing() {
  if (shouldShowEditingBanner) hideEditingBanner();
}

// The arrows of a pane mean moving between pages, which the page cannot do itself, so it hands
// both directions to its delegate.
void VLOPage::VLOPaneMoveLeft() {
  if (delegate != nullptr) delegate->VLOPaneMoveLeft();
}

void VLOPage::VLOPaneMoveRight() {
  if (delegate != nullptr) delegate->VLOPaneMoveRight();
}

} // namespace vlo
