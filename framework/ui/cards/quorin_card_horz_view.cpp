/*
 * Builds a card with a header, two side-by-side scrolling areas and two action rows, and sizes the
 * scrolled contents by hand. The nib creates the whole tree and, when its owner is such a card,
 * stores the parts in it; the constructor then sets icons and colours on those parts. On layout,
 * constraints place the scrolling areas first, and their resulting widths decide how high the
 * contents must be. Button presses travel from the row's closure through the card to its delegate.
 */
#include "framework/ui/cards/quorin_card_horz_view.h"

#include <limits>
#include <tuple>

#include "framework/kit/dark_appearance.h"
#include "framework/kit/library_nib.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/cards/card_action_row.h"
#include "framework/ui/cards/card_palette.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Button;
using platform::ui::LayoutConstraint;
using platform::ui::ScrollView;
using platform::ui::View;

// `content` as wide as `scroll` and `height` high, and the scroll's content size.
void fitContent(ScrollView& scroll, View& content, double height) {
  // Read from the laid-out scroll view, so layout must have run before. Using the same width for
  // the content and the content size leaves only vertical scrolling.
  const double width = scroll.bounds().size.width;
  content.setFrame(Rect{{0, 0}, {width, height}});
  scroll.setContentSize({width, height});
}

} // namespace

QuorinCardHorzView::QuorinCardHorzView(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinCardHorzView", &QuorinCardHorzView::nib);
  pinCardEdges(*contentView, *this);
  setDefaultIcons();
  updateColors();
}

std::unique_ptr<View> QuorinCardHorzView::nib(const platform::ui::NibOwner& owner) {
  auto* card = owner.as<QuorinCardHorzView>();
  auto root = std::make_unique<View>();
  auto& header = root->add<QuorinCardTopView>();
  auto& left = root->add<ScrollView>();
  auto& right = root->add<ScrollView>();
  auto& bottom = left.add<QuorinCardBottomView>();
  auto& holder = right.add<View>();
  auto& title = holder.add<platform::ui::Label>();
  title.setFont(kCardStackTitleFace.font());
  auto& stack = holder.add<platform::ui::StackView>();
  stack.setAxis(platform::ui::LayoutAxis::vertical);
  stack.setSpacing(kCardStackSpacing);
  // The bottom bar and the stack holder are left out on purpose: fitContent sets their frames, so
  // they must keep turning those frames into constraints.
  for (View* view : std::initializer_list<View*>{&header, &left, &right, &title, &stack})
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The closure holds the owner as a plain pointer, which is null when the layout is loaded for
  // another kind of owner; presses then do nothing.
  auto secondary = makeCardActionRow(*root, [card](Button& sender) {
    if (card != nullptr) card->horzSecondaryButtonActionPressed(sender);
  });
  auto primary = makeCardActionRow(*root, [card](Button& sender) {
    if (card != nullptr) card->horzButtonActionPressed(sender);
  });
  // Secondary buttons start hidden and stay so until a host shows them.
  for (Button* button : secondary.buttons)
    button->setHidden(true);
  // Written from the root's bottom to the row's, so the constant is a positive distance from the
  // foot: raising it moves the row up. The two scrolling areas below follow the same pattern,
  // where a larger constant makes the area shorter.
  auto actionBottom =
      root->bottomAnchor().constraintEqualTo(primary.container->bottomAnchor(), kActionBottom);
  auto leftBottom = root->bottomAnchor().constraintEqualTo(left.bottomAnchor(), kScrollviewBottom);
  auto rightBottom = root->bottomAnchor().constraintEqualTo(right.bottomAnchor(), kScrollviewBottom);
  LayoutConstraint::activate({
      header.topAnchor().constraintEqualTo(root->topAnchor()),
      header.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      header.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      left.topAnchor().constraintEqualTo(header.bottomAnchor()),
      left.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      left.widthAnchor().constraintEqualTo(root->widthAnchor(), 0.5, 0),
      right.topAnchor().constraintEqualTo(header.bottomAnchor()),
      right.leadingAnchor().constraintEqualTo(left.trailingAnchor()),
      right.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      title.topAnchor().constraintEqualTo(holder.topAnchor(), kCardStackSpacing),
      title.leadingAnchor().constraintEqualTo(holder.leadingAnchor(), kCardMargin),
      title.trailingAnchor().constraintEqualTo(holder.trailingAnchor(), -kCardMargin),
      stack.topAnchor().constraintEqualTo(title.bottomAnchor(), kCardStackSpacing),
      stack.leadingAnchor().constraintEqualTo(holder.leadingAnchor(), kCardMargin),
      stack.trailingAnchor().constraintEqualTo(holder.trailingAnchor(), -kCardMargin),
      stack.bottomAnchor().constraintLessThanOrEqualTo(holder.bottomAnchor(), -kCardMargin),
      root->bottomAnchor().constraintEqualTo(secondary.container->bottomAnchor(), kActionBottom),
      actionBottom,
      leftBottom,
      rightBottom,
  });
  // Without a card owner the tree is complete but nobody needs pointers into it.
  if (card == nullptr) return root;
  card->topView_ = &header;
  card->bottomView_ = &bottom;
  card->stackHolder_ = &holder;
  card->leftScrollview = &left;
  card->rightScrollview = &right;
  card->cardStack = &stack;
  card->cardStackTitle = &title;
  card->horzActions = primary.container;
  card->horzActionStack = primary.stack;
  card->horzSecondaryActions = secondary.container;
  card->horzSecondaryActionStack = secondary.stack;
  // tuple_cat turns the button array into a tuple so that tie can assign all six at once. The
  // array's length must match the number of fields, or this does not compile, and their order here
  // is the order of the buttons.
  std::tie(card->horzAction1, card->horzAction2, card->horzAction3, card->horzAction4, card->horzAction5,
           card->horzAction6) = std::tuple_cat(primary.buttons);
  std::tie(card->horzSecondaryAction1, card->horzSecondaryAction2, card->horzSecondaryAction3,
           card->horzSecondaryAction4, card->horzSecondaryAction5, card->horzSecondaryAction6) =
      std::tuple_cat(secondary.buttons);
  // Kept so that the distances can be changed later without rebuilding the layout.
  card->horzActionBottomConstraint = actionBottom;
  card->horzLeftScrollviewBottomConstraint = leftBottom;
  card->horzRightScrollviewBottomConstraint = rightBottom;
  return root;
}

void QuorinCardHorzView::setDefaultIcons() {
  // Runs over the icons, not the buttons: there are five icons for six buttons, so the sixth gets
  // neither an image nor a tint here.
  for (std::size_t index = 0; index < kDefaultIcons.size(); ++index) {
    const platform::graphics::Image icon = ZiVUzeri(kDefaultIcons[index]).template_();
    // A missing icon leaves its button untouched and does not shift the others, because the index
    // still advances.
    if (icon.isEmpty()) continue;
    Button* button = primaryButtons()[index];
    button->setImage(icon);
    button->setTintColor(Color::white());
  }
}

void QuorinCardHorzView::updateColors() {
  contentView->setBackgroundColor(usesDarkAppearance() ? kCardDarkSurface : Color::white());
}

void QuorinCardHorzView::layoutSubviews() {
  View::layoutSubviews();
  layer().setCornerRadius(kCardCornerRadius);
  // Without clipping, the children would draw over the rounded corners.
  setClipsToBounds(true);
  // The scrolling areas need their final widths before the fit below reads them.
  contentView->layoutIfNeeded();
  // The stored width starts at -1, which matches no real width, so the first visible layout fits
  // the contents. A later pass that changes only the height skips the measuring.
  if (bounds().size.width != fittedWidth_) fitScrollContents();
}

void QuorinCardHorzView::fitScrollContents() {
  // Returns before the width is recorded, so a layout pass after the card is shown still sees a
  // difference and fits the contents.
  if (isHidden()) return; // fitted when it shows, as the vertical card
  fittedWidth_ = bounds().size.width;
  const double leftWidth = leftScrollview->bounds().size.width;
  // The bar is measured at the scrolling area's width, not the card's: in a card 600 wide the left
  // area is 300, and text wraps to that.
  fitContent(*leftScrollview, *bottomView_, bottomView_->fittingHeight(leftWidth));
  // The right side is measured separately, as its content is a titled stack with its own height
  // rule.
  const double rightWidth = rightScrollview->bounds().size.width;
  fitContent(*rightScrollview, *stackHolder_,
             cardContentHeight(*stackHolder_, rightWidth, *cardStack, kCardMargin));
}

void QuorinCardHorzView::horzButtonActionPressed(Button& sender) {
  // The delegate is optional; without one the press is dropped. The button's tag is passed on as
  // the index.
  if (delegate == nullptr) return;
  delegate->horzActionPressed(sender.tag());
}

void QuorinCardHorzView::horzSecondaryButtonActionPressed(Button& sender) {
  if (delegate == nullptr) return;
  delegate->horzSecondaryActionPressed(sender.tag());
}

void QuorinCardHorzView::setUpHorzForEmpty() {
  setUpHeaderForEmpty(*topView_);
  setUpBottomForEmpty(*bottomView_);
}

void QuorinCardHorzView::resetHidden() {
  // Passing false shows the header's left labels again, whatever their state before.
  setLeftLabelsHidden(*topView_, false);
}

} // namespace quorin
