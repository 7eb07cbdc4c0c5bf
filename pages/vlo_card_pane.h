#pragma once

// The pane kind `card`: one object shown as a long tile with a title, two lines, an icon and two
// colours. A press on the tile goes to the delegate, which decides what follows.

#include <optional>
#include <string>
#include <vector>

#include "pages/vlo_pane.h"
#include "pages/vlo_tile_view.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/nib.h"

namespace vlo {

class VLOCardPane;

class VLOCardPaneDelegate {
public:
  virtual ~VLOCardPaneDelegate() = default;
  virtual void VLOCardPanePressed(VLOCardPane& pane) = 0;
};

class VLOCardPane : public VLOPane {
public:
  explicit VLOCardPane(platform::graphics::Rect frame = {});

  /// The "VLOCardPane" nib: the tile, centred.
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  VLOPaneType paneType() const override { return VLOPaneType::card; }

  platform::ui::View* contentView = nullptr;
  /// Observed, never owned.
  VLOCardPaneDelegate* delegate = nullptr;
  /// Outlet of the nib; the pane owns it (Qt parenting).
  VLOTileView* card = nullptr;

  /// Replaces the whole tile: absent texts show empty, an absent icon shows the default character,
  /// an absent second colour is the first darkened by 30.
  void setCard(const std::optional<std::string>& title, const std::optional<std::string>& subtitle1,
               const std::optional<std::string>& subtitle2,
               const std::optional<platform::graphics::Image>& icon, const platform::graphics::Color& color1,
               const std::optional<platform::graphics::Color>& color2);
  /// The tile's touch-up-inside action.
  void coverPressed();

  void layoutSubviews() override;
};

} // namespace vlo
