/*
 * Builds and updates the row that the search cells share. `buildRow` creates the views, constrains
 * them and connects the outlets; it has to run before colours or counts are applied, as both work
 * through those outlets. Colours go through `applyColors` on waking from the nib, on reuse and
 * when the appearance changes. Counts take a deferred path: `set` notes the request, and
 * `showCount` applies the newest one on a later turn of the main queue.
 */
#include "framework/ui/quorin_search_alert_cell.h"

#include <QPointer>

#include "framework/kit/edge_pinning.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "framework/utility/quorin.h"
#include "platform/services/main_queue.h"
#include "platform/ui/font_library.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::LayoutConstraint;

constexpr Color kLightSurface = Color::fromRgb255(241, 242, 246);
// Lightening adds 30 to each channel, so (53, 65, 71) becomes (83, 95, 101).
const Color kDarkSurface = Color::fromRgb255(53, 65, 71).lightened(30);

// The row's layout, in points.
constexpr double kBackerInset = 8;
constexpr double kBackerVertical = 4;
// Also both sides of the action button and part of an expanded backer's least height, 34 + 2 * 4 =
// 42.
constexpr double kBubbleSize = 34;
constexpr double kBubbleWidth = 48;
constexpr double kCountWidth = 48;
constexpr double kCountHeight = 34;
constexpr double kTextGap = 8;
constexpr double kExpandedTextInset = 8;
// Added to the backer's middle, so the title's bottom edge, where the subtitle begins, lies 2
// points below it.
constexpr double kCompactTitleLift = 2;
constexpr double kCellTitleSize = 16;
constexpr double kCellSubtitleSize = 12;
constexpr double kCellBubbleTitleSize = 13;
// Just below a required constraint, so that the bottom pin is the one to give way when the row is
// too short.
constexpr double kHangingPriority = 999;

// Rows are set up again on every keystroke and scroll step, mostly in the colours they have: only
// a change repaints.
void paint(platform::ui::View& view, const Color& color) {
  if (view.backgroundColor() != color) view.setBackgroundColor(color);
}

void ink(platform::ui::Label& label, const Color& color) {
  if (label.textColor() != color) label.setTextColor(color);
}

} // namespace

QuorinSearchAlertCell::QuorinSearchAlertCell(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)) {
  // Observation starts before a derived constructor has built the row. A change arriving while
  // `backer` is still null is skipped, and `awakeFromNib` applies the current colours later.
  appearanceObserver_ = platform::ui::AppearanceObservation([this](platform::ui::InterfaceStyle) {
    if (backer != nullptr) applyColors();
  });
}

// The count button is a child of the content view, the other controls and texts of the backer: the
// backer's trailing edge moves inwards to leave the count standing beside it.
void QuorinSearchAlertCell::buildRow(QuorinSearchAlertCell& cell, bool expanded) {
  View& content = *cell.contentView();
  auto& rowBacker = addConstrained<QuorinSoftRoundShadowView>(content);
  auto& count =
      addConstrained<QuorinSoftRoundShadowButton>(content, Rect{{0, 0}, {kCountWidth, kCountHeight}});
  auto& shortLabel = addConstrained<QuorinButton>(rowBacker);
  auto& name = addConstrained<platform::ui::Label>(rowBacker);
  auto& second = addConstrained<platform::ui::Label>(rowBacker);
  auto& action = addConstrained<platform::ui::Button>(rowBacker);
  name.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kCellTitleSize));
  second.setFont(platform::ui::FontLibrary::font("Montserrat-Regular", kCellSubtitleSize));
  second.setNumberOfLines(expanded ? 0 : 1);
  shortLabel.titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-Bold", kCellBubbleTitleSize));
  count.titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kCellTitleSize));
  action.setHidden(true);
  // Hidden, untitled and with the backer 8 points from the edge, a new row already meets
  // `showsNoCount()`, so a first `set` without a number queues nothing.
  count.setHidden(true);

  // Written from the content's edge to the backer's, so a larger constant pulls the backer
  // inwards: in content 400 points wide, 8 puts its edge at 392 and 64 at 336.
  cell.backerTrailingConstraint =
      content.trailingAnchor().constraintEqualTo(rowBacker.trailingAnchor(), kTrailingWithoutCount);
  auto backerBottom = content.bottomAnchor().constraintEqualTo(rowBacker.bottomAnchor(), kBackerVertical);
  // A grown row is measured from its backer; until the table has measured it, the row is shorter
  // than its backer's least height, and the backer hangs over the row's bottom.
  if (expanded) backerBottom->setPriority(kHangingPriority);
  // The subtitle hangs from the title's bottom, but the title's own vertical place is left open
  // here; the branch below settles it.
  LayoutConstraint::activate({
      rowBacker.leadingAnchor().constraintEqualTo(content.leadingAnchor(), kBackerInset),
      rowBacker.topAnchor().constraintEqualTo(content.topAnchor(), kBackerVertical),
      backerBottom,
      cell.backerTrailingConstraint,
      content.trailingAnchor().constraintEqualTo(count.trailingAnchor(), kBackerInset),
      count.centerYAnchor().constraintEqualTo(content.centerYAnchor()),
      count.widthAnchor().constraintEqualToConstant(kCountWidth),
      count.heightAnchor().constraintEqualToConstant(kCountHeight),
      shortLabel.leadingAnchor().constraintEqualTo(rowBacker.leadingAnchor(), kTextGap),
      shortLabel.centerYAnchor().constraintEqualTo(rowBacker.centerYAnchor()),
      shortLabel.widthAnchor().constraintEqualToConstant(kBubbleWidth),
      shortLabel.heightAnchor().constraintEqualToConstant(kBubbleSize),
      name.leadingAnchor().constraintEqualTo(shortLabel.trailingAnchor(), kTextGap),
      rowBacker.trailingAnchor().constraintEqualTo(name.trailingAnchor(), kTextGap),
      second.leadingAnchor().constraintEqualTo(name.leadingAnchor()),
      second.trailingAnchor().constraintEqualTo(name.trailingAnchor()),
      second.topAnchor().constraintEqualTo(name.bottomAnchor()),
      action.trailingAnchor().constraintEqualTo(rowBacker.trailingAnchor(), -kTextGap),
      action.centerYAnchor().constraintEqualTo(rowBacker.centerYAnchor()),
      action.widthAnchor().constraintEqualToConstant(kBubbleSize),
      action.heightAnchor().constraintEqualToConstant(kBubbleSize),
  });
  if (expanded) {
    // The backer grows with the wrapped subtitle, so the row's height follows its text.
    LayoutConstraint::activate({
        name.topAnchor().constraintEqualTo(rowBacker.topAnchor(), kExpandedTextInset),
        rowBacker.bottomAnchor().constraintEqualTo(second.bottomAnchor(), kExpandedTextInset),
        rowBacker.heightAnchor().constraintGreaterThanOrEqualToConstant(kBubbleSize + 2 * kBackerVertical),
    });
  } else {
    // Title and subtitle stand together around the middle of the fixed-height row.
    LayoutConstraint::activate({
        name.bottomAnchor().constraintEqualTo(rowBacker.centerYAnchor(), kCompactTitleLift),
    });
  }
  cell.backer = &rowBacker;
  cell.actionButton = &action;
  cell.subtitle = &second;
  cell.numButton = &count;
  cell.title = &name;
  cell.bubble = &shortLabel;
}

// `buildRow` sets fonts but no surface or text colours, so a new cell gets its first ones here.
void QuorinSearchAlertCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  applyColors();
}

// Clearing the count is a request like any other: a `set` with the next number in the same turn
// replaces it before the row changes.
void QuorinSearchAlertCell::prepareForReuse() {
  TableViewCell::prepareForReuse();
  if (bubble->alpha() != 1) bubble->setAlpha(1);
  applyColors();
  set(std::nullopt);
}

void QuorinSearchAlertCell::applyColors() {
  const bool dark = Quorin::actions().isDarkMode();
  const Color surface = dark ? kDarkSurface : kLightSurface;
  const Color text = dark ? Color::white() : Color::black();
  paint(*backer, surface);
  paint(*numButton, surface);
  ink(*title, text);
  ink(*subtitle, text);
  numButton->setTitleColor(text);
}

void QuorinSearchAlertCell::set(std::optional<std::int64_t> num) {
  // Stored before the early return, so a turn already queued picks it up: `set(5)` followed by
  // `set(6)` queues one turn, which shows 6.
  askedCount_ = num;
  // One turn shows the last count asked of it; a row refilled without one, as it stands, asks nothing.
  if (countPending_ || (!num && showsNoCount())) return;
  countPending_ = true;
  // The table may destroy the cell before the turn runs; the guarded pointer is null by then and
  // the turn does nothing.
  QPointer<QuorinSearchAlertCell> self = this;
  platform::services::MainQueue::main().async([self] {
    if (!self) return;
    // Reset before showing, so a later `set` can queue a turn of its own.
    self->countPending_ = false;
    self->showCount(self->askedCount_);
  });
}

// Mirrors the three things `showCount` changes, and has to be extended with it, or a clearing
// request could be dropped while part of a count still shows. The exact comparison works because
// the constant is assigned, not computed.
bool QuorinSearchAlertCell::showsNoCount() const {
  return numButton->isHidden() && numButton->currentTitle().value_or("").empty() &&
         backerTrailingConstraint->constant() == kTrailingWithoutCount;
}

void QuorinSearchAlertCell::showCount(std::optional<std::int64_t> num) {
  // Tests whether a number is present, not its value, so 0 is shown.
  numButton->setHidden(!num);
  numButton->setTitle(num ? std::to_string(*num) : std::string());
  // A button 48 wide gives 64: it covers 8 to 56 points from the trailing edge, which leaves 8
  // between it and the backer.
  backerTrailingConstraint->setConstant(num ? numButton->frame().width() + kCountMargin
                                            : kTrailingWithoutCount);
}

} // namespace quorin
