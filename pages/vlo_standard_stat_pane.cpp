/*
 * Shows the scores as table rows that the user drags into another order. Construction loads the
 * nib, whose builder fills the outlets, then sets up the table and schedules the change for
 * compact screens. The table asks the pane for its rows, which are drawn from `stats`; a finished
 * drag comes back through moveRowAt, which reorders `stats` and then tells the delegate.
 */
#include "pages/vlo_standard_stat_pane.h"

#include <string>

#include "pages/kit/library_nib.h"
#include "pages/score_rows.h"
#include "pages/vlo_stat_circle_cell.h"
#include "platform/foundation/assert.h"

namespace vlo {

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::View;

namespace {

constexpr std::string_view kStandardStatPaneNibName = "VLOStandardStatPane";
constexpr double kStandardStatPaneCompactLabelSize = 14;

std::unique_ptr<View> buildStandardNib(const platform::ui::NibOwner& owner) {
  auto* pane = owner.as<VLOStandardStatPane>();
  auto owned = std::make_unique<ScorePaneContent>();
  auto* content = owned.get();
  // With an owner of another type the content is still returned, but no outlet is set.
  if (!platform::foundation::check(pane != nullptr, "the standard-array nib is loaded for its pane"))
    return owned;
  pane->table = &content->addTableServedBy(*pane);
  pane->statStack = content->labels;
  pane->contentView = content;
  return owned;
}

} // namespace

VLOStandardStatPane::VLOStandardStatPane(platform::graphics::Rect frame) : View(frame) {
  commonInit();
}

VLOStandardStatPane::~VLOStandardStatPane() {
  releaseScoreTable(*table);
}

void VLOStandardStatPane::commonInit() {
  // Must come first: the nib's builder sets `table`, which the next line dereferences.
  loadContentView(*this, kStandardStatPaneNibName, buildStandardNib);
  setUpScoreTable(*table, true);
  scheduleCompactAdaptation<VLOStandardStatPane>(*this, [](VLOStandardStatPane& pane) {
    pane.statLabelSize = kStandardStatPaneCompactLabelSize;
    pane.statBubbleShape = false;
    // Rows take their shape only in cellForRowAt, so those already shown would stay circles
    // without a reload.
    pane.table->reloadData();
  });
}

void VLOStandardStatPane::layoutSubviews() {
  View::layoutSubviews();
  // The content gets its new size and is laid out first, so that the table has its final size when
  // it is checked for a resize.
  contentView->setFrame(bounds());
  contentView->layoutIfNeeded();
  reloadIfResized(*table);
}

std::int64_t VLOStandardStatPane::numberOfRowsInSection(TableView&, std::int64_t) {
  return kScoreRows;
}

platform::ui::TableViewCell* VLOStandardStatPane::cellForRowAt(TableView& view, IndexPath indexPath) {
  // A dequeued cell may have served another row, so shape, text and colour are set each time.
  auto& cell = view.dequeue<VLOStatCircleCell>(VLOStatCircleCell::kReuseIdentifier, indexPath);
  cell.setCircle(statBubbleShape);
  cell.title->setText(std::to_string(stats.at(static_cast<std::size_t>(indexPath.row))));
  cell.backer->setBackgroundColor(color);
  return &cell;
}

bool VLOStandardStatPane::canMoveRowAt(TableView&, IndexPath) {
  return true;
}

void VLOStandardStatPane::moveRowAt(TableView&, IndexPath source, IndexPath destination) {
  // The order changes before the delegate hears of it, so a delegate reading `stats` sees the new
  // one.
  moveScore(stats, source.row, destination.row);
  if (delegate) delegate->standardStatsChanged();
}

std::optional<double> VLOStandardStatPane::heightForRowAt(TableView& view, IndexPath) {
  return scoreRowHeight(view);
}

} // namespace vlo
