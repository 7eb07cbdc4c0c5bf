#pragma once

// What the banner and the image banner share: a shadowed backing panel and a portrait, either a
// square icon or a round picture, on a panel of its own that the user can tap.

#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "sheets/vle_content.h"
#include "sheets/vle_element_view.h"
#include "sheets/vle_round_image_view.h"
#include "sheets/vle_view_styles.h"

namespace vle {

class VLEPortraitBanner : public VLEElementView {
public:
  using VLEElementView::VLEElementView;

  // Parts of the nib; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  VLEShadowView* backer = nullptr;
  platform::ui::ImageView* characterIcon = nullptr;
  VLERoundImageView* characterImage = nullptr;
  VLEView* imageBacker = nullptr;
  /// The press area over the portrait.
  platform::ui::Button* cover = nullptr;

  /// Dark: the portrait's panel 83/95/101 on the slate; light: both white.
  virtual void configureDarkMode();
  void traitCollectionDidChange() override { configureDarkMode(); }
  virtual void portraitPressed() = 0;

  /// Builds the nib's root with the backer and the portrait parts and hooks up the cover.
  std::unique_ptr<platform::ui::View> buildPortraitParts();
  /// "color" paints the backer; "icon" shows the square icon, else "roundIcon" the round picture.
  /// The side not shown is hidden, and emptied as well when `emptiesHiddenSide`.
  void applyPortrait(const VLEContent& content, bool emptiesHiddenSide);
  /// Lays the backer over the bounds and the portrait as a square of `side` centred on `center`.
  void layoutPortrait(platform::graphics::Point center, double side);
};

} // namespace vle
