/*
 * Finds a nib in the main bundle, registering it on first request, and fills an owner view with
 * the content made from it.
 */
#include "app/ui/program_nib.h"

#include <memory>
#include <string>

#include "platform/foundation/assert.h"
#include "platform/ui/bundle.h"

namespace velmora {

platform::ui::Nib programNib(std::string_view name, const platform::ui::NibBuilder& builder) {
  auto& bundle = platform::ui::Bundle::main();
  // The first builder given for a name stays; a later call with the same name gets that nib,
  // whatever builder it passes.
  if (!bundle.hasNib(name)) bundle.addNib(std::string(name), builder);
  auto nib = platform::ui::Nib::named(std::string(name), bundle);
  if (!nib) platform::foundation::unreachable("a nib added to the bundle is found in it");
  return *nib;
}

platform::ui::View& loadProgramContentView(platform::ui::View& owner, std::string_view name,
                                           const platform::ui::NibBuilder& builder) {
  std::unique_ptr<platform::ui::View> made = programNib(name, builder).instantiate(&owner);
  // The nibs are the program's own: a missing root is a bug, and the view stays usable without it.
  if (!platform::foundation::check(made != nullptr, "a program nib makes its content view"))
    made = std::make_unique<platform::ui::View>();
  // Taken before `release`, after which `made` is null; the reference then lives as long as the
  // owner keeps the view.
  auto& contentView = *made;
  contentView.setFrame(owner.bounds());
  owner.addSubview(made.release());
  return contentView;
}

} // namespace velmora
