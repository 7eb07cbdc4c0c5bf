/*
 * Decides whether a feature entry carries its own record or names built-in content, and defines
 * when two entries count as the same.
 */
#include "app/content-file/records/dnd_import_feat.h"

#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/foundation/text.h"

#include <functional>

namespace velmora {

const DnDImportCustomFeature* DnDImportFeat::homeMadeFeature() const {
  // An entry flagged custom but without a record gives null, so it is then looked up by name.
  return isCustom ? customFeat.get() : nullptr;
}

std::shared_ptr<UVLFeatureContainer> builtInFeature(const DnDImportFeat& entry) {
  if (entry.homeMadeFeature()) return nullptr;
  // Features are tried before feats, so a name known to both gives the feature.
  if (const auto feature = quorin::DnDFeatures::actions{}.getFeatureFrom(entry.name)) return convert(feature);
  if (const auto feat = quorin::DnDFeats::actions{}.getFeatFrom(entry.name))
    return convert(UVLFeat{false, feat, nullptr});
  return nullptr;
}

bool operator==(const DnDImportFeat& lhs, const DnDImportFeat& rhs) {
  return platform::foundation::lowercased(lhs.name) == platform::foundation::lowercased(rhs.name);
}

} // namespace velmora

// Must lower-case as `operator==` does: "Alert" and "ALERT" are equal and need equal hashes.
std::size_t std::hash<velmora::DnDImportFeat>::operator()(const velmora::DnDImportFeat& feat) const {
  return std::hash<std::string>()(platform::foundation::lowercased(feat.name));
}
