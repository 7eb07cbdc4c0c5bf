/*
 * Lays out a portrait card from top to bottom: header, stack title, button stack, bottom bar. The
 * nib builds these parts, ties the top of each to the bottom of the one above and stores the
 * pointers in the card whose constructor is loading it. Height follows from the content, and
 * fittingHeight measures it for a given width. The empty look is delegated to free functions that
 * work on any header and bottom bar.
 */
#include "framework/ui/cards/quorin_card_vert_view.h"

#include "framework/kit/dark_appearance.h"
#include "framework/kit/library_nib.h"
#include "framework/ui/cards/card_palette.h"
#include "platform/ui/layout_constraint.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::ui::LayoutConstraint;
using platform::ui::View;

constexpr double kVertSnugPriority = 200;

} // namespace

QuorinCardVertView::QuorinCardVertView(platform::graphics::Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinCardVertView", &QuorinCardVertView::nib);
  pinCardEdges(*contentView, *this);
  updateColors();
}

std::unique_ptr<View> QuorinCardVertView::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto& header = root->add<QuorinCardTopView>();
  auto& title = root->add<platform::ui::Label>();
  title.setFont(kCardStackTitleFace.font());
  auto& stack = root->add<platform::ui::StackView>();
  stack.setAxis(platform::ui::LayoutAxis::vertical);
  stack.setSpacing(kCardStackSpacing);
  auto& bottom = root->add<QuorinCardBottomView>();
  // These views are placed by constraints alone. With the translation left on, constraints derived
  // from their frames would compete with the ones below.
  for (View* view : std::initializer_list<View*>{&header, &title, &stack, &bottom})
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The stack is as high as its buttons, however tall the card.
  auto snugStack = stack.heightAnchor().constraintEqualToConstant(0);
  // A required height of zero would squash the buttons. At this low priority their own heights
  // win, while an empty stack still collapses to nothing.
  snugStack->setPriority(kVertSnugPriority);
  LayoutConstraint::activate({
      header.topAnchor().constraintEqualTo(root->topAnchor()),
      header.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      header.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      title.topAnchor().constraintEqualTo(header.bottomAnchor()),
      title.leadingAnchor().constraintEqualTo(root->leadingAnchor(), kCardMargin),
      title.trailingAnchor().constraintEqualTo(root->trailingAnchor(), -kCardMargin),
      stack.topAnchor().constraintEqualTo(title.bottomAnchor(), kCardStackSpacing),
      stack.leadingAnchor().constraintEqualTo(root->leadingAnchor(), kCardMargin),
      stack.trailingAnchor().constraintEqualTo(root->trailingAnchor(), -kCardMargin),
      bottom.topAnchor().constraintEqualTo(stack.bottomAnchor(), kCardStackSpacing),
      snugStack,
      bottom.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      bottom.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      // The content decides the card's height (`fittingHeight`); a taller card leaves room below.
      bottom.bottomAnchor().constraintLessThanOrEqualTo(root->bottomAnchor()),
  });
  if (auto* card = owner.as<QuorinCardVertView>()) {
    card->topView_ = &header;
    card->bottomView_ = &bottom;
    card->cardStack = &stack;
    card->cardStackTitle = &title;
  }
  return root;
}

void QuorinCardVertView::updateColors() {
  contentView->setBackgroundColor(usesDarkAppearance() ? kCardDarkSurface : Color::white());
}

void QuorinCardVertView::layoutSubviews() {
  View::layoutSubviews();
  layer().setCornerRadius(kCardCornerRadius);
  // Without clipping, the subviews would still paint over the rounded corners.
  setClipsToBounds(true);
}

double QuorinCardVertView::fittingHeight(double width) {
  // Everything above the bottom bar at this width, then the bar's own lines.
  cardContentHeight(*this, width, *bottomView_, 0);
  // The call above is made for the layout it leaves behind; its result is not used. A bar that
  // starts at 320 and whose lines need 180 gives a height of 500.
  const double barTop = bottomView_->frame().minY();
  return barTop + bottomView_->fittingHeight(width);
}

void QuorinCardVertView::setUpVertForEmpty() {
  setUpHeaderForEmpty(*topView_);
  setUpBottomForEmpty(*bottomView_);
}

// Brings back the detail lines alone. The ability row, lower-left text, subtitle and second badge
// stay as the empty look left them until the host shows them.
void QuorinCardVertView::resetHidden() {
  setLeftLabelsHidden(*topView_, false);
}

} // namespace quorin
