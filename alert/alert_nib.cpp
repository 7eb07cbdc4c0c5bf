/*
 * Gives an owner view its content: the named layout is added to the library's bundle on first use,
 * instantiated with the owner, sized to its bounds and added as a subview.
 */
#include "alert/alert_nib.h"

#include <string>

#include "kit/bundle_identifier.h"
#include "platform/foundation/assert.h"
#include "platform/ui/bundle.h"

namespace quorin_alert {

platform::ui::Bundle& alertBundle() {
  return platform::ui::Bundle::registerBundle(bundleIdentifier());
}

platform::ui::Nib alertNib(std::string_view name, const platform::ui::NibBuilder& builder) {
  auto& bundle = alertBundle();
  // The builder counts only the first time a name is seen; a later call with the same name gets
  // the layout already stored.
  if (!bundle.hasNib(name)) bundle.addNib(std::string(name), builder);
  auto nib = platform::ui::Nib::named(std::string(name), bundle);
  if (!nib) platform::foundation::unreachable("a nib added to the bundle is found in it");
  return *nib;
}

platform::ui::View& loadContentView(platform::ui::View& owner, std::string_view name,
                                    const platform::ui::NibBuilder& builder) {
  auto views = alertNib(name, builder).instantiate(&owner);
  if (!platform::foundation::check(views.size() == 1, "an owner's nib makes exactly one content view")) {
    for (auto* view : views)
      delete view;
    // An empty view takes the place of a wrong number of views, so front() below has an element.
    views = {new platform::ui::View()};
  }
  auto& contentView = *views.front();
  contentView.setFrame(owner.bounds());
  owner.addSubview(&contentView);
  return contentView;
}

} // namespace quorin_alert
