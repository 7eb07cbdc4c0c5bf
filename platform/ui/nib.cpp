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

std::vector<View*> Nib::instantiate(const NibOwner& owner) const {
  if (!builder_) return {};
  std::vector<View*> views = builder_(owner);
  for (View* view : views)
    awaken(*view);
  return views;
}

} // namespace platform::ui
