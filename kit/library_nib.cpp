#include "kit/library_nib.h"

#include <string>

#include "kit/bundle_identifier.h"
#include "platform/foundation/assert.h"
#include "platform/ui/bundle.h"

namespace VELMORA_KIT_NAMESPACE {

platform::ui::Bundle& libraryBundle() {
  return platform::ui::Bundle::registerBundle(bundleIdentifier());
}

platform::ui::Nib libraryNib(std::string_view name, const platform::ui::NibBuilder& builder) {
  auto& bundle = libraryBundle();
  if (!bundle.hasNib(name)) bundle.addNib(std::string(name), builder);
  auto nib = platform::ui::Nib::named(std::string(name), bundle);
  if (!nib) platform::foundation::unreachable("a nib added to the bundle is found in it");
  return *nib;
}

platform::ui::View& loadContentView(platform::ui::View& owner, std::string_view name,
                                    const platform::ui::NibBuilder& builder) {
  auto views = libraryNib(name, builder).instantiate(&owner);
  if (!platform::foundation::check(views.size() == 1, "an owner's nib makes exactly one content view")) {
    for (auto* view : views)
      delete view;
    views = {new platform::ui::View()};
  }
  auto& contentView = *views.front();
  contentView.setFrame(owner.bounds());
  owner.addSubview(&contentView);
  return contentView;
}

} // namespace VELMORA_KIT_NAMESPACE
