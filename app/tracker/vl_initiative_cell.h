#pragma once

// One participant's row in the initiative list: its colour, name, initiative, hit points, armour
// class with cover, conditions, and the finished, leave and details buttons. The list fills it;
// the cell itself carries the finished or still-to-act look.

#include "app/tracker/vl_conditions_stack.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/table_view_cell.h"

#include <memory>
#include <string>

namespace velmora {

class VLInitiativeCell : public platform::ui::TableViewCell {
public:
  static constexpr const char* kReuseIdentifier = "initCell";
  /// The row's left inset while the participant is still to act and once it has finished.
  static constexpr double kInsetToAct = 32;
  static constexpr double kInsetFinished = 64;
  static constexpr double kFinishedCoverAlpha = 0.375;

  explicit VLInitiativeCell(std::string reuseIdentifier = kReuseIdentifier);

  platform::ui::View* activeIndicator = nullptr;
  platform::ui::Label* name = nullptr;
  platform::ui::Label* initiative = nullptr;
  /// Covers the name and numbers: opens the participant's alert.
  platform::ui::Button* cover = nullptr;
  platform::ui::Button* finished = nullptr;
  platform::ui::Button* leave = nullptr;
  VLConditionsStack* conditions = nullptr;
  std::shared_ptr<platform::ui::LayoutConstraint> leftConstraint;
  platform::ui::View* alphaCover = nullptr;
  platform::ui::ImageView* heart = nullptr;
  platform::ui::Label* hp = nullptr;
  platform::ui::View* backer = nullptr;
  platform::ui::ImageView* shield = nullptr;
  platform::ui::Label* ac = nullptr;

  /// Indented and dimmed once the participant has finished; laid out at once.
  void setActive(bool active);
  void layoutSubviews() override;

private:
  void setUpLayout();
};

} // namespace velmora
