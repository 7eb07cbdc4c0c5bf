#pragma once

// A row of the quick-roll composer: one component described with its emoji, and a small button
// with its multiplier or critical threshold. A switched-off component is drawn faded.

#include "app/services/quick_rolls/vl_quick_roll_object.h"
#include "framework/kit/quorin_views.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/table_view_cell.h"

namespace velmora {

class VLQuickRollCell : public platform::ui::TableViewCell {
public:
  static constexpr const char* kReuseIdentifier = "quickRollCell";
  /// The nib "VLQuickRollCell" of the main bundle.
  static platform::ui::Nib nib();

  using TableViewCell::TableViewCell;

  // Outlets of the nib, inside the cell's content.
  platform::ui::Label* title = nullptr;
  platform::ui::Button* multiplier = nullptr;
  quorin::QuorinView* multiplierBody = nullptr;
  quorin::QuorinView* titleBody = nullptr;
  platform::ui::StackView* stk = nullptr;

  /// A reused row starts with its value button shown.
  void prepareForReuse() override;
  /// Fills the row from `component`; a component without kind changes nothing, one that lacks a
  /// field its kind needs keeps the title and button as they were.
  void configure(const VLQuickRollObject& component);

private:
  void showMultiplier(const VLQuickRollObject& component);
};

} // namespace velmora
