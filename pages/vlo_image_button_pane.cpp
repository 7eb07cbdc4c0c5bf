#include "pages/vlo_image_button_pane.h"

#include <initializer_list>

#include "pages/kit/edge_pinning.h"
#include "pages/kit/library_nib.h"
#include "pages/vlo_icons.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"

namespace vlo {

using platform::graphics::Rect;
using platform::ui::ControlEvent;
using platform::ui::NibOwner;
using platform::ui::View;

namespace {

constexpr double kImageButtonPaneCornerRadius = 15;
constexpr double kImageButtonPaneInset = 20;

} // namespace

VLOImageButtonPane::VLOImageButtonPane(Rect frame) : VLOPane(frame) {
  contentView = &loadContentView(*this, "VLOImageButtonPane", &VLOImageButtonPane::nib);
}

std::unique_ptr<View> VLOImageButtonPane::nib(const NibOwner& owner) {
  auto* pane = owner.as<VLOImageButtonPane>();
  auto root = std::make_unique<View>();
  auto& picture = root->add<platform::ui::ImageView>(VLOIcons(VLOIcons::defaultCharacter).icon());
  auto& button = root->add<platform::ui::Button>();
  picture.setContentMode(platform::ui::ContentMode::scaleAspectFit);
  picture.setClipsToBounds(true);
  picture.layer().setCornerRadius(kImageButtonPaneCornerRadius);
  // The cover takes every touch on the picture.
  for (View* view : std::initializer_list<View*>{&picture, &button})
    pinEdges(*view, *root,
             {kImageButtonPaneInset, kImageButtonPaneInset, kImageButtonPaneInset, kImageButtonPaneInset});
  // The picture is the user's own and says nothing; the cover is read as what it chooses.
  platform::ui::setAccessibility(button, {.label = "Picture"});
  if (pane == nullptr) return root;
  pane->image = &picture;
  pane->cover = &button;
  button.addTarget(pane, ControlEvent::touchUpInside,
                   [pane](platform::ui::Control&) { pane->VLOImageButtonPressed(); });
  return root;
}

void VLOImageButtonPane::set(const std::optional<platform::graphics::Image>& newImage) {
  if (newImage) image->setImage(*newImage);
}

void VLOImageButtonPane::VLOImageButtonPressed() {
  if (delegate != nullptr) delegate->VLOImageButtonPanePressed(*this, tag());
}

void VLOImageButtonPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  contentView->setFrame(bounds());
}

} // namespace vlo
