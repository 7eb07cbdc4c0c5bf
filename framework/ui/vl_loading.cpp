/*
 * Centres the loading overlay on a given view by constraints that also fix its size.
 */
#include "framework/ui/vl_loading.h"

#include "platform/ui/layout_constraint.h"

namespace quorin {

void VLLoading::centerOn(platform::ui::View& view) {
  // Otherwise constraints made from the autoresizing mask would conflict with these four.
  setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      centerXAnchor().constraintEqualTo(view.centerXAnchor()),
      centerYAnchor().constraintEqualTo(view.centerYAnchor()),
      widthAnchor().constraintEqualToConstant(kWidth),
      heightAnchor().constraintEqualToConstant(kHeight),
  });
}

} // namespace quorin
