#pragma once

// The bar shown over the keyboard of a text input: a row of items from left to right, tinted
// with the bar's tint colour, 44 points high. Fixed spaces and items with a width take that
// width, other items their content's width, and flexible spaces share what is left.

#include <vector>

#include "platform/ui/accessory_bar_item.h"
#include "platform/ui/button.h"
#include "platform/ui/view.h"

namespace platform::ui {

class InputAccessoryBar : public View {
public:
  static constexpr double kHeight = 44;

  explicit InputAccessoryBar(graphics::Rect frame = {0, 0, 320, kHeight});

  const std::vector<AccessoryBarItem>& items() const { return items_; }
  /// Replaces the items; the views of earlier items are deleted, custom views of the new ones
  /// become the bar's.
  void setItems(std::vector<AccessoryBarItem> items);
  /// The view that shows item `index` (a `Button` for button items); null for spaces.
  View* viewForItem(std::size_t index) const;

  /// The current width (or, without one, the items' total) and the bar height.
  graphics::Size sizeThatFits(graphics::Size size) const override;
  void layoutSubviews() override;

private:
  double contentWidth(std::size_t index) const;

  std::vector<AccessoryBarItem> items_;
  std::vector<View*> views_; // one per item, null for spaces; owned through Qt parenting
};

} // namespace platform::ui
