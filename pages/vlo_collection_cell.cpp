/*
 * Draws one picker item as either an icon or a colour swatch. Both views are created once and
 * share the same inset frame, and the configure() overload that is called decides which one is
 * visible.
 */
#include "pages/vlo_collection_cell.h"

#include "pages/vlo.h"

namespace vlo {

using platform::graphics::Rect;

namespace {
constexpr double kSwatchInset = 6;
} // namespace

VLOCollectionCell::VLOCollectionCell() {
  colorView = &contentView()->add<QuorinView>();
  iconView = &contentView()->add<platform::ui::ImageView>();
  iconView->setContentMode(platform::ui::ContentMode::scaleAspectFit);
  // Template icons take the ink of the appearance, so they show on dark pages too.
  iconView->setTintColor(VLO::actions{}.isDarkMode() ? platform::graphics::Color::white()
                                                     : platform::graphics::Color::black());
}

void VLOCollectionCell::configure(const platform::graphics::Image& icon, bool isSelected) {
  colorView->setHidden(true);
  iconView->setHidden(false);
  iconView->setImage(icon);
  iconView->setAlpha(isSelected ? 1 : kDimmedAlpha);
}

void VLOCollectionCell::configure(const platform::graphics::Color& color, bool isSelected) {
  colorView->setHidden(false);
  colorView->setBackgroundColor(color);
  colorView->setAlpha(isSelected ? 1 : kDimmedAlpha);
  iconView->setHidden(true);
}

void VLOCollectionCell::layoutSubviews() {
  platform::ui::CollectionViewCell::layoutSubviews();
  // Content of 60 by 60 leaves both views 48 by 48 at (6, 6).
  const Rect inner =
      contentView()->bounds().insetBy({kSwatchInset, kSwatchInset, kSwatchInset, kSwatchInset});
  colorView->setFrame(inner);
  iconView->setFrame(inner);
  setClipsToBounds(false);
}

} // namespace vlo
