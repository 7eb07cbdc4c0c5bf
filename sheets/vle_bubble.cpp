/*
 * Builds one toggle from a dot and a tap cover laid over it, both sized to the view's bounds at
 * layout. A tap on the cover runs `buttonPressed`, which goes through `setUp`, the one place here
 * that stores the state and repaints the dot.
 */
#include "sheets/vle_bubble.h"

#include "sheets/kit/library_nib.h"

namespace vle {

using platform::graphics::Rect;
using platform::ui::View;

namespace {

std::unique_ptr<View> buildBubbleNib(const platform::ui::NibOwner& owner) {
  auto* bubble = owner.as<VLEBubble>();
  auto owned = std::make_unique<VLEView>();
  auto* content = owned.get();
  bubble->contentView = content;
  bubble->bubble = &content->add<VLERoundView>();
  bubble->bubble->setUserInteractionEnabled(false);
  bubble->cover = &content->add<platform::ui::Button>();
  return owned;
}

} // namespace

VLEBubble::VLEBubble(Rect frame) : View(frame) {
  commonInit();
}

void VLEBubble::commonInit() {
  loadContentView(*this, "VLEBubble", buildBubbleNib);
  cover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control& sender) { buttonPressed(sender); });
  // Needs the nib loaded first: `bubble` is null until then.
  setUp(toggleState, std::nullopt);
}

void VLEBubble::setUp(bool state, std::optional<platform::graphics::Color> newColor) {
  toggleState = state;
  // Kept even while the bubble is off, so the colour shows at the next switch to on.
  if (newColor) color = *newColor;
  bubble->setBackgroundColor(toggleState ? color : offColor);
}

void VLEBubble::buttonPressed(const platform::ui::Control& sender) {
  // Flipped before the report, so the delegate receives the new state.
  setUp(!toggleState, std::nullopt);
  if (auto* receiver = delegate.get()) receiver->VLEBubblePressed(toggleState, sender.tag());
}

void VLEBubble::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(bounds());
  bubble->setFrame(bounds());
  cover->setFrame(bounds());
}

} // namespace vle
