#include "platform/ui/nib.h"

#include "platform/ui/bundle.h"

namespace platform::ui {

std::optional<Nib> Nib::named(const std::string& name, const Bundle& bundle) {
  const NibBuilder* builder = bundle.nibBuilder(name);
  if (!builder) return std::nullopt;
  return Nib(name, *builder);
}

std::vector<View*> Nib::instantiate(const NibOwner& owner) const {
  return builder_ ? builder_(owner) : std::vector<View*>{};
}

} // namespace platform::ui
