/*
 * Builds a page with a tile card on top and, below a gap, a scrolling column of boxes, one for
 * each title and its text. The constructor loads the nib, which fills the pane's outlets, puts in
 * sample texts and queues a check that shrinks the tile on short phones. A host replaces the texts
 * through setUpContentFor, which reuses boxes and asks for a layout; layoutSubviews then lets
 * fitColumn size the column and the scroll range. Presses on the card or a box are passed to the
 * delegate.
 */
#include "pages/vlo_review_pane.h"

#include <QPointer>

#include <algorithm>

#include "pages/kit/kit_colors.h"
#include "pages/kit/library_nib.h"
#include "pages/vlo.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/device.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_view.h"

namespace vlo {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::LayoutConstraint;
using platform::ui::NibOwner;
using platform::ui::View;

namespace {

constexpr double kCardHeight = 110;
constexpr double kReviewPaneInset = 20;
constexpr double kSpacerHeight = 12;
constexpr double kColumnInset = 12;
constexpr double kBoxSpacing = 12;
constexpr double kScrollCornerRadius = 15;
// Phones shorter than this get the smaller tile.
constexpr double kReviewPaneSmallScreenHeight = 600;

const Color kLightScroll = Color::fromRgb255(226, 226, 226);
const Color kLightBox = Color::fromRgb255(241, 242, 246);

constexpr const char* kFiller =
    "It is a long established fact that a reader will be distracted by the readable content of a page when "
    "looking at its layout. The point of using Lorem Ipsum is that it has a more-or-less normal distribution "
    "of letters, as opposed to using 'Content here, content here', making it look like readable English. "
    "Many "
    "desktop publishing packages and web page editors now use Lorem Ipsum as their default model text, and a "
    "search for 'lorem ipsum' will uncover many web sites still in their infancy. Various versions have "
    "evolved over the years, sometimes by accident, sometimes on purpose (injected humour and the like).";

// In dark mode the scroll area and the boxes share one base colour, lightened by 15 here and by 45
// in boxColor, so the boxes stay distinct from what lies behind them.
Color scrollColor(bool dark) {
  return dark ? kDarkSurfaceColor.lightened(15) : kLightScroll;
}

Color boxColor(bool dark) {
  return dark ? kDarkSurfaceColor.lightened(45) : kLightBox;
}

// The tag is the box's position in the list and is what a press reports later, so a reused box
// needs it set again. Dark mode is also read at each fill, which lets a reused box pick up a
// change.
void fillBox(QuorinMFBigBox& box, std::size_t index, const std::string& title, const std::string& text) {
  box.setTag(static_cast<std::int64_t>(index));
  box.backer->setBackgroundColor(boxColor(VLO::actions().isDarkMode()));
  box.title->setText(title);
  box.content->setText(text);
}

} // namespace

VLOReviewPane::VLOReviewPane(Rect frame) : VLOPane(frame) {
  // Must come first: the spacer, scroll view and card used below are set by the nib builder.
  contentView = &loadContentView(*this, "VLOReviewPane", &VLOReviewPane::nib);
  colorSpacer();
  const bool dark = VLO::actions().isDarkMode();
  scrollview->setBackgroundColor(scrollColor(dark));
  scrollContentView->setBackgroundColor(scrollColor(dark));
  setUpContentFor({"Background", "Test2", "test 4", "test 4", "blah"},
                  {"Background", "Test2", "test 4", "test 4", kFiller});
  card->cover->setHidden(false);
  card->cover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                         [this](platform::ui::Control&) { coverPressed(); });
  // Runs on a later turn of the main queue; the QPointer turns it into nothing if the pane has
  // been deleted by then.
  platform::services::MainQueue::main().async([self = QPointer<VLOReviewPane>(this)] {
    if (self) self->adjustForSmallScreen();
  });
}

std::unique_ptr<View> VLOReviewPane::nib(const NibOwner& owner) {
  auto* pane = owner.as<VLOReviewPane>();
  auto root = std::make_unique<View>();
  auto& tile = root->add<VLOTileView>();
  auto& gap = root->add<platform::ui::ImageView>();
  auto& scroll = root->add<platform::ui::ScrollView>();
  // The column inside the scroll view is framed by hand to the height of the stack, which grows
  // with its boxes.
  scroll.setClipsToBounds(true);
  auto& column = scroll.add<View>();
  auto& stack = column.add<platform::ui::StackView>();
  stack.setAxis(platform::ui::LayoutAxis::vertical);
  stack.setSpacing(kBoxSpacing);
  // These four are placed by the constraints below. The column is not among them, because
  // fitColumn sets its frame directly.
  for (View* view : std::initializer_list<View*>{&tile, &gap, &scroll, &stack})
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  // Held in a variable because the pane keeps it and adjustForSmallScreen later changes its
  // constant.
  auto tileHeight = tile.heightAnchor().constraintEqualToConstant(kCardHeight);
  // From top to bottom the tile takes 110, the gap 12 and the scroll view the rest, so a root 600
  // high leaves it 478. The stack has no bottom constraint: its height comes from its boxes and is
  // read by fitColumn.
  LayoutConstraint::activate({
      tile.topAnchor().constraintEqualTo(root->topAnchor()),
      tile.leadingAnchor().constraintEqualTo(root->leadingAnchor(), kReviewPaneInset),
      tile.trailingAnchor().constraintEqualTo(root->trailingAnchor(), -kReviewPaneInset),
      tileHeight,
      gap.topAnchor().constraintEqualTo(tile.bottomAnchor()),
      gap.leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      gap.trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      gap.heightAnchor().constraintEqualToConstant(kSpacerHeight),
      scroll.topAnchor().constraintEqualTo(gap.bottomAnchor()),
      scroll.leadingAnchor().constraintEqualTo(root->leadingAnchor(), kReviewPaneInset),
      scroll.trailingAnchor().constraintEqualTo(root->trailingAnchor(), -kReviewPaneInset),
      scroll.bottomAnchor().constraintEqualTo(root->bottomAnchor()),
      stack.topAnchor().constraintEqualTo(column.topAnchor(), kColumnInset),
      stack.leadingAnchor().constraintEqualTo(column.leadingAnchor(), kColumnInset),
      stack.trailingAnchor().constraintEqualTo(column.trailingAnchor(), -kColumnInset),
  });
  // Without a review pane as owner the finished view tree is returned and no outlets are set.
  if (pane == nullptr) return root;
  pane->card = &tile;
  pane->cardHeightConstriant = tileHeight;
  pane->spacer = &gap;
  pane->scrollview = &scroll;
  pane->scrollContentView = &column;
  pane->reviewContentStack = &stack;
  return root;
}

void VLOReviewPane::colorSpacer() {
  spacer->setBackgroundColor(Color::clear());
}

void VLOReviewPane::adjustForSmallScreen() {
  const auto& device = platform::ui::Device::current();
  // Tablets keep the large tile whatever their height. A phone 568 high gets the smaller one,
  // while a phone exactly 600 high does not.
  if (device.model() == "iPad" || device.screenBounds().height() >= kReviewPaneSmallScreenHeight) return;
  platform::foundation::log("SE device!");
  cardHeightConstriant->setConstant(smallScreenCardHeight);
}

// Empty titles, or lists of different lengths, count as no content: the existing boxes are removed
// and none are added. Otherwise going from five entries to three refills three boxes and removes
// two, and going from three to five refills three and adds two.
void VLOReviewPane::setUpContentFor(const std::vector<std::string>& titles,
                                    const std::vector<std::string>& content) {
  const bool matching = !titles.empty() && content.size() == titles.size();
  // The host sets the review again after every change: the boxes it has are kept and given the new
  // texts, so that only a changed text is measured again.
  const std::vector<View*> arranged = reviewContentStack->arrangedSubviews();
  std::size_t kept = 0;
  // The loop runs over its own copy of the list, so taking boxes out of the stack does not disturb
  // it.
  for (View* view : arranged) {
    auto* box = dynamic_cast<QuorinMFBigBox*>(view);
    // Other views stay in the stack and are not counted, so kept remains the index of the next
    // title to place.
    if (box == nullptr) continue;
    if (matching && kept < titles.size()) {
      fillBox(*box, kept, titles[kept], content[kept]);
      ++kept;
      continue;
    }
    // The box leaves the stack and the view tree at once, so the next layout no longer counts it,
    // although its deletion waits.
    reviewContentStack->removeArrangedSubview(view);
    view->removeFromSuperview();
    // A host may set the boxes anew from inside a box's own press, so the box goes on the next turn.
    platform::services::MainQueue::main().async([removed = QPointer<View>(view)] { delete removed.data(); });
  }
  if (matching) {
    // Starts at the first title that found no existing box; nothing is added when all of them did.
    for (std::size_t index = kept; index < titles.size(); ++index) {
      auto& box = reviewContentStack->add<QuorinMFBigBox>();
      reviewContentStack->addArrangedSubview(&box);
      box.delegate = this;
      fillBox(box, index, titles[index], content[index]);
    }
  }
  // The boxes may now need a different height, and the column and scroll range are only measured
  // again in layoutSubviews.
  setNeedsLayout();
}

void VLOReviewPane::coverPressed() {
  if (delegate != nullptr) delegate->VLOReviewPaneTileCardPressed(*this);
}

// The tag was set by fillBox, so a press on the second box reports 1.
void VLOReviewPane::bigBoxCoverPressed(QuorinMFBigBox& box) {
  if (delegate != nullptr) delegate->VLOReviewPaneContentBoxPressed(*this, box.tag());
}

void VLOReviewPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  contentView->setFrame(bounds());
  // Resolves the constraints now, because fitColumn reads the scroll view's bounds right
  // afterwards.
  contentView->layoutIfNeeded();
  scrollview->layer().setCornerRadius(kScrollCornerRadius);
  fitColumn();
}

// Works in two passes, since the height of wrapped text depends on the width. The column first
// gets the visible width and is laid out, and only then is the height of the stack read.
void VLOReviewPane::fitColumn() {
  const Rect visible = scrollview->bounds();
  scrollContentView->setFrame(
      Rect(0, 0, visible.width(), std::max(scrollContentView->frame().height(), 1.0)));
  scrollContentView->layoutIfNeeded();
  // The bottom edge of the stack already includes the inset above it, so only the lower one is
  // added: a stack 300 high gives 12 + 300 + 12 = 324.
  const double columnHeight = reviewContentStack->frame().maxY() + kColumnInset;
  // The column is at least as high as the visible area, but the content size keeps the measured
  // height. With 324 in an area of 400 the column is 400 high and there is nothing to scroll.
  scrollContentView->setFrame(Rect(0, 0, visible.width(), std::max(columnHeight, visible.height())));
  scrollview->setContentSize({visible.width(), columnHeight});
}

} // namespace vlo
