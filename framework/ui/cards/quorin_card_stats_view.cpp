/*
 * Builds a row of six equally wide cells, each stacking a title, a score and a modifier, and
 * writes numbers into their labels. Each constructor loads its layout through its class's static
 * nib function, which creates the views and stores plain pointers to them in the owner; the
 * constructor relies on those pointers straight after the load. Titles, scores and modifiers all
 * find their cell through cells(), indexed by the ability's index, and the lists passed in use
 * that same order.
 */
#include "framework/ui/cards/quorin_card_stats_view.h"

#include <string>

#include "framework/kit/library_nib.h"
#include "framework/kit/quorin_views.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/cards/card_palette.h"
#include "platform/ui/stack_view.h"

namespace quorin {

namespace {

using platform::ui::Label;
using platform::ui::StackView;
using platform::ui::View;

constexpr std::size_t kAbilityCount = 6;
constexpr double kCellRadius = 8;
constexpr double kCellSpacing = 6;
constexpr platform::graphics::EdgeInsets kCellInsets{4, 2, 4, 2};

Label& addCentredLabel(StackView& stack, CardFace face) {
  auto& label = stack.add<Label>();
  label.setFont(face.font());
  label.setTextAlignment(platform::ui::TextAlignment::center);
  stack.addArrangedSubview(&label);
  return label;
}

// The cell of `stat` (never `any`).
QuorinCardStatView* cellOf(const QuorinCardStatsView& row, DnDStats stat) {
  // at() throws for an index outside 0 to 5; a negative index turns into a huge unsigned value and
  // throws too.
  return row.cells().at(static_cast<std::size_t>(stat.index()));
}

} // namespace

QuorinCardStatView::QuorinCardStatView(platform::graphics::Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinCardStatView", &QuorinCardStatView::nib);
  pinCardEdges(*contentView, *this);
}

std::unique_ptr<View> QuorinCardStatView::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<QuorinShadowView>();
  root->layer().setCornerRadius(kCellRadius);
  auto& stack = root->add<StackView>();
  stack.setAxis(platform::ui::LayoutAxis::vertical);
  stack.setDistribution(StackView::Distribution::fillEqually);
  pinCardEdges(stack, *root, kCellInsets);
  auto& titleLabel = addCentredLabel(stack, kCardStatTitleFace);
  auto& baseLabel = addCentredLabel(stack, kCardScoreFace);
  auto& modLabel = addCentredLabel(stack, kCardModifierFace);
  // With an owner of another type the layout is still built in full; only the pointers are not
  // stored.
  if (auto* cell = owner.as<QuorinCardStatView>()) {
    cell->title = &titleLabel;
    cell->base = &baseLabel;
    cell->mod = &modLabel;
  }
  return root;
}

QuorinCardStatsView::QuorinCardStatsView(platform::graphics::Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinCardStatsView", &QuorinCardStatsView::nib);
  pinCardEdges(*contentView, *this);
  // Has to follow the load, since cellOf reads the six pointers that the nib stores. The set-up
  // methods never write the titles again.
  for (DnDStats stat : DnDStats::constants::all())
    cellOf(*this, stat)->title->setText(stat.short_());
}

std::unique_ptr<View> QuorinCardStatsView::nib(const platform::ui::NibOwner& owner) {
  auto owned = std::make_unique<View>();
  auto* root = owned.get();
  auto& stack = root->add<StackView>();
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  stack.setDistribution(StackView::Distribution::fillEqually);
  stack.setSpacing(kCellSpacing);
  pinCardEdges(stack, *root);
  std::array<QuorinCardStatView*, kAbilityCount> made{};
  // Iterating by reference stores each new cell in the array. Every cell's constructor loads its
  // own nib in turn.
  for (auto& cell : made) {
    cell = &stack.add<QuorinCardStatView>();
    stack.addArrangedSubview(cell);
  }
  if (auto* row = owner.as<QuorinCardStatsView>()) {
    // Ties the place in the stack to the ability. Titles and numbers both go through cells(), so
    // swapping two of these lines would move whole cells on screen, each title keeping its own
    // score.
    row->str = made[0];
    row->dex = made[1];
    row->con = made[2];
    row->int_ = made[3];
    row->wis = made[4];
    row->chr = made[5];
  }
  return owned;
}

void QuorinCardStatsView::setUp(platform::graphics::Color color) {
  for (QuorinCardStatView* cell : cells())
    cell->contentView->setBackgroundColor(color);
}

void QuorinCardStatsView::setUpFor(const std::vector<std::int64_t>& stats) {
  // Returning before any label is written keeps the row from being half updated, and it guards the
  // unchecked indexing below.
  if (stats.size() != kAbilityCount) return;
  for (DnDStats stat : DnDStats::constants::all()) {
    const std::int64_t score = stats[static_cast<std::size_t>(stat.index())];
    QuorinCardStatView* cell = cellOf(*this, stat);
    cell->base->setText(std::to_string(score));
    // The modifier is rounded down: a score of 15 shows "+2" and a score of 9 shows "-1".
    cell->mod->setText(signedText(abilityModifier(score)));
  }
}

void QuorinCardStatsView::setUpForMods(const std::vector<std::int64_t>& mods) {
  if (mods.size() != kAbilityCount) return;
  for (DnDStats stat : DnDStats::constants::all())
    cellOf(*this, stat)->mod->setText(signedText(mods[static_cast<std::size_t>(stat.index())]));
}

} // namespace quorin
