#pragma once

// One connection of a home-made piece of content on its detail screen: a swatch and an icon of
// the connected content's kind, its name and kind on a soft rounded card. The card's shadow is not
// cut at the cell's edge.

#include "framework/kit/quorin_views.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/nib.h"

namespace velmora {

class CreatorDetailConnectionsCell : public platform::ui::CollectionViewCell {
public:
  static constexpr const char* kReuseIdentifier = "connectionCell";
  /// The nib "CreatorDetailConnectionsCell" of the main bundle.
  static platform::ui::Nib nib();

  using CollectionViewCell::CollectionViewCell;

  /// The card and the label colours of the appearance; called once the nib has made the cell.
  virtual void configureDarkMode();
  void layoutSubviews() override;

  // Outlets of the nib, inside the cell's content.
  platform::ui::Label* name = nullptr;
  platform::ui::ImageView* color = nullptr;
  platform::ui::Label* type = nullptr;
  platform::ui::ImageView* icon = nullptr;
  quorin::QuorinSoftRoundShadowView* backer = nullptr;
};

} // namespace velmora
