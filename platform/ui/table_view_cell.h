#pragma once

// One row of a table. The cell's own subviews go into `contentView`, which the cell sizes to
// leave room for its accessory (at the trailing edge) and, while editing, its reorder handle. A
// table reuses cells: one that scrolls out of view waits in the table's pool under its reuse
// identifier and gets `prepareForReuse` before a data source dequeues it again.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/forward.h"
#include "platform/ui/swipe_action.h"
#include "platform/ui/view.h"

namespace platform::ui {

class TableViewCell : public View {
public:
  /// How a selected or touched row looks: `none` leaves it as it is (it is still selected).
  enum class SelectionStyle : std::uint8_t { none, default_, gray };
  /// The mark at the trailing edge; the detail kinds carry a button the table reports.
  enum class AccessoryType : std::uint8_t {
    none,
    disclosureIndicator,
    detailDisclosureButton,
    checkmark,
    detailButton
  };

  static constexpr double accessoryWidth = 40;
  static constexpr double reorderControlWidth = 44;

  explicit TableViewCell(std::string reuseIdentifier = {});
  ~TableViewCell() override;

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  /// Where the cell's content goes; owned by the cell.
  View* contentView() const { return contentView_; }

  /// Called before the table hands the cell out again; overrides call this first.
  virtual void prepareForReuse();

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected, bool animated);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted, bool animated);
  SelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(SelectionStyle style);

  AccessoryType accessoryType() const { return accessoryType_; }
  void setAccessoryType(AccessoryType type);
  /// The view that shows the accessory; null for `none`.
  View* accessoryView() const { return accessory_; }

  bool isEditing() const { return editing_; }
  virtual void setEditing(bool editing, bool animated);
  /// Whether editing shows this row's reorder handle; the table sets it from its data source.
  bool showsReorderControl() const { return showsReorderControl_; }
  void setShowsReorderControl(bool shows);
  /// The reorder handle while it shows (a cell may restyle it); null otherwise.
  View* reorderControl() const { return reorderControl_; }

  /// How far the row's content is slid aside by a swipe (0 when closed).
  double swipeOffset() const { return swipeOffset_; }
  /// The buttons of the open swipe actions, outermost first.
  const std::vector<View*>& swipeActionViews() const { return actionViews_; }

  void layoutSubviews() override;
  /// The width given, and the height that the content view's constraints need at that width.
  graphics::Size sizeThatFits(graphics::Size size) const override;

protected:
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  friend class TableView;
  friend class StaticTableDataSource;
  class Accessory;
  class ReorderControl;
  class ActionButton;

  TableView* tableView() const;
  void updateReorderControl();
  /// Shows `actions` revealed by `offset` points (0 removes them).
  void setSwipe(const std::vector<std::shared_ptr<SwipeAction>>& actions, double offset);
  double trailingReserve() const;

  std::string reuseIdentifier_;
  View* contentView_;
  View* accessory_ = nullptr;
  View* reorderControl_ = nullptr;
  std::vector<View*> actionViews_;
  std::vector<double> actionWidths_; // preferred widths, parallel to actionViews_
  SelectionStyle selectionStyle_ = SelectionStyle::default_;
  AccessoryType accessoryType_ = AccessoryType::none;
  double swipeOffset_ = 0;
  bool selected_ = false;
  bool highlighted_ = false;
  bool editing_ = false;
  bool showsReorderControl_ = false;
};

} // namespace platform::ui
