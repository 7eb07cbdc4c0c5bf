#include "framework/ui/cards/quorin_card_alert_view.h"

#include <algorithm>

#include "framework/kit/dark_appearance.h"
#include "framework/kit/library_nib.h"
#include "framework/ui/cards/card_action_row.h"
#include "framework/ui/cards/card_palette.h"
#include "platform/foundation/log.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::EdgeInsets;
using platform::graphics::Rect;
using platform::ui::Button;
using platform::ui::LayoutConstraint;
using platform::ui::View;

constexpr std::size_t kRowLength = 6;

} // namespace

QuorinCardAlertView::QuorinCardAlertView(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinCardAlertView", &QuorinCardAlertView::nib);
  pinCardEdges(*contentView, *this);
  horz->delegate = this;
  updateColors();
}

std::unique_ptr<View> QuorinCardAlertView::nib(const platform::ui::NibOwner& owner) {
  auto* alertView = owner.as<QuorinCardAlertView>();
  auto root = std::make_unique<View>();
  auto& scroll = root->add<platform::ui::ScrollView>();
  scroll.setAlwaysBounceVertical(true);
  auto& scrollContent = scroll.add<View>();
  auto& card = scrollContent.add<QuorinCardVertView>();
  auto& landscape = root->add<QuorinCardHorzView>();
  pinCardEdges(landscape, *root, {kHorzMargin, kHorzMargin, kHorzMargin, kHorzMargin});
  auto secondary = makeCardActionRow(*root, [alertView](Button& sender) {
    if (alertView != nullptr) alertView->secondaryVertButtonActionPressed(sender);
  });
  secondary.container->setHidden(true);
  auto primary = makeCardActionRow(*root, [alertView](Button& sender) {
    if (alertView != nullptr) alertView->vertButtonActionPressed(sender);
  });
  scroll.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto primaryBottom =
      root->bottomAnchor().constraintEqualTo(primary.container->bottomAnchor(), kPrimaryActionsBottom);
  auto scrollBottom = root->bottomAnchor().constraintEqualTo(scroll.bottomAnchor(), kVertScrollviewBottom);
  LayoutConstraint::activate({
      scroll.topAnchor().constraintEqualTo(root->topAnchor()),
      scroll.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      scroll.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      root->bottomAnchor().constraintEqualTo(secondary.container->bottomAnchor(), kPrimaryActionsBottom),
      primaryBottom,
      scrollBottom,
  });
  if (alertView == nullptr) return root;
  scroll.setDelegate(alertView);
  alertView->vertScrollview = &scroll;
  alertView->vertContentView = &scrollContent;
  alertView->vert = &card;
  alertView->horz = &landscape;
  alertView->vertActions = primary.container;
  alertView->vertActionStack = primary.stack;
  alertView->vertAction = primary.buttons;
  alertView->secondaryActionStack = secondary.container;
  alertView->vertSecondaryActionStack = secondary.stack;
  alertView->vertSecondaryAction = secondary.buttons;
  alertView->primaryActionsBottomConstraint = primaryBottom;
  alertView->vertScrollviewBottomConstraint = scrollBottom;
  return root;
}

void QuorinCardAlertView::updateColors() {
  const Color row = usesDarkAppearance() ? kCardDarkRaised : kCardLightSurface;
  for (View* container : {vertActions, secondaryActionStack, horz->horzActions, horz->horzSecondaryActions})
    container->setBackgroundColor(row);
}

void QuorinCardAlertView::layoutSubviews() {
  View::layoutSubviews();
  contentView->layoutIfNeeded();
  if (vertScrollview->bounds().size.width != fittedWidth_) fitVerticalCard();
}

void QuorinCardAlertView::fitVerticalCard() {
  // Measuring a long description is the dearest step of a card: the hidden form waits until it shows.
  if (vertScrollview->isHidden()) return;
  const double scrollWidth = vertScrollview->bounds().size.width;
  fittedWidth_ = scrollWidth;
  const double width = std::max(0.0, std::min(scrollWidth - 2 * kVertMargin, kVertMaximumWidth));
  const double height = vert->fittingHeight(width);
  vert->setFrame(Rect{{(scrollWidth - width) / 2, kVertTop}, {width, height}});
  const double contentHeight = kVertTop + height + kVertMargin;
  vertContentView->setFrame(Rect{{0, 0}, {scrollWidth, contentHeight}});
  vertScrollview->setContentSize({scrollWidth, contentHeight});
}

void QuorinCardAlertView::switchToVertical() {
  horz->setHidden(true);
  vertScrollview->setHidden(false);
  vertActions->setHidden(false);
  secondaryActionStack->setHidden(secondaryActions.empty());
  layOutCardNow(*this);
  fitVerticalCard();
}

void QuorinCardAlertView::switchToHorizontal() {
  horz->setHidden(false);
  vertScrollview->setHidden(true);
  vertActions->setHidden(true);
  // The vertical secondary row would show behind the horizontal card's own.
  secondaryActionStack->setHidden(true);
  layOutCardNow(*this);
  horz->fitScrollContents();
}

std::vector<Button*> QuorinCardAlertView::actionsArray() const {
  std::vector<Button*> all;
  for (const auto& row : {vertAction, vertSecondaryAction, horz->primaryButtons(), horz->secondaryButtons()})
    all.insert(all.end(), row.begin(), row.end());
  return all;
}

void QuorinCardAlertView::setActionButtons(Color newColor) {
  color = newColor;
  const Color text = cardTitleColor(newColor);
  for (Button* button : actionsArray()) {
    button->setBackgroundColor(newColor);
    button->setTitleColor(text);
    button->setTintColor(text);
  }
}

Button* QuorinCardAlertView::horzAction(std::int64_t index) const {
  if (index < 0 || index >= static_cast<std::int64_t>(kRowLength)) return nullptr;
  return horz->primaryButtons()[static_cast<std::size_t>(index)];
}

Button* QuorinCardAlertView::horzSecondaryAction(std::int64_t index) const {
  if (index < 0 || index >= static_cast<std::int64_t>(kRowLength)) return nullptr;
  return horz->secondaryButtons()[static_cast<std::size_t>(index)];
}

void QuorinCardAlertView::showAllActionButtons() {
  for (const auto& row : {vertAction, horz->primaryButtons()})
    for (Button* button : row)
      button->setHidden(false);
}

void QuorinCardAlertView::showAllSecondaryActionButtons() {
  for (const auto& row : {vertSecondaryAction, horz->secondaryButtons()})
    for (Button* button : row)
      button->setHidden(false);
}

void QuorinCardAlertView::configureActionButtons(const std::vector<QuorinCardActions>& list) {
  showAllActionButtons();
  actions = list;
  configureRow(list, vertAction, *vertActionStack, horz->primaryButtons(), *horz->horzActionStack);
}

void QuorinCardAlertView::makeRoomForSecondaryActions() {
  primaryActionsBottomConstraint->setConstant(kRoomyPrimaryActionsBottom);
  horz->horzActionBottomConstraint->setConstant(kRoomyHorzActionBottom);
  vertScrollviewBottomConstraint->setConstant(kRoomyVertScrollviewBottom);
  horz->horzLeftScrollviewBottomConstraint->setConstant(kRoomyHorzScrollviewBottom);
  horz->horzRightScrollviewBottomConstraint->setConstant(kRoomyHorzScrollviewBottom);
}

void QuorinCardAlertView::configureSecondaryActionButtons(const std::vector<QuorinCardActions>& list) {
  showAllSecondaryActionButtons();
  makeRoomForSecondaryActions();
  secondaryActions = list;
  if (!list.empty()) secondaryActionStack->setHidden(false);
  configureRow(list, vertSecondaryAction, *vertSecondaryActionStack, horz->secondaryButtons(),
               *horz->horzSecondaryActionStack);
}

// Passes from the last action to the first, each moving its buttons to the front of their rows,
// so both rows end up in list order; buttons beyond the list are hidden.
void QuorinCardAlertView::configureRow(const std::vector<QuorinCardActions>& list,
                                       const std::array<Button*, 6>& vertical,
                                       platform::ui::StackView& verticalStack,
                                       const std::array<Button*, 6>& horizontal,
                                       platform::ui::StackView& horizontalStack) {
  if (list.empty()) return;
  if (list.size() > kRowLength) platform::foundation::log("configureActionButtons more than six actions");
  const std::size_t count = std::min(list.size(), kRowLength);
  for (std::size_t pass = 0; pass < kRowLength; ++pass) {
    if (pass >= count) {
      vertical[pass]->setHidden(true);
      horizontal[pass]->setHidden(true);
      continue;
    }
    const std::size_t position = count - 1 - pass;
    verticalStack.insertArrangedSubview(vertical[position], 0);
    horizontalStack.insertArrangedSubview(horizontal[position], 0);
    configureButton(*vertical[position], list[position]);
    configureButton(*horizontal[position], list[position]);
  }
}

void QuorinCardAlertView::configureButton(Button& button, const QuorinCardActions& action) const {
  const Color text = cardTitleColor(color);
  const Color background = color.value_or(kCardAccent);
  if (action.value() == QuorinCardActions::space) {
    // Keeps its place in the row, invisible.
    button.setBackgroundColor(Color::clear());
    button.setTitle("");
    button.setContentEdgeInsets({});
    button.setAlpha(0);
    return;
  }
  button.setBackgroundColor(background);
  button.setAlpha(1);
  if (action.value() == QuorinCardActions::text) {
    button.setImage(std::nullopt);
    button.setTitle(action.title());
    button.setTitleColor(text);
    button.setContentEdgeInsets({0, kTextButtonInset, 0, kTextButtonInset});
    return;
  }
  button.setImage(action.icon());
  button.setTintColor(text);
  button.setTitle("");
  const double inset = action.insets();
  button.setImageEdgeInsets({inset, inset, inset, inset});
  button.setContentEdgeInsets({});
}

std::optional<QuorinCardActions> QuorinCardAlertView::actionAt(const std::vector<QuorinCardActions>& list,
                                                               std::int64_t tag) {
  if (tag < 0 || tag >= static_cast<std::int64_t>(list.size())) {
    platform::foundation::log("QuorinCardAlertView action guard");
    return std::nullopt;
  }
  return list[static_cast<std::size_t>(tag)];
}

void QuorinCardAlertView::vertButtonActionPressed(Button& sender) {
  horzActionPressed(sender.tag());
}

void QuorinCardAlertView::secondaryVertButtonActionPressed(Button& sender) {
  horzSecondaryActionPressed(sender.tag());
}

void QuorinCardAlertView::horzActionPressed(std::int64_t index) {
  if (delegate == nullptr) return;
  if (auto action = actionAt(actions, index)) delegate->actionPressed(*action);
}

void QuorinCardAlertView::horzSecondaryActionPressed(std::int64_t index) {
  if (delegate == nullptr) return;
  if (auto action = actionAt(secondaryActions, index)) delegate->secondaryActionPressed(*action);
}

void QuorinCardAlertView::scrollViewDidScroll(platform::ui::ScrollView& scrollView) {
  if (delegate == nullptr) return;
  if (scrollView.contentOffset().y < -kPullToDismiss) delegate->actionPressed(QuorinCardActions::dismiss);
}

} // namespace quorin
