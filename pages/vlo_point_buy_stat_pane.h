#pragma once

// The point-buy method of the ability-score pane: six scores from 8 to 15, raised and lowered one
// step per tap on the "+" and "-" columns against a budget of points (a step to 14 or 15 costs 2,
// the others 1; lowering refunds what raising cost). Rows of the score column can be dragged to
// another ability; the points left do not change with a move.

#include <cstdint>
#include <vector>

#include "pages/kit/quorin_buttons.h"
#include "platform/graphics/color.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view.h"

namespace vlo {

/// Observed, never owned: the ability-score pane.
class VLOPointBuyStatPaneDelegate {
public:
  virtual ~VLOPointBuyStatPaneDelegate() = default;
  virtual void pointBuyStatsChanged() = 0;
  virtual void pointBuyEditTotalRequested() = 0;
  virtual void pointBuyResetRequested() = 0;
};

/// What raising `score` by one costs; none when it cannot be raised.
std::optional<std::int64_t> pointBuyRaiseCost(std::int64_t score);
/// What lowering `score` by one refunds; none when it cannot be lowered.
std::optional<std::int64_t> pointBuyLowerRefund(std::int64_t score);

class VLOPointBuyStatPane : public platform::ui::View,
                            public platform::ui::TableViewDataSource,
                            public platform::ui::TableViewDelegate {
public:
  explicit VLOPointBuyStatPane(platform::graphics::Rect frame = {});
  ~VLOPointBuyStatPane() override;

  // Outlets of the nib "VLOPointBuyStatPane"; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::TableView* statTable = nullptr;
  platform::ui::TableView* plusTable = nullptr;
  platform::ui::TableView* minusTable = nullptr;
  platform::ui::StackView* statStack = nullptr;
  std::vector<std::int64_t> start{8, 8, 8, 8, 8, 8};
  std::int64_t pointStart = 27;
  std::vector<std::int64_t> stats{8, 8, 8, 8, 8, 8};
  platform::graphics::Color color = platform::graphics::Color::fromRgb255(241, 90, 37);
  std::int64_t pointsLeft = 27;
  double statLabelSize = 22;
  double statResultSize = 26;
  bool statBubbleShape = true;
  QuorinButton* points = nullptr;
  QuorinButton* reset = nullptr;
  QuorinButton* settings = nullptr;
  VLOPointBuyStatPaneDelegate* delegate = nullptr;

  void update(const platform::graphics::Color& color);
  /// The whole budget back and the start scores; tells the delegate.
  void resetPoints();
  void pointsPressed();
  void settingsPressed();
  void resetPressed();

  std::int64_t numberOfRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  bool canMoveRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  void moveRowAt(platform::ui::TableView& table, platform::ui::IndexPath source,
                 platform::ui::IndexPath destination) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  void layoutSubviews() override;

private:
  void commonInit();
  void adaptToCompactScreen();
  void raise(std::int64_t row);
  void lower(std::int64_t row);
  void accepted(std::int64_t row);
  void updatePointsTitle();
  void reloadTables();
};

} // namespace vlo
