#pragma once

// A DM-screen option row: a gradient card over a shadow card, with the option's title, the icon
// of its kind and a button that hides it. Nibs place it; no code fills it.

#include "app/ui/views/shadow_view.h"
#include "framework/ui/gradiant_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/table_view_cell.h"

namespace velmora {

class NDMOptionsCell : public platform::ui::TableViewCell {
public:
  /// The nib "NDMOptionsCell" of the main bundle.
  static platform::ui::Nib nib();

  using TableViewCell::TableViewCell;
  /// Rounds the gradient card (radius 10, a clear border) and clips it.
  void layoutSubviews() override;

  // Outlets of the nib, inside the cell's content.
  platform::ui::Label* title = nullptr;
  platform::ui::ImageView* typeIcon = nullptr;
  quorin::GradiantView* backgroundCard = nullptr;
  ShadowView* shadowCard = nullptr;
  platform::ui::Button* hiddenIcon = nullptr;
};

} // namespace velmora
