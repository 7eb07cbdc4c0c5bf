#pragma once

// The rules the three ability-score panes share: six rows of `VLOStatCircleCell`, each a sixth of
// its table high, in a table that does not scroll; a move carries the value with its row; and the
// adaptation to small phone screens.

#include <cstdint>
#include <functional>
#include <vector>

#include <QPointer>

#include "platform/ui/stack_view.h"
#include "platform/ui/table_view.h"

namespace vlo {

inline constexpr std::int64_t kScoreRows = 6;

/// Scrolling off, `editing` set, the score cell registered.
void setUpScoreTable(platform::ui::TableView& table, bool editing);

/// The pane that served `table` as data source and delegate (`addTableServedBy`) stops serving it.
void releaseScoreTable(platform::ui::TableView& table);

/// A sixth of the table's height.
double scoreRowHeight(const platform::ui::TableView& table);

/// Reloads `table` when its rows no longer fill a sixth of its height each (its size changed).
void reloadIfResized(platform::ui::TableView& table);

/// Moves the value at `from` to `to`, the others closing up; out-of-range rows change nothing.
void moveScore(std::vector<std::int64_t>& stats, std::int64_t from, std::int64_t to);

/// A phone whose screen is under 600 points high.
bool isCompactScreen();

/// At the main queue's next turn, on a compact screen only: logs "SE device!", runs `adapt` (which
/// shrinks the pane's sizes and reloads its tables) and sets the labels of `stack` in the medium
/// face at `labelSize()`. `alive` tells whether the pane still exists.
void scheduleCompactAdaptation(std::function<bool()> alive, std::function<void()> adapt,
                               std::function<platform::ui::StackView*()> stack,
                               std::function<double()> labelSize);

/// The same for a score pane, while it lives, with its `statStack` and `statLabelSize`.
template <class Pane>
void scheduleCompactAdaptation(Pane& pane, std::function<void(Pane&)> adapt) {
  QPointer<Pane> self = &pane;
  scheduleCompactAdaptation([self] { return !self.isNull(); },
                            [self, adapt = std::move(adapt)] { adapt(*self); },
                            [self] { return self->statStack; }, [self] { return self->statLabelSize; });
}

/// The content view of a score pane: the six ability labels at the left, the pane's tables side
/// by side to their right, and its buttons in a row along the bottom.
class ScorePaneContent : public platform::ui::View {
public:
  ScorePaneContent();

  platform::ui::StackView* labels = nullptr;
  std::vector<platform::ui::View*> columns;
  std::vector<platform::ui::View*> buttons;

  /// Makes a `T` as the next column or button; this view owns it.
  template <class T>
  T& addColumn() {
    auto& view = add<T>();
    columns.push_back(&view);
    return view;
  }
  /// A table column that `pane` serves as data source and delegate.
  template <class Pane>
  platform::ui::TableView& addTableServedBy(Pane& pane) {
    auto& table = addColumn<platform::ui::TableView>();
    table.setDataSource(&pane);
    table.setDelegate(&pane);
    return table;
  }
  template <class T>
  T& addButton() {
    auto& view = add<T>();
    buttons.push_back(&view);
    return view;
  }

  void layoutSubviews() override;
};

} // namespace vlo
