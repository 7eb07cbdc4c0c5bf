#pragma once

// The standard-array method of the ability-score pane: the values 15, 14, 13, 12, 10 and 8,
// assigned to the abilities by dragging them into another order. Nothing but a move changes them.

#include <cstdint>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view.h"

namespace vlo {

/// Observed, never owned: the ability-score pane.
class VLOStandardStatPaneDelegate {
public:
  virtual ~VLOStandardStatPaneDelegate() = default;
  virtual void standardStatsChanged() = 0;
};

class VLOStandardStatPane : public platform::ui::View,
                            public platform::ui::TableViewDataSource,
                            public platform::ui::TableViewDelegate {
public:
  explicit VLOStandardStatPane(platform::graphics::Rect frame = {});
  ~VLOStandardStatPane() override;

  // Outlets of the nib "VLOStandardStatPane"; the pane owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::TableView* table = nullptr;
  std::vector<std::int64_t> stats{15, 14, 13, 12, 10, 8};
  platform::graphics::Color color = platform::graphics::Color::fromRgb255(241, 90, 37);
  VLOStandardStatPaneDelegate* delegate = nullptr;
  platform::ui::StackView* statStack = nullptr;
  double statLabelSize = 22;
  bool statBubbleShape = true;

  std::int64_t numberOfRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  bool canMoveRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;
  void moveRowAt(platform::ui::TableView& table, platform::ui::IndexPath source,
                 platform::ui::IndexPath destination) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  void layoutSubviews() override;

private:
  void commonInit();
};

} // namespace vlo
