#pragma once

// One ability-score row of the score panes: a title on a coloured capsule that the constraints
// make a circle or a wider capsule. While its table is editing, the row's reorder handle loses its
// grip and spans the whole row, so a score can be dragged from anywhere on it.

#include <memory>
#include <string>

#include <QPointer>

#include "pages/kit/quorin_views.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"

namespace vlo {

class VLOStatCircleCell : public platform::ui::TableViewCell {
public:
  static constexpr const char* kReuseIdentifier = "circleCell";

  explicit VLOStatCircleCell(std::string reuseIdentifier = kReuseIdentifier);

  /// Registers the nib "VLOStatCircleCell" on `table` under "circleCell".
  static void registerOn(platform::ui::TableView& table);

  // Outlets of the nib; the cell owns the views (Qt parenting).
  platform::ui::Label* title = nullptr;
  QuorinView* backer = nullptr;
  /// The table's reorder handle of this cell, once taken over.
  QPointer<platform::ui::View> reorderControl;
  std::shared_ptr<platform::ui::LayoutConstraint> circle1;
  std::shared_ptr<platform::ui::LayoutConstraint> circle2;
  std::shared_ptr<platform::ui::LayoutConstraint> nonCircle1;
  std::shared_ptr<platform::ui::LayoutConstraint> nonCircle2;

  /// A circle when true, the wider capsule when false.
  void setCircle(bool isCircle);
  /// Always without animation; the first switch into editing takes the reorder handle over.
  void setEditing(bool editing, bool animated) override;
  void layoutSubviews() override;

private:
  void takeOverReorderControl();
};

} // namespace vlo
