/*
 * Finds a bundle's builder by name, copies it into a `Nib`, and runs it on each `instantiate`.
 */
#include "platform/ui/nib.h"

#include "platform/ui/bundle.h"
#include "platform/ui/view.h"

namespace platform::ui {

std::optional<Nib> Nib::named(const std::string& name, const Bundle& bundle) {
  const NibBuilder* builder = bundle.nibBuilder(name);
  if (!builder) return std::nullopt;
  return Nib(name, *builder);
}

namespace {

void awaken(View& view) {
  view.awakeFromNib();
  for (View* subview : view.subviews())
    awaken(*subview);
}

} // namespace

std::unique_ptr<View> Nib::instantiate(const NibOwner& owner) const {
  if (!builder_) return nullptr;
  std::unique_ptr<View> root = builder_(owner);
  // Waking waits until the builder has returned, so `awakeFromNib` finds the subviews in place.
  if (root) awaken(*root);
  return root;
}

} // namespace platform::ui
