#pragma once

// A feat, built-in or a stored feature of type feat. Two feats are equal, and hash alike, when
// their names are equal once lower-cased and trimmed.

#include "app/universal/forward.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/feats/dnd_feats.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct UVLFeat {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDFeats> feat;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPFeature* customFeat = nullptr;

  /// The stored or built-in name; "error" when the payload is missing.
  std::string name() const;
  /// The name lower-cased, then trimmed: what equality and hashing compare.
  std::string normalizedName() const;

  /// The built-in feats, then the stored ones, sorted by name (case-sensitive, stable).
  static std::vector<UVLFeat> allFeats();
  /// The built-in feats alone, in the same order: no stored one is read.
  static std::vector<UVLFeat> builtInFeats();
  /// The same list from stored feats the caller fetched, handed over on a later turn of the main
  /// queue.
  static void allFeats(const std::vector<CustomPFeature*>& customFeats,
                       std::function<void(const std::vector<UVLFeat>& feats)> completion);
  /// The built-in feat as a universal object of kind feature.
  static UVLObjectPtr blankFeatObject();
  /// A built-in feature's container, its kind by the built-in kind rule.
  static std::shared_ptr<UVLFeatureContainer> makeFeatureContainer(quorin::DnDFeatures feature);
};

inline bool operator==(const UVLFeat& lhs, const UVLFeat& rhs) {
  return lhs.normalizedName() == rhs.normalizedName();
}

} // namespace velmora

template <>
struct std::hash<velmora::UVLFeat> {
  std::size_t operator()(const velmora::UVLFeat& feat) const {
    return std::hash<std::string>{}(feat.normalizedName());
  }
};
