/*
 * Shows a portrait centered in a banner and reports taps on it. The parts, their colours and their
 * content come from the portrait base class; this code adds the nib, the placement and the
 * delegate call.
 */
#include "sheets/vle_image_banner.h"

#include <algorithm>

#include "sheets/kit/library_nib.h"

namespace vle {

using platform::graphics::Rect;
using platform::ui::View;

namespace {

constexpr double kImageBannerInset = 16;

std::unique_ptr<View> buildImageBannerNib(const platform::ui::NibOwner& owner) {
  return owner.as<VLEImageBanner>()->buildPortraitParts();
}

} // namespace

VLEImageBanner::VLEImageBanner(Rect frame) : VLEPortraitBanner(frame) {
  commonInit();
}

void VLEImageBanner::commonInit() {
  contentView = &loadContentView(*this, "VLEImageBanner", buildImageBannerNib);
  configureDarkMode();
}

// Calls the element view's layout directly and places the portrait itself.
void VLEImageBanner::layoutSubviews() {
  VLEElementView::layoutSubviews();
  const auto size = bounds().size;
  // A banner of 400 by 200 gives a side of 200 - 32 = 168 around the center (200, 100); a banner
  // smaller than 32 gives zero.
  const double side = std::max(0.0, std::min(size.width, size.height) - 2 * kImageBannerInset);
  layoutPortrait({size.width / 2, size.height / 2}, side);
}

void VLEImageBanner::portraitPressed() {
  if (auto* receiver = delegate.get()) receiver->VLEImageBannerIconPressed(*this);
}

VLECellImageBanner::VLECellImageBanner(std::string reuseIdentifier)
    : VLEElementCell(std::move(reuseIdentifier)) {
  child = &contentView()->add<VLEImageBanner>();
  setSelectionStyle(SelectionStyle::none);
  setBackgroundColor(platform::graphics::Color::clear());
}

void VLECellImageBanner::attach(VLESheet& sheet) {
  sheet_.connect(sheet);
  // The cell is the banner's delegate, so taps arrive here once it is attached.
  child->delegate.reset(this);
}

void VLECellImageBanner::setUp(const VLEElement& /*element*/, const VLEContent& content) {
  setUp(content);
}

void VLECellImageBanner::setUp(const VLEContent& content) {
  child->applyPortrait(content, false);
}

} // namespace vle
