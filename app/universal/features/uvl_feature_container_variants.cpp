// The variants of a home-made feature: the features its stored variant group names.

#include "app/universal/features/uvl_feature_container.h"

#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/dnd_cache.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

namespace velmora {

UVLFeatureContainerList UVLFeatureContainer::variants() {
  namespace text = platform::foundation;
  if (isCached && !cachedVariants.empty()) return cachedVariants;
  if (!isCustom || !customFeature || customFeature->isDeleted()) return {};
  const CustomPVariantFeatureGroup* group = customFeature->variantGroup();
  if (!group) return {};
  std::vector<VLCDConnector*> children = group->children();
  // The store keeps the children as a set; name order makes the variants' order stable.
  stableSortByName(children, [](const VLCDConnector* child) { return child->name().value_or(""); });

  const UVLFeatureContainerList all = DnDCache::shared().quickFeatureContainers(true);
  std::vector<std::string> allNames;
  allNames.reserve(all.size());
  for (const auto& container : all)
    allNames.push_back(text::nfc(text::lowercased(container->name())));

  UVLFeatureContainerList found;
  for (const VLCDConnector* child : children) {
    const std::optional<std::string> childName = child->name();
    if (!childName) continue;
    const auto match = std::ranges::find(allNames, text::nfc(text::lowercased(*childName)));
    if (match != allNames.end()) found.push_back(all[static_cast<std::size_t>(match - allNames.begin())]);
  }
  // A child that names no feature (one deleted or renamed since) is only skipped: reading the
  // variants never changes the store.
  if (found.size() < children.size()) text::log("uneven variant");
  cachedVariants = found;
  return found;
}

} // namespace velmora
