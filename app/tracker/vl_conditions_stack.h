#pragma once

// The row of condition icons inside an initiative row: one icon per condition the participant has,
// in the stack's own order, or a count in text when more than fit, or "conditions : none".

#include "framework/rules/dnd_conditions.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

class VLConditionsStack : public platform::ui::View {
public:
  static constexpr std::size_t kIconCount = 21;

  explicit VLConditionsStack(platform::graphics::Rect frame = {});

  platform::ui::StackView* stack = nullptr;
  /// In the stack's order: asleep, ablaze, bloodied, … stressed.
  std::array<platform::ui::ImageView*, kIconCount> icons{};
  /// How many square icons fit side by side; recomputed at every update.
  std::int64_t max = 5;
  platform::ui::Label* content = nullptr;

  /// Shows `conditions`; repeats count toward the fit but show one icon. A stack not yet laid out
  /// shows them again when it takes its size.
  void update(const std::vector<quorin::DnDConditions>& conditions);
  void layoutSubviews() override;
  /// The width the text may take where the row places something over the stack's end (its hit
  /// points on a narrow row); the text takes a smaller size to fit it whole.
  void setTextWidth(double width);
  /// The condition each icon stands for, in the stack's order.
  static const std::vector<quorin::DnDConditions>& iconOrder();

private:
  void setUp();
  void show();
  /// The text at the largest of its sizes that fits the width.
  void fitText();
  std::vector<quorin::DnDConditions> conditions_;
  std::optional<double> textWidth_;
  platform::graphics::Size shownAt_;
  /// Tints every icon white in dark mode and black otherwise, as the mode is when the row is made.
  void setIcons();
};

} // namespace velmora
