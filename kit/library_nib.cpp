/*
 * Turns layout builders into live content views, keeping them as named nibs in one bundle. A load
 * runs from `loadContentView` through `libraryNib` to `libraryBundle`, so the bundle and the nib
 * are both set up by the first load that needs them.
 */
#include "kit/library_nib.h"

#include <memory>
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
  // The first builder registered under a name stays; a different `builder` passed later for that
  // name is ignored.
  if (!bundle.hasNib(name)) bundle.addNib(std::string(name), builder);
  auto nib = platform::ui::Nib::named(std::string(name), bundle);
  if (!nib) platform::foundation::unreachable("a nib added to the bundle is found in it");
  return *nib;
}

platform::ui::View& loadContentView(platform::ui::View& owner, std::string_view name,
                                    const platform::ui::NibBuilder& builder) {
  std::unique_ptr<platform::ui::View> made = libraryNib(name, builder).instantiate(&owner);
  if (!platform::foundation::check(made != nullptr, "an owner's nib makes its content view"))
    made = std::make_unique<platform::ui::View>();
  // Taken before `release()` empties `made`, so the reference can still be used and returned.
  auto& contentView = *made;
  contentView.setFrame(owner.bounds());
  owner.addSubview(made.release()); // the owner owns it from here, through Qt parenting
  return contentView;
}

} // namespace VELMORA_KIT_NAMESPACE
