/*
 * Lays out the card header and later recolours it or folds parts away. `buildHeader` creates the
 * views, ties them into one chain from the top edge to the bottom, and finally stores them in the
 * header's outlets. The other methods work through those outlets, so these must be set first. Two
 * constraints, the height of the ability row and the space above it, are kept as well because
 * their constants change whenever the row is shown or hidden.
 */
#include "framework/ui/cards/card_header_view.h"

#include "framework/kit/quorin_buttons.h"
#include "framework/ui/cards/card_palette.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::ui::Label;
using platform::ui::LayoutConstraint;
using platform::ui::StackView;
using platform::ui::View;

constexpr double kBubbleSide = 56;
constexpr double kSubbubbleSide = 28;
constexpr double kSubbubbleImageSide = 24;
constexpr double kBarHeight = 2;
// Weaker than the required constraints on the bar, so it can give way when the small badge reaches
// lower than the detail lines.
constexpr double kHeaderSnugPriority = 250;
// Below every other wish: a stack whose arranged views are all hidden has no height of its own and
// would otherwise take whatever room a roomy measuring pass offers.
constexpr double kCollapsePriority = 1;

// Only creates the label inside `parent`. The caller still has to position it, by constraints or
// by arranging it in a stack.
Label& makeHeaderLabel(View& parent, CardFace face) {
  auto& label = parent.add<Label>();
  label.setFont(face.font());
  label.setTranslatesAutoresizingMaskIntoConstraints(false);
  return label;
}

} // namespace

// `root` receives the views and need not be `header`. A given `lowerHolder` must already be in the
// view tree under `root`, because it is tied to the bar and to the edges of `root` but is never
// added here.
void CardHeaderView::buildHeader(View& root, CardHeaderView* header, StackView* lowerHolder) {
  // Added first so that it lies behind everything added to `root` afterwards.
  auto& backing = root.add<View>();
  pinCardEdges(backing, root);
  auto& nameLabel = makeHeaderLabel(root, kCardNameFace);
  auto& subtitleLabel = makeHeaderLabel(root, kCardSubtitleFace);
  auto& badge = root.add<QuorinButton>();
  badge.titleLabel()->setFont(kCardBadgeFace.font());
  badge.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto& smallBadge = root.add<QuorinButton>();
  smallBadge.titleLabel()->setFont(kCardDetailFace.font());
  smallBadge.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto& badgeImage = root.add<platform::ui::ImageView>();
  badgeImage.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto& details = root.add<StackView>();
  details.setAxis(platform::ui::LayoutAxis::vertical);
  details.setSpacing(2);
  details.setTranslatesAutoresizingMaskIntoConstraints(false);
  std::array<Label*, 6> lines{};
  for (auto& line : lines) {
    line = &makeHeaderLabel(details, kCardDetailFace);
    details.addArrangedSubview(line);
  }
  auto& bar = root.add<View>();
  bar.setTranslatesAutoresizingMaskIntoConstraints(false);
  // Without a holder the lower text becomes a direct child of `root`.
  View* lowerParent = lowerHolder;
  if (lowerParent == nullptr) lowerParent = &root;
  auto& lower = makeHeaderLabel(*lowerParent, kCardTextFace);
  // Zero means no limit on lines, so the text wraps and the header grows with it.
  lower.setNumberOfLines(0);
  auto& row = root.add<QuorinCardStatsView>();
  row.setTranslatesAutoresizingMaskIntoConstraints(false);

  // The bar sits right under the lower of the detail lines and the small badge.
  auto collapsedDetails = details.heightAnchor().constraintEqualToConstant(0);
  collapsedDetails->setPriority(kCollapsePriority);
  // Measured from the card's top margin, the small badge ends at 56 + 6 + 28 = 90, so the bar can
  // start no higher than 98. Details ending at 70 would like it at 78 and are overruled; details
  // ending at 120 put it at 128.
  auto snugBar = bar.topAnchor().constraintEqualTo(details.bottomAnchor(), 8);
  snugBar->setPriority(kHeaderSnugPriority);
  // The row hangs from the holder when there is one, so that it moves up when the holder
  // collapses. This constraint and `height` are named so that the header can keep them.
  auto spacing = row.topAnchor().constraintEqualTo(
      lowerHolder != nullptr ? lowerHolder->bottomAnchor() : lower.bottomAnchor(), kStatsSpacing);
  auto height = row.heightAnchor().constraintEqualToConstant(kStatsHeight);
  // The last link ties the row's bottom to `root`, which lets the content set the header's height.
  // The detail lines stop at the badge image, 28 + 6 + 24 + 8 = 66 in from the right edge of the
  // badge.
  LayoutConstraint::activate({
      nameLabel.topAnchor().constraintEqualTo(root.topAnchor(), kCardMargin),
      nameLabel.leadingAnchor().constraintEqualTo(root.leadingAnchor(), kCardMargin),
      nameLabel.trailingAnchor().constraintEqualTo(badge.leadingAnchor(), -8),
      subtitleLabel.topAnchor().constraintEqualTo(nameLabel.bottomAnchor(), 2),
      subtitleLabel.leadingAnchor().constraintEqualTo(nameLabel.leadingAnchor()),
      subtitleLabel.trailingAnchor().constraintEqualTo(nameLabel.trailingAnchor()),
      badge.topAnchor().constraintEqualTo(root.topAnchor(), kCardMargin),
      badge.trailingAnchor().constraintEqualTo(root.trailingAnchor(), -kCardMargin),
      badge.widthAnchor().constraintEqualToConstant(kBubbleSide),
      badge.heightAnchor().constraintEqualToConstant(kBubbleSide),
      smallBadge.topAnchor().constraintEqualTo(badge.bottomAnchor(), 6),
      smallBadge.trailingAnchor().constraintEqualTo(badge.trailingAnchor()),
      smallBadge.widthAnchor().constraintEqualToConstant(kSubbubbleSide),
      smallBadge.heightAnchor().constraintEqualToConstant(kSubbubbleSide),
      badgeImage.centerYAnchor().constraintEqualTo(smallBadge.centerYAnchor()),
      badgeImage.trailingAnchor().constraintEqualTo(smallBadge.leadingAnchor(), -6),
      badgeImage.widthAnchor().constraintEqualToConstant(kSubbubbleImageSide),
      badgeImage.heightAnchor().constraintEqualToConstant(kSubbubbleImageSide),
      details.topAnchor().constraintEqualTo(subtitleLabel.bottomAnchor(), 8),
      details.leadingAnchor().constraintEqualTo(root.leadingAnchor(), kCardMargin),
      details.trailingAnchor().constraintEqualTo(badgeImage.leadingAnchor(), -8),
      bar.topAnchor().constraintGreaterThanOrEqualTo(details.bottomAnchor(), 8),
      bar.topAnchor().constraintGreaterThanOrEqualTo(smallBadge.bottomAnchor(), 8),
      snugBar,
      collapsedDetails,
      bar.leadingAnchor().constraintEqualTo(root.leadingAnchor(), kCardMargin),
      bar.trailingAnchor().constraintEqualTo(root.trailingAnchor(), -kCardMargin),
      bar.heightAnchor().constraintEqualToConstant(kBarHeight),
      row.leadingAnchor().constraintEqualTo(root.leadingAnchor(), kCardMargin),
      row.trailingAnchor().constraintEqualTo(root.trailingAnchor(), -kCardMargin),
      row.bottomAnchor().constraintEqualTo(root.bottomAnchor(), -kCardMargin),
      spacing,
      height,
  });
  // With a holder, the holder is tied to the bar and the margins, and the label only takes part as
  // an arranged view. A hidden label then drops out of the stack, and the weak zero height closes
  // the gap.
  if (lowerHolder != nullptr) {
    auto collapsedLower = lowerHolder->heightAnchor().constraintEqualToConstant(0);
    collapsedLower->setPriority(kCollapsePriority);
    collapsedLower->setActive(true);
    lowerHolder->addArrangedSubview(&lower);
    LayoutConstraint::activate({
        lowerHolder->topAnchor().constraintEqualTo(bar.bottomAnchor(), 8),
        lowerHolder->leadingAnchor().constraintEqualTo(root.leadingAnchor(), kCardMargin),
        lowerHolder->trailingAnchor().constraintEqualTo(root.trailingAnchor(), -kCardMargin),
    });
  } else {
    // Here the label takes the place of the holder, with the same distances.
    LayoutConstraint::activate({
        lower.topAnchor().constraintEqualTo(bar.bottomAnchor(), 8),
        lower.leadingAnchor().constraintEqualTo(root.leadingAnchor(), kCardMargin),
        lower.trailingAnchor().constraintEqualTo(root.trailingAnchor(), -kCardMargin),
    });
  }
  // By now the layout is complete and active. Without a header only the outlets are skipped.
  if (header == nullptr) return;
  header->backer = &backing;
  header->name = &nameLabel;
  header->subtitle = &subtitleLabel;
  header->bubble = &badge;
  header->subbubble = &smallBadge;
  header->subbubbleImage = &badgeImage;
  header->stack = &details;
  // The order must match the order in which the lines were arranged, since `leftLabels` promises
  // first to sixth.
  header->leftOne = lines[0];
  header->leftTwo = lines[1];
  header->leftThree = lines[2];
  header->leftFour = lines[3];
  header->leftFive = lines[4];
  header->leftSix = lines[5];
  header->barOne = &bar;
  header->leftLowerLabel = &lower;
  header->stats = &row;
  // Kept so that `shouldShowStats` can change the constants in place, without rebuilding the
  // layout.
  header->stackSpacing = spacing;
  header->statsHeight = height;
}

// Leaves both badges and the ability row as they are; their colours have to be set elsewhere.
void CardHeaderView::colorTexts(Color color) {
  for (Label* label : leftLabels())
    label->setTextColor(color);
  name->setTextColor(color);
  subtitle->setTextColor(color);
  leftLowerLabel->setTextColor(color);
  barOne->setBackgroundColor(color);
}

void CardHeaderView::bubbleTitle(const std::optional<std::string>& title) {
  bubble->setTitle(title);
}

void CardHeaderView::subbubbleIsHidden(bool isHidden) {
  subbubble->setHidden(isHidden);
}

// Hiding a view does not switch off its constraints, so the row would leave 60 + 8 = 68 empty.
// Both constants therefore go to 0 with it and return when it is shown.
void CardHeaderView::shouldShowStats(bool show) {
  stats->setHidden(!show);
  statsHeight->setConstant(show ? kStatsHeight : 0);
  stackSpacing->setConstant(show ? kStatsSpacing : 0);
  layOutCardNow(*this);
}

// Changes no constants: any closing of the space is left to the stack that holds the label.
void CardHeaderView::shouldShowLeftLowerLabel(bool show) {
  leftLowerLabel->setHidden(!show);
  layOutCardNow(*this);
}

} // namespace quorin
