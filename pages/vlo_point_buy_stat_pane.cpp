/*
 * Serves three tables, the scores and a plus and a minus column, from one data source that tells
 * them apart by address. A tap on a plus or minus row goes to raise or lower, which look up the
 * price of the step and change the score and pointsLeft together. Both end in accepted, which
 * refreshes what is shown and tells the delegate. The three buttons only send requests to the
 * delegate; the reset itself is done by resetPoints, which no button calls directly.
 */
#include "pages/vlo_point_buy_stat_pane.h"

#include <string>

#include <QPointer>

#include "pages/kit/kit_colors.h"
#include "pages/kit/library_nib.h"
#include "pages/score_rows.h"
#include "pages/vlo.h"
#include "pages/vlo_icons.h"
#include "pages/vlo_stat_circle_cell.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"

namespace vlo {

using platform::graphics::Color;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::View;

namespace {

constexpr std::string_view kPointBuyStatPaneNibName = "VLOPointBuyStatPane";
constexpr std::int64_t kLowestScore = 8;
constexpr std::int64_t kHighestScore = 15;
constexpr std::int64_t kDearFrom = 13; // raising from here costs 2
// One above kDearFrom, because each price is looked up by the score being left: 13 to 14 costs 2,
// so 14 back to 13 refunds 2.
constexpr std::int64_t kDearRefundFrom = 14;
constexpr double kCompactLabelSize = 14;
constexpr double kCompactResultSize = 20;

std::unique_ptr<View> buildPointBuyNib(const platform::ui::NibOwner& owner) {
  auto* pane = owner.as<VLOPointBuyStatPane>();
  auto owned = std::make_unique<ScorePaneContent>();
  auto* content = owned.get();
  if (!platform::foundation::check(pane != nullptr, "the point-buy nib is loaded for its pane")) return owned;
  pane->minusTable = &content->addTableServedBy(*pane);
  pane->statTable = &content->addTableServedBy(*pane);
  pane->plusTable = &content->addTableServedBy(*pane);
  pane->reset = &content->addButton<QuorinButton>();
  pane->points = &content->addButton<QuorinButton>();
  pane->settings = &content->addButton<QuorinButton>();
  // The button handlers hold the pane through a QPointer, so a press that arrives after the pane
  // is gone does nothing.
  QPointer<VLOPointBuyStatPane> self = pane;
  const auto up = platform::ui::ControlEvent::touchUpInside;
  pane->reset->addTarget(pane, up, [self](platform::ui::Control&) {
    if (self) self->resetPressed();
  });
  pane->points->addTarget(pane, up, [self](platform::ui::Control&) {
    if (self) self->pointsPressed();
  });
  pane->settings->addTarget(pane, up, [self](platform::ui::Control&) {
    if (self) self->settingsPressed();
  });
  pane->statStack = content->labels;
  pane->contentView = content;
  return owned;
}

} // namespace

// A score of 12 costs 1 to raise, 13 and 14 cost 2, and 15 or more gives none. The whole climb
// from 8 to 15 therefore costs 5 + 2 + 2 = 9.
std::optional<std::int64_t> pointBuyRaiseCost(std::int64_t score) {
  if (score >= kHighestScore) return std::nullopt;
  return score >= kDearFrom ? 2 : 1;
}

// A score of 13 refunds 1, since it was reached from 12, while 14 and 15 refund 2. At 8 or below
// there is no refund, which makes 8 the floor.
std::optional<std::int64_t> pointBuyLowerRefund(std::int64_t score) {
  if (score <= kLowestScore) return std::nullopt;
  return score >= kDearRefundFrom ? 2 : 1;
}

VLOPointBuyStatPane::VLOPointBuyStatPane(platform::graphics::Rect frame) : View(frame) {
  commonInit();
}

// The tables are released here, while they still exist: Qt deletes an object's children only in
// the base destructor, after this body has run.
VLOPointBuyStatPane::~VLOPointBuyStatPane() {
  for (auto* table : {statTable, plusTable, minusTable})
    releaseScoreTable(*table);
}

// The nib must be loaded first, because the later steps use its outlets. Only the score table is
// set up with true; it is also the one table whose rows canMoveRowAt allows to move.
void VLOPointBuyStatPane::commonInit() {
  loadContentView(*this, kPointBuyStatPaneNibName, buildPointBuyNib);
  setUpScoreTable(*statTable, true);
  setUpScoreTable(*minusTable, false);
  setUpScoreTable(*plusTable, false);
  for (auto [button, icon] :
       {std::pair{reset, VLOIcons(VLOIcons::reset)}, std::pair{settings, VLOIcons(VLOIcons::settings)}}) {
    button->setImage(icon.template_());
    button->setTintColor(Color::white());
  }
  updatePointsTitle();
  // Assigning the colour to itself changes nothing; the call is needed because it paints the
  // buttons and reloads the score cells.
  update(color);
  scheduleCompactAdaptation<VLOPointBuyStatPane>(
      *this, [](VLOPointBuyStatPane& pane) { pane.adaptToCompactScreen(); });
}

void VLOPointBuyStatPane::adaptToCompactScreen() {
  statLabelSize = kCompactLabelSize;
  statResultSize = kCompactResultSize;
  statBubbleShape = false;
  // cellForRowAt reads the result size and the circle flag while it fills a cell, so cells already
  // on screen need this reload to change.
  reloadTables();
}

void VLOPointBuyStatPane::reloadTables() {
  minusTable->reloadData();
  plusTable->reloadData();
  statTable->reloadData();
}

void VLOPointBuyStatPane::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(bounds());
  // The tables must have their new frames before they are reloaded, because row heights are
  // derived from the height of the table.
  contentView->layoutIfNeeded();
  plusTable->reloadData();
  minusTable->reloadData();
  reloadIfResized(*statTable);
}

void VLOPointBuyStatPane::update(const Color& newColor) {
  color = newColor;
  for (auto* button : {reset, settings, points})
    button->setBackgroundColor(color);
  statTable->reloadSections({0}, TableView::RowAnimation::automatic);
}

void VLOPointBuyStatPane::updatePointsTitle() {
  points->setTitle("Points : " + std::to_string(pointsLeft));
}

// start and pointStart are taken as they stand, and no price is worked out from the start scores:
// a pointStart of 30 gives 30 points left. The delegate is told last, so it can already read the
// new values.
void VLOPointBuyStatPane::resetPoints() {
  pointsLeft = pointStart;
  stats = start;
  statTable->reloadSections({0}, TableView::RowAnimation::automatic);
  updatePointsTitle();
  if (delegate) delegate->pointBuyStatsChanged();
}

void VLOPointBuyStatPane::pointsPressed() {
  if (delegate) delegate->pointBuyEditTotalRequested();
}

void VLOPointBuyStatPane::settingsPressed() {
  pointsPressed();
}

// Nothing is reset yet; the scores stay until resetPoints is called.
void VLOPointBuyStatPane::resetPressed() {
  if (delegate) delegate->pointBuyResetRequested();
}

std::int64_t VLOPointBuyStatPane::numberOfRowsInSection(TableView&, std::int64_t) {
  return kScoreRows;
}

// Cells are reused, so both branches set text, background and text colour; a property set in only
// one of them could carry over. The stats vector needs an entry for each of the kScoreRows rows,
// as at() throws std::out_of_range otherwise.
platform::ui::TableViewCell* VLOPointBuyStatPane::cellForRowAt(TableView& table, IndexPath indexPath) {
  auto& cell = table.dequeue<VLOStatCircleCell>(VLOStatCircleCell::kReuseIdentifier, indexPath);
  cell.setCircle(statBubbleShape);
  cell.backer->setHidden(false);
  cell.title->setFont(
      platform::ui::FontLibrary::font(VLO::actions{}.getBoldFontFamilyName(), statResultSize));
  if (&table == statTable) {
    cell.title->setText(std::to_string(stats.at(static_cast<std::size_t>(indexPath.row))));
    cell.backer->setBackgroundColor(color);
    cell.title->setTextColor(Color::white());
  } else {
    cell.title->setText(&table == plusTable ? "+" : "-");
    cell.backer->setBackgroundColor(kLightPanelColor);
    cell.title->setTextColor(Color::black());
  }
  return &cell;
}

bool VLOPointBuyStatPane::canMoveRowAt(TableView& table, IndexPath) {
  return &table == statTable;
}

// The table is not checked, since canMoveRowAt lets only the score table move rows.
void VLOPointBuyStatPane::moveRowAt(TableView&, IndexPath source, IndexPath destination) {
  moveScore(stats, source.row, destination.row);
  if (delegate) delegate->pointBuyStatsChanged();
}

std::optional<double> VLOPointBuyStatPane::heightForRowAt(TableView& table, IndexPath) {
  return scoreRowHeight(table);
}

// A tap on the score table matches neither column and is only deselected.
void VLOPointBuyStatPane::didSelectRowAt(TableView& table, IndexPath indexPath) {
  table.deselectRow(indexPath, false);
  if (&table == plusTable) raise(indexPath.row);
  if (&table == minusTable) lower(indexPath.row);
}

void VLOPointBuyStatPane::raise(std::int64_t row) {
  auto& score = stats.at(static_cast<std::size_t>(row));
  // Priced before the step: 12 to 13 takes 1, whereas asking after the increment would give the 2
  // that belongs to 13.
  const auto cost = pointBuyRaiseCost(score);
  // Both refusals return before anything is written. With 1 point left a 13 stays, as it needs 2,
  // but a 12 can still be raised.
  if (!cost || pointsLeft < *cost) return;
  pointsLeft -= *cost;
  ++score;
  accepted(row);
}

void VLOPointBuyStatPane::lower(std::int64_t row) {
  platform::foundation::log("minusTable");
  auto& score = stats.at(static_cast<std::size_t>(row));
  const auto refund = pointBuyLowerRefund(score);
  if (!refund) return;
  // With 15 points left, lowering a 14 gives 17 points and a score of 13.
  pointsLeft += *refund;
  --score;
  accepted(row);
}

// Reached only when a step was taken, so a refused tap causes neither a reload nor a callback. The
// score and pointsLeft must both be updated before the call, because the title, the row and the
// delegate may read them.
void VLOPointBuyStatPane::accepted(std::int64_t row) {
  updatePointsTitle();
  statTable->reloadRows({{0, row}}, TableView::RowAnimation::automatic);
  if (delegate) delegate->pointBuyStatsChanged();
}

} // namespace vlo
