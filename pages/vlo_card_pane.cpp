/*
 * Shows one object as a wide tile and passes presses on it to a delegate. The constructor loads a
 * view tree whose builder also fills in the pane's tile pointer, then wires the tile's cover
 * button to coverPressed(). From then on setCard() rewrites texts, icon and colours together, and
 * each layout pass stretches the loaded content over the pane.
 */
#include "pages/vlo_card_pane.h"

#include "pages/kit/library_nib.h"
#include "pages/vlo_icons.h"
#include "pages/vlo_tile_view.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_constraint.h"

namespace vlo {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::LayoutConstraint;
using platform::ui::NibOwner;
using platform::ui::View;

namespace {

constexpr double kPaneCardHeight = 110;
constexpr double kCardInset = 20;
constexpr int kCardPaneSecondColorDarkening = 30;

} // namespace

VLOCardPane::VLOCardPane(Rect frame) : VLOPane(frame) {
  // Has to come first: nib() sets the card pointer during this call, and the lines below
  // dereference it.
  contentView = &loadContentView(*this, "VLOCardPane", &VLOCardPane::nib);
  card->cover->setHidden(false);
  card->cover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                         [this](platform::ui::Control&) { coverPressed(); });
}

std::unique_ptr<View> VLOCardPane::nib(const NibOwner& owner) {
  auto* pane = owner.as<VLOCardPane>();
  auto root = std::make_unique<View>();
  auto& tile = root->add<VLOTileView>();
  tile.setTranslatesAutoresizingMaskIntoConstraints(false);
  LayoutConstraint::activate({
      tile.leadingAnchor().constraintEqualTo(root->leadingAnchor(), kCardInset),
      tile.trailingAnchor().constraintEqualTo(root->trailingAnchor(), -kCardInset),
      tile.centerYAnchor().constraintEqualTo(root->centerYAnchor()),
      tile.heightAnchor().constraintEqualToConstant(kPaneCardHeight),
  });
  // For an owner of another type the tree is still built, but no outlet is set. The root owns the
  // tile, so the pointer is valid only while that tree lives.
  if (pane != nullptr) pane->card = &tile;
  return root;
}

void VLOCardPane::setCard(const std::optional<std::string>& title,
                          const std::optional<std::string>& subtitle1,
                          const std::optional<std::string>& subtitle2, const std::optional<Image>& icon,
                          const Color& color1, const std::optional<Color>& color2) {
  card->setUp(VLOCardState::long_, title.value_or(""), subtitle1.value_or(""), subtitle2.value_or(""),
              std::vector{icon ? *icon : VLOIcons(VLOIcons::defaultCharacter).icon()});
  // Without a second colour, (20, 150, 255) is paired with (0, 120, 225).
  card->set(color1, color2 ? *color2 : color1.darkened(kCardPaneSecondColorDarkening));
}

void VLOCardPane::coverPressed() {
  // Without a delegate a press has no effect.
  if (delegate != nullptr) delegate->VLOCardPanePressed(*this);
}

void VLOCardPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  // The content is placed by frame, not by constraints, so it must follow the pane's bounds on
  // each pass.
  contentView->setFrame(bounds());
}

} // namespace vlo
