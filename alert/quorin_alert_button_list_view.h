#pragma once

// The content of a button-list alert: a table of capsule buttons, one per row, that the user
// selects and deselects under quotas (rows selected at once, times one row is chosen, choices in
// all). Each row keeps a count of how often it was chosen; every tap is told to the delegate.
//
// Invariant: `states` and `counts` hold one entry per row (the length of `stringContent` or
// `numberContent`, as `isViewingStringContent` says); the alert's setters keep them in step.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "alert/quorin_alert_button_cell_state.h"
#include "alert/quorin_alert_type.h"
#include "platform/graphics/color.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"
#include "platform/ui/view.h"

namespace quorin_alert {

class QuorinAlertButtonListDelegate {
public:
  virtual ~QuorinAlertButtonListDelegate() = default;
  /// Row `index` was tapped in `currentState`; `newState` is the state it was given, or the
  /// current one when the tap changed nothing (never none).
  virtual void pressed(std::int64_t index, QuorinAlertButtonCellState currentState,
                       std::optional<QuorinAlertButtonCellState> newState) = 0;
};

class QuorinAlertButtonListView : public platform::ui::View,
                                  private platform::ui::TableViewDataSource,
                                  private platform::ui::TableViewDelegate {
public:
  static constexpr double rowHeight = 50;
  static constexpr const char* cellIdentifier = "buttonCell";

  explicit QuorinAlertButtonListView(platform::graphics::Rect frame = {});
  ~QuorinAlertButtonListView() override;

  // Outlets of the nib "QuorinAlertButtonListView"; the content view owns the table (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::TableView* list = nullptr;

  std::vector<std::string> stringContent;
  std::vector<double> numberContent;
  bool isViewingStringContent = true;
  bool canSelectMultipleAtOnce = false;
  bool canSelectSameButtonMultipleTimes = false;
  bool shouldReplaceSelected = true;
  std::int64_t maxMultipleSelectedCount = 1;
  std::int64_t maxSameButtonSelectionCount = 1;
  std::int64_t maxCount = 1;
  std::vector<QuorinAlertButtonCellState> states;
  std::vector<std::int64_t> counts;
  /// `dark` selects the dark styling; none counts as light.
  std::optional<QuorinAlertTheme> theme;
  /// Observed, never owned: a delegate that goes away clears it first.
  QuorinAlertButtonListDelegate* delegate = nullptr;
  /// Colour of row i; rows past its end take the app's base colour.
  std::vector<platform::graphics::Color> activeColors;
  /// Kept for callers; the rows do not use it.
  std::optional<platform::graphics::Color> inactiveColor =
      platform::graphics::Color::fromRgb255(195, 195, 195);
  bool showMultiplier = true;
  /// Taps change `states` themselves; when false only the delegate is told.
  bool automaticallyChangesState = true;
  /// Taps change `counts`.
  bool trackingCount = true;

  /// Rows in the `selected` state (a `constant` row does not count).
  std::int64_t selectedCount() const;
  /// Every `selected` row becomes `deselected`; every count becomes 0.
  void resetSelection();
  /// The number of rows shown.
  std::int64_t rowCount() const;

  /// Handles a tap on row `row` under the quotas; a row outside the list logs and is ignored.
  void tapRow(std::int64_t row);

  /// Also flashes the table's scroll indicators.
  void layoutSubviews() override;

private:
  void commonInit();

  std::int64_t numberOfRowsInSection(platform::ui::TableView& tableView, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& tableView,
                                            platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& tableView,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;

  std::int64_t countSum() const;
  bool wouldExceedMaxCount() const { return maxCount < countSum() + 1; }
  void tell(std::int64_t row, QuorinAlertButtonCellState from, QuorinAlertButtonCellState to);
  void tellUnchanged(std::int64_t row);
  /// Gives row `row` the state `to` (telling the delegate first), or only tells the delegate
  /// when taps do not change states.
  void moveRow(std::int64_t row, QuorinAlertButtonCellState to);
  void addToCount(std::int64_t row);
  void clearCount(std::int64_t row);
  void deselectAndReset(std::int64_t row);
  void reloadRow(std::int64_t row);

  void tapDeselectedInMultiple(std::int64_t row);
  void tapDeselectedReplacing(std::int64_t row);
  void tapDeselectedInSingle(std::int64_t row);
  void tapSelectedAgain(std::int64_t row);
};

} // namespace quorin_alert
