#include "platform/ui/layer_only_classes.h"

#include <typeindex>
#include <unordered_set>

#include "platform/ui/view.h"

namespace platform::ui {

namespace {

// Filled while the libraries load, before any view paints.
std::unordered_set<std::type_index>& declared() {
  static std::unordered_set<std::type_index> types{typeid(View)};
  return types;
}

} // namespace

void declareLayerOnlyClass(const std::type_info& type) {
  declared().insert(type);
}

bool isLayerOnlyClass(const std::type_info& type) {
  return declared().contains(type);
}

} // namespace platform::ui
