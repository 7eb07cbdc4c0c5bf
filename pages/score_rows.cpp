/*
 * Lays out a score pane as a column of ability labels, equally wide table columns and a bottom row
 * of buttons, and supplies the table rules that go with it. The content view builds its labels on
 * construction, while columns and buttons are added later and get their frames at layout. Row
 * heights derive from a table's current frame, so a table needs its frame before its rows can be
 * judged stale. Compact-screen changes are queued and check that the pane is alive when they run.
 */
#include "pages/score_rows.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "pages/vlo.h"
#include "pages/vlo_stat_circle_cell.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"

namespace vlo {

namespace {
constexpr double kCompactScreenHeight = 600;
constexpr double kAbilityLabelSize = 20;
// Includes the gap above and below the buttons, so a button itself is 60 - 2 * 8 = 44 points high.
constexpr double kButtonRowHeight = 60;
constexpr double kScoreRowsButtonGap = 8;
constexpr double kLabelShare = 0.22;
} // namespace

void setUpScoreTable(platform::ui::TableView& table, bool editing) {
  table.setScrollEnabled(false);
  table.setEditing(editing);
  VLOStatCircleCell::registerOn(table);
}

double scoreRowHeight(const platform::ui::TableView& table) {
  return table.frame().height() / kScoreRows;
}

void reloadIfResized(platform::ui::TableView& table) {
  // A table without sections has no first row to measure, so it reloads without that lookup.
  // Otherwise the first row stands for the rest: when a table grows from 300 to 360 points, its
  // 50-point row no longer matches the wanted 60 and it reloads.
  if (table.numberOfSections() == 0 || table.rectForRow({0, 0}).height() != scoreRowHeight(table))
    table.reloadData();
}

void moveScore(std::vector<std::int64_t>& stats, std::int64_t from, std::int64_t to) {
  const auto size = static_cast<std::int64_t>(stats.size());
  // An empty vector rejects every pair of positions here, so the iterator arithmetic below stays
  // in range.
  if (from < 0 || to < 0 || from >= size || to >= size) return;
  const std::int64_t value = stats[static_cast<std::size_t>(from)];
  // `to` is the position after the removal: moving 0 to 2 in {10, 12, 14, 16} leaves {12, 14, 16},
  // then gives {12, 14, 10, 16}. For the last position, `to` equals the shortened size and the
  // insertion appends.
  stats.erase(stats.begin() + from);
  stats.insert(stats.begin() + to, value);
}

bool isCompactScreen() {
  const auto& device = platform::ui::Device::current();
  // The comparison is strict: a height of 568 is compact, 600 is not. An iPad is excluded whatever
  // its height.
  return device.model() != "iPad" && device.screenBounds().height() < kCompactScreenHeight;
}

// The table holds pointers to the pane, so both links are cleared to keep it from calling a pane
// that is gone.
void releaseScoreTable(platform::ui::TableView& table) {
  table.setDataSource(nullptr);
  table.setDelegate(nullptr);
}

void scheduleCompactAdaptation(std::function<bool()> alive, std::function<void()> adapt,
                               std::function<platform::ui::StackView*()> stack,
                               std::function<double()> labelSize) {
  // The callbacks are moved into the queued closure because it runs after this call has returned.
  platform::services::MainQueue::main().async([alive = std::move(alive), adapt = std::move(adapt),
                                               stack = std::move(stack), labelSize = std::move(labelSize)] {
    // `alive` must come first: the callbacks made by the pane overload dereference the pane
    // without a check of their own.
    if (!alive() || !isCompactScreen()) return;
    platform::foundation::log("SE device!");
    adapt();
    platform::ui::StackView* labels = stack();
    if (labels == nullptr) return;
    // The label size is asked for only after `adapt` has run, so the labels get the shrunken size.
    const auto font = platform::ui::FontLibrary::font(VLO::actions{}.getMediumFontFamilyName(), labelSize());
    for (auto* view : labels->arrangedSubviews())
      if (auto* label = dynamic_cast<platform::ui::Label*>(view)) label->setFont(font);
  });
}

ScorePaneContent::ScorePaneContent() {
  // The ink is chosen once, at construction; a later change of appearance does not recolour these
  // labels here.
  const auto ink =
      VLO::actions{}.isDarkMode() ? platform::graphics::Color::white() : platform::graphics::Color::black();
  auto& stack = add<platform::ui::StackView>();
  stack.setAxis(platform::ui::LayoutAxis::vertical);
  // Equal shares make each label a sixth of the stack's height, in line with the six rows of the
  // tables beside it.
  stack.setDistribution(platform::ui::StackView::Distribution::fillEqually);
  // Shown short, read in full: a listener hears "Strength", not "S T R".
  constexpr std::array<std::pair<const char*, const char*>, 6> kAbilities{{{"STR", "Strength"},
                                                                           {"DEX", "Dexterity"},
                                                                           {"CON", "Constitution"},
                                                                           {"INT", "Intelligence"},
                                                                           {"WIS", "Wisdom"},
                                                                           {"CHA", "Charisma"}}};
  for (const auto& [ability, spoken] : kAbilities) {
    auto* label = new platform::ui::Label();
    label->setText(ability);
    platform::ui::setAccessibility(*label, {.label = spoken});
    label->setTextAlignment(platform::ui::TextAlignment::center);
    label->setFont(
        platform::ui::FontLibrary::font(VLO::actions{}.getBoldFontFamilyName(), kAbilityLabelSize));
    label->setTextColor(ink);
    stack.addArrangedSubview(label);
  }
  labels = &stack;
}

void ScorePaneContent::layoutSubviews() {
  View::layoutSubviews();
  const platform::graphics::Rect box = bounds();
  const double buttonRow = buttons.empty() ? 0 : kButtonRowHeight;
  // A box lower than the button row gives rows of zero height, not a negative one.
  const double rowsHeight = std::max(0.0, box.height() - buttonRow);
  // In a box 400 wide and 360 high with two columns and two buttons, the labels take 88 points,
  // each column 156, and the rows 300 of the height.
  const double labelWidth = box.width() * kLabelShare;
  labels->setFrame({0, 0, labelWidth, rowsHeight});
  const double columnWidth =
      columns.empty() ? 0 : (box.width() - labelWidth) / static_cast<double>(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i)
    columns[i]->setFrame({labelWidth + columnWidth * static_cast<double>(i), 0, columnWidth, rowsHeight});
  // There is one more gap than there are buttons. Two buttons in 400 points get (400 - 8) / 2 - 8
  // = 188 each, at x 8 and 204, leaving 8 at the right edge. The empty case avoids a division by
  // zero.
  const double buttonWidth =
      buttons.empty()
          ? 0
          : (box.width() - kScoreRowsButtonGap) / static_cast<double>(buttons.size()) - kScoreRowsButtonGap;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->setFrame({kScoreRowsButtonGap + (buttonWidth + kScoreRowsButtonGap) * static_cast<double>(i),
                          rowsHeight + kScoreRowsButtonGap, std::max(0.0, buttonWidth),
                          kButtonRowHeight - 2 * kScoreRowsButtonGap});
}

} // namespace vlo
