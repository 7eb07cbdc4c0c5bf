/*
 * Builds the card alert's view tree and keeps its two forms in step. The vertical rows come from
 * the nib and are changed at once, while content and style changes for the horizontal form pass
 * through changeHorizontal, which runs them or queues them until buildHorizontal replays the
 * queue. Action lists are stored here and turned into buttons by configureRow; a tap comes back as
 * an index, which actionAt looks up in the stored list before the delegate hears of it. The switch
 * methods record which form shows, set visibility, lay the card out and then fit it, in that
 * order.
 */
#include "framework/ui/cards/quorin_card_alert_view.h"

#include <algorithm>
#include <utility>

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

// Has to equal the size of the button arrays in the class, because configureRow walks indices 0 to
// 5 of such an array.
constexpr std::size_t kRowLength = 6;

} // namespace

// The nib comes first: it fills vertActions and secondaryActionStack, which updateColors
// dereferences. The horizontal form does not exist yet, so its row colour becomes the first change
// in its queue.
QuorinCardAlertView::QuorinCardAlertView(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinCardAlertView", &QuorinCardAlertView::nib);
  pinCardEdges(*contentView, *this);
  updateColors();
}

// Works without an alert view as owner too: the tree is then returned with inert buttons and no
// outlets set. With one, the outlets are raw pointers into the returned tree, so they hold only as
// long as that tree does.
std::unique_ptr<View> QuorinCardAlertView::nib(const platform::ui::NibOwner& owner) {
  auto* alertView = owner.as<QuorinCardAlertView>();
  auto root = std::make_unique<View>();
  auto& scroll = root->add<platform::ui::ScrollView>();
  scroll.setAlwaysBounceVertical(true);
  auto& scrollContent = scroll.add<View>();
  auto secondary = makeCardActionRow(*root, [alertView](Button& sender) {
    if (alertView != nullptr) alertView->secondaryVertButtonActionPressed(sender);
  });
  // Starts hidden because both rows have the same bottom distance of 24 and would overlap until
  // makeRoomForSecondaryActions raises the primary row.
  secondary.container->setHidden(true);
  auto primary = makeCardActionRow(*root, [alertView](Button& sender) {
    if (alertView != nullptr) alertView->vertButtonActionPressed(sender);
  });
  scroll.setTranslatesAutoresizingMaskIntoConstraints(false);
  // This constraint and the scroll view's are held in variables because
  // makeRoomForSecondaryActions changes their constants later. The root's bottom is the first
  // anchor, so a positive constant lifts the row: 24 puts it 24 above the bottom edge.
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

QuorinCardHorzView* QuorinCardAlertView::horz() {
  if (horz_ == nullptr) buildHorizontal();
  return horz_;
}

QuorinCardVertView* QuorinCardAlertView::vert() {
  if (vert_ == nullptr) buildVertical();
  return vert_;
}

// Creates the horizontal form and brings it up to date with the changes queued for it. Called
// through horz(), which guards against building a second one.
void QuorinCardAlertView::buildHorizontal() {
  auto& landscape = contentView->add<QuorinCardHorzView>();
  // Above the scroll view and below the vertical rows, where it always was.
  contentView->insertSubview(&landscape, 1);
  pinCardEdges(landscape, *contentView, {kHorzMargin, kHorzMargin, kHorzMargin, kHorzMargin});
  landscape.delegate = this;
  // A form built after a switch takes the visibility that switch chose; before the first switch
  // there is no choice to apply.
  if (showsVertical_) landscape.setHidden(*showsVertical_);
  horz_ = &landscape;
  // horz_ is set before the replay, so a change that itself calls changeHorizontal runs directly
  // instead of being queued. The exchange empties the queue first, so no change is replayed twice.
  for (const auto& change : std::exchange(horzChanges_, {}))
    change(landscape);
}

// The form goes into the scroll view's content and gets no constraints here; fitVerticalCard gives
// it its frame.
void QuorinCardAlertView::buildVertical() {
  vert_ = &vertContentView->add<QuorinCardVertView>();
  for (const auto& change : std::exchange(vertChanges_, {}))
    change(*vert_);
}

// A queued change may run long after the caller has returned, so it must own what it captures or
// capture things that outlive this view. Changes keep their order, which matters where a later one
// overrides an earlier one, as hiding buttons does after showing them all.
void QuorinCardAlertView::changeHorizontal(std::function<void(QuorinCardHorzView&)> change) {
  if (horz_ != nullptr)
    change(*horz_);
  else
    horzChanges_.push_back(std::move(change));
}

void QuorinCardAlertView::changeVertical(std::function<void(QuorinCardVertView&)> change) {
  if (vert_ != nullptr)
    change(*vert_);
  else
    vertChanges_.push_back(std::move(change));
}

// Each call wraps its own copy of the function, so one form may be changed now and the other much
// later. The function must therefore give the same result on both runs.
void QuorinCardAlertView::changeForms(const std::function<void(QuorinCardView&)>& change) {
  changeHorizontal(change);
  changeVertical(change);
}

// The colour is worked out now and captured by value: a horizontal form built later gets the row
// colour of this call, not of the appearance at that time.
void QuorinCardAlertView::updateColors() {
  const Color row = usesDarkAppearance() ? kCardDarkRaised : kCardLightSurface;
  for (View* container : {vertActions, secondaryActionStack})
    container->setBackgroundColor(row);
  changeHorizontal([row](QuorinCardHorzView& card) {
    for (View* container : {card.horzActions, card.horzSecondaryActions})
      container->setBackgroundColor(row);
  });
}

// The content view is laid out first because the scroll view's width is only current after that.
// The width is compared to avoid measuring on each pass; fittedWidth_ starts at -1, which no real
// width equals, so the first pass fits even a zero width.
void QuorinCardAlertView::layoutSubviews() {
  View::layoutSubviews();
  contentView->layoutIfNeeded();
  if (vertScrollview->bounds().size.width != fittedWidth_) fitVerticalCard();
}

// Fits the card for the scroll view's present width, building the vertical form if needed. While
// hidden it returns before recording the width, so a later layout pass still sees a difference.
void QuorinCardAlertView::fitVerticalCard() {
  // Measuring a long description is the dearest step of a card: the hidden form waits until it shows.
  if (vertScrollview->isHidden()) return;
  const double scrollWidth = vertScrollview->bounds().size.width;
  fittedWidth_ = scrollWidth;
  // Width is capped and then centred: 390 gives min(358, 600) = 358 with 16 at each side, 820
  // gives min(788, 600) = 600 with 110 at each side. The lower bound of 0 covers widths under 32,
  // as before the first real layout.
  const double width = std::max(0.0, std::min(scrollWidth - 2 * kVertMargin, kVertMaximumWidth));
  const double height = vert()->fittingHeight(width);
  vert_->setFrame(Rect{{(scrollWidth - width) / 2, kVertTop}, {width, height}});
  const double contentHeight = kVertTop + height + kVertMargin;
  vertContentView->setFrame(Rect{{0, 0}, {scrollWidth, contentHeight}});
  vertScrollview->setContentSize({scrollWidth, contentHeight});
}

// Reads horz_ rather than calling horz(), so fitting does not build a form nobody has asked for.
void QuorinCardAlertView::fitCards() {
  fitVerticalCard();
  if (horz_ != nullptr) horz_->fitScrollContents();
}

// The form is built and made visible before the layout, and fitted after it. The explicit fit is
// needed because layoutSubviews skips an unchanged width, although the content may have changed
// while the form was hidden.
void QuorinCardAlertView::switchToVertical() {
  showsVertical_ = true;
  if (horz_ != nullptr) horz_->setHidden(true);
  vert();
  vertScrollview->setHidden(false);
  vertActions->setHidden(false);
  // The row returns only if it has actions, since switchToHorizontal hides it regardless of the
  // list.
  secondaryActionStack->setHidden(secondaryActions.empty());
  layOutCardNow(*this);
  fitVerticalCard();
}

// showsVertical_ is set before horz(), because a form built by that call reads it to decide its
// own visibility. The setHidden that follows serves a form built earlier and hidden by a switch to
// vertical.
void QuorinCardAlertView::switchToHorizontal() {
  showsVertical_ = false;
  horz()->setHidden(false);
  vertScrollview->setHidden(true);
  vertActions->setHidden(true);
  // The vertical secondary row would show behind the horizontal card's own.
  secondaryActionStack->setHidden(true);
  layOutCardNow(*this);
  horz_->fitScrollContents();
}

std::vector<Button*> QuorinCardAlertView::actionsArray() {
  std::vector<Button*> all;
  // The braced list is evaluated left to right, so horz() has built the form before horz_ is
  // dereferenced. Asking for this list therefore builds the horizontal form.
  for (const auto& row :
       {vertAction, vertSecondaryAction, horz()->primaryButtons(), horz_->secondaryButtons()})
    all.insert(all.end(), row.begin(), row.end());
  return all;
}

// Stores the colour for later configureRow calls and repaints the existing buttons. A gap button
// is painted as well but stays invisible, because its alpha of 0 is left alone.
void QuorinCardAlertView::setActionButtons(Color newColor) {
  color = newColor;
  // Captures both colours by value, as a copy of this lambda may wait in the horizontal queue.
  const auto paint = [newColor, text = cardTitleColor(newColor)](const auto& rows) {
    for (const auto& row : rows)
      for (Button* button : row) {
        button->setBackgroundColor(newColor);
        button->setTitleColor(text);
        button->setTintColor(text);
      }
  };
  paint(std::array{vertAction, vertSecondaryAction});
  changeHorizontal([paint](QuorinCardHorzView& card) {
    paint(std::array{card.primaryButtons(), card.secondaryButtons()});
  });
}

// The range is checked on the signed value before the cast, so -1 cannot turn into a huge index.
// An index out of range returns without building the form.
Button* QuorinCardAlertView::horzAction(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(kRowLength)) return nullptr;
  return horz()->primaryButtons()[static_cast<std::size_t>(index)];
}

Button* QuorinCardAlertView::horzSecondaryAction(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(kRowLength)) return nullptr;
  return horz()->secondaryButtons()[static_cast<std::size_t>(index)];
}

namespace {

void showEveryRowButton(const std::array<Button*, kRowLength>& row) {
  for (Button* button : row)
    button->setHidden(false);
}

} // namespace

void QuorinCardAlertView::showAllActionButtons() {
  showEveryRowButton(vertAction);
  changeHorizontal([](QuorinCardHorzView& card) { showEveryRowButton(card.primaryButtons()); });
}

void QuorinCardAlertView::showAllSecondaryActionButtons() {
  showEveryRowButton(vertSecondaryAction);
  changeHorizontal([](QuorinCardHorzView& card) { showEveryRowButton(card.secondaryButtons()); });
}

// Showing the whole row first is needed because configureRow hides surplus buttons but does not
// unhide any. After a list of one and then a list of three, buttons 1 and 2 would otherwise stay
// hidden.
void QuorinCardAlertView::configureActionButtons(const std::vector<QuorinCardActions>& list) {
  showAllActionButtons();
  // The full list is kept, even past six, and is what actionAt searches when a button is tapped.
  actions = list;
  if (list.size() > kRowLength) platform::foundation::log("configureActionButtons more than six actions");
  configureRow(list, vertAction, *vertActionStack, color);
  // List and colour are copied as they are now; a colour set later is queued behind this change
  // and repaints the buttons.
  changeHorizontal([list, shade = color](QuorinCardHorzView& card) {
    configureRow(list, card.primaryButtons(), *card.horzActionStack, shade);
  });
}

// Lifts the primary row from 24 to 82 and the scroll view's bottom from 82 to 132. With a row 48
// high, the primary row then spans 82 to 130 above the bottom edge, just under the scroll view.
// Nothing here takes the room back.
void QuorinCardAlertView::makeRoomForSecondaryActions() {
  primaryActionsBottomConstraint->setConstant(kRoomyPrimaryActionsBottom);
  vertScrollviewBottomConstraint->setConstant(kRoomyVertScrollviewBottom);
  changeHorizontal([](QuorinCardHorzView& card) {
    card.horzActionBottomConstraint->setConstant(kRoomyHorzActionBottom);
    card.horzLeftScrollviewBottomConstraint->setConstant(kRoomyHorzScrollviewBottom);
    card.horzRightScrollviewBottomConstraint->setConstant(kRoomyHorzScrollviewBottom);
  });
}

void QuorinCardAlertView::configureSecondaryActionButtons(const std::vector<QuorinCardActions>& list) {
  showAllSecondaryActionButtons();
  makeRoomForSecondaryActions();
  secondaryActions = list;
  if (!list.empty()) secondaryActionStack->setHidden(false);
  if (list.size() > kRowLength) platform::foundation::log("configureActionButtons more than six actions");
  configureRow(list, vertSecondaryAction, *vertSecondaryActionStack, color);
  changeHorizontal([list, shade = color](QuorinCardHorzView& card) {
    configureRow(list, card.secondaryButtons(), *card.horzSecondaryActionStack, shade);
  });
}

// Passes from the last action to the first, each moving its button to the front of the row, so
// the row ends up in list order; buttons beyond the list are hidden, all of them for an empty list.
void QuorinCardAlertView::configureRow(const std::vector<QuorinCardActions>& list,
                                       const std::array<Button*, 6>& buttons, platform::ui::StackView& stack,
                                       std::optional<Color> color) {
  // For three actions, passes 0 to 2 place buttons 2, 1 and 0 at the front, giving the order 0, 1,
  // 2; passes 3 to 5 hide buttons 3 to 5.
  const std::size_t count = std::min(list.size(), kRowLength);
  for (std::size_t pass = 0; pass < kRowLength; ++pass) {
    if (pass >= count) {
      buttons[pass]->setHidden(true);
      continue;
    }
    const std::size_t position = count - 1 - pass;
    stack.insertArrangedSubview(buttons[position], 0);
    configureButton(*buttons[position], list[position], color);
  }
}

// Buttons are reused from list to list, so each kind must undo what another kind left behind:
// alpha from a gap, the image from an icon, the title and side insets from a titled button.
void QuorinCardAlertView::configureButton(Button& button, const QuorinCardActions& action,
                                          std::optional<Color> color) {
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

// Returns a copy, so the delegate may replace the list while it handles the action.
std::optional<QuorinCardActions> QuorinCardAlertView::actionAt(const std::vector<QuorinCardActions>& list,
                                                               std::int64_t tag) {
  if (tag < 0 || tag >= static_cast<std::int64_t>(list.size())) {
    platform::foundation::log("QuorinCardAlertView action guard");
    return std::nullopt;
  }
  return list[static_cast<std::size_t>(tag)];
}

// Both forms report by index through the same handlers, so a vertical tap takes the path of a
// horizontal one.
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

// The comparison is strict: an offset of -175 does nothing, -176 dismisses. It reports dismiss
// whether or not the list holds that action, and keeps no state, so each further scroll past the
// limit reports again.
void QuorinCardAlertView::scrollViewDidScroll(platform::ui::ScrollView& scrollView) {
  if (delegate == nullptr) return;
  if (scrollView.contentOffset().y < -kPullToDismiss) delegate->actionPressed(QuorinCardActions::dismiss);
}

} // namespace quorin
