/*
 * Holds a view to its container's four edges with constraints, after turning off the view's
 * autoresizing constraints, which would compete with them.
 */
#include "kit/edge_pinning.h"

#include "platform/ui/layout_constraint.h"

namespace VELMORA_KIT_NAMESPACE {

void pinEdges(platform::ui::View& view, platform::ui::View& container,
              platform::graphics::EdgeInsets insets) {
  view.setTranslatesAutoresizingMaskIntoConstraints(false);
  // Right and bottom insets are negated because offsets grow rightwards and downwards: an inset of
  // 8 gives -8.
  platform::ui::LayoutConstraint::activate({
      view.leadingAnchor().constraintEqualTo(container.leadingAnchor(), insets.left),
      view.trailingAnchor().constraintEqualTo(container.trailingAnchor(), -insets.right),
      view.topAnchor().constraintEqualTo(container.topAnchor(), insets.top),
      view.bottomAnchor().constraintEqualTo(container.bottomAnchor(), -insets.bottom),
  });
}

} // namespace VELMORA_KIT_NAMESPACE
