/*
 * Places a header by constraints and a text label by frame on a white background. The nib creates
 * both and hands them to the card, and each layout pass then measures the label and puts it below
 * the header. The calls for the empty look and for hiding lines are passed on to shared header
 * helpers.
 */
#include "framework/ui/cards/quorin_card_fixed_vert_view.h"

#include <algorithm>
#include <limits>

#include "framework/kit/library_nib.h"
#include "framework/ui/cards/card_palette.h"
#include "framework/ui/cards/quorin_card_view.h"
#include "platform/ui/layout_constraint.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::View;

} // namespace

QuorinCardFixedVertView::QuorinCardFixedVertView(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinCardFixedVertView", &QuorinCardFixedVertView::nib);
  pinCardEdges(*contentView, *this);
  contentView->setBackgroundColor(Color::white());
}

std::unique_ptr<View> QuorinCardFixedVertView::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto& header = root->add<QuorinCardFixedTopView>();
  header.setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      header.topAnchor().constraintEqualTo(root->topAnchor()),
      header.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      header.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
  });
  // Gets no constraints, unlike the header: its frame is set by hand in layoutSubviews.
  auto& label = root->add<platform::ui::Label>();
  label.setFont(kCardTextFace.font());
  label.setNumberOfLines(0);
  if (auto* card = owner.as<QuorinCardFixedVertView>()) {
    card->topView = &header;
    card->bottomLabel = &label;
  }
  return root;
}

void QuorinCardFixedVertView::layoutSubviews() {
  View::layoutSubviews();
  // Settles the header's frame first; otherwise the label would be placed from an outdated header
  // height.
  contentView->layoutIfNeeded();
  // Takes a margin off both sides and stops at 0 for a view narrower than the two margins.
  const double width = std::max(0.0, bounds().size.width - 2 * kCardMargin);
  const Size fitted = bottomLabel->sizeThatFits({width, std::numeric_limits<double>::max()});
  // The header and the label share a parent, so the header's lower edge can be used directly as
  // the label's origin. The size is the fitted one, so short text gives a label narrower than the
  // card.
  bottomLabel->setFrame(Rect{{kCardMargin, topView->frame().maxY() + kCardMargin}, fitted});
}

void QuorinCardFixedVertView::setUpVertForEmpty() {
  setUpHeaderForEmpty(*topView);
}

void QuorinCardFixedVertView::resetHidden(bool hidden) {
  setLeftLabelsHidden(*topView, hidden);
}

} // namespace quorin
