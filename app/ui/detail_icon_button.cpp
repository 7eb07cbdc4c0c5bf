/*
 * Builds a round button from an icon and a covering button. The constructor loads the content
 * view, nib fills in the owner's icon and button pointers during that load, and each layout pass
 * rounds the corners again.
 */
#include "app/ui/detail_icon_button.h"

#include "app/ui/program_nib.h"
#include "framework/kit/edge_pinning.h"

namespace velmora {

namespace {

// Room between the circle and the icon.
constexpr double kIconButtonIconInset = 6;

} // namespace

DetailIconButton::DetailIconButton(platform::graphics::Rect frame) : Button(frame) {
  commonInit();
}

std::unique_ptr<platform::ui::View> DetailIconButton::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<platform::ui::View>();
  auto& image = root->add<platform::ui::ImageView>();
  image.setContentMode(platform::ui::ContentMode::scaleAspectFit);
  quorin::pinEdges(image, *root,
                   {kIconButtonIconInset, kIconButtonIconInset, kIconButtonIconInset, kIconButtonIconInset});
  // Added after the image, so it lies above the icon and covers the whole button.
  auto& cover = root->add<platform::ui::Button>();
  quorin::pinEdges(cover, *root);
  if (auto* owning = owner.as<DetailIconButton>()) {
    owning->icon = &image;
    owning->button = &cover;
  }
  return root;
}

void DetailIconButton::commonInit() {
  contentView = &loadProgramContentView(*this, "DetailIconButton", &DetailIconButton::nib);
  quorin::pinEdges(*contentView, *this);
}

void DetailIconButton::layoutSubviews() {
  Button::layoutSubviews();
  // Set on each layout because the width can change: 60 wide gives a radius of 30.
  layer().setCornerRadius(frame().width() / 2);
  setClipsToBounds(true);
}

} // namespace velmora
