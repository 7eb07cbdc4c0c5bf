/*
 * Shows a column of scores that can be rolled by a custom dice rule, reordered by dragging or
 * opened for editing. The builder creates the table and four buttons, and the pane then acts as
 * the table's source of rows, reading scores, colour and sizes from its own fields. Changing such
 * a field therefore needs a table reload to become visible. Rolls and moves change the scores
 * first and then tell the delegate, while edit and settings requests are only passed on to it.
 */
#include "pages/vlo_custom_stat_pane.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>

#include <QPointer>

#include "pages/kit/library_nib.h"
#include "pages/score_rows.h"
#include "pages/vlo.h"
#include "pages/vlo_icons.h"
#include "pages/vlo_stat_circle_cell.h"
#include "platform/foundation/assert.h"
#include "platform/ui/font_library.h"

namespace vlo {

using platform::graphics::Color;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::View;

namespace {

constexpr std::string_view kCustomStatPaneNibName = "VLOCustomStatPane";
constexpr double kCustomStatPaneCompactLabelSize = 14;
constexpr double kCustomStatPaneCompactResultSize = 20;
constexpr double kModeBorderWidth = 2;
// No typed rule may freeze the program with its roll.
constexpr std::int64_t kMostDice = 10'000;
constexpr std::int64_t kMostFaces = 1'000'000;

// Creates the content and fills in the pane's outlets, which the rest of the class uses without
// null checks. If the owner is not such a pane, the content is returned without a table or
// buttons.
std::unique_ptr<View> buildCustomNib(const platform::ui::NibOwner& owner) {
  auto* pane = owner.as<VLOCustomStatPane>();
  auto owned = std::make_unique<ScorePaneContent>();
  // A plain pointer is kept because ownership leaves with the return value, while the pane goes on
  // using the content.
  auto* content = owned.get();
  if (!platform::foundation::check(pane != nullptr, "the custom score nib is loaded for its pane"))
    return owned;
  pane->table = &content->addTableServedBy(*pane);
  pane->move = &content->addButton<QuorinRoundButton>();
  pane->edit = &content->addButton<QuorinRoundButton>();
  pane->roll = &content->addButton<QuorinRoundButton>();
  pane->settings = &content->addButton<QuorinRoundButton>();
  pane->move->setTitle("Move");
  pane->edit->setTitle("Edit");
  // A QPointer turns null when the pane is destroyed, so a handler that runs after that does
  // nothing.
  QPointer<VLOCustomStatPane> self = pane;
  const auto connect = [&](QuorinRoundButton* button, void (VLOCustomStatPane::*action)()) {
    button->addTarget(pane, platform::ui::ControlEvent::touchUpInside,
                      [self, action](platform::ui::Control&) {
                        if (self) (self.data()->*action)();
                      });
  };
  connect(pane->move, &VLOCustomStatPane::movePressed);
  connect(pane->edit, &VLOCustomStatPane::editPressed);
  connect(pane->settings, &VLOCustomStatPane::settingsPressed);
  // Wired by hand because rollAllScores() takes a random source, so its address does not fit the
  // no-argument action type that connect accepts.
  pane->roll->addTarget(pane, platform::ui::ControlEvent::touchUpInside, [self](platform::ui::Control&) {
    if (self) self->rollAllScores();
  });
  pane->statStack = content->labels;
  pane->contentView = content;
  return owned;
}

} // namespace

VLOCustomStatPane::VLOCustomStatPane(platform::graphics::Rect frame) : View(frame) {
  commonInit();
}

VLOCustomStatPane::~VLOCustomStatPane() {
  // The table gets its rows from this pane, so it is released while the pane's members still
  // exist.
  releaseScoreTable(*table);
}

void VLOCustomStatPane::commonInit() {
  // Must run first, since it sets the table and buttons that each later step dereferences.
  loadContentView(*this, kCustomStatPaneNibName, buildCustomNib);
  setUpScoreTable(*table, true);
  styleModeButtons();
  for (auto [button, icon] :
       {std::pair{roll, VLOIcons(VLOIcons::dice)}, std::pair{settings, VLOIcons(VLOIcons::settings)}}) {
    button->setImage(icon.template_());
    button->setTintColor(Color::white());
    button->hasShadow = true;
    button->setNeedsLayout();
  }
  // Paints the roll and settings buttons, which styleModeButtons() does not touch, and reloads the
  // rows.
  update(color);
  // The compact variant uses smaller text and no bubbles. Cells take the result size and shape
  // when they are requested, hence the reload at the end.
  scheduleCompactAdaptation<VLOCustomStatPane>(*this, [](VLOCustomStatPane& pane) {
    pane.statLabelSize = kCustomStatPaneCompactLabelSize;
    pane.statResultSize = kCustomStatPaneCompactResultSize;
    pane.statBubbleShape = false;
    pane.table->reloadData();
  });
}

void VLOCustomStatPane::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(bounds());
  // Settles the content's own layout now, so that the table has its new size when the next line
  // looks at it.
  contentView->layoutIfNeeded();
  reloadIfResized(*table);
}

// Fills the button of the active mode and outlines the other one. The two swap roles, so each
// property set on one is also set on the other; otherwise a fill or shadow would remain after a
// switch.
void VLOCustomStatPane::styleModeButtons() {
  QuorinRoundButton* current = isMoving ? move : edit;
  QuorinRoundButton* other = isMoving ? edit : move;
  current->setBackgroundColor(color);
  current->layer().setBorderColor(color);
  current->layer().setBorderWidth(kModeBorderWidth);
  current->setTitleColor(Color::white());
  current->hasShadow = true;
  const Color outline = VLO::actions{}.isDarkMode() ? Color::white() : Color::black();
  other->setBackgroundColor(Color::clear());
  other->layer().setBorderWidth(kModeBorderWidth);
  other->layer().setBorderColor(outline);
  other->setTitleColor(outline);
  other->hasShadow = false;
  current->setNeedsLayout();
  other->setNeedsLayout();
}

void VLOCustomStatPane::editPressed() {
  set(false);
}

void VLOCustomStatPane::movePressed() {
  set(true);
}

// The flag has to change before the buttons are styled, because styleModeButtons() picks the
// active one from it.
void VLOCustomStatPane::set(bool moving) {
  isMoving = moving;
  table->setEditing(moving);
  styleModeButtons();
}

// Rolls one score and returns the dice that count, highest first. With 4 dice of 6 faces and 1 to
// drop, a roll of 5, 2, 6, 3 is sorted to 6, 5, 3, 2 and returned as 6, 5, 3. A rule asking for
// 20,000 dice rolls 10,000. No dice, or dropping as many as were rolled, gives an empty list.
std::vector<std::int64_t> VLOCustomStatPane::rollScore(platform::foundation::RandomSource& source) const {
  const std::int64_t dice = std::min(rollNum, kMostDice);
  const std::int64_t faces = std::min(rollType, kMostFaces);
  std::vector<std::int64_t> kept;
  // With fewer than one face the range from 1 to faces would hold no number to draw.
  if (faces < 1) return kept;
  for (std::int64_t die = 0; die < dice; ++die)
    kept.push_back(source.uniformInRange(1, faces));
  // Descending order puts the lowest dice at the back, where the loop below removes them.
  std::sort(kept.begin(), kept.end(), std::greater<>());
  for (std::int64_t drop = 0; drop < rollDrop && !kept.empty(); ++drop)
    kept.pop_back();
  return kept;
}

void VLOCustomStatPane::settingsPressed() {
  if (delegate) delegate->customEditRollRequested();
}

void VLOCustomStatPane::rollAllScores(platform::foundation::RandomSource& source) {
  for (auto& score : stats) {
    const auto kept = rollScore(source);
    // The 64-bit start value makes the sum 64-bit as well: 10,000 dice of 1,000,000 faces can
    // reach 10,000,000,000, too much for 32 bits. An empty roll scores 0.
    score = std::accumulate(kept.begin(), kept.end(), std::int64_t{0});
  }
  // The rows are refreshed before the delegate hears of the change, and it is told once for the
  // whole set, not once per score.
  table->reloadSections({0}, TableView::RowAnimation::automatic);
  if (delegate) delegate->customStatsChanged();
}

// The colour is stored before anything is painted, since both the mode buttons and the reloaded
// cells read the field.
void VLOCustomStatPane::update(const Color& newColor) {
  color = newColor;
  styleModeButtons();
  roll->setBackgroundColor(color);
  settings->setBackgroundColor(color);
  table->reloadSections({0}, TableView::RowAnimation::automatic);
}

std::int64_t VLOCustomStatPane::numberOfRowsInSection(TableView&, std::int64_t) {
  return kScoreRows;
}

platform::ui::TableViewCell* VLOCustomStatPane::cellForRowAt(TableView& view, IndexPath indexPath) {
  // A dequeued cell may have served another row, so shape, font, text and colour are all set
  // again.
  auto& cell = view.dequeue<VLOStatCircleCell>(VLOStatCircleCell::kReuseIdentifier, indexPath);
  cell.setCircle(statBubbleShape);
  cell.title->setFont(
      platform::ui::FontLibrary::font(VLO::actions{}.getBoldFontFamilyName(), statResultSize));
  // The row number is the position in the scores, and at() throws if there are fewer scores than
  // rows.
  cell.title->setText(std::to_string(stats.at(static_cast<std::size_t>(indexPath.row))));
  cell.backer->setBackgroundColor(color);
  return &cell;
}

bool VLOCustomStatPane::canMoveRowAt(TableView&, IndexPath) {
  return true;
}

void VLOCustomStatPane::moveRowAt(TableView&, IndexPath source, IndexPath destination) {
  // The scores follow the dragged row, so that row numbers and positions still agree at the next
  // reload.
  moveScore(stats, source.row, destination.row);
  if (delegate) delegate->customStatsChanged();
}

std::optional<double> VLOCustomStatPane::heightForRowAt(TableView& view, IndexPath) {
  return scoreRowHeight(view);
}

void VLOCustomStatPane::didSelectRowAt(TableView& view, IndexPath indexPath) {
  // Clears the highlight at once, without animation, so the same row can be tapped again.
  view.deselectRow(indexPath, false);
  if (delegate) delegate->customEditRequested(indexPath.row);
}

} // namespace vlo
