#include "app/ui/program_nib.h"

#include <string>

#include "platform/foundation/assert.h"
#include "platform/ui/bundle.h"

namespace velmora {

platform::ui::Nib programNib(std::string_view name, const platform::ui::NibBuilder& builder) {
  auto& bundle = platform::ui::Bundle::main();
  if (!bundle.hasNib(name)) bundle.addNib(std::string(name), builder);
  auto nib = platform::ui::Nib::named(std::string(name), bundle);
  if (!nib) platform::foundation::unreachable("a nib added to the bundle is found in it");
  return *nib;
}

} // namespace velmora
